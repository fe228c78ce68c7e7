// The commands that can grow the bar weigh it against its picture budget
// before they change anything, and draw it with a way back: a change the
// memory cannot hold leaves the project as it was.

#include "project/ui/form_main.h"

#include "platform/out_of_memory.h"
#include "platform/ui/desktop_services.h"
#include "rendering/ui/web_button.h"

#include <QCheckBox>

#include <new>

namespace {

// One button as it was before a change.
struct KeptButton {
    WebButtonModel* button;
    TTemplateConfig tpl; // shares its pictures with the button's
    TButtonConfig config;
    std::int32_t selected;
    std::int32_t down;
};

} // namespace

std::vector<BarBudgetButton> TFormMain::BudgetButtons() const
{
    std::vector<BarBudgetButton> weighed;
    for (const WebButtonModel* b : ButtonList.buttons())
        weighed.push_back({&b->Template, &b->Config});
    return weighed;
}

bool TFormMain::FitsBarBudget(std::span<const BarBudgetButton> buttons, bool fitToLargest)
{
    const Status fits = CheckBarPictureBudget(buttons, fitToLargest);
    if (!fits)
        Desktop().showError(this, fits.message());
    return fits.ok();
}

bool TFormMain::EditSelectedButtons(const std::function<void(TButtonConfig&)>& edit, bool refreshPreview)
{
    // The edit is made on copies and weighed first: a size or an icon that
    // would make the bar too large changes nothing.
    const std::vector<WebButtonModel*> buttons = ButtonList.buttons();
    std::vector<TButtonConfig> edited;
    edited.reserve(buttons.size());
    std::vector<BarBudgetButton> weighed = BudgetButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        edited.push_back(buttons[i]->Config);
        weighed[i].Config = &edited[i];
        if (buttons[i]->Selected)
            edit(edited[i]);
    }
    if (!FitsBarBudget(weighed, ChkFitToLarge->isChecked()))
        return false;
    return ChangeBar(
        [&] {
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                if (buttons[i]->Selected)
                    buttons[i]->Config = std::move(edited[i]);
            }
        },
        refreshPreview);
}

bool TFormMain::ChangeBar(const std::function<void()>& change, bool refreshPreview,
                          const std::function<void()>& undoControls)
{
    std::vector<KeptButton> kept;
    for (WebButtonModel* b : ButtonList.buttons())
        kept.push_back({b, b->Template, b->Config, b->Selected, b->Down});
    const int modified = Modified;
    try {
        change();
        RelayoutButtons(false);
    } catch (const std::bad_alloc&) {
        ButtonList.truncate(int(kept.size()));
        for (KeptButton& k : kept) {
            k.button->Template = std::move(k.tpl);
            k.button->Config = std::move(k.config);
            k.button->Selected = k.selected;
            k.button->Down = k.down;
        }
        if (undoControls)
            undoControls();
        // The buttons drawn before the memory ran out are drawn again from
        // their old settings, which fitted before.
        bool redrawn = true;
        try {
            RelayoutButtons(false);
        } catch (const std::bad_alloc&) {
            redrawn = false;
        }
        try {
            ShowSelectedButtonOptions();
        } catch (const std::bad_alloc&) {
        }
        Modified = modified;
        Desktop().showError(this, redrawn ? kNotEnoughMemoryForChange : kNotEnoughMemoryToRedraw);
        return false;
    }
    if (refreshPreview)
        RefreshPreview();
    return true;
}
