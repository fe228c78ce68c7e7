#pragma once

#include <QString>
#include <QtGlobal>

// A size in megabytes as the messages give it: one decimal, none for whole
// megabytes ("16.4", "96", "384").
QString MegabytesText(qint64 bytes);
