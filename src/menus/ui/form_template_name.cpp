#include "menus/ui/form_template_name.h"

TFormTemplateName* FormTemplateName = nullptr;

TFormTemplateName::TFormTemplateName(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormTemplateName"));
    setWindowTitle(QStringLiteral("Save as menu template"));
    setModal(true);
    resize(340, 130);
}
