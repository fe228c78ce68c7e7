#include "project/ui/form_examples.h"

TFormExamples* FormExamples = nullptr;

TFormExamples::TFormExamples(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormExamples"));
    setWindowTitle(QStringLiteral("New from examples"));
    setModal(true);
    resize(640, 420);
}
