#include "platform/local_pages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace {

// The folder's mark and the showing's number: hosts of one folder look
// alike, which helps whoever reads the engine's log.
QString HostOf(const QString& folder, quint64 showing)
{
    // Six bytes of the SHA-1 digest give twelve hex digits, so a host is "p", those digits, a dash
    // and the showing's number.
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("p%1-%2").arg(QString::fromLatin1(hash.left(6).toHex())).arg(showing);
}

Error Refused(const QUrl& address, const QString& why)
{
    return failure(QStringLiteral("%1: %2").arg(address.toDisplayString(), why));
}

} // namespace

QUrl LocalPages::addressOf(const QUrl& address)
{
    if (!address.isLocalFile())
        return address;
    const QFileInfo page(address.toLocalFile());
    // Links in the folder's own path are resolved once, here: a request is
    // then compared with the folder the user's program really writes to.
    const QString canonical = page.absoluteDir().canonicalPath();
    // canonicalPath is empty when the folder does not exist; the cleaned absolute path is stored
    // instead.
    const QString folder = canonical.isEmpty() ? QDir::cleanPath(page.absolutePath()) : canonical;
    // The counter is raised before use, so the first showing is 1 and a second showing of the same
    // folder gets a different host.
    const QString host = HostOf(folder, ++showings_);
    folders_.insert(host, folder);
    QUrl shown;
    shown.setScheme(QString::fromLatin1(kLocalPageScheme));
    shown.setHost(host);
    // Only the file name travels in the path; the host carries the folder.
    shown.setPath(QLatin1Char('/') + page.fileName());
    shown.setQuery(address.query());
    shown.setFragment(address.fragment());
    return shown;
}

QUrl LocalPages::pageOf(const QUrl& address) const
{
    const auto folder = folders_.constFind(address.host());
    if (address.scheme() != QLatin1String(kLocalPageScheme) || folder == folders_.constEnd())
        return address;
    QUrl page = QUrl::fromLocalFile(*folder + address.path(QUrl::FullyDecoded));
    page.setQuery(address.query());
    page.setFragment(address.fragment());
    return page;
}

Result<QString> LocalPages::fileFor(const QUrl& address) const
{
    if (address.scheme() != QLatin1String(kLocalPageScheme))
        return Refused(address, QStringLiteral("not an address of the program's pages"));
    const auto folder = folders_.constFind(address.host());
    if (folder == folders_.constEnd())
        return Refused(address, QStringLiteral("no page of the program is shown from there"));
    const QString path = address.path(QUrl::FullyDecoded);
    // A path must begin at the host's root and hold no NUL character.
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return Refused(address, QStringLiteral("not a file's path"));
    // "/img/a.png" splits into "img" and "a.png"; "/img//a.png", "/" or a trailing slash give an
    // empty part and are refused like "." and "..".
    const QStringList parts = path.mid(1).split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return Refused(address, QStringLiteral("the path leaves the page's folder"));
    }
    // canonicalFilePath resolves links and is empty when the file does not exist.
    const QString real = QFileInfo(*folder + path).canonicalFilePath();
    if (real.isEmpty())
        return Refused(address, QStringLiteral("there is no such file"));
    // A link may stand in the folder; where it leads must not leave it. The
    // folder itself was resolved when its page was shown.
    if (!real.startsWith(*folder + QLatin1Char('/')))
        return Refused(address, QStringLiteral("the file lies outside the page's folder"));
    const QFileInfo file(real);
    if (!file.isFile())
        return Refused(address, QStringLiteral("not a file"));
    if (file.size() > kLargestLocalPageFile)
        return Refused(address, QStringLiteral("the file is larger than any page or picture the program writes"));
    return real;
}

LocalPages& ShownLocalPages()
{
    static LocalPages pages;
    return pages;
}

QByteArray LocalPageMimeType(const QString& path)
{
    static const QHash<QString, QByteArray> types{
        {QStringLiteral("html"), "text/html"},   {QStringLiteral("htm"), "text/html"},
        {QStringLiteral("gif"), "image/gif"},    {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},  {QStringLiteral("png"), "image/png"},
        {QStringLiteral("bmp"), "image/bmp"},    {QStringLiteral("ico"), "image/x-icon"},
        {QStringLiteral("js"), "text/javascript"}, {QStringLiteral("css"), "text/css"},
    };
    // The suffix after the last dot is lowercased, so "A.PNG" is image/png; an unknown suffix gets
    // application/octet-stream.
    return types.value(QFileInfo(path).suffix().toLower(), "application/octet-stream");
}
