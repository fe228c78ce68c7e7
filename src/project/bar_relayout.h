#pragma once

#include "project/bar_layout.h"

#include <vector>

class WebButtonModel;

// Brings every button of the bar up to date after a change: writes the
// "Size fit to largest" fields (the largest width and height over the bar
// when fitToLargest, else none), renders each button (a button whose
// inputs did not change keeps its images), shows its resting picture and
// places the bar by the buttons' rendered sizes.
BarPlacement RelayoutBar(const std::vector<WebButtonModel*>& buttons, bool fitToLargest, BarOrientation orientation,
                         int spacing);
