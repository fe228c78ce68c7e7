#pragma once

#include "platform/result.h"

#include <QHash>
#include <QString>
#include <QUrl>

// The program's own windows show their pages (the preview, the examples'
// previews, the menu previews) through an address scheme of the program,
// not as file:// addresses: the browser engine's file loader holds a
// shared-memory buffer of over a megabyte for every picture in flight, and
// a long bar's page asks for thousands at once. Each showing of a page
// gets a host name of its own, standing for the page's folder, so the
// page's relative addresses (its pictures, its scripts) resolve inside
// that folder as they did for the file, and nothing outside the folder is
// ever answered. A host is never used twice: the engine keeps the pictures
// of a page it showed and would show them again for the same address,
// though the program wrote them anew since.
inline constexpr char kLocalPageScheme[] = "zandrel-page";

// The largest file the scheme answers: more than any picture or page the
// program writes, so a file planted in a page's folder cannot make the
// program read gigabytes.
inline constexpr qint64 kLargestLocalPageFile = qint64(128) << 20;

class LocalPages {
public:
    // A fresh address to show a local page (a file:// address) at; its
    // folder is answered there from then on. Any other address stays as
    // it is.
    QUrl addressOf(const QUrl& address);
    // The file:// address a page shown at address stands for; address
    // itself when it is no such page.
    QUrl pageOf(const QUrl& address) const;

    // The file a request for address reads: an existing file inside the
    // folder of a page shown before, reached without "..", without an
    // absolute path and without a link that leads out of the folder.
    // Otherwise why not, fit for the engine's log.
    Result<QString> fileFor(const QUrl& address) const;

private:
    // Host -> the folder's absolute path. A few dozen bytes for each page
    // shown, kept for the run: a page shown earlier may still ask for a
    // roll-over picture while it is on the screen.
    QHash<QString, QString> folders_;
    quint64 showings_ = 0;
};

// The program's one set, shared by every embedded browser.
LocalPages& ShownLocalPages();

// The content type a page file is answered with, from its suffix.
QByteArray LocalPageMimeType(const QString& path);
