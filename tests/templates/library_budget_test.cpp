#include "templates/library_budget.h"

#include "platform/byte_sizes.h"
#include "support/memory_limit.h"
#include "support/peak_memory.h"
#include "support/sparse_templates.h"
#include "support/test_files.h"
#include "template_fixtures.h"
#include "templates/library_commands.h"
#include "templates/library_loading.h"
#include "templates/library_paths.h"
#include "templates/thumbnail.h"
#include "templates/thumbnail_grid.h"
#include "rendering/template_file.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// MakeTemplate's templates: three 20 x 12 states and a thumbnail.
const qint64 kSmall = TemplateLibraryBytes(MakeTemplate("x", clRed));

// A template of one 200 x 200 state: some five small ones.
TTemplateConfig LargeTemplate()
{
    TTemplateConfig t = MakeTemplate("x", clBlue, 1);
    t.StateBitmap1 = Bitmap(200, 200, clBlue);
    return t;
}

struct Loaded {
    ThemeLibrary library;
    QStringList messages;
};

Loaded LoadWithBudget(qint64 budget)
{
    Loaded loaded;
    loaded.library =
        LoadThemeLibrary(TemplateLibraryFolder(), [&](const QString& m) { loaded.messages << m; }, budget);
    return loaded;
}

// How the message counts the templates left out.
QString LeftOutCount(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 template would") : QStringLiteral("%1 templates would").arg(count);
}

QStringList AllTemplateNames(const ThemeLibrary& library)
{
    QStringList names;
    for (const TThemeListNode* node = library.head(); node; node = node->Next) {
        for (const QString& name : TemplateNames(node))
            names << node->Name + '/' + name;
    }
    return names;
}

} // namespace

// Which templates a scan keeps, in name order, and which it names in its one
// message: a template is kept while it fits what the ones before it left.
TEST(LibraryBudget, TemplatesBeyondTheBudgetAreLeftOutAndNamedInOneMessage)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QString, TTemplateConfig>> files;
        qint64 budget;
        QStringList kept;
        QStringList leftOut;
    };
    const TTemplateConfig small = MakeTemplate("x", clRed);
    const TTemplateConfig large = LargeTemplate();
    const std::vector<Case> cases = {
        {"everything fits", {{"Aqua/a", small}, {"Aqua/b", small}}, 2 * kSmall, {"Aqua/a", "Aqua/b"}, {}},
        {"the budget runs out across themes",
         {{"Aqua/a", small}, {"Aqua/b", small}, {"Metal/c", small}, {"Metal/d", small}},
         kSmall * 5 / 2,
         {"Aqua/a", "Aqua/b"},
         {"Metal/c", "Metal/d"}},
        {"a large template left out does not keep out smaller ones after it",
         {{"Aqua/a", small}, {"Aqua/b", large}, {"Aqua/c", small}},
         3 * kSmall,
         {"Aqua/a", "Aqua/c"},
         {"Aqua/b"}},
        {"a case twin gives back the share of the template it replaces",
         {{"Aqua/Blue", small}, {"Aqua/blue", small}},
         kSmall * 3 / 2,
         {"Aqua/blue"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedProgramFolder home;
        for (const auto& [name, tpl] : c.files)
            home.write("template/" + name + ".zdt", TemplateBytes(tpl));

        const Loaded loaded = LoadWithBudget(c.budget);

        EXPECT_EQ(AllTemplateNames(loaded.library), c.kept);
        EXPECT_LE(LibraryBytes(loaded.library), c.budget);
        if (c.leftOut.isEmpty()) {
            EXPECT_TRUE(loaded.messages.isEmpty()) << loaded.messages.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(loaded.messages.size(), 1) << loaded.messages.join('\n').toStdString();
        const QString& message = loaded.messages.front();
        EXPECT_TRUE(message.contains(LeftOutCount(c.leftOut.size()))) << message.toStdString();
        EXPECT_TRUE(message.contains(SizeText(c.budget))) << message.toStdString();
        for (const QString& name : c.leftOut) {
            const QString path = TemplateLibraryFolder() + name + ".zdt";
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
            EXPECT_TRUE(QFileInfo::exists(path)) << "the file of a template left out stays";
        }
    }
}

TEST(LibraryBudget, TheMessageListsTheFirstTemplatesLeftOutAndCountsTheRest)
{
    ScopedProgramFolder home;
    const QByteArray bytes = TemplateBytes(MakeTemplate("x", clRed));
    const int files = LeftOutTemplates::kListed + 5;
    for (int i = 0; i < files; ++i)
        home.write(QStringLiteral("template/Aqua/t%1.zdt").arg(i, 2, 10, QLatin1Char('0')), bytes);

    const Loaded loaded = LoadWithBudget(0);

    EXPECT_EQ(loaded.library.templateCount(), 0);
    ASSERT_EQ(loaded.messages.size(), 1);
    const QString& message = loaded.messages.front();
    EXPECT_TRUE(message.contains(LeftOutCount(files))) << message.toStdString();
    EXPECT_TRUE(message.contains("t19.zdt")) << message.toStdString();
    EXPECT_FALSE(message.contains("t20.zdt")) << message.toStdString();
    EXPECT_TRUE(message.endsWith("... and 5 more.")) << message.toStdString();
}

// The fault this budget mends: twenty files of 18 KB, each just inside the
// rules for one file, decoded to 96 MB apiece at every start. The scan keeps
// what fits, leaves the rest undecoded, and start-up's thumbnails add one
// recoloured state at a time.
TEST(LibraryBudget, AFolderOfSparseTemplatesLoadsWithinTheBudget)
{
    ScopedProgramFolder home;
    const int files = 20;
    ASSERT_TRUE(sparse_templates::WriteSparseTheme(TemplateLibraryFolder(), "Sparse", files));
    ASSERT_LT(QFileInfo(TemplateLibraryFolder() + "Sparse/Sparse 01.zdt").size(), 20 * 1024);

    Loaded loaded;
    std::vector<ThumbnailLooks> thumbnails;
    const qint64 peak = PeakMemoryGrowth([&] {
        loaded = LoadWithBudget(kLibraryPictureBytes);
        for (TTemplateConfig* tpl : loaded.library.templates(loaded.library.head()))
            thumbnails.push_back(DrawThumbnailLooks(*tpl, QSize(kThumbnailWidth, kThumbnailHeight)));
    });

    const int kept = loaded.library.templateCount();
    EXPECT_GE(kept, 1) << "one template at the cap for a file fits in an empty library";
    EXPECT_LE(LibraryBytes(loaded.library), kLibraryPictureBytes);
    ASSERT_EQ(loaded.messages.size(), 1) << loaded.messages.join('\n').toStdString();
    EXPECT_TRUE(loaded.messages.front().contains(LeftOutCount(files - kept)));
    for (int i = kept + 1; i <= files; ++i)
        EXPECT_TRUE(loaded.messages.front().contains(QStringLiteral("Sparse %1.zdt").arg(i, 2, 10, QLatin1Char('0'))));
    EXPECT_EQ(QDir(TemplateLibraryFolder() + "Sparse").entryList(QDir::Files).size(), files);
    if (kMeasuresPeakMemory && peak >= 0) {
        const qint64 oneState = qint64(kMaxStateImageSide) * kMaxStateImageSide * 3;
        EXPECT_LT(peak, kLibraryPictureBytes + oneState) << "the memory rose by " << peak / (1024 * 1024) << " MB";
    }
}

// A project file stores each button's template whole, its pictures
// uncompressed: weighed here as the project layer weighs it, one button of
// a template in a file of at most maxFileBytes.
ProjectFileWeighing OneButtonFile(qint64 maxFileBytes)
{
    return {[](const TTemplateConfig& tpl) { return 28 + kTemplateSettingsSize + StateBlocksBytes(tpl) + 400; },
            maxFileBytes};
}

// A template of 18 KB whose run-length pictures decode to 96 MB sorts
// first: the library has room for it, but no button could hold it in a
// project file. It is left out and named, and the templates after it load
// as if it were not there, within a budget that has no room for it.
TEST(LibraryBudget, TemplatesNoButtonCanHoldInAProjectFileAreLeftOutAndNamed)
{
    ScopedProgramFolder home;
    const QString folder = TemplateLibraryFolder();
    home.write("template/Aqua/A sparse.zdt", sparse_templates::LargestSparseTemplate());
    home.write("template/Aqua/b.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    home.write("template/Aqua/c.zdt", TemplateBytes(MakeTemplate("x", clBlue)));
    // Three bytes a pixel fit this cap, the padded rows and headers do not:
    // refused only once weighed whole.
    TTemplateConfig padded = MakeTemplate("x", clGreen, 1);
    padded.StateBitmap1 = Bitmap(101, 40, clGreen);
    home.write("template/Aqua/a padded.zdt", TemplateBytes(padded));
    const qint64 paddedFile = OneButtonFile(0).oneButtonFileBytes(padded);

    ThemeLibrary library;
    QStringList messages;
    library = LoadThemeLibrary(folder, [&](const QString& m) { messages << m; }, 2 * kSmall + kSmall / 2,
                               OneButtonFile(paddedFile - 1));

    EXPECT_EQ(AllTemplateNames(library), (QStringList{"Aqua/b", "Aqua/c"}));
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    const QString& message = messages.front();
    EXPECT_TRUE(message.contains(QStringLiteral("2 templates would each make a project file larger than the %1")
                                     .arg(SizeText(paddedFile - 1))))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(folder + "Aqua/A sparse.zdt") + " (at least 96 MB in a project file)"))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(folder + "Aqua/a padded.zdt") +
                                 QStringLiteral(" (%1 in a project file)").arg(SizeText(paddedFile))))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("memory for its pictures"))) << "nothing was beyond the budget";
    EXPECT_TRUE(QFileInfo::exists(folder + "Aqua/A sparse.zdt"));

    // The same folder with the cap of a real project file: the sparse
    // template alone is left out, before a picture of it is decoded.
    messages.clear();
    const qint64 peak = PeakMemoryGrowth([&] {
        library = LoadThemeLibrary(folder, [&](const QString& m) { messages << m; }, kLibraryPictureBytes,
                                   OneButtonFile(64 * 1024 * 1024));
    });
    EXPECT_EQ(AllTemplateNames(library), (QStringList{"Aqua/a padded", "Aqua/b", "Aqua/c"}));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().startsWith(QStringLiteral("1 template would make a project file larger than the 64 MB")))
        << messages.front().toStdString();
    if (kMeasuresPeakMemory && peak >= 0)
        EXPECT_LT(peak, 32 << 20) << "the memory rose by " << peak / (1024 * 1024) << " MB";
}

// Short of memory while the scan decodes a template: the file is reported
// and the scan goes on; the program does not end.
TEST(LibraryBudget, RunningOutOfMemoryInTheScanIsReported)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    ScopedProgramFolder home;
    ASSERT_TRUE(sparse_templates::WriteSparseTheme(TemplateLibraryFolder(), "Sparse", 2));
    const int status = RunInChildShortOfMemory(16 << 20, [] {
        QStringList messages;
        const ThemeLibrary library =
            LoadThemeLibrary(TemplateLibraryFolder(), [&](const QString& m) { messages << m; });
        const bool reported = messages.size() == 2 && messages[0].contains("Sparse 01.zdt")
            && messages[0].contains(QStringLiteral("not enough memory")) && messages[1].contains("Sparse 02.zdt");
        return reported && library.templateCount() == 0 ? 0 : 1;
    });
    ASSERT_NE(status, -1);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status) << ": the program would have ended";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the memory error was not reported per file";
}

// The template editor stores into the same library: a template that does
// not fit is refused before its file is written, with the sizes; one that
// replaces a template of its name needs room only for the difference.
TEST(LibraryBudget, StoringATemplateRespectsTheBudget)
{
    ScopedProgramFolder home;
    const QString folder = TemplateLibraryFolder();
    ThemeLibrary library;
    const qint64 budget = TemplateLibraryBytes(LargeTemplate()) + kSmall / 2;
    auto named = [](TTemplateConfig t, const char* name) {
        t.Name = name;
        return std::make_unique<TTemplateConfig>(std::move(t));
    };

    ASSERT_TRUE(StoreTemplateInLibrary(library, folder, "Aqua", named(MakeTemplate("x", clRed), "a"), budget));
    const Result<TTemplateConfig*> refused =
        StoreTemplateInLibrary(library, folder, "Aqua", named(LargeTemplate(), "big"), budget);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.message().contains(SizeText(TemplateLibraryBytes(LargeTemplate()))))
        << refused.message().toStdString();
    EXPECT_TRUE(refused.message().contains(SizeText(budget))) << refused.message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(TemplateFilePath(folder, "Aqua", "big")));
    EXPECT_EQ(TemplateNames(library.findTheme("Aqua")), QStringList({"a"}));

    // In place of "a" (any letter case), the large one fits.
    ASSERT_TRUE(StoreTemplateInLibrary(library, folder, "Aqua", named(LargeTemplate(), "A"), budget));
    EXPECT_EQ(TemplateNames(library.findTheme("Aqua")), QStringList({"A"}));
    EXPECT_EQ(LibraryBytes(library), TemplateLibraryBytes(LargeTemplate()));
}
