/*
 * Checks reading and writing of the ShowExamplesOnStartup setting through QSettings, each test
 * inside a ScopedConfigFolder so the settings file lands in a temporary folder. A missing value is
 * created as the string "0" and read as false while other keys are kept; any stored number other
 * than zero reads as true; writes store "1" or "0"; text that is not a number is an error that
 * leaves it unchanged; and a configuration that cannot be saved is reported.
 */
#include "platform/app_config.h"

#include "support/scoped_config_folder.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

TEST(ShowExamplesOnStartup, MissingValueIsCreatedAsZeroAndReadAsFalse)
{
    ScopedConfigFolder config;
    const Result<bool> show = ReadShowExamplesOnStartup();
    ASSERT_TRUE(show.ok()) << show.message().toStdString();
    EXPECT_FALSE(*show);
    QSettings stored(QStringLiteral("Corvane"), QStringLiteral("ZDP"));
    // Confirms the settings file really sits in the temporary folder before its contents are
    // trusted.
    EXPECT_TRUE(stored.fileName().startsWith(config.path())) << stored.fileName().toStdString();
    ASSERT_TRUE(stored.contains(QStringLiteral("ShowExamplesOnStartup")));
    EXPECT_EQ(stored.value(QStringLiteral("ShowExamplesOnStartup")).toString(), QStringLiteral("0"));
}

TEST(ShowExamplesOnStartup, MissingValueBesideOthersIsCreatedAndTheOthersKept)
{
    ScopedConfigFolder config;
    {
        QSettings stored(QStringLiteral("Corvane"), QStringLiteral("ZDP"));
        stored.setValue(QStringLiteral("Other"), 5);
    }
    const Result<bool> show = ReadShowExamplesOnStartup();
    ASSERT_TRUE(show.ok()) << show.message().toStdString();
    EXPECT_FALSE(*show);
    QSettings stored(QStringLiteral("Corvane"), QStringLiteral("ZDP"));
    EXPECT_EQ(stored.value(QStringLiteral("ShowExamplesOnStartup")).toString(), QStringLiteral("0"));
    EXPECT_EQ(stored.value(QStringLiteral("Other")).toInt(), 5);
}

TEST(ShowExamplesOnStartup, StoredValuesReadAsNonZeroIsTrue)
{
    const struct {
        QVariant stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {-1, true}, {QStringLiteral(" 7 "), true}, {QStringLiteral("0"), false}};
    for (const auto& c : cases) {
        // A fresh folder for each case, so no value carries over from the case before.
        ScopedConfigFolder config;
        {
            QSettings stored(QStringLiteral("Corvane"), QStringLiteral("ZDP"));
            stored.setValue(QStringLiteral("ShowExamplesOnStartup"), c.stored);
        }
        const Result<bool> show = ReadShowExamplesOnStartup();
        ASSERT_TRUE(show.ok()) << c.stored.toString().toStdString();
        EXPECT_EQ(*show, c.expected) << c.stored.toString().toStdString();
    }
}

TEST(ShowExamplesOnStartup, WrittenAsOneOrZeroAndReadBack)
{
    ScopedConfigFolder config;
    ASSERT_TRUE(WriteShowExamplesOnStartup(true).ok());
    EXPECT_EQ(QSettings(QStringLiteral("Corvane"), QStringLiteral("ZDP")).value(QStringLiteral("ShowExamplesOnStartup")).toString(),
              QStringLiteral("1"));
    EXPECT_TRUE(*ReadShowExamplesOnStartup());
    ASSERT_TRUE(WriteShowExamplesOnStartup(false).ok());
    EXPECT_FALSE(*ReadShowExamplesOnStartup());
}

TEST(ShowExamplesOnStartup, ValueThatIsNotANumberIsAnErrorAndKept)
{
    ScopedConfigFolder config;
    {
        QSettings stored(QStringLiteral("Corvane"), QStringLiteral("ZDP"));
        stored.setValue(QStringLiteral("ShowExamplesOnStartup"), QStringLiteral("yes please"));
    }
    const Result<bool> show = ReadShowExamplesOnStartup();
    ASSERT_FALSE(show.ok());
    EXPECT_TRUE(show.message().contains(QStringLiteral("ShowExamplesOnStartup")));
    EXPECT_EQ(QSettings(QStringLiteral("Corvane"), QStringLiteral("ZDP")).value(QStringLiteral("ShowExamplesOnStartup")).toString(),
              QStringLiteral("yes please"));
}

TEST(ShowExamplesOnStartup, UnwritableConfigurationIsReported)
{
    ScopedConfigFolder config;
    // A file where the organisation's folder should be: nothing can be saved.
    QFile blocker(config.path() + QStringLiteral("/Corvane"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Result<bool> show = ReadShowExamplesOnStartup();
    EXPECT_FALSE(show.ok());
}

} // namespace
