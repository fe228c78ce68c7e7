/*
 * Builds the modal name prompt for a new menu template: a label, a line edit and OK and Cancel
 * buttons. OK passes the typed text to MenuNameError with the message used for an empty template
 * name. A reported error is shown and the dialog stays open; otherwise the dialog accepts, and the
 * caller reads the name from EditName. The first instance becomes the global FormTemplateName.
 */
#include "menus/ui/form_template_name.h"

#include "menus/menu_names.h"
#include "platform/ui/centred_dialog.h"
#include "platform/ui/desktop_services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Set by the first dialog constructed and reset by its destructor.
TFormTemplateName* FormTemplateName = nullptr;

TFormTemplateName::TFormTemplateName(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormTemplateName"));
    setWindowTitle(QStringLiteral("Save as menu template"));
    setModal(true);

    LblName = new QLabel(QStringLiteral("Please input the menu template name:"), this);
    LblName->setObjectName(QStringLiteral("LblName"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    LblName->setBuddy(EditName);
    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 8, 10, 8);
    root->addWidget(LblName);
    root->addWidget(EditName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    root->addLayout(buttons);

    connect(BtnOk, &QPushButton::clicked, this, &TFormTemplateName::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(386, 96);
    KeepCentred(this, DialogCentre::ParentWindow);
    if (!FormTemplateName)
        FormTemplateName = this;
}

TFormTemplateName::~TFormTemplateName()
{
    if (FormTemplateName == this)
        FormTemplateName = nullptr;
}

void TFormTemplateName::BtnOkClick()
{
    // MenuNameError gives an error text for a name that cannot be used, or nothing when the name
    // is accepted.
    if (const std::optional<QString> error = MenuNameError(EditName->text(), kMenuTemplateNameEmptyMessage)) {
        Desktop().showError(this, *error);
        // Returning without accept() keeps the prompt open with the text as typed, so the user can
        // correct it.
        return;
    }
    accept();
}
