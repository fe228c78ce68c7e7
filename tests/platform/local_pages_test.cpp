/*
 * Checks LocalPages, which gives each showing of a local page an address under its own scheme and
 * host, and resolves addresses under that host to files inside the page's folder. addressOf makes
 * the address, pageOf leads it back to the file URL it came from, and fileFor answers a canonical
 * path or refuses with a message. A refusal covers parent steps, absolute paths, links leading
 * out, missing files, folders, unknown hosts and other schemes; an address that is not a local
 * file passes through addressOf and pageOf unchanged. LocalPageMimeType picks a content type from
 * a path's suffix.
 */
#include "platform/local_pages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes a file, creating its folders first; the assertions inside only end this helper, not the
// test.
void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

// A page's folder and a secret beside it: the scheme answers what the page
// may load from its folder, and nothing that leads out of it.
TEST(LocalPages, AnswersOnlyFilesInsideThePagesFolder)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("preview"));
    Put(folder + QStringLiteral("/preview.html"), "<html></html>");
    Put(folder + QStringLiteral("/tbtn0_0.gif"), "GIF89a");
    Put(folder + QStringLiteral("/menus/pic 1.gif"), "GIF89a");
    // The secret sits one level above the page's folder, the place an escape would reach.
    Put(root.filePath(QStringLiteral("secret.txt")), "secret");
    // out.gif is a link inside the folder that points at the secret.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("secret.txt")), folder + QStringLiteral("/out.gif")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/tbtn0_0.gif"), folder + QStringLiteral("/in.gif")));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));

    LocalPages pages;
    const QUrl page = pages.addressOf(QUrl::fromLocalFile(folder + QStringLiteral("/preview.html")));
    ASSERT_EQ(page.scheme(), QLatin1String(kLocalPageScheme));
    // The host names this showing; every address below is built on it.
    const QString host = page.host();

    struct Case {
        const char* what;
        QString address;
        QString file; // empty: refused
    };
    // The base address for files of this showing.
    const QString base = QStringLiteral("%1://%2").arg(QLatin1String(kLocalPageScheme), host);
    const Case cases[] = {
        {"the page", page.toString(), folder + QStringLiteral("/preview.html")},
        {"a picture", base + QStringLiteral("/tbtn0_0.gif"), folder + QStringLiteral("/tbtn0_0.gif")},
        {"a nested file, escaped", base + QStringLiteral("/menus/pic%201.gif"), folder + QStringLiteral("/menus/pic 1.gif")},
        {"a link that stays inside", base + QStringLiteral("/in.gif"), folder + QStringLiteral("/tbtn0_0.gif")},
        {"a query is no part of the file", base + QStringLiteral("/tbtn0_0.gif?1"), folder + QStringLiteral("/tbtn0_0.gif")},
        {"..", base + QStringLiteral("/%2E%2E/secret.txt"), {}},
        {"a nested ..", base + QStringLiteral("/menus/%2E%2E/%2E%2E/secret.txt"), {}},
        {"an absolute path", base + QStringLiteral("//") + root.filePath(QStringLiteral("secret.txt")), {}},
        {"a link out of the folder", base + QStringLiteral("/out.gif"), {}},
        {"a missing file", base + QStringLiteral("/tbtn9_0.gif"), {}},
        {"a folder", base + QStringLiteral("/sub"), {}},
        {"a host no page was shown from", QStringLiteral("%1://p0000/preview.html").arg(QLatin1String(kLocalPageScheme)), {}},
        {"another scheme", QUrl::fromLocalFile(folder + QStringLiteral("/preview.html")).toString(), {}},
    };
    for (const Case& c : cases) {
        // Refusals are expected where the case's file is empty; otherwise the answer must be the
        // file's canonical path.
        const Result<QString> file = pages.fileFor(QUrl(c.address));
        if (c.file.isEmpty()) {
            EXPECT_FALSE(file.ok()) << c.what << ": " << file.value().toStdString();
            if (!file.ok())
                EXPECT_FALSE(file.message().isEmpty()) << c.what;
        } else {
            ASSERT_TRUE(file.ok()) << c.what << ": " << file.message().toStdString();
            // The canonical path resolves links, so in.gif is answered as tbtn0_0.gif.
            EXPECT_EQ(*file, QFileInfo(c.file).canonicalFilePath()) << c.what;
        }
    }
}

// The engine would show a picture it keeps from an earlier showing of the
// same address: every showing has an address of its own, and each answers
// the folder's files for as long as its page may ask.
TEST(LocalPages, EachShowingHasAnAddressOfItsOwnThatLeadsBackToThePage)
{
    QTemporaryDir a, b;
    Put(a.filePath(QStringLiteral("menu.html")), "<html></html>");
    Put(b.filePath(QStringLiteral("menu.html")), "<html></html>");
    LocalPages pages;
    const QUrl page = QUrl::fromLocalFile(a.filePath(QStringLiteral("menu.html")));
    // The same page shown twice must get two different addresses.
    const QUrl first = pages.addressOf(page);
    const QUrl second = pages.addressOf(page);
    const QUrl other = pages.addressOf(QUrl::fromLocalFile(b.filePath(QStringLiteral("menu.html"))));
    EXPECT_NE(first, second);
    // Different pages must not share a host.
    EXPECT_NE(first.host(), other.host());
    for (const QUrl& shown : {first, second}) {
        // Both showings must lead back to the same page and answer its file.
        EXPECT_EQ(pages.pageOf(shown), page);
        const Result<QString> file = pages.fileFor(shown);
        ASSERT_TRUE(file.ok()) << file.message().toStdString();
        EXPECT_EQ(*file, QFileInfo(page.toLocalFile()).canonicalFilePath());
    }
    EXPECT_EQ(pages.pageOf(other), QUrl::fromLocalFile(b.filePath(QStringLiteral("menu.html"))));
    const QUrl blank(QStringLiteral("about:blank"));
    // A non-file address such as about:blank is returned as given by both calls.
    EXPECT_EQ(pages.addressOf(blank), blank);
    EXPECT_EQ(pages.pageOf(blank), blank);
}

TEST(LocalPages, ContentTypesFollowTheSuffix)
{
    EXPECT_EQ(LocalPageMimeType(QStringLiteral("/x/preview.html")), QByteArray("text/html"));
    // The suffix is matched without regard to case, and a path with none gets the generic
    // octet-stream type.
    EXPECT_EQ(LocalPageMimeType(QStringLiteral("/x/TBTN0_0.GIF")), QByteArray("image/gif"));
    EXPECT_EQ(LocalPageMimeType(QStringLiteral("/x/tovi.js")), QByteArray("text/javascript"));
    EXPECT_EQ(LocalPageMimeType(QStringLiteral("/x/data")), QByteArray("application/octet-stream"));
}
