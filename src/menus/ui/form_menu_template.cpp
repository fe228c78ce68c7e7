#include "menus/ui/form_menu_template.h"

TFormMenuTemplate* FormMenuTemplate = nullptr;

TFormMenuTemplate::TFormMenuTemplate(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormMenuTemplate"));
    setWindowTitle(QStringLiteral("Popup menu template"));
    setModal(true);
    resize(560, 380);
}
