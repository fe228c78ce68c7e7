#include "canvas_fixture.h"

#include "menus/menu_storage.h"
#include "platform/program_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace canvas_test;

// The main window hands the include file generators its bar as it stands:
// the tool-bar settings, the fitted sizes, the latch and the menus and
// pictures of the program folder.
TEST_F(CanvasTest, JsCodeIsTheBarAsTheToolBarsSetIt)
{
    addTemplate();
    makeToggleBar({40, 60, 80});

    QString snippet;
    FormMain->GetJsIncludeCode(QStringLiteral("img"), QStringLiteral("p"), true, snippet);
    EXPECT_TRUE(snippet.contains(QStringLiteral("draw_buttons(\"img\",\"ptovi\",1);")));
    QString code = QStringLiteral("old text");
    FormMain->GetJsCode(QStringLiteral("img"), QStringLiteral("p"), true, {}, code);
    EXPECT_TRUE(code.startsWith(QStringLiteral("var pbtnCount = 3;\r\n")));
    EXPECT_TRUE(code.contains(QStringLiteral("\"padding-bottom:9px\\\"")));
    EXPECT_EQ(code.count(QStringLiteral(",\"80\",\"20\",")), 3);
    EXPECT_TRUE(code.endsWith(QStringLiteral("result=pget_table(false,imgFolder,iPressed);\r\n"
                                             "document.getElementById(divID).innerHTML=result;\r\n}")));
    EXPECT_FALSE(code.contains(QStringLiteral("mnuCount")));

    // A menu on the second button switches to the file with menus, whose
    // pictures go to the resource folder.
    TBtnMenu menu;
    menu.Name = QStringLiteral("More");
    menu.BgImage = QStringLiteral("paper.png");
    menu.Items.resize(1);
    menu.Items[0].Text = QStringLiteral("Contact");
    menu.Items[0].Link = QStringLiteral("contact.html");
    ASSERT_TRUE(SaveMenuToIni(MenuFolder(), &menu));
    ASSERT_TRUE(QDir().mkpath(ProgramSubfolder(QStringLiteral("preview"))));
    {
        QFile picture(ProgramSubfolder(QStringLiteral("preview")) + QStringLiteral("paper.png"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("png");
    }
    TButtonConfig& config = FormMain->ButtonList.button(1)->Config;
    config.MenuEnabled = -1;
    config.MenuName = QStringLiteral("More");
    QTemporaryDir resources;
    FormMain->GetJsCode(QStringLiteral("img"), QStringLiteral("p"), false, resources.path() + u'/', code);
    EXPECT_TRUE(code.contains(QStringLiteral("var pmnuCount = 1;")));
    EXPECT_TRUE(code.contains(QStringLiteral("\"contact.html\",\"\",\"\",\"Contact\",0,imgFolder);")));
    EXPECT_TRUE(code.endsWith(QStringLiteral("document.write(result);\r\n}")));
    EXPECT_TRUE(QFile::exists(resources.path() + QStringLiteral("/paper.png")));

    // An empty bar: no include file, and the snippet is left as it was.
    FormMain->ButtonList.clear();
    FormMain->GetJsCode(QStringLiteral("img"), QStringLiteral("p"), false, {}, code);
    EXPECT_EQ(code, QString());
    FormMain->GetJsIncludeCode(QStringLiteral("img"), QStringLiteral("p"), false, snippet);
    EXPECT_TRUE(snippet.contains(QStringLiteral("draw_buttons(\"img\",\"ptovi\",1);")));
}
