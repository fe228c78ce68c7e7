// The one way the bar changes. Every command that changes the buttons, their
// order, the list or the tool bar's settings of the bar goes through
// TryChangeBar: the change is made, the bar it gives is weighed against its
// picture budget, drawn and kept. When the budget refuses it or the memory
// runs out on the way, the list puts back its buttons as they were, pictures
// included, so nothing has to be drawn again, and the windows show what they
// showed before.

#include "project/ui/form_main.h"

#include "platform/out_of_memory.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "platform/ui/wait_cursor.h"
#include "project/ui/form_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScopeGuard>
#include <QScrollArea>

#include <new>

namespace {

const QString kChangeWithinChange =
    QStringLiteral("The bar cannot be changed while another change of it is being made. Nothing was changed.");

} // namespace

std::vector<BarBudgetButton> TFormMain::WeighedBar() const
{
    std::vector<BarBudgetButton> weighed;
    weighed.reserve(std::size_t(ButtonList.count()));
    for (const WebButtonModel* b : ButtonList.buttons())
        weighed.push_back({&b->Template, &b->Config});
    return weighed;
}

BarToolSettings TFormMain::ToolSettings() const
{
    const QColor canvas = ButtonListArea->palette().color(QPalette::Window);
    return {CmbOrient->currentIndex(),    CmbState->currentIndex(),
            ChkFitToLarge->isChecked(),   UpdownSpacing->position(),
            ShapeBackColor->brushColor(), RGBColor(canvas.red(), canvas.green(), canvas.blue())};
}

void TFormMain::ShowToolSettings(const BarToolSettings& settings)
{
    CmbOrient->setCurrentIndex(settings.Orientation);
    CmbState->setCurrentIndex(settings.StateMode);
    ChkFitToLarge->setChecked(settings.FitToLargest);
    UpdownSpacing->setPosition(settings.Spacing);
    ShapeBackColor->setBrushColor(settings.BackColor);
    SetCanvasColor(settings.CanvasColor);
    ShowMoveHints();
}

Status TFormMain::TryChangeBar(const BarChange& change)
{
    // Changes do not nest: one begun inside another would keep the other's
    // half-made change, which could then never be put back. The one already
    // open goes on as it is.
    if (ButtonList.changing())
        return failure(kChangeWithinChange);
    const WaitCursor busy;
    try {
        KeptOptions = FormOptions->ReadButtonConfig();
        ButtonList.beginChange();
    } catch (const std::bad_alloc&) {
        // The bar is untouched; a control the user has just set goes back.
        ShowKeptWindows();
        return failure(kNotEnoughMemoryForChange);
    }
    // Every way out but keeping the change puts the bar back: a refusal,
    // the memory running out, and whatever else the change throws, which
    // goes on to the caller with the bar as it was.
    auto putBack = qScopeGuard([this] { PutBackBar(); });
    Status made = success();
    try {
        change.Apply();
        made = CheckBarPictureBudget(WeighedBar(), ChkFitToLarge->isChecked());
        if (made && change.Relayout)
            RelayoutButtons(false);
    } catch (const std::bad_alloc&) {
        made = failure(kNotEnoughMemoryForChange);
    }
    if (!made)
        return made;
    ButtonList.keepChange();
    putBack.dismiss();
    KeptToolSettings = ToolSettings();

    // Kept: the project is marked before anything else can fail.
    const bool selection = ButtonList.firstSelected() != nullptr;
    if (change.Mark == ProjectMark::Replaced) {
        ProjectFileName = change.FileName;
        ShowProjectCaption();
        Modified = 0;
    } else if (change.Mark == ProjectMark::Modified || (change.ShowOptions && selection)) {
        Modified = -1;
    }
    if (change.ShowOptions) {
        try {
            LoadSelectedButtonOptions();
        } catch (const std::bad_alloc&) {
            // The options window shows what it showed; the change stands.
        }
    }
    if (change.RefreshPreview)
        RefreshPreview();
    return success();
}

bool TFormMain::ChangeBarOrShowWhy(const BarChange& change)
{
    const Status made = TryChangeBar(change);
    if (!made)
        Desktop().showError(this, made.message());
    return made.ok();
}

void TFormMain::PutBackBar()
{
    ButtonList.putBackChange();
    ShowKeptWindows();
}

void TFormMain::ShowKeptWindows()
{
    // The buttons have their pictures back; the windows are set again,
    // which takes little memory, and a shortage there leaves them showing
    // what the change had set until the next command.
    try {
        ShowToolSettings(KeptToolSettings);
        PlaceButtons();
        if (ButtonList.firstSelected())
            LoadSelectedButtonOptions();
        else
            FormOptions->ShowButtonConfig(KeptOptions);
    } catch (const std::bad_alloc&) {
    }
}

bool TFormMain::EditSelectedButtons(const std::function<void(TButtonConfig&)>& edit, bool refreshPreview)
{
    return ChangeBarOrShowWhy(BarChange([&] {
                                  for (WebButtonModel* b : ButtonList.buttons()) {
                                      if (b->Selected)
                                          edit(b->Config);
                                  }
                              })
                                  .refreshingPreview(refreshPreview)
                                  .markingModified());
}
