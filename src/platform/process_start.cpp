/*
 * Adjusts the process before the toolkit starts: SIGXFSZ is ignored, the engine's context report
 * is filtered out unless the user set logging rules, and for root the sandbox is switched off
 * through the environment. PrepareProgramProcess runs these in that order.
 */
#include "platform/process_start.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr char kDisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr char kLoggingRules[] = "QT_LOGGING_RULES";

} // namespace

QString SwitchOffBrowserSandboxForRoot(uid_t effectiveUser)
{
    // A value the user set already, whatever it is, is left alone and nothing is printed.
    if (effectiveUser != 0 || qEnvironmentVariableIsSet(kDisableSandbox))
        return {};
    qputenv(kDisableSandbox, "1");
    return QStringLiteral("zandrel: running as root: the embedded browser's sandbox is switched off "
                          "(QTWEBENGINE_DISABLE_SANDBOX=1).");
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void QuietBrowserEngineReport()
{
    if (qEnvironmentVariableIsSet(kLoggingRules))
        return;
    // Only the info level of that one category is turned off.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

void PrepareProgramProcess()
{
    IgnoreFileSizeSignal();
    QuietBrowserEngineReport();
    const QString line = SwitchOffBrowserSandboxForRoot(geteuid());
    if (!line.isEmpty())
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}
