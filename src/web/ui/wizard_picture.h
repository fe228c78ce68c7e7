#pragma once

#include <QPixmap>
#include <QSize>

// The pictures beside the first and the last step of the export wizard,
// drawn by our own code: a blue panel with a small button bar and the export
// glyph (start) or a tick (finish).
enum class WizardPictureKind { Start, Finish };

QPixmap WizardPicture(WizardPictureKind kind, QSize size);
