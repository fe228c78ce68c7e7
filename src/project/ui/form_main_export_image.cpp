// The image export command: the bar's state images as picture files.

#include "project/ui/form_main.h"

#include "platform/ui/desktop_services.h"
#include "web/ui/form_export_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>

void TFormMain::TbnExportImageClick()
{
    const std::vector<WebButtonModel*> buttons = ButtonList.buttons();
    QStringList texts;
    for (const WebButtonModel* button : buttons)
        texts << button->Config.Text;
    FormExportImage->Reset(texts);
    if (FormExportImage->exec() != QDialog::Accepted)
        return;

    std::vector<ImageExportRow> rows = FormExportImage->Rows();
    for (std::size_t i = 0; i < rows.size() && i < buttons.size(); ++i)
        rows[i].states = {&buttons[i]->NormalImage, &buttons[i]->HotImage, &buttons[i]->DownImage};
    const QString folder = FormExportImage->Directory();
    const BarStateMode stateMode = StateModeOfIndex(CmbState->currentIndex());
    if (const Status written = WriteButtonImageFiles(folder, rows, stateMode, FormExportImage->Format());
        !written) {
        Desktop().showError(this, written.message());
        return;
    }
    // Pictures hold no menus: a missing one is told where menus are written.
    if (FormExportImage->ChkBrowse->isChecked())
        Desktop().openInDefaultApplication(QDir(folder).absolutePath());
}
