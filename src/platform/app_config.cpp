/*
 * Reads and writes the show-examples flag through QSettings, opening a new settings object on each
 * call. flushed forces pending changes to disk and turns a QSettings error into a Status naming
 * the file.
 */
#include "platform/app_config.h"

#include <QSettings>

namespace {

// Checking status after sync() turns a failed write into a failure instead of losing it silently.
Status flushed(QSettings& settings)
{
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return failure(QStringLiteral("The configuration file \"%1\" could not be written.").arg(settings.fileName()));
    return success();
}

} // namespace

Result<bool> ReadShowExamplesOnStartup(bool whenMissing)
{
    QSettings settings{QString::fromLatin1(kConfigOrganization), QString::fromLatin1(kConfigApplication)};
    const QString key = QString::fromLatin1(kShowExamplesOnStartupKey);
    if (!settings.contains(key)) {
        // A missing key is created as 1 or 0 and written at once.
        settings.setValue(key, whenMissing ? 1 : 0);
        if (Status written = flushed(settings); !written)
            return written.error();
        return whenMissing;
    }
    bool isNumber = false;
    // The value is read as text and trimmed, so " 1 " gives true, "2" gives true and "yes" fails
    // isNumber.
    const int value = settings.value(key).toString().trimmed().toInt(&isNumber);
    if (!isNumber)
        return failure(QStringLiteral("The configuration value \"%1\" is not a number.").arg(key));
    return value != 0;
}

Status WriteShowExamplesOnStartup(bool show)
{
    QSettings settings{QString::fromLatin1(kConfigOrganization), QString::fromLatin1(kConfigApplication)};
    settings.setValue(QString::fromLatin1(kShowExamplesOnStartupKey), show ? 1 : 0);
    return flushed(settings);
}
