#include "platform/read_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

Error systemError(int error)
{
    return failure(qt_error_string(error));
}

Error tooLarge(qint64 size, qint64 maxBytes)
{
    return failure(QStringLiteral("The file is too large (%1 bytes; at most %2 are read).").arg(size).arg(maxBytes));
}

// Bytes beyond the reported size are read in pieces of this size.
constexpr qint64 kPiece = 16 * 1024;

} // namespace

Result<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes)
{
    maxBytes = std::max<qint64>(maxBytes, 0);
    // Opening without blocking: opening a pipe for reading would otherwise
    // wait for a writer that never comes. The kind is decided on the opened
    // file, so a name swapped between a check and the open changes nothing.
    const QByteArray name = QFile::encodeName(path);
    const FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return systemError(errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return systemError(errno);
    if (S_ISDIR(info.st_mode))
        return failure(QStringLiteral("It is a folder, not a file."));
    if (!S_ISREG(info.st_mode))
        return failure(QStringLiteral("It is not an ordinary file but a pipe, device or socket."));
    if (info.st_size > maxBytes)
        return tooLarge(info.st_size, maxBytes);

    // The reported size only sizes the buffer: the bytes that actually
    // arrive are counted against the cap. Past the reported size, reading
    // goes on in small pieces, so a file that holds what it reports is read
    // with one allocation and no copy.
    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size));
    qint64 filled = 0;
    for (;;) {
        char piece[kPiece];
        char* into = filled < bytes.size() ? bytes.data() + filled : piece;
        const std::size_t room = filled < bytes.size() ? std::size_t(bytes.size() - filled)
                                                       : std::size_t(std::min<qint64>(kPiece, maxBytes + 1 - filled));
        const ssize_t n = ::read(fd.get(), into, room);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return systemError(errno);
        }
        if (n == 0)
            break;
        if (into == piece)
            bytes.append(piece, qsizetype(n));
        filled += n;
        if (filled > maxBytes)
            return tooLarge(filled, maxBytes);
    }
    bytes.truncate(qsizetype(filled));
    bytes.squeeze();
    return bytes;
}
