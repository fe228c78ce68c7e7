/*
 * Checks the example bars the program ships, as built by ShippedExampleFiles from the drawn
 * themes. Each project file must read back with its menus and a GIF for every state. Together the
 * examples must cover a range of features, each with its own template. The bytes must not depend
 * on what the program folder holds, and a later write over a user's folder must keep the user's
 * edits and deletions. The themes and the built file map are made once and shared by every test.
 */
#include "app/example_previews.h"
#include "app/shipped_examples.h"
#include "menus/menu_storage.h"
#include "project/project_file.h"
#include "web/button_gifs.h"

#include "support/test_files.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Drawn on first call and kept for the rest of the run, so every test sees the same themes.
const std::vector<ShippedTheme>& Themes()
{
    static const std::vector<ShippedTheme> themes = DrawShippedThemes();
    return themes;
}

using FileMap = QMap<QString, QByteArray>;

// A path given twice fails the current test, and QMap::insert then keeps the later bytes.
FileMap ToMap(const std::vector<ShippedFile>& files)
{
    FileMap map;
    for (const ShippedFile& f : files) {
        EXPECT_FALSE(map.contains(f.path)) << "shipped twice: " << f.path.toStdString();
        map.insert(f.path, f.bytes);
    }
    return map;
}

const FileMap& Shipped()
{
    // Built once. If building fails, the failure is recorded against whichever test asks first,
    // and every later caller gets an empty map, so the loops over it find nothing.
    static const FileMap files = [] {
        Result<std::vector<ShippedFile>> made = ShippedExampleFiles(Themes());
        EXPECT_TRUE(made) << made.message().toStdString();
        return made ? ToMap(*made) : FileMap();
    }();
    return files;
}

double Brightness(TColor c)
{
    // Weighted sum of the channels, from 0 to 255: pure white gives 255, while pure blue gives
    // only 0.114 × 255 ≈ 29, which already counts as dark below 64.
    return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c);
}

} // namespace

TEST(ShippedExamples, EachLoadsAsAProjectWithTheMenusItsButtonsOpenAndAnImageForEveryState)
{
    const FileMap& files = Shipped();
    int examples = 0;
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (!it.key().startsWith("examples/") || !it.key().endsWith(".zdp"))
            continue;
        ++examples;
        // mid(9) drops the nine characters of "examples/" and chopped(4) drops the ".zdp", so
        // "examples/Vertical side bar.zdp" yields "Vertical side bar", the folder its GIFs are
        // looked up in.
        const QString name = it.key().mid(9).chopped(4);
        SCOPED_TRACE(name.toStdString());
        Result<TProject> project = ReadProject(it.value());
        ASSERT_TRUE(project) << project.message().toStdString();
        ASSERT_GE(project->Buttons.size(), 3u);
        for (std::size_t i = 0; i < project->Buttons.size(); ++i) {
            const TButtonConfig& c = project->Buttons[i].Config;
            if (c.MenuEnabled) {
                const QString menuFile = QStringLiteral("menu/%1.ini").arg(c.MenuName);
                ASSERT_TRUE(files.contains(menuFile)) << menuFile.toStdString();
                EXPECT_GE(MenuFromIniBytes(files[menuFile]).Items.size(), 3u);
            }
            // One GIF per state that the project's state mode has, each checked to be at least the
            // button's width and height.
            for (int state = 0; state < GifStateCount(StateModeOfIndex(project->StateMode)); ++state) {
                const QString gif = QStringLiteral("examples/%1/%2").arg(name, ButtonGifName(QString(), int(i), state));
                ASSERT_TRUE(files.contains(gif)) << gif.toStdString();
                QImage image;
                ASSERT_TRUE(image.loadFromData(files[gif], "GIF")) << gif.toStdString();
                EXPECT_GE(image.width(), c.Width);
                EXPECT_GE(image.height(), c.Height);
            }
        }
    }
    EXPECT_GE(examples, 6);
}

TEST(ShippedExamples, ShowWhatTheProgramDoesEachWithItsOwnTemplate)
{
    const std::vector<ShippedExample> examples = DrawShippedExamples(Themes());
    QSet<QString> templates;
    bool horizontalWithMenus = false, vertical = false, toggleTabs = false, icons = false, dark = false, large = false;
    for (const ShippedExample& e : examples) {
        const TProject& p = e.project;
        ASSERT_FALSE(p.Buttons.empty());
        // The key joins the template's name with the width of its first state bitmap, so one
        // template drawn at two sizes counts as two.
        templates.insert(p.Buttons.front().Template.Name + QString::number(p.Buttons.front().Template.StateBitmap1.width()));
        for (const TProjectButton& b : p.Buttons) {
            horizontalWithMenus |= p.Orientation == 0 && b.Config.MenuEnabled != 0;
            icons |= !b.Config.NormalIcon.isEmpty() && b.Config.Width > 0;
            large |= b.Config.Text.contains("\r\n") && b.Config.NormalFont.Size >= 14;
        }
        vertical |= p.Orientation == 1;
        toggleTabs |= p.StateMode == 3;
        dark |= Brightness(p.BackColor) < 64;
    }
    EXPECT_TRUE(horizontalWithMenus && vertical && toggleTabs && icons && dark && large);
    EXPECT_EQ(templates.size(), examples.size()) << "each example is drawn with its own template";
}

TEST(ShippedExamples, AreTheSameBytesOnEveryRunWhateverIconsTheProgramFolderHolds)
{
    // A user's icon of the same name must not reach a shipped preview, and a
    // rebuild must not see a changed file where nothing changed.
    ScopedProgramFolder folder;
    // An unreadable file named like a shipped icon; the rebuilt files must still equal the cached
    // map byte for byte.
    folder.write("images/home.gif", "not a picture");
    Result<std::vector<ShippedFile>> again = ShippedExampleFiles(Themes());
    ASSERT_TRUE(again) << again.message().toStdString();
    EXPECT_TRUE(ToMap(*again) == Shipped());
}

TEST(ShippedExamples, ALaterBuildKeepsTheUsersChangedAndDeletedExamplesAndUpdatesTheRest)
{
    ScopedProgramFolder folder;
    const FileMap& first = Shipped();
    std::vector<ShippedFile> files;
    for (auto it = first.begin(); it != first.end(); ++it)
        files.push_back({it.key(), it.value()});
    ASSERT_TRUE(WriteShippedFiles(folder.path(), files));

    const QString changed = "examples/Buttons with icons.zdp";
    const QString deleted = "menu/Example products.ini";
    const QString untouched = "examples/Vertical side bar.zdp";
    ASSERT_TRUE(first.contains(changed) && first.contains(deleted) && first.contains(untouched));
    folder.write(changed, "the user's own bar");
    ASSERT_TRUE(QFile::remove(folder.path() + deleted));

    // The next build ships different bytes for every file.
    for (ShippedFile& f : files)
        f.bytes += "\n";
    ASSERT_TRUE(WriteShippedFiles(folder.path(), files));
    EXPECT_EQ(readWholeFile(folder.path() + changed), "the user's own bar");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + deleted));
    EXPECT_EQ(readWholeFile(folder.path() + untouched), first[untouched] + "\n");
}
