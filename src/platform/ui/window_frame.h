#pragma once

#include <QMargins>
#include <QPoint>

#include <optional>

class QWidget;

// The frame the window manager will put around a top-level window that is
// not on the screen yet, asked of the window manager itself: until a window
// is first shown the toolkit knows no frame, and a placement by its inner
// size alone lands off by the title bar. No value on a desktop that cannot
// tell (no window manager, or one that does not answer such a request).
// Waits a moment for the answer, once per window.
std::optional<QMargins> ExpectedFrameMargins(QWidget* window);

// The frame the window manager last stated for window, without asking. It
// may be a stale or passing figure while the window is being taken up or
// down (some window managers state no frame at all then).
std::optional<QMargins> StatedFrameMargins(QWidget* window);

// Where the top-left of window's inner area stands on the screen now, asked
// of the display: the toolkit learns of the window manager's moves late.
std::optional<QPoint> InnerTopLeftOnScreen(QWidget* window);
