#pragma once

#include <QString>
#include <QtGlobal>

// A size as the messages give it, with its unit: whole megabytes without
// decimals ("96 MB"), others with one ("16.4 MB"). The messages set a size
// against a cap of whole megabytes, so a size that is not whole never shows
// as a whole number: where one decimal would round it to one, it gets two
// ("64.01 MB"), and where two would too, its byte count ("67108865 bytes").
// A size beyond such a cap so always reads larger than the cap.
QString SizeText(qint64 bytes);
