// The design canvas: the button list on the canvas, its tool-bar commands,
// and the two directions between the selected buttons and the options
// window.

#include "project/ui/form_main.h"

#include "platform/qt_color.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "project/bar_budget.h"
#include "project/bar_layout.h"
#include "project/bar_relayout.h"
#include "project/button_auto_size.h"
#include "project/button_mouse.h"
#include "project/project_record.h"
#include "project/ui/form_options.h"
#include "rendering/color_adjust.h"
#include "rendering/ui/web_button.h"
#include "web/ui/form_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

namespace {

// Gives the canvas widget behind a list entry, or null when the entry is not a TWebButton;
// ShowPlacement then leaves that entry where it is.
TWebButton* CanvasButton(WebButtonModel* model)
{
    return dynamic_cast<TWebButton*>(model);
}

} // namespace

void TFormMain::setupCanvas()
{
    // Builds one target per button, in list order. Each target carries whether the button is
    // selected (any nonzero Selected counts) and pointers into that button's own template and
    // config. The pointers stay good only while the list still holds those buttons.
    TemplateTargets = [this] {
        std::vector<ButtonTemplateTarget> targets;
        for (WebButtonModel* b : ButtonList.buttons())
            targets.push_back({b->Selected != 0, &b->Template, &b->Config});
        return targets;
    };
}

const TTemplateConfig* TFormMain::FirstTemplateInLibrary() const
{
    // The library holds only templates a button can hold, but a theme may
    // hold none: one whose every template was left out at start-up must not
    // leave the bar without a default button and Add without a template.
    for (const TThemeListNode* theme = ThemeList.head(); theme; theme = theme->Next) {
        // Themes are searched in list order, and the first template of the first theme that has
        // any is used. Null when no theme has one; callers then make no button.
        if (theme->FirstTemplate)
            return theme->FirstTemplate;
    }
    return nullptr;
}

bool TFormMain::AutoRefreshPreview() const
{
    // The preview window's "Auto refresh preview" check box.
    const auto* check = FormPreview ? FormPreview->findChild<QCheckBox*>(QStringLiteral("chkAutoRefresh")) : nullptr;
    // With no preview window, or no check box of that object name, auto refresh counts as off, so
    // commands skip the preview.
    return check && check->isChecked();
}

// The list takes ownership of the button. The returned pointer lets the caller set the new
// button's flags and is good only while the list holds it.
TWebButton* TFormMain::AppendButton(TTemplateConfig tpl, const TButtonConfig& config)
{
    std::unique_ptr<TWebButton> button = MakeCanvasButton(std::move(tpl), config);
    TWebButton* widget = button.get();
    ButtonList.append(std::move(button));
    return widget;
}

std::unique_ptr<TWebButton> TFormMain::MakeCanvasButton(TTemplateConfig tpl, const TButtonConfig& config)
{
    // The widget is a child of the canvas area. Its mouse signals are connected with this form as
    // receiver, so they stop reaching the handlers once the form is gone.
    auto button = std::make_unique<TWebButton>(ButtonListArea, std::move(tpl), config);
    TWebButton* widget = button.get();
    connect(widget, &TWebButton::mouseEntered, this, [](TWebButton* b) { ButtonMouseEnter(*b); });
    connect(widget, &TWebButton::mouseLeft, this, [](TWebButton* b) { ButtonMouseLeave(*b); });
    connect(widget, &TWebButton::mousePressed, this,
            [this](TWebButton* b, Qt::MouseButton which, Qt::KeyboardModifiers modifiers) {
                // Only left presses on a button that is still in the list (ListNode set) change
                // the selection; any other press is ignored.
                if (which != Qt::LeftButton || !b->ListNode)
                    return;
                // Selecting draws a frame, which takes a picture of its own.
                bool pressed = false;
                // The press runs as a bar change, so a frame the budget refuses is put back with
                // the rest. pressed takes ButtonLeftPress's result from inside the change and
                // decides whether the options window is loaded.
                ChangeBarOrShowWhy(
                    BarChange([&] { pressed = ButtonLeftPress(*b->ListNode, modifiers); }).selectionOnly());
                if (pressed)
                    ShowSelectedButtonOptions();
            });
    connect(widget, &TWebButton::mouseReleased, this, [](TWebButton* b, Qt::MouseButton which, Qt::KeyboardModifiers) {
        // Releases are handled outside TryChangeBar and never go through the budget.
        if (which == Qt::LeftButton)
            ButtonLeftRelease(*b);
    });
    return button;
}

void TFormMain::RecheckPointer()
{
    // Walks the canvas's child widgets rather than the button list, so it reaches every TWebButton
    // parented there.
    for (TWebButton* button : ButtonListArea->findChildren<TWebButton*>())
        button->RecheckPointer();
}

void TFormMain::RelayoutButtons(bool refreshPreview)
{
    // RelayoutBar works out positions from the buttons with the fit-to-largest, orientation and
    // spacing controls as they are now, and ShowPlacement moves the widgets. TryChangeBar calls
    // this with false, leaving the preview to the change's own flag.
    ShowPlacement(RelayoutBar(ButtonList.buttons(), ChkFitToLarge->isChecked(),
                              OrientationOfIndex(CmbOrient->currentIndex()), UpdownSpacing->position()));
    if (refreshPreview)
        RefreshPreview();
}

void TFormMain::PlaceButtons()
{
    // Places the buttons at the sizes their configs already render at, without laying them out
    // again. ShowKeptWindows uses this after a put-back, so the restored buttons are positioned
    // without being drawn again.
    const std::vector<WebButtonModel*> buttons = ButtonList.buttons();
    std::vector<QSize> sizes;
    sizes.reserve(buttons.size());
    for (const WebButtonModel* b : buttons)
        sizes.emplace_back(b->Config.renderWidth(), b->Config.renderHeight());
    ShowPlacement(PlaceBar(sizes, OrientationOfIndex(CmbOrient->currentIndex()), UpdownSpacing->position()));
}

void TFormMain::ShowPlacement(const BarPlacement& placement)
{
    const std::vector<WebButtonModel*> buttons = ButtonList.buttons();
    // Positions are matched to buttons by index in list order, so the placement must hold one
    // position per button.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (TWebButton* widget = CanvasButton(buttons[i])) {
            widget->move(placement.positions[i]);
            widget->show();
        }
    }
    // The canvas scrolls when the bar is larger than its visible part.
    ButtonListArea->setMinimumSize(placement.extent);
}

void TFormMain::ShowSelectedButtonOptions()
{
    // With nothing selected the options window and the modified mark are both left as they are.
    if (!ButtonList.firstSelected())
        return;
    LoadSelectedButtonOptions();
    // -1 is the modified mark; any nonzero value makes New and Open offer to save first.
    Modified = -1;
}

void TFormMain::LoadSelectedButtonOptions()
{
    // Only the first selected button's config is shown, even when several are selected.
    const WebButtonModel* source = ButtonList.firstSelected();
    if (!source)
        return;
    FormOptions->ShowButtonConfig(source->Config);
    // The menu page shown depends on the orientation index.
    FormOptions->ShowMenuPageForOrientation(CmbOrient->currentIndex());
}

void TFormMain::ApplyOptionsToSelected()
{
    // Each selected button takes the options window's settings in one change marked modified. The
    // preview is refreshed only when auto refresh is on.
    EditSelectedButtons([](TButtonConfig& c) { FormOptions->ApplyOptionsTo(c); }, AutoRefreshPreview());
}

void TFormMain::CreateDefaultButton()
{
    // Without a template there is no button to make, and no page to show.
    const bool made = FirstTemplateInLibrary() != nullptr;
    // PutDefaultButton clears the bar even when there is no template, so the bar can end up empty.
    // The preview refresh is asked for only when a button will be made.
    ChangeBarOrShowWhy(BarChange([this] { PutDefaultButton(); }).refreshingPreview(made));
}

void TFormMain::PutDefaultButton()
{
    // The list is cleared first, so the default button is the only one.
    ButtonList.clear();
    const TTemplateConfig* tpl = FirstTemplateInLibrary();
    if (!tpl)
        return;
    // The options window's config is taken first, then the tool bar's background colour and state
    // mode, and last the template's colour settings.
    TButtonConfig config = FormOptions->ReadButtonConfig();
    config.BackColor = ShapeBackColor->brushColor();
    config.StateMode = CmbState->currentIndex();
    config.setColorSettings(TemplateColorSettings(*tpl));
    TWebButton* button = AppendButton(*tpl, config);
    // -1 marks the button selected, 0 unselected, as elsewhere in this code.
    button->Selected = -1;
    button->Down = 0;
}

void TFormMain::TbnAddImageClick()
{
    if (ThemeList.empty())
        return;
    // Checked before anything is built, so a full bar leaves every button as it was.
    if (ButtonList.count() >= kMaxBarButtons) {
        Desktop().showError(this, QStringLiteral("A bar holds at most %1 buttons.").arg(kMaxBarButtons));
        return;
    }
    const TButtonListNode* tail = ButtonList.tail();
    // A new button copies the last button's template and config, so it matches the end of the bar.
    // On an empty bar the library's first template and the options window are used instead.
    const TTemplateConfig* tpl = tail ? &tail->Button->Template : FirstTemplateInLibrary();
    if (!tpl)
        return;

    TButtonConfig config;
    if (tail) {
        config = tail->Button->Config;
    } else {
        // Text, layout, colour and font settings as the options window shows
        // them; a link to "#" and no menu.
        FormOptions->ReadButtonConfig(config);
        // Flags use -1 for on and 0 for off.
        config.LinkEnabled = -1;
        config.MenuEnabled = 0;
        config.LinkAddress = QStringLiteral("#");
        config.LinkTarget.clear();
        config.MenuName.clear();
        config.MenuOnMouseOver = -1;
        config.MenuOffsetX = 3;
        config.MenuOffsetY = 3;
        config.MenuHorDirection = 0;
        config.MenuHorPosition = 0;
        config.MenuVerDirection = 0;
        config.MenuVerPosition = 0;
        config.BackColor = ShapeBackColor->brushColor();
        config.StateMode = CmbState->currentIndex();
    }
    // The fitted sizes are cleared, so the copy does not inherit the tail's fitted size.
    config.FitToLargest = 0;
    config.FitWidth = 0;
    config.FitHeight = 0;

    // The name is made from the count before the button is added: with three buttons, 3 is passed.
    config.Text = NewButtonName(ButtonList.count());
    config.Hint = config.Text;
    // Sizing comes after the text is set, because the size depends on it.
    if (config.AutoSize)
        SizeToContent(config);

    // The tail's template: copied before the list grows.
    TTemplateConfig added = *tpl;
    // Every button is unselected and released, and the new one is appended selected. All of this
    // is inside the change, so a refusal brings the old selection back.
    ChangeBarOrShowWhy(BarChange([&] {
                           for (WebButtonModel* b : ButtonList.buttons()) {
                               b->Selected = 0;
                               b->Down = 0;
                           }
                           TWebButton* button = AppendButton(std::move(added), config);
                           button->Selected = -1;
                           button->Down = 0;
                       }).refreshingPreview(AutoRefreshPreview()));
}

void TFormMain::TbnDeleteImageClick()
{
    // The deletion runs as a change, so deleted buttons come back with their pictures if the
    // budget refuses the new bar.
    ChangeBarOrShowWhy(BarChange([this] { ButtonList.deleteSelected(); }).refreshingPreview(AutoRefreshPreview()));
}

void TFormMain::TbnMoveUpClick()
{
    // On an empty bar there is nothing to move, so no change is made and the preview is not
    // refreshed.
    if (ButtonList.empty())
        return;
    ChangeBarOrShowWhy(BarChange([this] { ButtonList.moveSelectedUp(); }).refreshingPreview(AutoRefreshPreview()));
}

void TFormMain::TbnMoveDownClick()
{
    if (ButtonList.empty())
        return;
    ChangeBarOrShowWhy(BarChange([this] { ButtonList.moveSelectedDown(); }).refreshingPreview(AutoRefreshPreview()));
}

void TFormMain::CmbStateChange()
{
    // The state mode is stored in the project.
    ChangeBarOrShowWhy(BarChange([this] {
                           // Every button takes the new state mode, selected or not, and is
                           // released.
                           for (WebButtonModel* b : ButtonList.buttons()) {
                               b->Config.StateMode = CmbState->currentIndex();
                               b->Down = 0;
                           }
                       })
                           .refreshingPreview(AutoRefreshPreview())
                           .leavingOptions()
                           .markingModified());
}

void TFormMain::CmbOrientChange()
{
    // The combo already holds the new orientation. The change body only renames the move hints,
    // while the budget check and layout read the orientation from the combo. A refusal puts back
    // the kept tool settings, orientation included.
    ChangeBarOrShowWhy(BarChange([this] { ShowMoveHints(); }).refreshingPreview(AutoRefreshPreview()));
}

void TFormMain::ShowMoveHints()
{
    // Horizontal bars name the move buttons left and right; vertical bars name them up and down.
    const bool horizontal = OrientationOfIndex(CmbOrient->currentIndex()) == BarOrientation::Horizontal;
    TbnMoveUp->setToolTip(horizontal ? QStringLiteral("Move left") : QStringLiteral("Move up"));
    TbnMoveDown->setToolTip(horizontal ? QStringLiteral("Move right") : QStringLiteral("Move down"));
}

void TFormMain::ShapeBackColorMouseUp()
{
    const std::optional<TColor> chosen = Desktop().color(this, ShapeBackColor->brushColor());
    // A cancelled colour dialog gives no value, and nothing changes.
    if (!chosen)
        return;
    // The background colour is stored in the project.
    ChangeBarOrShowWhy(BarChange([&] {
                           // The swatch, the canvas and every button take the colour inside the
                           // change. A refusal restores the swatch and canvas from the kept tool
                           // settings and the buttons from the list.
                           ShapeBackColor->setBrushColor(*chosen);
                           SetCanvasColor(*chosen);
                           for (WebButtonModel* b : ButtonList.buttons())
                               b->Config.BackColor = *chosen;
                       })
                           .refreshingPreview(AutoRefreshPreview())
                           .leavingOptions()
                           .markingModified());
}

void TFormMain::SetCanvasColor(TColor color)
{
    QPalette palette = ButtonListArea->palette();
    // The colour goes into the Window role of both the area and the panel; ToolSettings reads it
    // back from the area.
    palette.setColor(QPalette::Window, ToQColor(color));
    ButtonListArea->setPalette(palette);
    PanelButtonList->setPalette(palette);
}

void TFormMain::ChkFitToLargeClick()
{
    // Fitting to the largest button draws every button at its size, and
    // "Size fit to largest" is stored in the project.
    ChangeBarOrShowWhy(BarChange([] {}).refreshingPreview(AutoRefreshPreview()).leavingOptions().markingModified());
}

void TFormMain::UpdownSpacingClick()
{
    // The spin box already holds the new spacing. The empty change lets TryChangeBar weigh and lay
    // out the bar with it, and a refusal restores the kept spacing.
    ChangeBarOrShowWhy(BarChange([] {}).refreshingPreview(AutoRefreshPreview()));
}

void TFormMain::EdtSpacingKeyUp()
{
    // A disabled edit is ignored. Text that does not parse as a spacing leaves the bar unchanged.
    if (!EdtSpacing->isEnabled())
        return;
    const std::optional<int> spacing = ParseSpacingText(EdtSpacing->text());
    if (!spacing)
        return;
    ChangeBarOrShowWhy(
        BarChange([&] { UpdownSpacing->setPosition(*spacing); }).refreshingPreview(AutoRefreshPreview()));
}
