#include "templates/ui/form_edit_template.h"

TFormEditTemplate* FormEditTemplate = nullptr;

TFormEditTemplate::TFormEditTemplate(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormEditTemplate"));
    setWindowTitle(QStringLiteral("Edit template"));
    setModal(true);
    resize(720, 560);
}
