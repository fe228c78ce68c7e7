#pragma once

#include <QImage>

// The program's own pictures, drawn as antialiased vector shapes so they
// stay crisp at every size: the tool-bar glyphs (the windows prefer the
// desktop theme's icon where one fits and fall back to these), the splash
// picture and the program icon.

enum class ToolGlyph {
    NewProject,
    OpenProject,
    SaveProject,
    PopupMenu,
    ExportImages,
    ExportHtml,
    Preview,
    AddButton,
    DeleteButton,
    MoveBack,    // one place towards the start of the bar
    MoveForward, // one place towards its end
};

// A glyph on a transparent square of size x size pixels (24 and 32 are the
// sizes the tool bars use).
QImage DrawToolGlyph(ToolGlyph glyph, int size);

// The same picture in light greys, for tool buttons that are disabled.
QImage GreyedGlyph(const QImage& image);

// The 300 x 201 picture of the start-up window.
QImage DrawSplashPicture();
inline constexpr int kSplashWidth = 300;
inline constexpr int kSplashHeight = 201;

// The program icon on a transparent square of size x size pixels.
QImage DrawProgramIcon(int size);
