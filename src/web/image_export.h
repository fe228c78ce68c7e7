#pragma once

#include "platform/bitmap.h"
#include "platform/result.h"
#include "rendering/bar_modes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Writing the bar's rendered state images as picture files of the user's
// choosing: one file per button and state, named stem + "_" + state + the
// format's extension, all in one folder.

enum class ImageFileFormat { Gif = 0, Bmp = 1, Jpeg = 2 };

// The file name the list proposes for button index: the button's text in
// lower case, or "button" + (index + 1) when the text is empty.
QString ProposedImageFileStem(const QString& text, int index);

// The stem actually written for a typed name: trimmed, without the
// characters no file name may hold (line breaks, " * / : < > ? \ |), and
// "button" + (index + 1) when nothing is left.
QString ImageFileStem(const QString& typedName, int index);

// "_0.gif", "_1.bmp", ...: what follows the stem for state 0..2.
QString ImageFileSuffix(int state, ImageFileFormat format);

// The file's bytes for one state image; GIF as the web export writes it.
Result<QByteArray> EncodeStateImage(const Bitmap& image, ImageFileFormat format);

// One row of the export list.
struct ImageExportRow {
    bool checked = true;
    QString fileName; // as typed; ImageFileStem makes the stem
    std::array<const Bitmap*, 3> states{}; // normal, mouse over, pressed; null or empty: none
};

// The stems that two or more checked rows share, ignoring case, each named
// once in row order. Exporting them would write one button's images over
// another's.
QStringList DuplicateImageFileStems(const std::vector<ImageExportRow>& rows);

// Writes every checked row's states into folder (which must exist). Stops
// at the first file that cannot be written, naming it and the reason; the
// files written before it stay. An existing file is replaced.
Status WriteButtonImageFiles(const QString& folder, const std::vector<ImageExportRow>& rows, BarStateMode stateMode,
                             ImageFileFormat format);
