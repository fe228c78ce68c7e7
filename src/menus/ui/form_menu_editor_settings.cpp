// The popup page and the entry page of the menu editor: loading a menu or an
// entry into the controls, and writing each user change back at once.
#include "menus/ui/form_menu_editor.h"

#include "menus/menu_editing.h"
#include "menus/ui/menu_tree.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "platform/ui/user_input_widgets.h"
#include "platform/ui/option_control_values.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

// Keeps the editor's popup page (options for the whole menu) and entry page (options for each
// entry, in a normal and a hot state) in step with the menu being edited. Load functions copy
// fields from FMenu or from one entry into the controls. Connect functions wire user actions so
// that each change is written back at once and the preview is redrawn. Popup-page changes rewrite
// every menu field through ApplyMenuOptions, while entry-page changes go through editSelected,
// which applies one small edit to every selected entry. Controls and fields are paired by
// position, so the two states, and the four sides, share one loop or handler.
struct TFormMenuEditor::StateControls {
    QComboBox* font;
    TUpDown* size;
    QAction* style[3];
    TColorSwatch* fontColor;
    TUpDown* borderSize;
    TColorSwatch* borderColor;
    QComboBox* borderStyle;
    TUserCheckBox* bgColorCheck;
    TColorSwatch* bgColor;
    TUserCheckBox* bgImageCheck;
    TUserLineEdit* bgImage;
};

// The controls for one border side on the popup page; sideControls lists them in the same order in
// which sideFields lists the menu's fields.
struct TFormMenuEditor::SideControls {
    TUserCheckBox* check;
    TUpDown* size;
    TColorSwatch* color;
    QComboBox* style;
};

namespace {

// The fields of one state of an entry, so both states share one code path.
struct StateFields {
    TFont& font;
    std::int32_t& borderSize;
    TColor& borderColor;
    QString& borderStyle;
    bool& bgColorOn;
    TColor& bgColor;
    bool& bgImageOn;
    QString& bgImage;
};

// Returns references into item, so writes through the result change the entry directly, and the
// result is valid only while item lives. hot picks the Hot fields, otherwise the Normal ones.
StateFields stateFields(TBtnMenuItem& item, bool hot)
{
    if (hot)
        return {item.FontHot,        item.BrSizeHot, item.BrColorHot,     item.BrStyleHot,
                item.bBgColorHot,    item.BgColorHot, item.bBgImageHot,   item.BgImageHot};
    return {item.FontNormal,     item.BrSizeNormal, item.BrColorNormal,   item.BrStyleNormal,
            item.bBgColorNormal, item.BgColorNormal, item.bBgImageNormal, item.BgImageNormal};
}

// The menu's four sides in the order the popup page loads and writes them.
struct SideFields {
    bool& on;
    std::int32_t& size;
    TColor& color;
    QString& style;
};

// Index i here and in sideControls must name the same side, because loadPopupPage and
// ApplyMenuOptions pair them only by index.
std::vector<SideFields> sideFields(TBtnMenu& m)
{
    return {{m.bBrLeft, m.BrSizeLeft, m.BrColorLeft, m.BrStyleLeft},
            {m.bBrRight, m.BrSizeRight, m.BrColorRight, m.BrStyleRight},
            {m.bBrTop, m.BrSizeTop, m.BrColorTop, m.BrStyleTop},
            {m.bBrBottom, m.BrSizeBottom, m.BrColorBottom, m.BrStyleBottom}};
}

// style indexes Bold, Italic, Underline, matching the order of StateControls::style; values
// outside 0..2 are not checked.
void setFontStyle(TFont& font, int style, bool on)
{
    bool* bits[] = {&font.Bold, &font.Italic, &font.Underline};
    *bits[style] = on;
}

} // namespace

// The normal tab's controls in StateControls order; the three style actions must stay Bold,
// Italic, Underline to match setFontStyle and the style indexes used in loadEntryPage and
// copyStateTab.
TFormMenuEditor::StateControls TFormMenuEditor::normalControls() const
{
    return {CmbNormalFont,
            UpDownNormalSize,
            {ActionBoldNormal, ActionItalicNormal, ActionUnderlineNormal},
            ShapeNormalFontColor,
            UpDownTdBorderSizeNormal,
            ShapeTbBorderColorNormal,
            CmbTdBorderStyleNormal,
            ChkTdBgColorNormal,
            ShapeTdColorNormal,
            ChkTdBgImageNormal,
            EditTdBgImageNormal};
}

// Same layout as normalControls, for the hot tab, so code can pick either tab with one flag.
TFormMenuEditor::StateControls TFormMenuEditor::hotControls() const
{
    return {CmbHotFont,
            UpDownHotFontSize,
            {ActionBoldHot, ActionItalicHot, ActionUnderlineHot},
            ShapeHotFontColor,
            UpDownTdBorderSizeHot,
            ShapeTbBorderColorHot,
            CmbTdBorderStyleHot,
            ChkTdBgColorHot,
            ShapeTdColorHot,
            ChkTdBgImageHot,
            EditTdBgImageHot};
}

std::vector<TFormMenuEditor::SideControls> TFormMenuEditor::sideControls() const
{
    // Left, Right, Top, Bottom: the order of sideFields.
    return {{ChkBorderLeft, UpDownBorderSizeLeft, ShapeBorderColorLeft, CmbBorderStyleLeft},
            {ChkBorderRight, UpDownBorderSizeRight, ShapeBorderColorRight, CmbBorderStyleRight},
            {ChkBorderTop, UpDownBorderSizeTop, ShapeBorderColorTop, CmbBorderStyleTop},
            {ChkBorderBottom, UpDownBorderSizeBottom, ShapeBorderColorBottom, CmbBorderStyleBottom}};
}

// ---- Popup page ----

void TFormMenuEditor::loadPopupPage()
{
    // FMenu is dereferenced without a check, so the page may only be loaded while a menu is set.
    TBtnMenu& m = *FMenu;
    ChkAutosize->setChecked(m.bAutosize);
    UpDownWidth->setPosition(m.Width);
    UpDownHeight->setPosition(m.Height);
    UpDownSpacing->setPosition(m.CellSpacing);
    ChkBgColor->setChecked(m.bBgColor);
    ShapeBgColor->setBrushColor(m.BgColor);
    ChkBgImage->setChecked(m.bBgImage);
    EditBgImage->setText(m.BgImage);
    ShapeSeperateColor->setBrushColor(m.SeperateColor);
    ChkBorderParts->setChecked(m.bBrSetParts);
    UpDownBorderSize->setPosition(m.BrSize);
    ShapeBorderColor->setBrushColor(m.BrColor);
    // A list shows only its own items: an unknown stored style shows
    // "solid", which is what the next change of the page writes back.
    SelectItemIgnoringCase(CmbBorderStyle, m.BrStyle);
    // The two vectors are walked in step; each index pairs one side's controls with that side's
    // fields.
    const std::vector<SideControls> controls = sideControls();
    const std::vector<SideFields> fields = sideFields(m);
    for (size_t i = 0; i < fields.size(); ++i) {
        controls[i].check->setChecked(fields[i].on);
        controls[i].size->setPosition(fields[i].size);
        controls[i].color->setBrushColor(fields[i].color);
        SelectItemIgnoringCase(controls[i].style, fields[i].style);
    }
}

// Rewrites every menu-wide field from the page, not just the one that changed, so each handler
// keeps the whole menu matching the controls; the preview is then redrawn. Does nothing when no
// menu is loaded.
void TFormMenuEditor::ApplyMenuOptions()
{
    if (!FMenu)
        return;
    TBtnMenu& m = *FMenu;
    m.bAutosize = ChkAutosize->isChecked();
    m.Width = UpDownWidth->position();
    m.Height = UpDownHeight->position();
    m.CellSpacing = UpDownSpacing->position();
    m.bBgColor = ChkBgColor->isChecked();
    m.BgColor = ShapeBgColor->brushColor();
    m.bBgImage = ChkBgImage->isChecked();
    m.BgImage = EditBgImage->text();
    m.SeperateColor = ShapeSeperateColor->brushColor();
    m.bBrSetParts = ChkBorderParts->isChecked();
    m.BrSize = UpDownBorderSize->position();
    m.BrColor = ShapeBorderColor->brushColor();
    m.BrStyle = CmbBorderStyle->currentText();
    const std::vector<SideControls> controls = sideControls();
    const std::vector<SideFields> fields = sideFields(m);
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i].on = controls[i].check->isChecked();
        fields[i].size = controls[i].size->position();
        fields[i].color = controls[i].color->brushColor();
        fields[i].style = controls[i].style->currentText();
    }
    RefreshPreview();
}

// Every popup-page control funnels into ApplyMenuOptions: check boxes on mouse release, up-downs
// on a click or a key release in their edit, and lists on activated. Qt emits activated only for
// user choices, so loading the page does not write back.
void TFormMenuEditor::connectPopupPage()
{
    const auto apply = [this] { ApplyMenuOptions(); };
    for (TUserCheckBox* check : {ChkAutosize, ChkBgColor, ChkBgImage, ChkBorderParts, ChkBorderLeft, ChkBorderTop,
                                 ChkBorderRight, ChkBorderBottom})
        connect(check, &TUserCheckBox::mouseReleased, this, apply);
    for (TUpDown* upDown : {UpDownWidth, UpDownHeight, UpDownSpacing, UpDownBorderSize, UpDownBorderSizeLeft,
                            UpDownBorderSizeTop, UpDownBorderSizeRight, UpDownBorderSizeBottom}) {
        connect(upDown, &TUpDown::clicked, this, apply);
        connect(upDown, &TUpDown::editKeyReleased, this, apply);
    }
    for (TColorSwatch* swatch : {ShapeBgColor, ShapeSeperateColor, ShapeBorderColor, ShapeBorderColorLeft,
                                 ShapeBorderColorTop, ShapeBorderColorRight, ShapeBorderColorBottom})
        connect(swatch, &TColorSwatch::mouseReleased, this, [this, swatch](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                chooseSwatchColor(swatch, true, nullptr);
        });
    for (QComboBox* list : {CmbBorderStyle, CmbBorderStyleLeft, CmbBorderStyleTop, CmbBorderStyleRight,
                            CmbBorderStyleBottom})
        connect(list, &QComboBox::activated, this, apply);
    // A cancelled or refused picture leaves both the text and the menu as they were.
    connect(BtnBrowseBgImage, &QToolButton::clicked, this, [this] {
        if (const std::optional<QString> name = choosePicture()) {
            EditBgImage->setText(*name);
            ApplyMenuOptions();
        }
    });
    // Clears the stored picture name; the bBgImage check box keeps its state.
    connect(BtnDeleteBgImage, &QToolButton::clicked, this, [this] {
        EditBgImage->clear();
        ApplyMenuOptions();
    });
}

// ---- Entry page ----

template <class Edit>
void TFormMenuEditor::editSelected(Edit edit)
{
    // An entry edit needs a loaded menu and a current tree item; without either, nothing is
    // written.
    if (!FMenu || !TreeViewMenu->currentItem())
        return;
    const std::vector<int> selected = selectedEntries();
    // The root among the selection ends the edit before anything is written.
    if (std::find(selected.begin(), selected.end(), -1) != selected.end())
        return;
    // EditMenuItems gets every selected index together with the edit, and the preview is then
    // redrawn once for the whole batch.
    EditMenuItems(*FMenu, selected, edit);
    RefreshPreview();
}

void TFormMenuEditor::loadEntryPage(TBtnMenuItem& item)
{
    ChkSetAsDivision->setChecked(item.bAsDivision);
    MemoText->setPlainText(MemoTextOf(item.Text));
    // Index 1 is the fallback when the stored text matches no item. MatchFixedString compares
    // without case, so a stored value that differs only in case still selects its item.
    CmbVertical->setCurrentIndex(1);
    if (const int i = CmbVertical->findText(item.Vertical, Qt::MatchFixedString); i >= 0)
        CmbVertical->setCurrentIndex(i);
    CmbHorizontal->setCurrentIndex(1);
    if (const int i = CmbHorizontal->findText(item.Horizontal, Qt::MatchFixedString); i >= 0)
        CmbHorizontal->setCurrentIndex(i);
    UpDownTdPadding->setPosition(item.Padding);
    EditLinkAddress->setText(item.Link);
    CmbLink->setCurrentText(item.Target);
    EditIcon->setText(item.Icon);
    // All four buttons are cleared first, so no button from the previously loaded entry stays
    // checked; ShowIconAlign then marks item.IconAlign.
    for (QToolButton* b : {TbnIconAlign1, TbnIconAlign2, TbnIconAlign3, TbnIconAlign4})
        b->setChecked(false);
    ShowIconAlign({TbnIconAlign1, TbnIconAlign2, TbnIconAlign3, TbnIconAlign4}, item.IconAlign);

    // Normal first, then hot, through the same code: the flag picks both the control set and the
    // field set.
    for (const bool hot : {false, true}) {
        const StateControls c = hot ? hotControls() : normalControls();
        const StateFields f = stateFields(item, hot);
        ShowFontName(c.font, f.font.Name);
        c.size->setPosition(f.font.Size);
        c.style[0]->setChecked(f.font.Bold);
        c.style[1]->setChecked(f.font.Italic);
        c.style[2]->setChecked(f.font.Underline);
        c.fontColor->setBrushColor(f.font.Color);
        c.borderSize->setPosition(f.borderSize);
        c.borderColor->setBrushColor(f.borderColor);
        SelectItemIgnoringCase(c.borderStyle, f.borderStyle);
        c.bgColorCheck->setChecked(f.bgColorOn);
        c.bgColor->setBrushColor(f.bgColor);
        c.bgImageCheck->setChecked(f.bgImageOn);
        c.bgImage->setText(f.bgImage);
    }
}

void TFormMenuEditor::connectEntryPage()
{
    // Only the division and text handlers call refreshCaptions after their edit.
    connect(ChkSetAsDivision, &TUserCheckBox::mouseReleased, this, [this] {
        const bool on = ChkSetAsDivision->isChecked();
        editSelected([on](TBtnMenuItem& item) { item.bAsDivision = on; });
        refreshCaptions();
    });
    connect(MemoText, &TUserMemo::keyReleased, this, [this] {
        // The memo text goes through StoredTextOf before it is stored; loading goes the other way,
        // through MemoTextOf.
        const QString text = StoredTextOf(MemoText->toPlainText());
        editSelected([&text](TBtnMenuItem& item) { item.Text = text; });
        refreshCaptions();
    });
    connect(CmbVertical, &QComboBox::activated, this, [this] {
        const QString text = CmbVertical->currentText();
        editSelected([&text](TBtnMenuItem& item) { item.Vertical = text; });
    });
    connect(CmbHorizontal, &QComboBox::activated, this, [this] {
        const QString text = CmbHorizontal->currentText();
        editSelected([&text](TBtnMenuItem& item) { item.Horizontal = text; });
    });
    const auto padding = [this] {
        const int value = UpDownTdPadding->position();
        editSelected([value](TBtnMenuItem& item) { item.Padding = value; });
    };
    connect(UpDownTdPadding, &TUpDown::clicked, this, padding);
    connect(UpDownTdPadding, &TUpDown::editKeyReleased, this, padding);
    connect(EditLinkAddress, &TUserLineEdit::keyReleased, this, [this] {
        const QString link = EditLinkAddress->text();
        editSelected([&link](TBtnMenuItem& item) { item.Link = link; });
    });
    // The target is free text as well as a list item: follow every change
    // the user makes, typed or picked.
    connect(CmbLink, &QComboBox::activated, this, [this] {
        const QString target = CmbLink->currentText();
        editSelected([&target](TBtnMenuItem& item) { item.Target = target; });
    });
    // textEdited fires only when the user types, not on setText, so loadEntryPage's setCurrentText
    // does not write the target back.
    connect(CmbLink->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& target) {
        editSelected([&target](TBtnMenuItem& item) { item.Target = target; });
    });
    connect(BtnBrowseIcon, &QToolButton::clicked, this, [this] {
        if (const std::optional<QString> name = choosePicture()) {
            EditIcon->setText(*name);
            // The name is read back from the field and trimmed, so the stored icon is what the
            // field shows, without surrounding spaces.
            const QString icon = EditIcon->text().trimmed();
            editSelected([&icon](TBtnMenuItem& item) { item.Icon = icon; });
        }
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        EditIcon->clear();
        editSelected([](TBtnMenuItem& item) { item.Icon.clear(); });
    });
    // i, from 0 to 3, is both the button's position and the value stored as IconAlign; each
    // handler keeps its own copy of aligns.
    const IconAlignButtons aligns = {TbnIconAlign1, TbnIconAlign2, TbnIconAlign3, TbnIconAlign4};
    for (int i = 0; i < 4; ++i)
        connect(aligns[size_t(i)], &QToolButton::clicked, this, [this, aligns, i] {
            ShowIconAlign(aligns, i);
            editSelected([i](TBtnMenuItem& item) { item.IconAlign = i; });
        });
    // Both state tabs get the same wiring; the flag chooses the controls and the fields.
    connectStatePage(false);
    connectStatePage(true);
    connect(BtnApplytoItems, &QPushButton::clicked, this, &TFormMenuEditor::BtnApplytoItemsClick);
    connect(BtnApplyToHot, &QPushButton::clicked, this, &TFormMenuEditor::BtnApplyToHotClick);
    connect(BtnApplyToNormal, &QPushButton::clicked, this, &TFormMenuEditor::BtnApplyToNormalClick);
}

void TFormMenuEditor::connectStatePage(bool hot)
{
    // c holds only pointers, so each handler captures a copy of it and still reaches the same
    // widgets.
    const StateControls c = hot ? hotControls() : normalControls();
    connect(c.font, &QComboBox::activated, this, [this, c, hot] {
        const QString name = c.font->currentText();
        editSelected([&name, hot](TBtnMenuItem& item) { stateFields(item, hot).font.Name = name; });
    });
    const auto size = [this, c, hot] {
        const int points = c.size->position();
        editSelected([points, hot](TBtnMenuItem& item) { stateFields(item, hot).font.Size = points; });
    };
    // Each up-down writes on a button click and on each key release in its edit.
    connect(c.size, &TUpDown::clicked, this, size);
    connect(c.size, &TUpDown::editKeyReleased, this, size);
    for (int s = 0; s < 3; ++s)
        connect(c.style[s], &QAction::triggered, this, [this, hot, s](bool on) {
            editSelected([hot, s, on](TBtnMenuItem& item) { setFontStyle(stateFields(item, hot).font, s, on); });
        });
    const auto border = [this, c, hot] {
        const int value = c.borderSize->position();
        editSelected([value, hot](TBtnMenuItem& item) { stateFields(item, hot).borderSize = value; });
    };
    connect(c.borderSize, &TUpDown::clicked, this, border);
    connect(c.borderSize, &TUpDown::editKeyReleased, this, border);
    connect(c.borderStyle, &QComboBox::activated, this, [this, c, hot] {
        const QString style = c.borderStyle->currentText();
        editSelected([&style, hot](TBtnMenuItem& item) { stateFields(item, hot).borderStyle = style; });
    });
    connect(c.bgColorCheck, &TUserCheckBox::mouseReleased, this, [this, c, hot] {
        const bool on = c.bgColorCheck->isChecked();
        editSelected([on, hot](TBtnMenuItem& item) { stateFields(item, hot).bgColorOn = on; });
    });
    connect(c.bgImageCheck, &TUserCheckBox::mouseReleased, this, [this, c, hot] {
        const bool on = c.bgImageCheck->isChecked();
        editSelected([on, hot](TBtnMenuItem& item) { stateFields(item, hot).bgImageOn = on; });
    });
    // The background picture name is trimmed before it is stored, whether typed or browsed.
    connect(c.bgImage, &TUserLineEdit::keyReleased, this, [this, c, hot] {
        const QString name = c.bgImage->text().trimmed();
        editSelected([&name, hot](TBtnMenuItem& item) { stateFields(item, hot).bgImage = name; });
    });
    QToolButton* browse = hot ? BtnTdBrowseBgImageHot : BtnTdBrowseBgImageNormal;
    QToolButton* remove = hot ? BtnTdDeleteBgImageHot : BtnTdDeleteBgImageNormal;
    connect(browse, &QToolButton::clicked, this, [this, c, hot] {
        if (const std::optional<QString> chosen = choosePicture()) {
            c.bgImage->setText(*chosen);
            const QString name = c.bgImage->text().trimmed();
            editSelected([&name, hot](TBtnMenuItem& item) { stateFields(item, hot).bgImage = name; });
        }
    });
    // Removing clears the stored name only; the background-image check box keeps its state.
    connect(remove, &QToolButton::clicked, this, [this, c, hot] {
        c.bgImage->clear();
        editSelected([hot](TBtnMenuItem& item) { stateFields(item, hot).bgImage.clear(); });
    });

    using Write = void (*)(TBtnMenuItem&, TColor);
    // Each swatch gets a captureless write function chosen for this state here, so
    // chooseSwatchColor can store the colour without knowing which field it goes to.
    const std::pair<TColorSwatch*, Write> swatches[] = {
        {c.fontColor, hot ? Write([](TBtnMenuItem& i, TColor v) { i.FontHot.Color = v; })
                          : Write([](TBtnMenuItem& i, TColor v) { i.FontNormal.Color = v; })},
        {c.borderColor, hot ? Write([](TBtnMenuItem& i, TColor v) { i.BrColorHot = v; })
                            : Write([](TBtnMenuItem& i, TColor v) { i.BrColorNormal = v; })},
        {c.bgColor, hot ? Write([](TBtnMenuItem& i, TColor v) { i.BgColorHot = v; })
                        : Write([](TBtnMenuItem& i, TColor v) { i.BgColorNormal = v; })},
    };
    for (const auto& [swatch, write] : swatches)
        connect(swatch, &TColorSwatch::mouseReleased, this, [this, swatch, write](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                chooseSwatchColor(swatch, false, write);
        });
}

void TFormMenuEditor::chooseSwatchColor(TColorSwatch* swatch, bool popupPage, void (*write)(TBtnMenuItem&, TColor))
{
    // A cancelled dialog returns no colour, and nothing changes.
    const std::optional<TColor> chosen = Desktop().color(this, swatch->brushColor());
    if (!chosen)
        return;
    // The classic "no colour" value is not a colour a page can show.
    const TColor color = *chosen == TColor(-1) ? clBlack : *chosen;
    swatch->setBrushColor(color);
    // write is used only on the entry page; popup-page swatches pass null and are read back by
    // ApplyMenuOptions instead.
    if (popupPage)
        ApplyMenuOptions();
    else
        editSelected([write, color](TBtnMenuItem& item) { write(item, color); });
}

void TFormMenuEditor::copyStateTab(bool toHot)
{
    // toHot copies the normal tab into the hot tab; otherwise the hot tab is copied into the
    // normal tab.
    const StateControls from = toHot ? normalControls() : hotControls();
    const StateControls to = toHot ? hotControls() : normalControls();
    // By name: a face not installed here is its own item in one list only.
    ShowFontName(to.font, from.font->currentText());
    to.size->setPosition(from.size->position());
    for (int s = 0; s < 3; ++s)
        to.style[s]->setChecked(from.style[s]->isChecked());
    to.fontColor->setBrushColor(from.fontColor->brushColor());
    to.borderSize->setPosition(from.borderSize->position());
    to.borderColor->setBrushColor(from.borderColor->brushColor());
    // Border style is copied by index, which needs both lists to hold the same items in the same
    // order.
    to.borderStyle->setCurrentIndex(from.borderStyle->currentIndex());
    to.bgColorCheck->setChecked(from.bgColorCheck->isChecked());
    to.bgColor->setBrushColor(from.bgColor->brushColor());
    to.bgImageCheck->setChecked(from.bgImageCheck->isChecked());
    to.bgImage->setText(from.bgImage->text());

    // Values are read back from the target controls, not the source, so entries get exactly what
    // the target tab now shows. The whole font is replaced, so any TFont member not set here takes
    // its default.
    TFont font;
    font.Name = to.font->currentText();
    font.Size = to.size->position();
    font.Bold = to.style[0]->isChecked();
    font.Italic = to.style[1]->isChecked();
    font.Underline = to.style[2]->isChecked();
    font.Color = to.fontColor->brushColor();
    const int borderSize = to.borderSize->position();
    const TColor borderColor = to.borderColor->brushColor();
    const QString borderStyle = to.borderStyle->currentText();
    const bool bgColorOn = to.bgColorCheck->isChecked();
    const TColor bgColor = to.bgColor->brushColor();
    const bool bgImageOn = to.bgImageCheck->isChecked();
    const QString bgImage = to.bgImage->text();
    // All eight state fields of the target state are overwritten on every selected entry. If the
    // root is selected, nothing is written, though the tab's controls have already changed.
    editSelected([&](TBtnMenuItem& item) {
        const StateFields f = stateFields(item, toHot);
        f.font = font;
        f.borderSize = borderSize;
        f.borderColor = borderColor;
        f.borderStyle = borderStyle;
        f.bgColorOn = bgColorOn;
        f.bgColor = bgColor;
        f.bgImageOn = bgImageOn;
        f.bgImage = bgImage;
    });
}

// Copies the normal tab into the hot tab and into the hot state of each selected entry.
void TFormMenuEditor::BtnApplyToHotClick()
{
    copyStateTab(true);
}

// Copies the hot tab into the normal tab and into the normal state of each selected entry.
void TFormMenuEditor::BtnApplyToNormalClick()
{
    copyStateTab(false);
}
