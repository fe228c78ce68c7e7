/*
 * Implements the desktop services with Qt's message box, file and colour dialogs and
 * QDesktopServices. Each dialog is built on the stack, given a parent found by LiveParent, and run
 * with exec(), so every call blocks until the user answers. Small switches translate the program's
 * message enums into Qt's icons and buttons and back. The file dialogs share ChosenPath to turn
 * the result into one path, with an empty string when cancelled.
 */
#include "platform/ui/qt_desktop_services.h"
#include "platform/qt_color.h"
#include "platform/ui/centred_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

// MessageIcon::None and any value outside the enum both give no icon.
QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A value outside the enum falls back to a lone Ok.
QMessageBox::StandardButtons toQt(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// What closing the box with its close button or Escape means.
MessageAnswer dismissedAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: break;
    }
    return MessageAnswer::Cancel;
}

// Names the escape button: Cancel covers both the Cancel answer and any value outside the enum.
QMessageBox::StandardButton toQt(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok: return QMessageBox::Ok;
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
    case MessageAnswer::Cancel: break;
    }
    return QMessageBox::Cancel;
}

// The window a box or dialog is given to: the caller's window while it is
// on the screen, else the nearest window on the screen that it serves, else
// the modal window on top. A box given a window that has been closed (as a
// dialog is once its answer is in) names a window the window manager no
// longer has, and is stacked and placed by the manager's guess.
QWidget* LiveParent(QWidget* parent)
{
    // Walks up from the caller's window to the window of that window's parent widget, and takes
    // the first one still visible. A null parent goes straight to the fallbacks, and the last
    // fallback may itself be null.
    for (QWidget* window = parent ? parent->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        if (window->isVisible())
            return window;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QString startPath(const FileRequest& request)
{
    // Examples: an empty name starts in the folder; an absolute name, or any name with no folder,
    // is used as is; folder /home/a with name b.txt gives /home/a/b.txt.
    if (request.fileName.isEmpty())
        return request.folder;
    if (request.folder.isEmpty() || QDir::isAbsolutePath(request.fileName))
        return request.fileName;
    return QDir(request.folder).filePath(request.fileName);
}

// The first chosen path of an accepted dialog, else empty.
QString ChosenPath(QFileDialog& dialog)
{
    RaiseWhenShown(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

MessageAnswer QtDesktopServices::message(QWidget* parent, const MessageRequest& request)
{
    // An empty caption gives the box the application's name as its title.
    const QString caption = request.caption.isEmpty() ? QApplication::applicationName() : request.caption;
    QMessageBox box(toQt(request.icon), caption, request.text, toQt(request.buttons), LiveParent(parent));
    KeepCentredOnceSized(&box, DialogCentre::ParentWindow);
    // Escape and the title-bar close then give the same answer as dismissedAnswer, for example No
    // for a Yes/No box.
    box.setEscapeButton(toQt(dismissedAnswer(request.buttons)));
    switch (box.exec()) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // Any other result is read as a dismissal of the box.
    default: return dismissedAnswer(request.buttons);
    }
}

QString QtDesktopServices::openFileName(QWidget* parent, const FileRequest& request)
{
    QFileDialog dialog(LiveParent(parent), request.title, startPath(request), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ChosenPath(dialog);
}

QString QtDesktopServices::saveFileName(QWidget* parent, const FileRequest& request)
{
    // Unlike openFileName, the dialog starts in the folder, and the file name is preselected
    // afterwards only when one is given.
    QFileDialog dialog(LiveParent(parent), request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    return ChosenPath(dialog);
}

QString QtDesktopServices::folder(QWidget* parent, const QString& title, const QString& startFolder)
{
    QFileDialog dialog(LiveParent(parent), title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return ChosenPath(dialog);
}

std::optional<TColor> QtDesktopServices::color(QWidget* parent, TColor initial)
{
    // The dialog opens on the initial colour. Cancelling or an invalid choice gives no value, and
    // only red, green and blue of the choice are kept.
    QColorDialog dialog(ToQColor(initial), LiveParent(parent));
    RaiseWhenShown(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid())
        return std::nullopt;
    return RGBColor(std::uint8_t(chosen.red()), std::uint8_t(chosen.green()), std::uint8_t(chosen.blue()));
}

bool QtDesktopServices::openInDefaultApplication(const QString& pathOrAddress)
{
    const QUrl url = pathOrAddress.contains(QStringLiteral("://")) ? QUrl(pathOrAddress)
                                                                    : QUrl::fromLocalFile(pathOrAddress);
    return QDesktopServices::openUrl(url);
}
