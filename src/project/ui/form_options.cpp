#include "project/ui/form_options.h"

TFormOptions* FormOptions = nullptr;

TFormOptions::TFormOptions(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormOptions"));
    setWindowTitle(QStringLiteral("Button Options"));
    resize(520, 264);
}
