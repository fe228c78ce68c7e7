/*
 * Accepts web and mail addresses at any time, and a local .htm or .html file only after the user's
 * click and only when its file URL names no host; everything else, invalid addresses included, is
 * refused.
 */
#include "platform/outside_addresses.h"

bool MayOpenOutside(const QUrl& url, bool userInitiated)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return true;
    if (!userInitiated || scheme != QLatin1String("file") || !url.host().isEmpty())
        return false;
    const QString path = url.path();
    return path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}
