// The menu editor's live preview and its picture chooser.
#include "menus/ui/form_menu_editor.h"

#include "menus/menu_pictures.h"
#include "menus/menu_preview_page.h"
#include "platform/copy_file.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/embedded_browser.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

// Regenerates the preview page for the current menu and points the embedded browser at it. It also
// lets the user pick a picture file and places it in the preview folder, so menus can refer to the
// picture by its name alone. The state returned by PlanPreviewPicture decides among four paths:
// refusing the name, reusing what is already there, asking before replacing a different picture,
// or copying into a free name.
void TFormMenuEditor::RefreshPreview()
{
    // A page that cannot be written leaves the preview showing the last one.
    if (FMenu && WriteMenuPreviewPage(*FMenu).ok())
        WebBrowserMenu->navigate(QUrl::fromLocalFile(MenuPreviewPath()));
}

std::optional<QString> TFormMenuEditor::choosePicture()
{
    FileRequest request;
    request.filter = QStringLiteral(
        "All (*.bmp *.ico *.gif *.jpg *.jpeg);;Icon files (*.ico);;Bitmap files (*.bmp);;"
        "JPEG files (*.jpg *.jpeg);;Gif files (*.gif)");
    // An empty result means the dialog was cancelled, so nothing is planned or copied.
    const QString chosen = Desktop().openFileName(this, request);
    if (chosen.isEmpty())
        return std::nullopt;
    const PreviewPicturePlan plan = PlanPreviewPicture(chosen);
    switch (plan.state) {
    case PreviewPictureState::InvalidName:
        Desktop().showError(this, QStringLiteral("The picture \"%1\" cannot be used: a picture name may not contain "
                                                 "\\ / : * ? < > | \" or control characters.")
                                      .arg(plan.name));
        return std::nullopt;
    // Same and Identical skip the copy and hand the name straight back.
    case PreviewPictureState::Same:
    case PreviewPictureState::Identical:
        return plan.name;
    case PreviewPictureState::Different:
        // Other menus may show the picture of that name: replacing it
        // changes them too.
        if (Desktop().ask(this,
                          QStringLiteral("Another picture named \"%1\" is already in the preview folder and may be "
                                         "used by other menus. Do you want to replace it?")
                              .arg(plan.name),
                          MessageButtons::YesNo, MessageIcon::Warning)
            != MessageAnswer::Yes)
            return std::nullopt;
        break;
    case PreviewPictureState::Free:
        break;
    }
    // The target folder may not exist yet, so mkpath creates it and any missing parents before the
    // copy.
    QDir().mkpath(QFileInfo(plan.target).absolutePath());
    const Status copied = CopyFileOver(plan.source, plan.target);
    if (!copied) {
        Desktop().showError(this, QStringLiteral("Could not copy the picture \"%1\" into the preview folder: %2")
                                      .arg(plan.name, copied.message()));
        return std::nullopt;
    }
    // Callers store only this name, not the full target path.
    return plan.name;
}
