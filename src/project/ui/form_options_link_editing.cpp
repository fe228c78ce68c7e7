// The editing handlers of the "Link & Popup submenu" page. The link and
// menu fields are written only while their check box is on; the check
// boxes themselves write only their own flag, so switching a link or a
// menu off keeps its values for switching it on again.
#include "project/ui/form_options.h"

#include "platform/web_addresses.h"
#include "platform/ui/desktop_services.h"
#include "project/ui/form_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

void TFormOptions::connectLinkEditing()
{
    connect(ChkAddress, &TUserCheckBox::mouseReleased, this, &TFormOptions::ChkAddressMouseUp);
    connect(EditLinkAddress, &TUserLineEdit::keyReleased, this, &TFormOptions::EditLinkAddressKeyUp);
    // Free text: a chosen item and every typed change count.
    connect(CmbLinkTarget, &QComboBox::activated, this, &TFormOptions::CmbLinkTargetChange);
    connect(CmbLinkTarget->lineEdit(), &QLineEdit::textEdited, this, &TFormOptions::CmbLinkTargetChange);
    connect(ChkMenu, &TUserCheckBox::mouseReleased, this, &TFormOptions::ChkMenuMouseUp);
    connect(CmbMenu, &QComboBox::activated, this, &TFormOptions::CmbMenuChange);
    connect(RdoMouseOver, &TUserRadioButton::mouseReleased, this, &TFormOptions::RdoMouseOverMouseUp);
    connect(RdoMouseDown, &TUserRadioButton::mouseReleased, this, &TFormOptions::RdoMouseOverMouseUp);
    connect(UpDownMenuPosX, &TUpDown::clicked, this, &TFormOptions::UpDownMenuPosXClick);
    connect(UpDownMenuPosX, &TUpDown::editKeyReleased, this, &TFormOptions::EditMenuPosXKeyUp);
    connect(UpDownMenuPosY, &TUpDown::clicked, this, &TFormOptions::UpDownMenuPosYClick);
    connect(UpDownMenuPosY, &TUpDown::editKeyReleased, this, &TFormOptions::EditMenuPosYKeyUp);
    connect(CmbMenuHorDirection, &QComboBox::activated, this, &TFormOptions::CmbMenuHorDirectionChange);
    connect(CmbMenuHorLeft, &QComboBox::activated, this, &TFormOptions::CmbMenuHorLeftChange);
    connect(CmbMenuVerDirection, &QComboBox::activated, this, &TFormOptions::CmbMenuVerDirectionChange);
    connect(CmbMenuVerLeft, &QComboBox::activated, this, &TFormOptions::CmbMenuVerLeftChange);
    connect(BtnMenuManager, &QPushButton::clicked, this, &TFormOptions::BtnMenuManagerClick);
    connect(BtnAddressHelp, &QToolButton::clicked, this, &TFormOptions::BtnAddressHelpClick);
}

void TFormOptions::editWhileChecked(const QCheckBox* check, const std::function<void(TButtonConfig&)>& write)
{
    if (check->isChecked())
        editSelected(SizeRule::Keep, write);
}

void TFormOptions::ChkAddressMouseUp()
{
    const std::int32_t on = StoredFlag(ChkAddress->isChecked());
    editSelected(SizeRule::Keep, [&](TButtonConfig& c) { c.LinkEnabled = on; });
}

void TFormOptions::EditLinkAddressKeyUp()
{
    const QString address = TrimmedText(EditLinkAddress->text());
    editWhileChecked(ChkAddress, [&](TButtonConfig& c) { c.LinkAddress = address; });
}

void TFormOptions::CmbLinkTargetChange()
{
    const QString target = TrimmedText(CmbLinkTarget->currentText());
    editWhileChecked(ChkAddress, [&](TButtonConfig& c) { c.LinkTarget = target; });
}

void TFormOptions::ChkMenuMouseUp()
{
    const std::int32_t on = StoredFlag(ChkMenu->isChecked());
    editSelected(SizeRule::Keep, [&](TButtonConfig& c) { c.MenuEnabled = on; });
}

void TFormOptions::CmbMenuChange()
{
    const QString name = ChosenMenuName();
    editWhileChecked(ChkMenu, [&](TButtonConfig& c) { c.MenuName = name; });
}

void TFormOptions::RdoMouseOverMouseUp()
{
    const std::int32_t onMouseOver = StoredFlag(RdoMouseOver->isChecked());
    editWhileChecked(ChkMenu, [&](TButtonConfig& c) { c.MenuOnMouseOver = onMouseOver; });
}

void TFormOptions::UpDownMenuPosXClick()
{
    const std::int32_t x = UpDownMenuPosX->position();
    editWhileChecked(ChkMenu, [&](TButtonConfig& c) { c.MenuOffsetX = x; });
}

void TFormOptions::EditMenuPosXKeyUp()
{
    UpDownMenuPosXClick();
}

void TFormOptions::UpDownMenuPosYClick()
{
    const std::int32_t y = UpDownMenuPosY->position();
    editWhileChecked(ChkMenu, [&](TButtonConfig& c) { c.MenuOffsetY = y; });
}

void TFormOptions::EditMenuPosYKeyUp()
{
    UpDownMenuPosYClick();
}

void TFormOptions::CmbMenuHorDirectionChange()
{
    const std::int32_t index = CmbMenuHorDirection->currentIndex();
    editWhileChecked(ChkMenu, [&](TButtonConfig& c) { c.MenuHorDirection = index; });
}

void TFormOptions::CmbMenuHorLeftChange()
{
    const std::int32_t index = CmbMenuHorLeft->currentIndex();
    editWhileChecked(ChkMenu, [&](TButtonConfig& c) { c.MenuHorPosition = index; });
}

void TFormOptions::CmbMenuVerDirectionChange()
{
    const std::int32_t index = CmbMenuVerDirection->currentIndex();
    editWhileChecked(ChkMenu, [&](TButtonConfig& c) { c.MenuVerDirection = index; });
}

void TFormOptions::CmbMenuVerLeftChange()
{
    const std::int32_t index = CmbMenuVerLeft->currentIndex();
    editWhileChecked(ChkMenu, [&](TButtonConfig& c) { c.MenuVerPosition = index; });
}

void TFormOptions::BtnMenuManagerClick()
{
    const QString name = ChosenMenuName();
    MenuManagerOutcome outcome = runMenuManager(name);
    SetMenuList(std::move(outcome.menus), outcome.selected);
    // The manager opens on no row for a menu whose file is gone; closed with
    // none picked, the buttons keep that name (found again when the user
    // made the menu anew, else still marked missing) rather than taking the
    // first menu of the list unasked.
    if (outcome.selected < 0)
        ShowMenuName(name, ChkMenu->isChecked());
    // On purpose every option, not only the menu, goes into every selected
    // button: the manager is where a bar's menus are set up together.
    if (FormMain)
        FormMain->ApplyOptionsToSelected();
}

void TFormOptions::BtnAddressHelpClick()
{
    Desktop().openInDefaultApplication(QString::fromLatin1(kLinkAddressHelpAddress));
}
