/*
 * Declares the Qt-dialog implementation of DesktopServices; each override runs its dialog modally
 * and returns the user's answer.
 */
#pragma once

#include "platform/ui/desktop_services.h"

// The desktop services backed by Qt's own dialogs and QDesktopServices.
class QtDesktopServices final : public DesktopServices {
public:
    MessageAnswer message(QWidget* parent, const MessageRequest& request) override;
    QString openFileName(QWidget* parent, const FileRequest& request) override;
    // Returns an empty string when the dialog is cancelled, as the other file requests do.
    QString saveFileName(QWidget* parent, const FileRequest& request) override;
    QString folder(QWidget* parent, const QString& title, const QString& startFolder) override;
    std::optional<TColor> color(QWidget* parent, TColor initial) override;
    bool openInDefaultApplication(const QString& pathOrAddress) override;
};
