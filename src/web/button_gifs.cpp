/*
 * Names, counts and writes the state GIFs for each button. ExportButtonGifs creates the folder if
 * needed and asks GifStateCount how many states to write. It encodes each chosen image through
 * StateImageGif (colour reduction, then GIF encoding) and hands the bytes to the caller's writer
 * under the ButtonGifName name.
 */
#include "web/button_gifs.h"

#include "platform/gif_writer.h"
#include "rendering/web_button_model.h"
#include "web/color_reduction.h"

#include <QDir>

QString ButtonGifName(const QString& prefix, int buttonIndex, int state)
{
    // For example, prefix "m_", button 2 and state 1 give "m_tbtn2_1.gif".
    return prefix + QStringLiteral("tbtn") + QString::number(buttonIndex) + QLatin1Char('_') + QString::number(state)
           + QStringLiteral(".gif");
}

int GifStateCount(BarStateMode stateMode)
{
    switch (stateMode) {
    case BarStateMode::OneState: return 1;
    case BarStateMode::TwoState: return 2;
    case BarStateMode::ThreeState:
    case BarStateMode::ThreeStateToggle: break;
    }
    // Both three-state modes fall through to three files.
    return 3;
}

Result<QByteArray> StateImageGif(const Bitmap& image)
{
    if (image.isEmpty())
        return failure(QStringLiteral("An empty picture cannot be written as a GIF file."));
    return EncodeGif(ReduceColors(image));
}

Status ExportButtonGifs(const QString& dir, const QString& prefix, const std::vector<const WebButtonModel*>& buttons,
                        BarStateMode stateMode, const FileWriter& write)
{
    if (!QDir(dir).exists() && !QDir().mkdir(dir))
        return failure(QStringLiteral("Can't create directory: ") + QDir::toNativeSeparators(dir));

    const int states = GifStateCount(stateMode);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const WebButtonModel& button = *buttons[i];
        if (!button.isStateImagePresent(1))
            continue;
        for (int state = 0; state < states; ++state) {
            // For example, in a two-state bar a button without image 2 writes its image 1 to both
            // its _0 and _1 files.
            const int source = button.isStateImagePresent(state + 1) ? state + 1 : 1;
            const QString path = dir + ButtonGifName(prefix, int(i), state);
            Result<QByteArray> gif = StateImageGif(button.stateImage(source));
            // An encoding failure takes the same path as a write failure, so its message reaches
            // the error box.
            Status written = gif ? write(path, *gif) : Status(gif.error());
            if (!written)
                return failure(QStringLiteral("Can't create file:") + QDir::toNativeSeparators(path)
                               + QStringLiteral("\n\n") + written.message());
        }
    }
    return success();
}
