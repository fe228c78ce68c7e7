#pragma once

#include "platform/color.h"

#include <QString>

// The bar's generated code wrapped into a whole page on the canvas's
// background colour, the code centred: the page both previews show and the
// export writes as a new page. lockContextMenu keeps the browser's context
// menu off the page (the embedded preview only, where it would offer
// navigation away from the bar). Lines end with CR LF.
QString BarPageHtml(const QString& code, TColor background, bool lockContextMenu);
