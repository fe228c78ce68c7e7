/*
 * Turns a bar's button count into the number of pictures its preview loads, checks that number
 * against the memory budget, and writes the notice shown when it does not fit.
 */
#include "web/preview_budget.h"

#include "platform/byte_sizes.h"
#include "web/button_gifs.h"

#include <QLocale>

qint64 PreviewPictureCount(qint64 buttons, BarStateMode stateMode)
{
    return buttons * GifStateCount(stateMode);
}

bool PreviewFitsBudget(qint64 pictures)
{
    // Integer division of 512 MiB by 128 KiB gives 4,096, so 4,096 pictures fit and 4,097 wait.
    return pictures <= kPreviewMemoryBudget / kPreviewBytesPerPicture;
}

QString PreviewHeldText(qint64 pictures)
{
    const QLocale english(QLocale::English);
    // Numbers are grouped the English way whatever the system locale is, for example 5,000.
    return QStringLiteral("This bar's preview loads %1 pictures at once, which would take the embedded browser "
                          "about %2 of memory; a preview over %3 waits until you ask for it.\n\n"
                          "\"Preview in default web browser\" shows the same page.")
        .arg(english.toString(pictures), SizeText(pictures * kPreviewBytesPerPicture),
             SizeText(kPreviewMemoryBudget));
}
