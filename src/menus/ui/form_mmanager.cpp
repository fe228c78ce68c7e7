#include "menus/ui/form_mmanager.h"

TFormMManager* FormMManager = nullptr;

TFormMManager::TFormMManager(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormMManager"));
    setWindowTitle(QStringLiteral("Popup menu manager"));
    setModal(true);
    resize(600, 400);
}
