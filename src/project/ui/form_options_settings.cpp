// The two directions between a button's settings and the options window's
// controls. Loading only sets values: every control that writes a setting
// does so on the user's own gestures, so nothing here writes back.
#include "project/ui/form_options.h"

#include "project/button_auto_size.h"
#include "platform/ui/option_control_values.h"
#include "rendering/button_size.h"
#include "rendering/color_adjust.h"

#include <QAction>
#include <QComboBox>

// Gathers the Normal page's controls in the order FormOptionsStateControls takes them, so show,
// font and the state handlers can serve either page through one code path. The four align buttons
// go in order 1 to 4, which is what makes ReadIconAlign report 1 when the second one is down.
FormOptionsStateControls TFormOptions::normalStateControls() const
{
    return {CmbNormalFont,
            UpDownNormalSize,
            ActionFontStyleBoldNormal,
            ActionFontStyleItalicNormal,
            ActionFontStyleUnderlineNormal,
            ShapeNormalFontColor,
            ChkNormalFontShadow,
            ShapeNormalFontShadowColor,
            {TbnNormalIconAlign1, TbnNormalIconAlign2, TbnNormalIconAlign3, TbnNormalIconAlign4},
            EditIconNormal,
            UpDownShadowPosNormal};
}

// The Mouse over twin of normalStateControls. Each slot must hold the Hot control that matches the
// Normal one in the same place, or copyStateControls would copy between mismatched controls.
FormOptionsStateControls TFormOptions::hotStateControls() const
{
    return {CmbHotFont,
            UpDownHotFontSize,
            ActionFontStyleBoldHot,
            ActionFontStyleItalicHot,
            ActionFontStyleUnderlineHot,
            ShapeHotFontColor,
            ChkHotFontShadow,
            ShapeHotFontShadowColor,
            {TbnHotIconAlign1, TbnHotIconAlign2, TbnHotIconAlign3, TbnHotIconAlign4},
            EditIconHot,
            UpDownShadowPosHot};
}

// Reads a TFont straight from the six controls, with the name untrimmed as the list shows it.
// readDesignFields, copyStateControls and showDefaultSize all build their fonts through here.
TFont FormOptionsStateControls::font() const
{
    TFont f;
    f.Name = fontName->currentText();
    f.Size = fontSize->position();
    f.Bold = bold->isChecked();
    f.Italic = italic->isChecked();
    f.Underline = underline->isChecked();
    f.Color = fontColor->brushColor();
    return f;
}

// Only sets controls. ShowFontName adds a face the list lacks, so font() later gives the same name
// back. A nonzero shadowOn checks the box, matching the -1 that StoredFlag stores.
void FormOptionsStateControls::show(const TFont& font, std::int32_t shadowOn, TColor shadowColorValue,
                                    std::int32_t iconAlign, const QString& iconPath, std::int32_t depth) const
{
    ShowFontName(fontName, font.Name);
    ShowPosition(fontSize, font.Size);
    bold->setChecked(font.Bold);
    italic->setChecked(font.Italic);
    underline->setChecked(font.Underline);
    fontColor->setBrushColor(font.Color);
    shadow->setChecked(shadowOn != 0);
    shadowColor->setBrushColor(shadowColorValue);
    ShowIconAlign(align, iconAlign);
    ShowTrimmedText(icon, iconPath);
    ShowPosition(shadowDepth, depth);
}

void TFormOptions::ShowButtonConfig(const TButtonConfig& c)
{
    // Runs after every edit too: the Show* helpers leave the control being
    // typed in alone when it already shows the stored value.
    ShowMemoText(MemoText, c.Text);
    CmbVertical->setCurrentIndex(c.VAlign);
    CmbHorizontal->setCurrentIndex(c.HAlign);
    ShowPosition(UpDownOffsetX, c.OffsetX);
    ShowPosition(UpDownOffsetY, c.OffsetY);
    ShowText(EditHint, c.Hint);
    ChkInvert->setChecked(c.Invert != 0);
    CmbRed->setCurrentIndex(c.RedSource);
    CmbGreen->setCurrentIndex(c.GreenSource);
    CmbBlue->setCurrentIndex(c.BlueSource);
    // The size controls keep their enabled state: only the user's click on
    // the check box switches them.
    ChkAutosize->setChecked(c.AutoSize != 0);
    ShowPosition(UpDownWidth, c.Width);
    ShowPosition(UpDownHeight, c.Height);
    // Derived from the three colour sources just shown, so the preset list reflects the current
    // colour map.
    CmbPresetColors->setCurrentIndex(ColorMapToPresetIndex(c.RedSource, c.GreenSource, c.BlueSource));
    chkAdjustColor->setChecked(c.AdjustColor != 0);
    shpAdjustColor->setBrushColor(c.AdjustColorValue);
    ShowPosition(udBrightness, c.Brightness);
    ShowPosition(udContrast, c.Contrast);

    normalStateControls().show(c.NormalFont, c.NormalShadow, c.NormalShadowColor, c.NormalIconAlign, c.NormalIcon,
                               c.NormalShadowDepth);
    hotStateControls().show(c.HotFont, c.HotShadow, c.HotShadowColor, c.HotIconAlign, c.HotIcon, c.HotShadowDepth);

    ShowTrimmedText(EditLinkAddress, c.LinkAddress);
    // Compared after trimming before it is set, so while the user types in the target's edit line,
    // the text and its cursor stay whenever they already give the stored value, e.g. "_blank "
    // against "_blank".
    if (TrimmedText(CmbLinkTarget->currentText()) != c.LinkTarget)
        CmbLinkTarget->setEditText(c.LinkTarget);
    // Both radio buttons are set, so the pair follows the flag whichever one was on before.
    RdoMouseOver->setChecked(c.MenuOnMouseOver != 0);
    RdoMouseDown->setChecked(c.MenuOnMouseOver == 0);
    ShowPosition(UpDownMenuPosX, c.MenuOffsetX);
    ShowPosition(UpDownMenuPosY, c.MenuOffsetY);
    CmbMenuHorDirection->setCurrentIndex(c.MenuHorDirection);
    CmbMenuHorLeft->setCurrentIndex(c.MenuHorPosition);
    CmbMenuVerDirection->setCurrentIndex(c.MenuVerDirection);
    CmbMenuVerLeft->setCurrentIndex(c.MenuVerPosition);
    // The two check boxes come after the fields they govern. ShowMenuName gets the menu flag, so a
    // name without a file is shown as a missing item only while the menu is on; with it off, the
    // list falls back to its first item.
    ChkAddress->setChecked(c.LinkEnabled != 0);
    ChkMenu->setChecked(c.MenuEnabled != 0);
    ShowMenuName(c.MenuName, c.MenuEnabled != 0);
}

// Reads every control into c, including the link and menu fields even when their box is off. Width
// and height are taken as shown rather than recomputed, and the hint is kept untrimmed.
void TFormOptions::ReadButtonConfig(TButtonConfig& c) const
{
    c.Text = StoredTextOf(MemoText->toPlainText());
    readDesignFields(c);
    c.AutoSize = StoredFlag(ChkAutosize->isChecked());
    c.Width = UpDownWidth->position();
    c.Height = UpDownHeight->position();
    c.Hint = EditHint->text();
    c.LinkEnabled = StoredFlag(ChkAddress->isChecked());
    c.MenuEnabled = StoredFlag(ChkMenu->isChecked());
    readLinkFields(c);
    readMenuFields(c);
}

// Writes the window's options onto another button's settings and leaves its Text and Hint alone.
// readDesignFields must run before applySizeRule, so that an auto size is measured with the new
// fonts.
void TFormOptions::ApplyOptionsTo(TButtonConfig& c) const
{
    readDesignFields(c);
    applySizeRule(c);
    c.LinkEnabled = StoredFlag(ChkAddress->isChecked());
    c.MenuEnabled = StoredFlag(ChkMenu->isChecked());
    // A switched-off kind keeps its old values.
    if (c.LinkEnabled)
        readLinkFields(c);
    if (c.MenuEnabled)
        readMenuFields(c);
}

// With the box on, AutoSize becomes -1 and SizeToContent derives width and height from c itself.
// With it off, both come from the size controls.
void TFormOptions::applySizeRule(TButtonConfig& c) const
{
    if (ChkAutosize->isChecked()) {
        c.AutoSize = -1;
        SizeToContent(c);
    } else {
        c.AutoSize = 0;
        c.Width = UpDownWidth->position();
        c.Height = UpDownHeight->position();
    }
}

// The part shared by ReadButtonConfig and ApplyOptionsTo. Icon paths are trimmed before storing,
// while font names come through font() as shown.
void TFormOptions::readDesignFields(TButtonConfig& c) const
{
    c.VAlign = CmbVertical->currentIndex();
    c.HAlign = CmbHorizontal->currentIndex();
    c.OffsetX = UpDownOffsetX->position();
    c.OffsetY = UpDownOffsetY->position();
    c.Invert = StoredFlag(ChkInvert->isChecked());
    c.RedSource = CmbRed->currentIndex();
    c.GreenSource = CmbGreen->currentIndex();
    c.BlueSource = CmbBlue->currentIndex();
    c.AdjustColor = StoredFlag(chkAdjustColor->isChecked());
    c.AdjustColorValue = shpAdjustColor->brushColor();
    c.Brightness = udBrightness->position();
    c.Contrast = udContrast->position();

    const FormOptionsStateControls normal = normalStateControls();
    c.NormalFont = normal.font();
    c.NormalShadow = StoredFlag(normal.shadow->isChecked());
    c.NormalShadowColor = normal.shadowColor->brushColor();
    c.NormalIconAlign = ReadIconAlign(normal.align);
    c.NormalIcon = TrimmedText(normal.icon->text());
    c.NormalShadowDepth = normal.shadowDepth->position();

    const FormOptionsStateControls hot = hotStateControls();
    c.HotFont = hot.font();
    c.HotShadow = StoredFlag(hot.shadow->isChecked());
    c.HotShadowColor = hot.shadowColor->brushColor();
    c.HotIconAlign = ReadIconAlign(hot.align);
    c.HotIcon = TrimmedText(hot.icon->text());
    c.HotShadowDepth = hot.shadowDepth->position();
}

void TFormOptions::readLinkFields(TButtonConfig& c) const
{
    c.LinkAddress = TrimmedText(EditLinkAddress->text());
    c.LinkTarget = TrimmedText(CmbLinkTarget->currentText());
}

void TFormOptions::readMenuFields(TButtonConfig& c) const
{
    // ChosenMenuName gives the plain name of a missing item, not its "(missing)" label, so the
    // stored name survives a round trip.
    c.MenuName = ChosenMenuName();
    c.MenuOnMouseOver = StoredFlag(RdoMouseOver->isChecked());
    c.MenuOffsetX = UpDownMenuPosX->position();
    c.MenuOffsetY = UpDownMenuPosY->position();
    c.MenuHorDirection = CmbMenuHorDirection->currentIndex();
    c.MenuHorPosition = CmbMenuHorLeft->currentIndex();
    c.MenuVerDirection = CmbMenuVerDirection->currentIndex();
    c.MenuVerPosition = CmbMenuVerLeft->currentIndex();
}

// Only moves the two size controls to the size measured from the current text and both pages'
// fonts. No button setting is written here.
void TFormOptions::showDefaultSize()
{
    const QSize size = CalcButtonSize(StoredTextOf(MemoText->toPlainText()), normalStateControls().font(),
                                      hotStateControls().font(), QString(), 0, QString(), 0);
    UpDownWidth->setPosition(size.width());
    UpDownHeight->setPosition(size.height());
}
