/*
 * Builds the theme name dialog: a label, a line edit and Ok/Cancel buttons in a fixed-size layout
 * that is kept centred on its parent window. Ok passes the text through ThemeNameError and accepts
 * only when there is no error; Cancel rejects. The caller fills and reads EditName around exec().
 */
#include "templates/ui/form_add_theme.h"

#include "platform/ui/centred_dialog.h"
#include "platform/ui/desktop_services.h"
#include "templates/theme_names.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormAddTheme* FormAddTheme = nullptr;

TFormAddTheme::TFormAddTheme(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormAddTheme"));
    KeepCentred(this, DialogCentre::ParentWindow);
    setModal(true);

    LblName = new QLabel(this);
    EditName = new QLineEdit(this);
    EditName->setMinimumWidth(280);
    LblName->setBuddy(EditName);
    BtnOk = new QPushButton(this);
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(LblName);
    layout->addWidget(EditName);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnOk, &QPushButton::clicked, this, &TFormAddTheme::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The texts are set after the controls exist, because FormCreate writes into each of them.
    FormCreate();
}

void TFormAddTheme::FormCreate()
{
    setWindowTitle(QStringLiteral("Add button theme"));
    LblName->setText(QStringLiteral("Please input the button theme name:"));
    BtnOk->setText(QStringLiteral("Ok"));
    BtnCancel->setText(QStringLiteral("Cancel"));
}

void TFormAddTheme::BtnOkClick()
{
    // On an invalid name the dialog stays open and focus goes back to the edit, so the user can
    // correct the name and press Ok again.
    if (const auto error = ThemeNameError(EditName->text())) {
        Desktop().showError(this, *error);
        EditName->setFocus();
        return;
    }
    accept();
}
