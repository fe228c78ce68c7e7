#pragma once

// A stand-in for the desktop services that answers from a script and
// records every question, so window tests run without a person. Install it
// with ScopedDesktop for the test's duration. Unscripted questions get the
// answer a person would give by closing the dialog (Cancel, or an empty path)
// and are recorded like the others.

#include "platform/ui/desktop_services.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class ScriptedDesktop : public DesktopServices {
public:
    // Answers, used first in first out.
    std::deque<MessageAnswer> answers;
    std::deque<QString> fileNames; // for the open and save dialogs
    std::deque<QString> folders;
    std::deque<std::optional<TColor>> colors;

    // What was asked.
    std::vector<MessageRequest> messages;
    std::vector<FileRequest> openRequests;
    std::vector<FileRequest> saveRequests;
    QStringList opened;

    MessageAnswer message(QWidget*, const MessageRequest& request) override
    {
        messages.push_back(request);
        if (answers.empty())
            return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok
                   : request.buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                              : MessageAnswer::Cancel;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString openFileName(QWidget*, const FileRequest& request) override
    {
        openRequests.push_back(request);
        return next(fileNames);
    }
    QString saveFileName(QWidget*, const FileRequest& request) override
    {
        saveRequests.push_back(request);
        return next(fileNames);
    }
    QString folder(QWidget*, const QString&, const QString&) override { return next(folders); }
    std::optional<TColor> color(QWidget*, TColor) override
    {
        if (colors.empty())
            return std::nullopt;
        const std::optional<TColor> c = colors.front();
        colors.pop_front();
        return c;
    }
    bool openInDefaultApplication(const QString& pathOrAddress) override
    {
        opened << pathOrAddress;
        return true;
    }

private:
    static QString next(std::deque<QString>& queue)
    {
        if (queue.empty())
            return QString();
        QString s = queue.front();
        queue.pop_front();
        return s;
    }
};

// A scripted desktop installed for the lifetime of the object.
class ScopedDesktop : public ScriptedDesktop {
public:
    ScopedDesktop() : install_(*this) {}

private:
    ScopedDesktopServices install_;
};
