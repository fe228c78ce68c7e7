// The design canvas: the button list on the canvas, its tool-bar commands,
// and the two directions between the selected buttons and the options
// window.

#include "project/ui/form_main.h"

#include "platform/ui/color_swatch.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "project/bar_layout.h"
#include "project/bar_budget.h"
#include "project/bar_relayout.h"
#include "project/button_auto_size.h"
#include "project/button_mouse.h"
#include "project/project_record.h"
#include "project/ui/form_options.h"
#include "rendering/color_adjust.h"
#include "rendering/ui/web_button.h"
#include "web/ui/form_preview.h"
#include "platform/qt_color.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

namespace {

TWebButton* CanvasButton(WebButtonModel* model)
{
    return dynamic_cast<TWebButton*>(model);
}

} // namespace

void TFormMain::setupCanvas()
{
    TemplateTargets = [this] {
        std::vector<ButtonTemplateTarget> targets;
        for (WebButtonModel* b : ButtonList.buttons())
            targets.push_back({b->Selected != 0, &b->Template, &b->Config});
        return targets;
    };
}

const TTemplateConfig* TFormMain::FirstTemplateOfFirstTheme() const
{
    const TThemeListNode* theme = ThemeList.head();
    return theme ? theme->FirstTemplate : nullptr;
}

bool TFormMain::AutoRefreshPreview() const
{
    // The preview window's "Auto refresh preview" check box.
    const auto* check = FormPreview ? FormPreview->findChild<QCheckBox*>(QStringLiteral("chkAutoRefresh")) : nullptr;
    return check && check->isChecked();
}

TWebButton* TFormMain::AppendButton(TTemplateConfig tpl, const TButtonConfig& config)
{
    std::unique_ptr<TWebButton> button = MakeCanvasButton(std::move(tpl), config);
    TWebButton* widget = button.get();
    ButtonList.append(std::move(button));
    return widget;
}

std::unique_ptr<TWebButton> TFormMain::MakeCanvasButton(TTemplateConfig tpl, const TButtonConfig& config)
{
    auto button = std::make_unique<TWebButton>(ButtonListArea, std::move(tpl), config);
    TWebButton* widget = button.get();
    connect(widget, &TWebButton::mouseEntered, this, [](TWebButton* b) { ButtonMouseEnter(*b); });
    connect(widget, &TWebButton::mouseLeft, this, [](TWebButton* b) { ButtonMouseLeave(*b); });
    connect(widget, &TWebButton::mousePressed, this,
            [this](TWebButton* b, Qt::MouseButton which, Qt::KeyboardModifiers modifiers) {
                if (which == Qt::LeftButton && b->ListNode && ButtonLeftPress(*b->ListNode, modifiers))
                    ShowSelectedButtonOptions();
            });
    connect(widget, &TWebButton::mouseReleased, this,
            [](TWebButton* b, Qt::MouseButton which, Qt::KeyboardModifiers) {
                if (which == Qt::LeftButton)
                    ButtonLeftRelease(*b);
            });
    return button;
}

void TFormMain::RecheckPointer()
{
    for (TWebButton* button : ButtonListArea->findChildren<TWebButton*>())
        button->RecheckPointer();
}

void TFormMain::RelayoutButtons(bool refreshPreview)
{
    const std::vector<WebButtonModel*> buttons = ButtonList.buttons();
    const BarPlacement placement = RelayoutBar(buttons, ChkFitToLarge->isChecked(),
                                               OrientationOfIndex(CmbOrient->currentIndex()), UpdownSpacing->position());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (TWebButton* widget = CanvasButton(buttons[i])) {
            widget->move(placement.positions[i]);
            widget->show();
        }
    }
    // The canvas scrolls when the bar is larger than its visible part.
    ButtonListArea->setMinimumSize(placement.extent);

    if (refreshPreview)
        RefreshPreview();
}

void TFormMain::ShowSelectedButtonOptions()
{
    const WebButtonModel* source = ButtonList.firstSelected();
    if (!source)
        return;
    FormOptions->ShowButtonConfig(source->Config);
    FormOptions->ShowMenuPageForOrientation(CmbOrient->currentIndex());
    Modified = -1;
}

void TFormMain::ApplyOptionsToSelected()
{
    const int modified = Modified;
    const bool changed =
        EditSelectedButtons([](TButtonConfig& c) { FormOptions->ApplyOptionsTo(c); }, AutoRefreshPreview());
    ShowSelectedButtonOptions();
    Modified = changed ? -1 : modified;
}

void TFormMain::CreateDefaultButton()
{
    ButtonList.clear();
    const TTemplateConfig* tpl = FirstTemplateOfFirstTheme();
    if (!tpl)
        return;
    TButtonConfig config = FormOptions->ReadButtonConfig();
    config.BackColor = ShapeBackColor->brushColor();
    config.StateMode = CmbState->currentIndex();
    config.setColorSettings(TemplateColorSettings(*tpl));

    const BarBudgetButton weighed[] = {{tpl, &config}};
    if (!FitsBarBudget(weighed, ChkFitToLarge->isChecked()))
        return;
    if (!ChangeBar(
            [&] {
                TWebButton* button = AppendButton(*tpl, config);
                button->Selected = -1;
                button->Down = 0;
            },
            true))
        return;
    ShowSelectedButtonOptions();
}

void TFormMain::TbnAddImageClick()
{
    if (ThemeList.empty())
        return;
    if (ButtonList.count() >= kMaxBarButtons) {
        Desktop().showError(this, QStringLiteral("A bar holds at most %1 buttons.").arg(kMaxBarButtons));
        return;
    }
    const TButtonListNode* tail = ButtonList.tail();
    const TTemplateConfig* tpl = tail ? &tail->Button->Template : FirstTemplateOfFirstTheme();
    if (!tpl)
        return;

    TButtonConfig config;
    if (tail) {
        config = tail->Button->Config;
    } else {
        // Text, layout, colour and font settings as the options window shows
        // them; a link to "#" and no menu.
        FormOptions->ReadButtonConfig(config);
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
    config.FitToLargest = 0;
    config.FitWidth = 0;
    config.FitHeight = 0;

    config.Text = NewButtonName(ButtonList.count());
    config.Hint = config.Text;
    if (config.AutoSize)
        SizeToContent(config);

    std::vector<BarBudgetButton> weighed = BudgetButtons();
    weighed.push_back({tpl, &config});
    if (!FitsBarBudget(weighed, ChkFitToLarge->isChecked()))
        return;

    // The tail's template: copied before the list grows.
    TTemplateConfig added = *tpl;
    if (!ChangeBar(
            [&] {
                for (WebButtonModel* b : ButtonList.buttons()) {
                    b->Selected = 0;
                    b->Down = 0;
                }
                TWebButton* button = AppendButton(std::move(added), config);
                button->Selected = -1;
                button->Down = 0;
            },
            AutoRefreshPreview()))
        return;
    ShowSelectedButtonOptions();
}

void TFormMain::TbnDeleteImageClick()
{
    ButtonList.deleteSelected();
    RelayoutButtons(AutoRefreshPreview());
    ShowSelectedButtonOptions();
}

void TFormMain::TbnMoveUpClick()
{
    if (ButtonList.empty())
        return;
    ButtonList.moveSelectedUp();
    RelayoutButtons(AutoRefreshPreview());
    ShowSelectedButtonOptions();
}

void TFormMain::TbnMoveDownClick()
{
    if (ButtonList.empty())
        return;
    ButtonList.moveSelectedDown();
    RelayoutButtons(AutoRefreshPreview());
    ShowSelectedButtonOptions();
}

void TFormMain::CmbStateChange()
{
    const int before = ButtonList.empty() ? CmbState->currentIndex() : ButtonList.button(0)->Config.StateMode;
    if (!ChangeBar(
            [&] {
                for (WebButtonModel* b : ButtonList.buttons()) {
                    b->Config.StateMode = CmbState->currentIndex();
                    b->Down = 0;
                }
            },
            AutoRefreshPreview(), [&] { CmbState->setCurrentIndex(before); }))
        return;
    // The state mode is stored in the project.
    Modified = -1;
}

void TFormMain::CmbOrientChange()
{
    ShowMoveHints();
    RelayoutButtons(AutoRefreshPreview());
    ShowSelectedButtonOptions();
}

void TFormMain::ShowMoveHints()
{
    const bool horizontal = OrientationOfIndex(CmbOrient->currentIndex()) == BarOrientation::Horizontal;
    TbnMoveUp->setToolTip(horizontal ? QStringLiteral("Move left") : QStringLiteral("Move up"));
    TbnMoveDown->setToolTip(horizontal ? QStringLiteral("Move right") : QStringLiteral("Move down"));
}

void TFormMain::ShapeBackColorMouseUp()
{
    const std::optional<TColor> chosen = Desktop().color(this, ShapeBackColor->brushColor());
    if (!chosen)
        return;
    const TColor before = ShapeBackColor->brushColor();
    ShapeBackColor->setBrushColor(*chosen);
    if (!ChangeBar(
            [&] {
                for (WebButtonModel* b : ButtonList.buttons())
                    b->Config.BackColor = *chosen;
            },
            AutoRefreshPreview(), [&] { ShapeBackColor->setBrushColor(before); }))
        return;
    SetCanvasColor(*chosen);
    // The background colour is stored in the project.
    Modified = -1;
}

void TFormMain::SetCanvasColor(TColor color)
{
    QPalette palette = ButtonListArea->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    ButtonListArea->setPalette(palette);
    PanelButtonList->setPalette(palette);
}

void TFormMain::ChkFitToLargeClick()
{
    // Fitting to the largest button draws every button at its size.
    const bool fit = ChkFitToLarge->isChecked();
    const auto undo = [&] { ChkFitToLarge->setChecked(!fit); };
    if (!FitsBarBudget(BudgetButtons(), fit)) {
        undo();
        return;
    }
    if (!ChangeBar([] {}, AutoRefreshPreview(), undo))
        return;
    // "Size fit to largest" is stored in the project.
    Modified = -1;
}

void TFormMain::UpdownSpacingClick()
{
    RelayoutButtons(AutoRefreshPreview());
    ShowSelectedButtonOptions();
}

void TFormMain::EdtSpacingKeyUp()
{
    if (!EdtSpacing->isEnabled())
        return;
    const std::optional<int> spacing = ParseSpacingText(EdtSpacing->text());
    if (!spacing)
        return;
    UpdownSpacing->setPosition(*spacing);
    RelayoutButtons(AutoRefreshPreview());
    ShowSelectedButtonOptions();
}
