#pragma once

#include "platform/bitmap.h"
#include "platform/result.h"
#include "rendering/bar_modes.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class WebButtonModel;

// The button state images as GIF files, the pictures the generated web code
// refers to: Prefix + "tbtn" + i + "_" + state + ".gif", i the button's place
// in the bar from 0, state 0 normal, 1 mouse over, 2 pressed.

// The file name (without folder) of one state image.
QString ButtonGifName(const QString& prefix, int buttonIndex, int state);

// How many states the bar's state mode shows, and so how many files each
// button gets.
int GifStateCount(BarStateMode stateMode);

// One opaque state image as the bytes of a GIF file: reduced to 256 colours
// (see color_reduction.h), one frame, a global palette, no transparent colour.
Result<QByteArray> StateImageGif(const Bitmap& image);

// Writes the state images of buttons (in bar order) into dir (ending in "/"),
// replacing files of the same names. dir itself is created when missing, one
// level only. A state the button's template lacks gets the normal image, so
// the page never points at a missing or stale file; a button without a
// normal image gets no files. Stops at the first failure with the error box
// text: "Can't create directory: " + dir, or "Can't create file:" + the
// file's path (and the reason). write puts one file's bytes in place:
// SaveFileWhole for exports, WriteScratchFile for the preview folder.
using FileWriter = std::function<Status(const QString& path, const QByteArray& bytes)>;
Status ExportButtonGifs(const QString& dir, const QString& prefix, const std::vector<const WebButtonModel*>& buttons,
                        BarStateMode stateMode, const FileWriter& write);
