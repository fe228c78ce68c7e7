#include "menus/ui/form_menu_editor.h"

TFormMenuEditor* FormMenuEditor = nullptr;

TFormMenuEditor::TFormMenuEditor(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormMenuEditor"));
    setWindowTitle(QStringLiteral("Popup menu editor"));
    setModal(true);
    resize(760, 600);
}
