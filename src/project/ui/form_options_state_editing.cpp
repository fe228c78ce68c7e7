// The editing handlers of the two state pages, "Normal" and "Mouse over":
// each pair of twins writes the same field of its own state.
#include "project/ui/form_options.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The fields of one state in a button's settings.
struct StateFields {
    // Each member is a reference into the config given to fieldsOf. Writing through it changes
    // that button's settings directly, so a StateFields must not outlive that config.
    TFont& font;
    std::int32_t& shadow;
    TColor& shadowColor;
    std::int32_t& iconAlign;
    QString& icon;
    std::int32_t& shadowDepth;
};

// Picks the Hot fields when hot is true, else the Normal ones, so one lambda serves both pages.
// For example, clickIconAlign(true, 2) ends up writing c.HotIconAlign.
StateFields fieldsOf(TButtonConfig& c, bool hot)
{
    if (hot)
        return {c.HotFont, c.HotShadow, c.HotShadowColor, c.HotIconAlign, c.HotIcon, c.HotShadowDepth};
    return {c.NormalFont, c.NormalShadow, c.NormalShadowColor, c.NormalIconAlign, c.NormalIcon, c.NormalShadowDepth};
}

} // namespace

// The two blocks mirror each other, with each Normal control wired like its Mouse over twin. The
// size and shadow depth controls are hooked twice, for the arrow click and for the key release,
// and both go to one handler.
void TFormOptions::connectStateEditing()
{
    // QComboBox::activated fires on the user's choice, not on setCurrentIndex, so loading a button
    // into the controls does not write it back.
    connect(CmbNormalFont, &QComboBox::activated, this, &TFormOptions::CmbNormalFontSelect);
    connect(UpDownNormalSize, &TUpDown::clicked, this, &TFormOptions::UpDownNormalSizeClick);
    connect(UpDownNormalSize, &TUpDown::editKeyReleased, this, &TFormOptions::EditNormalFontSizeKeyUp);
    // setChecked does not emit QAction::triggered, so show() setting the style actions leaves the
    // settings untouched. The handler then reads the already toggled state.
    connect(ActionFontStyleBoldNormal, &QAction::triggered, this, &TFormOptions::ActionFontStyleBoldNormalExecute);
    connect(ActionFontStyleItalicNormal, &QAction::triggered, this,
            &TFormOptions::ActionFontStyleItalicNormalExecute);
    connect(ActionFontStyleUnderlineNormal, &QAction::triggered, this,
            &TFormOptions::ActionFontStyleUnderlineNormalExecute);
    connect(ShapeNormalFontColor, &TColorSwatch::mouseReleased, this, &TFormOptions::ShapeNormalFontColorMouseUp);
    connect(ChkNormalFontShadow, &TUserCheckBox::mouseReleased, this, &TFormOptions::ChkNormalFontShadowMouseUp);
    connect(ShapeNormalFontShadowColor, &TColorSwatch::mouseReleased, this,
            &TFormOptions::ShapeNormalFontShadowColorMouseUp);
    connect(UpDownShadowPosNormal, &TUpDown::clicked, this, &TFormOptions::UpDownShadowPosNormalClick);
    connect(UpDownShadowPosNormal, &TUpDown::editKeyReleased, this, &TFormOptions::EditShadowPosNormalKeyUp);
    connect(TbnNormalIconAlign1, &QToolButton::clicked, this, &TFormOptions::TbnNormalIconAlign1Click);
    connect(TbnNormalIconAlign2, &QToolButton::clicked, this, &TFormOptions::TbnNormalIconAlign2Click);
    connect(TbnNormalIconAlign3, &QToolButton::clicked, this, &TFormOptions::TbnNormalIconAlign3Click);
    connect(TbnNormalIconAlign4, &QToolButton::clicked, this, &TFormOptions::TbnNormalIconAlign4Click);
    connect(BtnBrowseNormalIcon, &QToolButton::clicked, this, &TFormOptions::BtnBrowseNormalIconClick);
    connect(BtnDeleteNormalIcon, &QToolButton::clicked, this, &TFormOptions::BtnDeleteNormalIconClick);
    connect(BtnApplyToHot, &QPushButton::clicked, this, &TFormOptions::BtnApplyToHotClick);

    connect(CmbHotFont, &QComboBox::activated, this, &TFormOptions::CmbHotFontSelect);
    connect(UpDownHotFontSize, &TUpDown::clicked, this, &TFormOptions::UpDownHotFontSizeClick);
    connect(UpDownHotFontSize, &TUpDown::editKeyReleased, this, &TFormOptions::EditHotFontSizeKeyUp);
    connect(ActionFontStyleBoldHot, &QAction::triggered, this, &TFormOptions::ActionFontStyleBoldHotExecute);
    connect(ActionFontStyleItalicHot, &QAction::triggered, this, &TFormOptions::ActionFontStyleItalicHotExecute);
    connect(ActionFontStyleUnderlineHot, &QAction::triggered, this,
            &TFormOptions::ActionFontStyleUnderlineHotExecute);
    connect(ShapeHotFontColor, &TColorSwatch::mouseReleased, this, &TFormOptions::ShapeHotFontColorMouseUp);
    connect(ChkHotFontShadow, &TUserCheckBox::mouseReleased, this, &TFormOptions::ChkHotFontShadowMouseUp);
    connect(ShapeHotFontShadowColor, &TColorSwatch::mouseReleased, this,
            &TFormOptions::ShapeHotFontShadowColorMouseUp);
    connect(UpDownShadowPosHot, &TUpDown::clicked, this, &TFormOptions::UpDownShadowPosHotClick);
    connect(UpDownShadowPosHot, &TUpDown::editKeyReleased, this, &TFormOptions::EditShadowPosHotKeyUp);
    connect(TbnHotIconAlign1, &QToolButton::clicked, this, &TFormOptions::TbnHotIconAlign1Click);
    connect(TbnHotIconAlign2, &QToolButton::clicked, this, &TFormOptions::TbnHotIconAlign2Click);
    connect(TbnHotIconAlign3, &QToolButton::clicked, this, &TFormOptions::TbnHotIconAlign3Click);
    connect(TbnHotIconAlign4, &QToolButton::clicked, this, &TFormOptions::TbnHotIconAlign4Click);
    connect(BtnBrowseHotIcon, &QToolButton::clicked, this, &TFormOptions::BtnBrowseHotIconClick);
    connect(BtnDeleteHotIcon, &QToolButton::clicked, this, &TFormOptions::BtnDeleteHotIconClick);
    connect(BtnApplyToNormal, &QPushButton::clicked, this, &TFormOptions::BtnApplyToNormalClick);
}

// Each selected button's own font is passed to write. A bold toggle on two buttons with different
// faces therefore sets Bold on both and keeps each face. State edits pass SizeRule::FollowsContent
// where the link and menu handlers pass SizeRule::Keep.
void TFormOptions::editStateFont(bool hot, const std::function<void(TFont&)>& write)
{
    // Fonts change in place: the other font fields stay as each button has them.
    editSelected(SizeRule::FollowsContent, [&](TButtonConfig& c) { write(fieldsOf(c, hot).font); });
}

// The buttons are set first and the value is read back from them, so the stored value is whatever
// the group shows. Position 2 puts the third button down and ReadIconAlign returns 2, which is
// then written into every selected button.
void TFormOptions::clickIconAlign(bool hot, int position)
{
    const FormOptionsStateControls controls = hot ? hotStateControls() : normalStateControls();
    ShowIconAlign(controls.align, position);
    const std::int32_t align = ReadIconAlign(controls.align);
    editSelected(SizeRule::FollowsContent, [&](TButtonConfig& c) { fieldsOf(c, hot).iconAlign = align; });
}

// Clears both the page's icon edit and that state's icon path in every selected button.
void TFormOptions::deleteIcon(bool hot)
{
    (hot ? EditIconHot : EditIconNormal)->clear();
    editSelected(SizeRule::FollowsContent, [&](TButtonConfig& c) { fieldsOf(c, hot).icon.clear(); });
}

// First copies every control of one page onto its twin. Then it reads the target page back and
// writes all six fields, the whole font included, into each selected button's target state.
void TFormOptions::copyStateControls(bool toHot)
{
    const FormOptionsStateControls from = toHot ? normalStateControls() : hotStateControls();
    const FormOptionsStateControls to = toHot ? hotStateControls() : normalStateControls();
    // By name rather than by index: a face not installed here sits at the
    // end of each list, where the other list may hold another one.
    ShowFontName(to.fontName, from.fontName->currentText());
    to.fontSize->setPosition(from.fontSize->position());
    to.bold->setChecked(from.bold->isChecked());
    to.italic->setChecked(from.italic->isChecked());
    to.underline->setChecked(from.underline->isChecked());
    to.fontColor->setBrushColor(from.fontColor->brushColor());
    to.shadow->setChecked(from.shadow->isChecked());
    to.shadowColor->setBrushColor(from.shadowColor->brushColor());
    ShowIconAlign(to.align, ReadIconAlign(from.align));
    // The icon text goes over untrimmed; it is trimmed only when read back further down.
    to.icon->setText(from.icon->text());
    to.shadowDepth->setPosition(from.shadowDepth->position());

    // Read from the target controls after the copy, so the values are those the target page holds,
    // such as a font name that ShowFontName matched ignoring case.
    const TFont font = to.font();
    const std::int32_t shadow = StoredFlag(to.shadow->isChecked());
    const TColor shadowColor = to.shadowColor->brushColor();
    const std::int32_t align = ReadIconAlign(to.align);
    const QString icon = TrimmedText(to.icon->text());
    const std::int32_t depth = to.shadowDepth->position();
    // Overwrites the whole font, unlike editStateFont, so the buttons' other font fields do not
    // survive the copy.
    editSelected(SizeRule::FollowsContent, [&](TButtonConfig& c) {
        const StateFields f = fieldsOf(c, toHot);
        f.font = font;
        f.shadow = shadow;
        f.shadowColor = shadowColor;
        f.iconAlign = align;
        f.icon = icon;
        f.shadowDepth = depth;
    });
}

// --- Normal state

void TFormOptions::CmbNormalFontSelect()
{
    // The face name is stored as the list shows it, without trimming, the same way font() reads
    // it.
    const QString name = CmbNormalFont->currentText();
    editStateFont(false, [&](TFont& f) { f.Name = name; });
}

void TFormOptions::UpDownNormalSizeClick()
{
    const int size = UpDownNormalSize->position();
    editStateFont(false, [&](TFont& f) { f.Size = size; });
}

void TFormOptions::EditNormalFontSizeKeyUp()
{
    // Typing in the size edit goes through the arrow handler, so both gestures store the same
    // position.
    UpDownNormalSizeClick();
}

void TFormOptions::ActionFontStyleBoldNormalExecute()
{
    const bool on = ActionFontStyleBoldNormal->isChecked();
    editStateFont(false, [&](TFont& f) { f.Bold = on; });
}

void TFormOptions::ActionFontStyleItalicNormalExecute()
{
    const bool on = ActionFontStyleItalicNormal->isChecked();
    editStateFont(false, [&](TFont& f) { f.Italic = on; });
}

void TFormOptions::ActionFontStyleUnderlineNormalExecute()
{
    const bool on = ActionFontStyleUnderlineNormal->isChecked();
    editStateFont(false, [&](TFont& f) { f.Underline = on; });
}

void TFormOptions::ShapeNormalFontColorMouseUp()
{
    // The colour goes straight into NormalFont.Color rather than through editStateFont.
    editSwatchColor(ShapeNormalFontColor, [](TButtonConfig& c, TColor color) { c.NormalFont.Color = color; });
}

void TFormOptions::ChkNormalFontShadowMouseUp()
{
    // Stored as -1 for on and 0 for off.
    const std::int32_t on = StoredFlag(ChkNormalFontShadow->isChecked());
    editSelected(SizeRule::FollowsContent, [&](TButtonConfig& c) { c.NormalShadow = on; });
}

void TFormOptions::ShapeNormalFontShadowColorMouseUp()
{
    editSwatchColor(ShapeNormalFontShadowColor, [](TButtonConfig& c, TColor color) { c.NormalShadowColor = color; });
}

void TFormOptions::UpDownShadowPosNormalClick()
{
    // The position is read once before the edit, so every selected button gets the same depth.
    const std::int32_t depth = UpDownShadowPosNormal->position();
    editSelected(SizeRule::FollowsContent, [&](TButtonConfig& c) { c.NormalShadowDepth = depth; });
}

void TFormOptions::EditShadowPosNormalKeyUp()
{
    UpDownShadowPosNormalClick();
}

// Positions 0 to 3 stand for buttons 1 to 4. ReadIconAlign also gives 0 back when no button is
// down.
void TFormOptions::TbnNormalIconAlign1Click() { clickIconAlign(false, 0); }
void TFormOptions::TbnNormalIconAlign2Click() { clickIconAlign(false, 1); }
void TFormOptions::TbnNormalIconAlign3Click() { clickIconAlign(false, 2); }
void TFormOptions::TbnNormalIconAlign4Click() { clickIconAlign(false, 3); }
void TFormOptions::BtnBrowseNormalIconClick() { browseIcon(false); }
void TFormOptions::BtnDeleteNormalIconClick() { deleteIcon(false); }
// Copies the Normal page onto the Mouse over page and into the selected buttons' Hot fields.
void TFormOptions::BtnApplyToHotClick() { copyStateControls(true); }

// --- Mouse-over state

void TFormOptions::CmbHotFontSelect()
{
    const QString name = CmbHotFont->currentText();
    // Mirrors CmbNormalFontSelect with hot set to true, writing HotFont.Name.
    editStateFont(true, [&](TFont& f) { f.Name = name; });
}

void TFormOptions::UpDownHotFontSizeClick()
{
    const int size = UpDownHotFontSize->position();
    editStateFont(true, [&](TFont& f) { f.Size = size; });
}

void TFormOptions::EditHotFontSizeKeyUp()
{
    // Typed sizes take the arrow handler's path, as on the Normal page.
    UpDownHotFontSizeClick();
}

void TFormOptions::ActionFontStyleBoldHotExecute()
{
    const bool on = ActionFontStyleBoldHot->isChecked();
    // Reads the action after it has toggled, so on is the new state written to HotFont.Bold.
    editStateFont(true, [&](TFont& f) { f.Bold = on; });
}

void TFormOptions::ActionFontStyleItalicHotExecute()
{
    const bool on = ActionFontStyleItalicHot->isChecked();
    editStateFont(true, [&](TFont& f) { f.Italic = on; });
}

void TFormOptions::ActionFontStyleUnderlineHotExecute()
{
    const bool on = ActionFontStyleUnderlineHot->isChecked();
    editStateFont(true, [&](TFont& f) { f.Underline = on; });
}

void TFormOptions::ShapeHotFontColorMouseUp()
{
    // Writes HotFont.Color directly, as the Normal swatch does for NormalFont.
    editSwatchColor(ShapeHotFontColor, [](TButtonConfig& c, TColor color) { c.HotFont.Color = color; });
}

void TFormOptions::ChkHotFontShadowMouseUp()
{
    const std::int32_t on = StoredFlag(ChkHotFontShadow->isChecked());
    // Only HotShadow changes; the hot shadow colour and depth keep their values.
    editSelected(SizeRule::FollowsContent, [&](TButtonConfig& c) { c.HotShadow = on; });
}

void TFormOptions::ShapeHotFontShadowColorMouseUp()
{
    editSwatchColor(ShapeHotFontShadowColor, [](TButtonConfig& c, TColor color) { c.HotShadowColor = color; });
}

void TFormOptions::UpDownShadowPosHotClick()
{
    const std::int32_t depth = UpDownShadowPosHot->position();
    // Follows the same path as the Normal depth handler, writing into HotShadowDepth.
    editSelected(SizeRule::FollowsContent, [&](TButtonConfig& c) { c.HotShadowDepth = depth; });
}

void TFormOptions::EditShadowPosHotKeyUp()
{
    UpDownShadowPosHotClick();
}

// The Hot align buttons pass the same positions 0 to 3 to the Hot group.
void TFormOptions::TbnHotIconAlign1Click() { clickIconAlign(true, 0); }
void TFormOptions::TbnHotIconAlign2Click() { clickIconAlign(true, 1); }
void TFormOptions::TbnHotIconAlign3Click() { clickIconAlign(true, 2); }
void TFormOptions::TbnHotIconAlign4Click() { clickIconAlign(true, 3); }
void TFormOptions::BtnBrowseHotIconClick() { browseIcon(true); }
void TFormOptions::BtnDeleteHotIconClick() { deleteIcon(true); }
// Copies the Mouse over page back onto the Normal page and into the buttons' Normal fields.
void TFormOptions::BtnApplyToNormalClick() { copyStateControls(false); }
