#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame the window manager will put around a top-level window that is
// not on the screen yet, asked of the window manager itself: until a window
// is first shown the toolkit knows no frame, and a placement by its inner
// size alone lands off by the title bar. No value on a desktop that cannot
// tell (no window manager, or one that does not answer such a request).
// Waits a moment for the answer, once per window.
std::optional<QMargins> ExpectedFrameMargins(QWidget* window);
