/*
 * Builds the message for a helper program's end from the caller's subject, the path in native form
 * and a phrase chosen from HelperEnd and the code.
 */
#include "platform/helper_program_end.h"

#include <QDir>

namespace {

// Exit statuses a process can have here; anything else did not come from
// the program.
bool IsExitStatus(int code)
{
    // An Abnormal end with 1 reads "ended unexpectedly with exit code 1", while -2 or 256 read
    // "could not be started".
    return code >= 0 && code <= 255;
}

QString HowItEnded(HelperEnd how, int code)
{
    switch (how) {
    case HelperEnd::Normal:
        return QStringLiteral("ended");
    case HelperEnd::Abnormal:
        if (!IsExitStatus(code))
            return QStringLiteral("could not be started");
        return QStringLiteral("ended unexpectedly with exit code %1").arg(code);
    case HelperEnd::Crashed:
        return QStringLiteral("crashed");
    case HelperEnd::Killed:
        return QStringLiteral("was ended by the system or another program");
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return QStringLiteral("ended");
}

} // namespace

QString HelperProgramEndText(const QString& what, const QString& path, HelperEnd how, int code)
{
    return QStringLiteral("%1: its helper program \"%2\" %3.")
        .arg(what, QDir::toNativeSeparators(path), HowItEnded(how, code));
}
