// The whole-file reader and the folder listings that feed it, over a small
// tree the input describes: regular files, folders, pipes, links to an
// endless device, links to other entries and broken links. Whatever the
// tree, listing and reading return (a pipe never blocks, a device never
// fills the memory), only regular files and folders are listed, and every
// listed file reads whole within its cap or is refused as too large.
#include "menus/menu_listing.h"
#include "menus/menu_storage.h"
#include "platform/folder_listing.h"
#include "platform/read_file.h"
#include "templates/library_loading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <sys/stat.h>

namespace {

// Reads the input as records: a kind byte, a name length byte, the name,
// and for a regular file a length byte and that many content bytes.
class Records {
public:
    Records(const unsigned char* data, unsigned long size) : data_(data), size_(size) {}
    bool byte(unsigned& value)
    {
        if (at_ >= size_)
            return false;
        value = data_[at_++];
        return true;
    }
    QByteArray bytes(unsigned count)
    {
        const unsigned long n = std::min<unsigned long>(count, size_ - at_);
        QByteArray out(reinterpret_cast<const char*>(data_ + at_), qsizetype(n));
        at_ += n;
        return out;
    }

private:
    const unsigned char* data_;
    unsigned long size_;
    unsigned long at_ = 0;
};

// Names from a small alphabet, so that the records often name each other.
QString nameFrom(const QByteArray& raw)
{
    static const char alphabet[] = "ab.ini.zdt/";
    QString name;
    for (const char c : raw)
        name += QLatin1Char(alphabet[uchar(c) % (sizeof alphabet - 1)]);
    // No name may climb out of the tree or be empty.
    QStringList parts;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts))
        if (part != u"." && part != u"..")
            parts << part;
    return parts.join(u'/');
}

void build(const QString& root, Records& records)
{
    QStringList made;
    unsigned kind = 0, nameLength = 0;
    for (int count = 0; count < 24 && records.byte(kind) && records.byte(nameLength); ++count) {
        const QString name = nameFrom(records.bytes(nameLength % 12));
        if (name.isEmpty())
            continue;
        const QString path = root + name;
        // Writing into an entry made before could open a pipe and wait.
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            continue;
        QDir().mkpath(QFileInfo(path).absolutePath());
        switch (kind % 6) {
        case 0: {
            unsigned length = 0;
            records.byte(length);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(records.bytes(length * 8));
            break;
        }
        case 1:
            QDir().mkpath(path);
            break;
        case 2:
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
        case 3:
            QFile::link(QStringLiteral("/dev/zero"), path);
            break;
        case 4:
            if (!made.isEmpty())
                QFile::link(root + made[qsizetype(kind / 6) % made.size()], path);
            break;
        default:
            QFile::link(root + QStringLiteral("missing"), path);
            break;
        }
        made << name;
    }
}

void checkFolder(const QString& folder, int depth)
{
    constexpr qint64 kCap = 1000;
    for (const QString& name : ListFolder(folder, ListedEntries::Files)) {
        const QFileInfo info(folder + name);
        if (!info.isFile())
            std::abort();
        const Result<QByteArray> read = ReadWholeFile(folder + name, kCap);
        if (read.ok() ? read->size() != info.size() : (info.size() <= kCap))
            std::abort();
    }
    for (const QString& name : ListFolder(folder, ListedEntries::Folders)) {
        if (!QFileInfo(folder + name).isDir())
            std::abort();
        if (depth < 3)
            checkFolder(folder + name + u'/', depth + 1);
    }
    // Every entry, listed or not, is read or refused without blocking.
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        (void)ReadWholeFile(folder + name, kCap);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 0;
    const QString root = dir.path() + u'/';
    Records records(data, size);
    build(root, records);

    checkFolder(root, 0);
    for (const QString& menu : MenuFileNames(root)) {
        TBtnMenu read;
        (void)LoadMenuFromIni(root, menu, &read);
    }
    (void)LoadThemeLibrary(root, {});
    return 0;
}
