// Choosing the icon of a state: the file is checked by a test load before
// any button takes it, and is stored relative to the program folder.
#include "project/ui/form_options.h"

#include "platform/out_of_memory.h"
#include "platform/program_folder.h"
#include "platform/ui/desktop_services.h"
#include "rendering/icon_files.h"

#include <QDir>
#include <QLineEdit>

namespace {

// The classic filter's patterns in the dialog's notation (blanks between
// patterns).
const QString kIconFilter = QStringLiteral("All files (*.gif *.ico *.bmp *.jpg *.jpeg);;"
                                           "Gif files (*.gif);;"
                                           "Icon files (*.ico);;"
                                           "Bitmap files (*.bmp);;"
                                           "JPEG files (*.jpg *.jpeg)");

QString invalidFileWords(int kind)
{
    switch (kind) {
    case kImageFileGif:
        return QStringLiteral("Invalid GIF file!");
    case kImageFileIco:
        return QStringLiteral("Invalid ICON file!");
    case kImageFileBmp:
        return QStringLiteral("Invalid BITMAP file!");
    default:
        return QStringLiteral("Invalid JPEG file!");
    }
}

void showError(QWidget* parent, const QString& text)
{
    Desktop().message(parent, {text, QString(), MessageIcon::Error, MessageButtons::Ok});
}

} // namespace

void TFormOptions::browseIcon(bool hot)
{
    FileRequest request;
    request.folder = ProgramSubfolder(QStringLiteral("images"));
    request.filter = kIconFilter;
    const QString file = Desktop().openFileName(this, request);
    if (file.isEmpty())
        return;

    const int kind = GetImageFileType(file);
    if (kind == kImageFileNone) {
        showError(this, QStringLiteral("File not exist!"));
        return;
    }
    const Result<QImage> picture = ReadIconFile(file, kind);
    if (!picture && IsOutOfMemory(picture.error())) {
        showError(this, QStringLiteral("The icon file \"%1\" cannot be opened.\n%2")
                            .arg(QDir::toNativeSeparators(file), picture.message()));
        return;
    }
    if (!picture || picture->isNull()) {
        // The kind's own words first; then which file and why, since "invalid"
        // alone sends the user looking for damage in a photo that is only
        // too large, or in a picture that is only misnamed.
        const QString reason = picture ? QStringLiteral("The file holds no picture.") : picture.message();
        showError(this, QStringLiteral("%1\n\"%2\"\n%3").arg(invalidFileWords(kind), QDir::toNativeSeparators(file), reason));
        return;
    }

    QLineEdit* edit = hot ? EditIconHot : EditIconNormal;
    edit->setText(MakeIconPathRelative(file));
    const QString icon = TrimmedText(edit->text());
    editSelected(SizeRule::FollowsContent, [&](TButtonConfig& c) { (hot ? c.HotIcon : c.NormalIcon) = icon; });
}
