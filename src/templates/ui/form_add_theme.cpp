#include "templates/ui/form_add_theme.h"

TFormAddTheme* FormAddTheme = nullptr;

TFormAddTheme::TFormAddTheme(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormAddTheme"));
    setWindowTitle(QStringLiteral("Add button theme"));
    setModal(true);
    resize(340, 130);
}
