#include "templates/ui/form_button_template.h"

TFormButtonTemplate* FormButtonTemplate = nullptr;

TFormButtonTemplate::TFormButtonTemplate(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormButtonTemplate"));
    setWindowTitle(QStringLiteral("Select button template"));
    resize(250, 470);
}
