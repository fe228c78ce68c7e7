#pragma once

#include "platform/bitmap.h"

// The selection frame of a canvas button: a dotted line along the picture's
// outer pixels, every other pixel of the path inverted, so that it shows on
// any picture and drawing it twice restores the picture. The dots follow
// the path (0, 0) -> (W-1, 0) -> (W-1, H-1) -> (0, H-1) -> (0, 0), starting
// with the first pixel; each pixel of the path is visited once.
void DrawSelectionFrame(Bitmap& picture);
