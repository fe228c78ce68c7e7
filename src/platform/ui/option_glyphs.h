#pragma once

#include <QIcon>

// Small tool-button pictures of the options window, drawn by code so they
// follow the palette and stay sharp at any scale.
enum class FontStyleGlyph { Bold, Italic, Underline };

QIcon FontStyleIcon(FontStyleGlyph style);
// An icon beside a few text lines: 0 icon left, 1 right, 2 above, 3 below.
QIcon IconAlignIcon(int position);
QIcon BrowseFileIcon();
QIcon DeleteFileIcon();
QIcon HelpIcon();
