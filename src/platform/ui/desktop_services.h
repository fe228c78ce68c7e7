#pragma once

#include "platform/color.h"

#include <QString>

#include <optional>

class QWidget;

// Everything the windows ask of the desktop that needs a person or another
// program: message boxes, the file, folder and colour dialogs, and opening a
// file, folder or web address in the user's default application. Windows
// reach it through Desktop() only, so that tests can answer every question
// with a scripted fake (ScopedDesktopServices).

enum class MessageIcon { None, Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString caption; // empty: the application's name
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

struct FileRequest {
    QString title;
    QString folder;        // where the dialog starts; empty: the dialog's choice
    QString fileName;      // proposed name (save) or preselected file (open)
    QString filter;        // Qt filter text, e.g. "Project files (*.zdp)"
    QString defaultSuffix; // added by the save dialog when the user types none, without the dot
};

// Each box and dialog is given to `parent`'s window, or, when that is no
// longer on the screen, to the nearest window on the screen that it serves.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Shows a message box and waits for the answer. Closing the box without
    // a button gives Cancel (No when the box has no Cancel, Ok for Ok alone).
    virtual MessageAnswer message(QWidget* parent, const MessageRequest& request) = 0;

    // Each gives the chosen path, or an empty string when cancelled.
    virtual QString openFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString saveFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString folder(QWidget* parent, const QString& title, const QString& startFolder) = 0;

    // The colour dialog preset to `initial`; no value when cancelled.
    virtual std::optional<TColor> color(QWidget* parent, TColor initial) = 0;

    // Opens a local path or a web address ("https://...") in the desktop's
    // default application. Gives false when the desktop refused.
    virtual bool openInDefaultApplication(const QString& pathOrAddress) = 0;

    // Shorthands for the common boxes.
    void showError(QWidget* parent, const QString& text);
    void showInformation(QWidget* parent, const QString& text);
    MessageAnswer ask(QWidget* parent, const QString& text, MessageButtons buttons,
                      MessageIcon icon = MessageIcon::Question);
};

// The services in use: the Qt dialogs unless a replacement is installed.
DesktopServices& Desktop();

// Installs a replacement for its lifetime (tests); the previous services
// come back when it ends. Does not take ownership.
class ScopedDesktopServices {
public:
    explicit ScopedDesktopServices(DesktopServices& replacement);
    ~ScopedDesktopServices();
    ScopedDesktopServices(const ScopedDesktopServices&) = delete;
    ScopedDesktopServices& operator=(const ScopedDesktopServices&) = delete;

private:
    DesktopServices* previous_;
};
