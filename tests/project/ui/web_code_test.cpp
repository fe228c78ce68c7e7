#include "canvas_fixture.h"

#include "menus/menu_storage.h"

#include <QCheckBox>
#include <QComboBox>

using namespace canvas_test;

// The main window hands the generator its bar as it stands: the tool-bar
// settings, the fitted sizes, the latch and the menus of the program folder.
TEST_F(CanvasTest, HtmlCodeIsTheBarAsTheToolBarsSetIt)
{
    addTemplate();
    makeToggleBar({40, 70, 50});

    QString code = QStringLiteral("old text");
    FormMain->GetHtmlCode(QStringLiteral("img"), QStringLiteral("p"), {}, code);
    EXPECT_TRUE(code.startsWith(QStringLiteral("<!-- Begin of Tovi web button menu code -->\r\n")));
    EXPECT_TRUE(code.contains(QStringLiteral("var pbtnCount = 3;")));
    EXPECT_TRUE(code.contains(QStringLiteral("var ppressed = 'ptbtn1';")));
    EXPECT_TRUE(code.contains(QStringLiteral("<img src=\"img/ptbtn1_2.gif\"")));
    EXPECT_EQ(code.count(QStringLiteral("<td style=\"padding-bottom:9px\"")), 3);
    EXPECT_EQ(code.count(QStringLiteral("width=\"70\" height=\"20\"")), 3);
    EXPECT_FALSE(code.contains(QStringLiteral("mnuCount")));

    // A menu on the second button switches to the code with menu layers.
    const TBtnMenu menu = [] {
        TBtnMenu m;
        m.Name = QStringLiteral("More");
        m.Items.resize(1);
        m.Items[0].Text = QStringLiteral("Contact");
        m.Items[0].Link = QStringLiteral("contact.html");
        return m;
    }();
    ASSERT_TRUE(SaveMenuToIni(MenuFolder(), &menu));
    TButtonConfig& config = FormMain->ButtonList.button(1)->Config;
    config.MenuEnabled = -1;
    config.MenuName = QStringLiteral("More");
    config.MenuVerPosition = 2;
    FormMain->GetHtmlCode(QStringLiteral("img"), QStringLiteral("p"), {}, code);
    EXPECT_TRUE(code.contains(QStringLiteral("var pmnuCount = 1;")));
    EXPECT_TRUE(code.contains(QStringLiteral("id=\"ptbtn_mnu0\"")));
    EXPECT_TRUE(code.contains(QStringLiteral("contact.html")));
    EXPECT_TRUE(code.contains(QStringLiteral("showLayer('ptbtn_td1','ptbtn_mnu0',1,0,2,")));

    FormMain->ButtonList.clear();
    FormMain->GetHtmlCode(QStringLiteral("img"), QStringLiteral("p"), {}, code);
    EXPECT_EQ(code, QString());
}
