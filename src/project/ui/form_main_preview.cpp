// The button images and the bar as a web page: the GIF export and the two
// previews (the preview window and the default browser).

#include "platform/program_folder.h"
#include "platform/out_of_memory.h"
#include "platform/save_file.h"
#include "platform/scratch_file.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/desktop_services.h"
#include "project/ui/form_main.h"
#include "web/bar_page.h"
#include "web/button_gifs.h"
#include "web/preview_budget.h"
#include "web/ui/form_preview.h"

#include <QComboBox>
#include <QUrl>

#include <optional>

namespace {

bool ExportGifs(TFormMain& form, const QString& dir, const QString& prefix, const FileWriter& write)
{
    const std::vector<WebButtonModel*> buttons = form.ButtonList.buttons();
    const Status written =
        ExportButtonGifs(dir, prefix, std::vector<const WebButtonModel*>(buttons.begin(), buttons.end()),
                         StateModeOfIndex(form.CmbState->currentIndex()), write);
    if (!written)
        Desktop().showError(&form, written.message());
    return written.ok();
}

// Writes the pictures and the page into the preview folder; gives the page's
// path, or nothing when something could not be written. A picture that
// cannot be written is always reported (the export's error box); the page
// only when reportPageFailure is set.
std::optional<QString> WritePreview(TFormMain& form, bool lockContextMenu, bool reportPageFailure)
{
    const QString dir = ProgramSubfolder(QStringLiteral("preview/"));
    if (!ExportGifs(form, dir, QString(), WriteScratchFile))
        return std::nullopt;
    // The menu pictures already live in the preview folder: nothing to copy.
    QString code;
    form.GetHtmlCode(QString(), QString(), QString(), code);
    const QString path = dir + QStringLiteral("preview.html");
    const Status written =
        WriteScratchFile(path, BarPageHtml(code, form.ShapeBackColor->brushColor(), lockContextMenu).toUtf8());
    if (!written) {
        if (reportPageFailure)
            Desktop().showError(&form, written.message());
        return std::nullopt;
    }
    // Auto refresh runs at every edit: only a refresh the user asked for
    // tells about the menus the page could not show.
    if (reportPageFailure)
        form.ReportMissingMenus(&form);
    return path;
}

} // namespace

bool TFormMain::ExportButtonGifs(const QString& Dir, const QString& Prefix)
{
    return ExportGifs(*this, Dir, Prefix, SaveFileWhole);
}

void TFormMain::RefreshPreview(bool reportFailure)
{
    if (FormPreview && FormPreview->isVisible())
        loadPreviewPage(reportFailure);
}

void TFormMain::ShowPreviewWindow()
{
    if (!FormPreview)
        return;
    setPreviewChecks(true);
    if (!FormPreview->isVisible())
        loadPreviewPage(false);
    FormPreview->show();
}

void TFormMain::loadPreviewPage(bool reportFailure)
{
    // The commands that refresh the preview have changed the project by
    // then: a preview the memory cannot hold is told, and the change stays.
    try {
        if (const std::optional<QString> page = WritePreview(*this, true, reportFailure))
            FormPreview->NavigateBar(QUrl::fromLocalFile(*page),
                                     PreviewPictureCount(ButtonList.count(), StateModeOfIndex(CmbState->currentIndex())));
    } catch (const std::bad_alloc&) {
        Desktop().showError(this, kNotEnoughMemoryForPreview);
    }
}

// The same page in the user's default browser, which keeps its context menu.
void TFormMain::PreviewinInternetExplorer1Click()
{
    if (const std::optional<QString> page = WritePreview(*this, false, true))
        Desktop().openInDefaultApplication(*page);
}
