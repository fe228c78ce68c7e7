#pragma once

#include "rendering/bar_modes.h"

#include <QString>
#include <QtGlobal>

// What showing a bar's preview page costs the machine. The embedded
// browser loads every state picture of every button at once; even through
// the program's own page scheme, each picture in flight holds buffers in
// the program, in the page's process and in shared memory. Measured with
// the preview bench (bench/preview-open.sh): see kPreviewBytesPerPicture.

// What the preview may cost before it waits for the user to ask for it.
inline constexpr qint64 kPreviewMemoryBudget = qint64(512) << 20;

// The preview's cost for each picture of the page, over what an empty
// page costs: the rise of the program, its page process and the shared
// memory together, divided by the pictures, at 1,000 and 3,000 buttons.
inline constexpr qint64 kPreviewBytesPerPicture = qint64(128) << 10;

// The pictures the preview page of buttons in stateMode loads.
qint64 PreviewPictureCount(qint64 buttons, BarStateMode stateMode);

// Whether a page of that many pictures is shown without asking.
bool PreviewFitsBudget(qint64 pictures);

// The words the preview window shows in place of a page that does not fit.
QString PreviewHeldText(qint64 pictures);
