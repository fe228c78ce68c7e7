// The button images and the bar as a web page: the GIF export and the two
// previews (the preview window and the default browser).

#include "platform/save_file.h"
#include "platform/scratch_file.h"
#include "platform/ui/desktop_services.h"
#include "project/ui/form_main.h"
#include "web/button_gifs.h"

#include <QComboBox>

namespace {

bool ExportGifs(TFormMain& form, const QString& dir, const QString& prefix, const FileWriter& write)
{
    const std::vector<WebButtonModel*> buttons = form.ButtonList.buttons();
    const Status written =
        ExportButtonGifs(dir, prefix, std::vector<const WebButtonModel*>(buttons.begin(), buttons.end()),
                         form.CmbState->currentIndex(), write);
    if (!written)
        Desktop().showError(&form, written.message());
    return written.ok();
}

} // namespace

bool TFormMain::ExportButtonGifs(const QString& Dir, const QString& Prefix)
{
    return ExportGifs(*this, Dir, Prefix, SaveFileWhole);
}

void TFormMain::RefreshPreview(bool) {}

void TFormMain::PreviewinInternetExplorer1Click() {}
