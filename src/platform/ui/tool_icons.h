#pragma once

#include "app/artwork.h"

#include <QIcon>

// A tool-bar icon of the given size: the desktop theme's standard icon when
// the theme has one that means the same, otherwise the program's own
// picture. The program's pictures carry their grey version for the
// disabled state.
QIcon ToolIcon(ToolGlyph glyph, int size);

// The program's icon at every size a desktop asks for.
QIcon ProgramIcon();
