// The editing handlers of the "Basic Options" page and the one path every
// editing handler takes: write into the selected buttons, then render the
// bar again, show the first selected button and mark the project modified.
#include "project/ui/form_options.h"

#include "platform/ui/desktop_services.h"
#include "project/button_auto_size.h"
#include "project/ui/form_main.h"
#include "rendering/color_adjust.h"
#include "rendering/web_button_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

// Every handler of this page ends here. The write callback runs once for each selected button
// inside the main form's EditSelectedButtons, which is also told whether the preview refreshes on
// its own. The boolean it returns decides whether the window is brought back in line with the
// buttons.
void TFormOptions::editSelected(SizeRule size, const std::function<void(TButtonConfig&)>& write)
{
    // Without a main form there are no buttons to edit, so the input stays only in the controls.
    if (!FormMain)
        return;
    // Decided once, before any button is touched, so every selected button gets the same rule. A
    // hint or colour edit passes Keep and never resizes, even with Auto size checked; text and
    // icon edits pass FollowsContent.
    const bool autoSize = size == SizeRule::FollowsContent && ChkAutosize->isChecked();
    const bool changed = FormMain->EditSelectedButtons(
        [&](TButtonConfig& c) {
            // The new value is written before sizing, so SizeToContent measures the button as it
            // now is. Auto size is set on each button the edit reaches, including one that held a
            // manual size.
            write(c);
            if (autoSize) {
                c.AutoSize = -1;
                SizeToContent(c);
            }
        },
        FormMain->AutoRefreshPreview());
    // When EditSelectedButtons reports no change, the size controls are set again from the Auto
    // size box.
    if (!changed)
        showButtonsAgain();
}

void TFormOptions::showButtonsAgain()
{
    // The bar put the window back to what the buttons hold; the size
    // controls follow their box (an auto size click switched them before
    // the edit).
    setSizeControlsEnabled(!ChkAutosize->isChecked());
}

// Opens the colour dialog on the swatch's current colour. A cancelled dialog gives an empty
// optional and changes nothing. Otherwise the swatch shows the choice before the buttons take it,
// and a colour never changes a button's size.
void TFormOptions::editSwatchColor(TColorSwatch* swatch, const std::function<void(TButtonConfig&, TColor)>& write)
{
    const std::optional<TColor> chosen = Desktop().color(this, swatch->brushColor());
    if (!chosen)
        return;
    swatch->setBrushColor(*chosen);
    editSelected(SizeRule::Keep, [&](TButtonConfig& c) { write(c, *chosen); });
}

// Qt's activated signal of a combo box fires only on a user's choice, not on setCurrentIndex, so
// CmbPresetColorsChange can set the three channel combos without running their handlers. Each
// number pair has two connections, one for its arrows and one for its edit.
void TFormOptions::connectEditing()
{
    connect(MemoText, &TUserMemo::keyReleased, this, &TFormOptions::MemoTextKeyUp);
    connect(EditHint, &TUserLineEdit::keyReleased, this, &TFormOptions::EditHintKeyUp);
    connect(CmbVertical, &QComboBox::activated, this, &TFormOptions::CmbVerticalChange);
    connect(CmbHorizontal, &QComboBox::activated, this, &TFormOptions::CmbHorizontalChange);
    connect(UpDownOffsetX, &TUpDown::clicked, this, &TFormOptions::UpDownOffsetXClick);
    connect(UpDownOffsetX, &TUpDown::editKeyReleased, this, &TFormOptions::EditOffsetXKeyUp);
    connect(UpDownOffsetY, &TUpDown::clicked, this, &TFormOptions::UpDownOffsetYClick);
    connect(UpDownOffsetY, &TUpDown::editKeyReleased, this, &TFormOptions::EditOffsetYKeyUp);
    connect(ChkAutosize, &TUserCheckBox::mouseReleased, this, &TFormOptions::ChkAutosizeMouseUp);
    connect(UpDownWidth, &TUpDown::clicked, this, &TFormOptions::UpDownWidthClick);
    connect(UpDownWidth, &TUpDown::editKeyReleased, this, &TFormOptions::EditWidthKeyUp);
    connect(UpDownHeight, &TUpDown::clicked, this, &TFormOptions::UpDownHeightClick);
    connect(UpDownHeight, &TUpDown::editKeyReleased, this, &TFormOptions::EditHeightKeyUp);
    connect(ChkInvert, &TUserCheckBox::mouseReleased, this, &TFormOptions::ChkInvertMouseUp);
    connect(CmbRed, &QComboBox::activated, this, &TFormOptions::CmbRedChange);
    connect(CmbGreen, &QComboBox::activated, this, &TFormOptions::CmbGreenChange);
    connect(CmbBlue, &QComboBox::activated, this, &TFormOptions::CmbBlueChange);
    connect(CmbPresetColors, &QComboBox::activated, this, &TFormOptions::CmbPresetColorsChange);
    connect(chkAdjustColor, &TUserCheckBox::mouseReleased, this, &TFormOptions::chkAdjustColorMouseUp);
    connect(shpAdjustColor, &TColorSwatch::mouseReleased, this, &TFormOptions::shpAdjustColorMouseUp);
    connect(udBrightness, &TUpDown::clicked, this, &TFormOptions::udBrightnessClick);
    connect(udBrightness, &TUpDown::editKeyReleased, this, &TFormOptions::edtBrightnessKeyUp);
    connect(udContrast, &TUpDown::clicked, this, &TFormOptions::udContrastClick);
    connect(udContrast, &TUpDown::editKeyReleased, this, &TFormOptions::edtContrastKeyUp);
    connectStateEditing();
    connectLinkEditing();
}

void TFormOptions::MemoTextKeyUp()
{
    // Read once before the edit; FollowsContent lets Auto size resize each button to the new text.
    const QString text = StoredTextOf(MemoText->toPlainText());
    editSelected(SizeRule::FollowsContent, [&](TButtonConfig& c) { c.Text = text; });
}

void TFormOptions::EditHintKeyUp()
{
    const QString hint = EditHint->text();
    editSelected(SizeRule::Keep, [&](TButtonConfig& c) { c.Hint = hint; });
}

void TFormOptions::CmbVerticalChange()
{
    // The stored value is the item index, so the order built in buildBasicPage gives its meaning:
    // 0 Top, 1 Middle, 2 Bottom.
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { c.VAlign = CmbVertical->currentIndex(); });
}

void TFormOptions::CmbHorizontalChange()
{
    // Same as the vertical case: 0 Left, 1 Center, 2 Right.
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { c.HAlign = CmbHorizontal->currentIndex(); });
}

void TFormOptions::UpDownOffsetXClick()
{
    // The arrows' position, kept between -100 and 100 by the number pair built in buildBasicPage.
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { c.OffsetX = UpDownOffsetX->position(); });
}

void TFormOptions::EditOffsetXKeyUp()
{
    // A key release in a disabled edit is ignored; otherwise it runs the same edit as an arrow
    // click.
    if (EditOffsetX->isEnabled())
        UpDownOffsetXClick();
}

void TFormOptions::UpDownOffsetYClick()
{
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { c.OffsetY = UpDownOffsetY->position(); });
}

void TFormOptions::EditOffsetYKeyUp()
{
    if (EditOffsetY->isEnabled())
        UpDownOffsetYClick();
}

void TFormOptions::ChkAutosizeMouseUp()
{
    // The size controls switch before the edit, so they already match the box while the buttons
    // are redrawn. With Keep, editSelected adds no sizing of its own, and applySizeRule decides
    // each button's size.
    setSizeControlsEnabled(!ChkAutosize->isChecked());
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { applySizeRule(c); });
}

void TFormOptions::UpDownWidthClick()
{
    // While Auto size is on, the size controls are disabled, so their click does nothing.
    if (!UpDownWidth->isEnabled())
        return;
    // A manual size ends auto size; the controls stay enabled as they are.
    ChkAutosize->setChecked(false);
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) {
        // AutoSize becomes 0 on each button, then the width comes from the arrows (1 to 1000).
        c.AutoSize = 0;
        c.Width = UpDownWidth->position();
    });
}

void TFormOptions::EditWidthKeyUp()
{
    if (EditWidth->isEnabled())
        UpDownWidthClick();
}

void TFormOptions::UpDownHeightClick()
{
    // Same path as the width: disabled controls do nothing, and a height set by hand clears auto
    // size.
    if (!UpDownHeight->isEnabled())
        return;
    ChkAutosize->setChecked(false);
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) {
        c.AutoSize = 0;
        c.Height = UpDownHeight->position();
    });
}

void TFormOptions::EditHeightKeyUp()
{
    if (EditHeight->isEnabled())
        UpDownHeightClick();
}

void TFormOptions::ChkInvertMouseUp()
{
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { c.Invert = StoredFlag(ChkInvert->isChecked()); });
}

void TFormOptions::CmbRedChange()
{
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { c.RedSource = CmbRed->currentIndex(); });
}

void TFormOptions::CmbGreenChange()
{
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { c.GreenSource = CmbGreen->currentIndex(); });
}

void TFormOptions::CmbBlueChange()
{
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { c.BlueSource = CmbBlue->currentIndex(); });
}

void TFormOptions::CmbPresetColorsChange()
{
    // The three channel combos are set first and then read back, so the buttons get what the
    // combos now show. Because setCurrentIndex does not emit activated, their own handlers do not
    // run, and one edit carries all three channels.
    const std::array<int, 3> map = PresetIndexToColorMap(CmbPresetColors->currentIndex());
    CmbRed->setCurrentIndex(map[0]);
    CmbGreen->setCurrentIndex(map[1]);
    CmbBlue->setCurrentIndex(map[2]);
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) {
        c.RedSource = CmbRed->currentIndex();
        c.GreenSource = CmbGreen->currentIndex();
        c.BlueSource = CmbBlue->currentIndex();
    });
}

void TFormOptions::chkAdjustColorMouseUp()
{
    editSelected(SizeRule::Keep,
                 [this](TButtonConfig& c) { c.AdjustColor = StoredFlag(chkAdjustColor->isChecked()); });
}

void TFormOptions::shpAdjustColorMouseUp()
{
    editSwatchColor(shpAdjustColor, [](TButtonConfig& c, TColor color) { c.AdjustColorValue = color; });
}

void TFormOptions::udBrightnessClick()
{
    // Brightness comes from the arrows, -99 to 100 as built in buildBasicPage.
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { c.Brightness = udBrightness->position(); });
}

void TFormOptions::edtBrightnessKeyUp()
{
    if (edtBrightness->isEnabled())
        udBrightnessClick();
}

void TFormOptions::udContrastClick()
{
    editSelected(SizeRule::Keep, [this](TButtonConfig& c) { c.Contrast = udContrast->position(); });
}

void TFormOptions::edtContrastKeyUp()
{
    if (edtContrast->isEnabled())
        udContrastClick();
}
