#include "platform/process_start.h"

#include "platform/save_file.h"
#include "support/scoped_environment.h"
#include "support/test_files.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr char kSandboxVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";

TEST(ProcessStart, SandboxGoesOffForRootOnlyAndNeverOverridesTheUser)
{
    const struct {
        uid_t user;
        const char* before; // nullptr: not set
        const char* after;
        bool said;
    } cases[] = {
        {0, nullptr, "1", true},
        {0, "0", "0", false}, // the user's own choice stands
        {0, "", "", false},
        {1000, nullptr, nullptr, false},
        {1000, "1", "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "user " << c.user << " before " << (c.before ? c.before : "(unset)"));
        ScopedEnvironmentVariable variable(kSandboxVariable, c.before);
        const QString line = SwitchOffBrowserSandboxForRoot(c.user);
        EXPECT_EQ(!line.isEmpty(), c.said) << line.toStdString();
        if (c.said) {
            EXPECT_TRUE(line.contains(QStringLiteral("root")) && line.contains(kSandboxVariable));
        }
        EXPECT_EQ(qEnvironmentVariableIsSet(kSandboxVariable), c.after != nullptr);
        if (c.after) {
            EXPECT_EQ(qgetenv(kSandboxVariable), QByteArray(c.after));
        }
    }
}

// The engine's report of its graphics set-up goes, its warnings stay; a
// user who set logging rules of their own gets exactly those.
TEST(ProcessStart, BrowserEngineReportIsQuietUnlessTheUserSetLoggingRules)
{
    const struct {
        const char* rules; // nullptr: not set
        bool quiet;
    } cases[] = {
        {nullptr, true},
        {"qt.webenginecontext.info=true", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "QT_LOGGING_RULES " << (c.rules ? c.rules : "(unset)"));
        ScopedEnvironmentVariable rules("QT_LOGGING_RULES", c.rules);
        const QLoggingCategory report("qt.webenginecontext");
        const bool infoBefore = report.isInfoEnabled();
        const bool warningsBefore = report.isWarningEnabled();
        QuietBrowserEngineReport();
        EXPECT_EQ(report.isInfoEnabled(), c.quiet ? false : infoBefore);
        EXPECT_EQ(report.isWarningEnabled(), warningsBefore);
        QLoggingCategory::setFilterRules(QString()); // what the test process had
    }
}

// The program as started, in a child process with the default reaction to
// SIGXFSZ (which ends the process): a save beyond the file-size limit must
// be an error the program can report, and the old file must stay.
TEST(ProcessStart, SaveBeyondTheFileSizeLimitFailsWithoutEndingTheProgram)
{
    ScopedProgramFolder home;
    const QString path = home.write("bar.zdp", "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        ScopedEnvironmentVariable quiet(kSandboxVariable, "1"); // nothing to print as root
        PrepareProgramProcess();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limit);
        const Status saved = SaveFileWhole(path, QByteArray(5000, 'x'));
        _exit(!saved.ok() && saved.message().contains(QStringLiteral("File too large")) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not report \"File too large\"";
    EXPECT_EQ(readWholeFile(path), QByteArray("old"));
}

} // namespace
