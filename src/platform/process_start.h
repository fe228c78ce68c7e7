#pragma once

#include <QString>

#include <sys/types.h>

// What the program settles in its own process before the toolkit and the
// embedded browser's engine start.

// The engine refuses to run as root while its sandbox is on, and ends the
// whole program when it is asked to. For the effective user root, and only
// when QTWEBENGINE_DISABLE_SANDBOX is not set already, sets it; gives the
// line that says so, or an empty string when nothing was changed.
QString SwitchOffBrowserSandboxForRoot(uid_t effectiveUser);

// A write beyond the process's file-size limit (ulimit -f) then fails with
// "File too large" like any other failed write, instead of the signal
// SIGXFSZ ending the program with every unsaved change.
void IgnoreFileSizeSignal();

// The browser engine writes a report of its graphics set-up (some twenty
// lines, logging category "qt.webenginecontext") to stderr at every start.
// Switches that report off, unless the user has set QT_LOGGING_RULES: then
// the user's rules alone decide. The engine's warnings still show.
void QuietBrowserEngineReport();

// All of the above for this process; the sandbox line goes to stderr.
void PrepareProgramProcess();
