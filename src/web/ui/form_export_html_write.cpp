// The wizard's work on disk: the new page with its resources, the code
// inserted into the page shown, and that page saved with its resources.

#include "web/ui/form_export_html.h"

#include "platform/save_file.h"
#include "platform/ui/desktop_services.h"
#include "project/ui/form_main.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// Generated code is pure ASCII.
Status WriteTextFile(const QString& path, const QString& text)
{
    // A failed save becomes a failure whose message gives the path in native separators, then the
    // reason; callers show it in an error box.
    if (const Status saved = SaveFileWhole(path, text.toUtf8()); !saved)
        return failure(QStringLiteral("Can't create file:%1\n\n%2").arg(QDir::toNativeSeparators(path), saved.message()));
    return success();
}

} // namespace

// Validates the page name, resolves the place, creates the folders, writes the button pictures,
// the page and, for JavaScript, the include file; any failure stops with false and leaves already
// written files on disk.
bool TFormExportHtml::ExportNewPage()
{
    const QString page = EditExportFile->text().trimmed();
    if (page.isEmpty()) {
        Desktop().showError(this, QStringLiteral("Please click \"Save as\" to select a file."));
        return false;
    }
    const CodeSettings settings = CurrentCodeSettings(true);
    const Result<ExportPlace> place = NewPagePlace(page, settings.SubFolder, settings.Kind, settings.Prefix);
    if (!place) {
        Desktop().showError(this, place.message());
        return false;
    }
    // Both the page's own folder, with a trailing slash, and the resource folder must exist before
    // anything is written; the first folder that can't be made stops the export.
    for (const QString& dir : {QFileInfo(page).absolutePath() + QLatin1Char('/'), place->ResDir}) {
        if (const Status made = MakeExportFolder(dir); !made) {
            Desktop().showError(this, made.message());
            return false;
        }
    }
    // A false result ends the export here with no further message from this method.
    if (!FormMain->ExportButtonGifs(place->ResDir, settings.Prefix))
        return false;

    // Collects menu pictures that could not be copied, from the page code and, for JavaScript,
    // from the include file, so that they are reported once at the end.
    QStringList notCopied;
    const QString code = PageCode(settings, *place, place->ResDir, &notCopied);
    if (const Status written = WriteTextFile(page, NewPageText(code)); !written) {
        Desktop().showError(this, written.message());
        return false;
    }
    if (settings.Kind == ExportCodeKind::JavaScript) {
        const QString include = IncludeFileCode(settings, *place, &notCopied);
        if (const Status written = WriteTextFile(place->IncludeFile, include); !written) {
            Desktop().showError(this, written.message());
            return false;
        }
    }
    ReportNotCopied(notCopied, place->ResDir);
    FormMain->ReportMissingMenus(this);
    return true;
}

void TFormExportHtml::BtnInsertClick()
{
    // No usable page means the click does nothing, with no message.
    const QString page = ChosenInsertPage();
    if (page.isEmpty())
        return;
    const CodeSettings settings = CurrentCodeSettings(false);
    const Result<ExportPlace> place = InsertPlace(page, settings.SubFolder, settings.Kind, settings.Prefix);
    if (!place) {
        Desktop().showError(this, place.message());
        return;
    }
    RichEditInsertFile->setFocus();
    // The pictures are copied when the page is saved.
    const QString code = PageCode(settings, *place, QString(), nullptr);

    // The editor keeps one character per line break: select exactly what it
    // holds of the code.
    const QString inserted = EditorLineBreaks(code);
    // The code replaces any selection. Afterwards exactly the inserted text is selected: a
    // selection starting at 40 with 12 editor characters inserted ends up selecting 40 to 52.
    QTextCursor cursor = RichEditInsertFile->textCursor();
    const int start = cursor.selectionStart();
    cursor.insertText(inserted);
    cursor.setPosition(start);
    cursor.setPosition(start + int(inserted.size()), QTextCursor::KeepAnchor);
    RichEditInsertFile->setTextCursor(cursor);
    // Saving these settings lets Save write resources that match this insertion; FChangesSaved
    // drops to 0 because the text now differs from what is on disk.
    FInserted = settings;
    FCodeInserted = -1;
    FChangesSaved = 0;
}

void TFormExportHtml::BtnSaveClick()
{
    // The result is ignored; any error has already been shown in a box.
    if (!ChosenInsertPage().isEmpty())
        SaveInsertedPage();
}

bool TFormExportHtml::SaveInsertedPage()
{
    const QString page = ChosenInsertPage();
    if (page.isEmpty())
        return false;
    if (!QFileInfo(page).isFile()) {
        Desktop().showError(this, QStringLiteral("Can't create file:%1\n\nThe file is no longer there.")
                                      .arg(QDir::toNativeSeparators(page)));
        return false;
    }
    // If no Insert has been recorded, the current choices are used.
    const CodeSettings settings = FInserted.value_or(CurrentCodeSettings(false));
    const Result<ExportPlace> place = InsertPlace(page, settings.SubFolder, settings.Kind, settings.Prefix);
    if (!place) {
        Desktop().showError(this, place.message());
        return false;
    }
    if (const Status made = MakeExportFolder(place->ResDir); !made) {
        Desktop().showError(this, made.message());
        return false;
    }
    // The resource folder and pictures are written before the page, so a failure here leaves the
    // page on disk unchanged.
    if (!FormMain->ExportButtonGifs(place->ResDir, settings.Prefix))
        return false;
    QStringList notCopied;
    if (settings.Kind == ExportCodeKind::JavaScript) {
        const QString include = IncludeFileCode(settings, *place, &notCopied);
        if (const Status written = WriteTextFile(place->IncludeFile, include); !written) {
            Desktop().showError(this, written.message());
            return false;
        }
    } else {
        // Made only for the menu pictures it copies: the code is in the page.
        PageCode(settings, *place, place->ResDir, &notCopied);
    }
    // toRawText marks paragraph breaks with U+2029; turning them back into '\n' gives the plain
    // text that is written to the page.
    const QString edited = RichEditInsertFile->document()->toRawText().replace(QChar(0x2029), u'\n');
    // Needs FPage to hold the page loaded into the text box; it supplies what the save compares
    // with and the encoding.
    if (const Status saved = SavePageFile(page, *FPage, edited); !saved) {
        Desktop().showError(this, saved.message());
        return false;
    }
    // What is on disk now is what the next save compares with, in the
    // encoding the page was read in.
    FPage = FPage->afterSave(edited);
    FChangesSaved = -1;
    ReportNotCopied(notCopied, place->ResDir);
    FormMain->ReportMissingMenus(this);
    return true;
}
