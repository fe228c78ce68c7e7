#include "photo_fixture.h"

#include "platform/save_file.h"
#include "web/button_gifs.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// The side-by-side comparisons give the peer programs the very picture our
// benchmark reduces, and measure our output with the peer's own metric:
// --write-photo=PATH writes it as PPM, --write-photo-gif=PATH as our GIF.
bool WritePhotoFiles(int argc, char** argv, int& status)
{
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        const bool ppm = std::strncmp(argv[i], "--write-photo=", 14) == 0;
        const bool gif = std::strncmp(argv[i], "--write-photo-gif=", 18) == 0;
        if (!ppm && !gif)
            continue;
        asked = true;
        const Bitmap photo = bench_photo::Photo(1024, 1024);
        const QString path = QString::fromLocal8Bit(std::strchr(argv[i], '=') + 1);
        Result<QByteArray> bytes = ppm ? Result<QByteArray>(bench_photo::Ppm(photo)) : StateImageGif(photo);
        const Status written = bytes ? SaveFileWhole(path, *bytes) : Status(bytes.error());
        if (!written) {
            qWarning("%s", qPrintable(written.message()));
            status = 1;
        }
    }
    return asked;
}

} // namespace

// Text drawing needs a GUI application; benchmarks run on the offscreen
// platform unless the caller chose another.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (int status = 0; WritePhotoFiles(argc, argv, status))
        return status;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
