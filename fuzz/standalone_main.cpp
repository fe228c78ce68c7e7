// Replays fuzz inputs without libFuzzer: each argument is a file, or a
// folder whose files are all run. Each input is handed over in a buffer of
// exactly its size, so a read one past the end is caught by the sanitizers,
// and under the limits libFuzzer would impose: inputs above the size limit
// are cut as libFuzzer cuts them, an input that runs longer than the time
// limit ends the run with an error, and so does one after which the
// process's peak memory is above the memory limit (libFuzzer's
// -rss_limit_mb, checked here once the input is done).
#include "support/limits.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size);

namespace {

const char* current = "";

void timedOut(int)
{
    const char prefix[] = "fuzz input ran longer than the time limit: ";
    (void)!write(2, prefix, sizeof prefix - 1);
    (void)!write(2, current, std::strlen(current));
    (void)!write(2, "\n", 1);
    _exit(70);
}

int runFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = f.read(qint64(kMaxInputBytes));
    const auto size = static_cast<unsigned long>(bytes.size());
    const std::unique_ptr<unsigned char[]> exact(new unsigned char[size ? size : 1]);
    std::memcpy(exact.get(), bytes.constData(), size);
    const QByteArray name = QFile::encodeName(path);
    current = name.constData();
    alarm(unsigned(kTimeoutSeconds));
    LLVMFuzzerTestOneInput(exact.get(), size);
    alarm(0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long peakMb = usage.ru_maxrss / 1024;
    if (peakMb > kRssLimitMb) {
        std::fprintf(stderr, "fuzz input took %ld MB, above the memory limit of %d MB: %s\n", peakMb, kRssLimitMb,
                     current);
        _exit(71);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGALRM, timedOut);
    int failures = 0;
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                failures += runFile(it.next());
                ++inputs;
            }
        } else {
            failures += runFile(arg);
            ++inputs;
        }
    }
    std::fprintf(stderr, "%d inputs run\n", inputs);
    return failures == 0 ? 0 : 1;
}
