/*
 * Browser tests for a generated button bar page: each test builds a BarSnapshot from fixture
 * buttons and in-memory menus, and open() writes three state pictures per button, has the test
 * parameter write the page, loads it and waits for the images. Tests then drive the pointer
 * through the harness and read back image sources, layer visibility, computed styles and element
 * rectangles by script. The image, layer and entry helpers build names from kPrefix and an index,
 * while the literal names the tests expect, such as navtbtn1_0.gif, are written for that prefix.
 * Tests that depend on when a menu closes change the page's navtimeCount first.
 */
#include "bar_page_scenario.h"

#include "web/button_gifs.h"
#include "support/bar_snapshot_fixtures.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// One colour per state, so that a wrong file would also show.
QByteArray StatePicture(int width, int height, int state)
{
    // The picture's colour is chosen by indexing with the state, so callers pass 0, 1 or 2, as
    // open() does.
    static const TColor colours[] = {RGBColor(40, 90, 200), RGBColor(60, 180, 80), RGBColor(200, 60, 40)};
    // Width and height are raised to at least 1, so a zero-sized button still gets a 1x1 picture.
    Result<QByteArray> gif = StateImageGif(Bitmap(std::max(width, 1), std::max(height, 1), colours[state]));
    // If the GIF cannot be made, an empty byte array is returned and that empty file is what gets
    // written.
    return gif ? gif.value() : QByteArray();
}

// Builds an autosized menu with a solid border of size 1. Its items keep the order of the given
// texts, and every item links to entry.html and is left and middle aligned.
TBtnMenu MenuOf(const QString& name, std::initializer_list<const char*> entries)
{
    TBtnMenu menu;
    menu.Name = name;
    menu.bAutosize = true;
    menu.BrSize = 1;
    menu.BrStyle = QStringLiteral("solid");
    for (const char* text : entries) {
        TBtnMenuItem item;
        item.Text = QString::fromUtf8(text);
        item.Link = QStringLiteral("entry.html");
        item.Padding = 4;
        item.Horizontal = QStringLiteral("Left");
        item.Vertical = QStringLiteral("Middle");
        menu.Items.push_back(item);
    }
    return menu;
}

MenuLoader MenusInMemory(std::vector<TBtnMenu> menus)
{
    // The vector is moved into the lambda, so each loader owns its menus. A lookup returns the
    // first menu with that exact name, so a duplicate name is shadowed, and an unknown name gives
    // nullopt.
    return [menus = std::move(menus)](const QString& name) -> std::optional<TBtnMenu> {
        for (const TBtnMenu& menu : menus) {
            if (menu.Name == name)
                return menu;
        }
        return std::nullopt;
    };
}

// The scenario's buttons link somewhere and open their menus 5 pixels right
// of and 7 below their usual place.
BarButtonSnapshot Button(const QString& hint, const QString& link = {}, const QString& target = {})
{
    // An empty link gives a plain fixture button; otherwise the button links to the address, with
    // the target passed through even when it is empty.
    return link.isEmpty() ? fixtures::Button(hint) : fixtures::LinkButton(hint, link, target);
}

BarButtonSnapshot MenuButton(const QString& hint, const QString& menu, bool onMouseOver = true)
{
    // Besides the fixture's menu settings, the link fields are set and the menu offsets become 5
    // and 7, which the expected positions in MenuOpensAtItsPlaceBesideTheCell add as "+ 5" and "+
    // 7".
    BarButtonSnapshot b = fixtures::MenuButton(hint, menu, onMouseOver);
    b.Config.LinkEnabled = -1;
    b.Config.LinkAddress = QStringLiteral("menu.html");
    b.Config.MenuOffsetX = 5;
    b.Config.MenuOffsetY = 7;
    return b;
}

BarSnapshot Bar(int stateMode, std::vector<BarButtonSnapshot> buttons,
                BarOrientation orientation = BarOrientation::Horizontal)
{
    // Forwards to the fixture, with the orientation defaulting to horizontal.
    return fixtures::Bar(stateMode, std::move(buttons), 4, orientation);
}

QString FileName(const QString& url)
{
    return url.section(QLatin1Char('/'), -1);
}

// The far corner of the view, away from the bar and its menus.
constexpr QPoint kAway(790, 590);

} // namespace

QString PageAround(const QString& code)
{
    // The doctype makes the engine lay the page out in standards mode; QuirksPageAround alone
    // leaves it in quirks mode.
    return QStringLiteral("<!DOCTYPE html>\r\n") + QuirksPageAround(code);
}

QString QuirksPageAround(const QString& code)
{
    // The body margin keeps the bar away from the view's top-left corner, so menus can open on any
    // side of it.
    return QStringLiteral("<html><head><title>Bar</title></head>\r\n<body style=\"margin:120px 40px\">\r\n") + code
        + QStringLiteral("</body></html>\r\n");
}

void BarPageScenario::open(const BarSnapshot& bar, const MenuLoader& menus, int withoutPictures)
{
    // One browser per test: a page loaded again starts afresh, and the
    // engine's view is the slow part to make.
    if (!browser)
        browser = std::make_unique<BrowserHarness>();
    // Every button gets all three state pictures before the page is written, whatever the state
    // mode uses.
    for (int i = 0; i < int(bar.Buttons.size()); ++i) {
        for (int state = 0; state < 3; ++state) {
            const BarButtonSnapshot& b = bar.Buttons[std::size_t(i)];
            browser->writeFile(QStringLiteral("images/") + ButtonGifName(kPrefix, i, state),
                               StatePicture(b.Width, b.Height, state));
        }
    }
    // The test parameter decides how the page is produced and returns what load() is given.
    const QString page = GetParam().writePage(*browser, bar, kPrefix, menus);
    // The export wizard writes the pictures itself.
    for (int state = 0; withoutPictures >= 0 && state < 3; ++state)
        QFile::remove(browser->folder() + QStringLiteral("/images/") + ButtonGifName(kPrefix, withoutPictures, state));
    // Fatal assertions here only return from open(); the calling test goes on unless it checks the
    // failure itself.
    ASSERT_TRUE(browser->load(page)) << browser->lastError().toStdString();
    // An image that failed to load also counts as complete, so this wait also ends when open() was
    // asked to remove a button's pictures.
    ASSERT_TRUE(browser->waitForJs(QStringLiteral("Array.from(document.images).every(i => i.complete)")));
}

QString BarPageScenario::shown(int i)
{
    // Reads the current src of the button's image, so the result reflects any swap the page's
    // script has made.
    return FileName(browser->runJs(QStringLiteral("document.images['%1tbtn%2'].src").arg(kPrefix).arg(i)).toString());
}

QString BarPageScenario::image(int i)
{
    // Selects the button's image by its name attribute, for the harness's pointer actions and
    // style lookups.
    return QStringLiteral("img[name=%1tbtn%2]").arg(kPrefix).arg(i);
}

QString BarPageScenario::layer(int k)
{
    // The menu layer's id; k counts menus, not buttons.
    return QStringLiteral("#%1tbtn_mnu%2").arg(kPrefix).arg(k);
}

QString BarPageScenario::firstEntry(int k)
{
    // Matches the anchors inside the layer's cells.
    return layer(k) + QStringLiteral(" td a");
}

bool BarPageScenario::layerVisible(int k)
{
    // Compares the computed visibility, so anything other than "visible", including "hidden" or an
    // inherited value, counts as not shown.
    return browser->style(layer(k), QStringLiteral("visibility")) == QLatin1String("visible");
}

bool BarPageScenario::moveAlong(const std::vector<QPoint>& points)
{
    // A capture-phase listener records the latest pointer position the page received, which the
    // wait below compares against.
    browser->runJs(QStringLiteral("document.addEventListener('mousemove', e => window.lastMove = [e.clientX, e.clientY], true);"));
    // Starting at the first point makes the first segment empty, so the pointer first jumps
    // straight there in a single step.
    QPoint at = points.front();
    for (const QPoint& to : points) {
        const QPoint step = to - at;
        // Steps are about 2 pixels apart along the longer axis. For example, from (100,50) to
        // (110,50) there are 10/2 = 5 moves, to x = 102, 104, 106, 108 and 110.
        const int count = std::max(1, std::max(std::abs(step.x()), std::abs(step.y())) / 2);
        for (int i = 1; i <= count; ++i) {
            const QPoint p = at + step * i / count;
            browser->moveMouseTo(p);
            // Each step waits until the page has seen exactly this position, so no move is dropped
            // or merged. A timeout abandons the path and returns false.
            if (!browser->waitForJs(QStringLiteral("!!window.lastMove && lastMove[0] === %1 && lastMove[1] === %2")
                                        .arg(p.x())
                                        .arg(p.y())))
                return false;
        }
        // The next segment starts where this one ended.
        at = to;
    }
    return true;
}

// Hovering shows the mouse-over picture, leaving the normal one, a press the
// pressed one, as far as the state mode has them.
TEST_P(BarPageScenario, ButtonsRollOverAndPressByStateMode)
{
    // over and pressed are the picture suffixes expected on hover and while pressed. In mode 0
    // every state keeps _0, in mode 1 both hover and press show _1, and in modes 2 and 3 a press
    // shows _2.
    struct Case {
        int mode;
        const char* over;
        const char* pressed;
    };
    for (const Case& c : {Case{0, "_0", "_0"}, Case{1, "_1", "_1"}, Case{2, "_1", "_2"}, Case{3, "_1", "_2"}}) {
        SCOPED_TRACE(testing::Message() << "state mode " << c.mode);
        // Button one is marked Down, to show that only mode 3 lets it rest on its pressed picture.
        BarButtonSnapshot latched = Button(QStringLiteral("One"), QStringLiteral("one.html"));
        latched.Down = true;
        open(Bar(c.mode, {latched, Button(QStringLiteral("Two"), QStringLiteral("two.html"))}));
        // In mode 3 a Down button starts on _2; in every other mode it starts on _0 despite Down.
        const QString restingOfOne = c.mode == 3 ? QStringLiteral("navtbtn0_2.gif") : QStringLiteral("navtbtn0_0.gif");
        EXPECT_EQ(shown(0), restingOfOne);
        EXPECT_EQ(shown(1), QStringLiteral("navtbtn1_0.gif"));

        ASSERT_TRUE(browser->hover(image(1))) << browser->lastError().toStdString();
        EXPECT_EQ(shown(1), QStringLiteral("navtbtn1%1.gif").arg(QLatin1String(c.over)));
        browser->moveMouseTo(kAway);
        // The picture is restored on leaving, which may not happen at once, so the test polls
        // instead of reading once.
        EXPECT_TRUE(browser->waitFor([&] { return shown(1) == QStringLiteral("navtbtn1_0.gif"); }));

        ASSERT_TRUE(browser->press(image(1))) << browser->lastError().toStdString();
        EXPECT_EQ(shown(1), QStringLiteral("navtbtn1%1.gif").arg(QLatin1String(c.pressed)));
        ASSERT_TRUE(browser->release(image(1)));
        // In mode 3, pressing button two takes the toggle from button one, so button one keeps its
        // resting picture only in the other modes.
        if (c.mode != 3) {
            EXPECT_EQ(shown(0), restingOfOne);
        }
    }
}

// In "3 state toggle" one button stays pressed: pressing another gives the
// old one back its normal picture; the pressed one ignores the mouse.
TEST_P(BarPageScenario, ToggleKeepsOneButtonPressed)
{
    // No button is Down here, and in mode 3 the first button still starts pressed, as the next
    // check shows.
    open(Bar(3, {Button(QStringLiteral("A"), QStringLiteral("a.html")), Button(QStringLiteral("B"), QStringLiteral("b.html")),
                 Button(QStringLiteral("C"), QStringLiteral("c.html"))}));
    EXPECT_EQ(shown(0), QStringLiteral("navtbtn0_2.gif"));

    // Clicking C moves the pressed state to it and gives A back its normal picture.
    ASSERT_TRUE(browser->click(image(2))) << browser->lastError().toStdString();
    EXPECT_EQ(shown(2), QStringLiteral("navtbtn2_2.gif"));
    EXPECT_EQ(shown(0), QStringLiteral("navtbtn0_0.gif"));
    // Hovering B after moving away must leave C on its pressed picture.
    browser->moveMouseTo(kAway);
    ASSERT_TRUE(browser->hover(image(1)));
    EXPECT_EQ(shown(2), QStringLiteral("navtbtn2_2.gif"));

    // Clicking the already pressed C keeps it pressed. Hovering A then gives A the mouse-over
    // picture while B stays normal.
    ASSERT_TRUE(browser->click(image(2)));
    browser->moveMouseTo(kAway);
    ASSERT_TRUE(browser->hover(image(0)));
    EXPECT_EQ(shown(2), QStringLiteral("navtbtn2_2.gif"));
    EXPECT_EQ(shown(0), QStringLiteral("navtbtn0_1.gif"));
    EXPECT_EQ(shown(1), QStringLiteral("navtbtn1_0.gif"));
}

TEST_P(BarPageScenario, ClickFollowsTheLinkIntoItsTarget)
{
    // The run with menus adds a menu button, so links are also checked while the menu script is in
    // the page.
    for (bool menus : {false, true}) {
        SCOPED_TRACE(menus ? "with menus" : "without menus");
        std::vector<BarButtonSnapshot> buttons = {Button(QStringLiteral("Here"), QStringLiteral("here.html")),
                                                  Button(QStringLiteral("There"), QStringLiteral("there.html"),
                                                         QStringLiteral("_blank"))};
        if (menus)
            buttons.push_back(MenuButton(QStringLiteral("Menu"), QStringLiteral("m")));
        // The loader is passed even without a menu button; an unused menu must not change link
        // handling.
        open(Bar(2, buttons), MenusInMemory({MenuOf(QStringLiteral("m"), {"Entry"})}));

        // The counts are taken before clicking, so only requests made by these clicks are counted.
        const auto navigations = browser->navigationRequests().size();
        const auto newWindows = browser->newWindowRequests().size();
        ASSERT_TRUE(browser->click(image(0))) << browser->lastError().toStdString();
        ASSERT_TRUE(browser->waitFor([&] { return browser->navigationRequests().size() > navigations; }));
        EXPECT_EQ(FileName(browser->navigationRequests().last().toString()), QStringLiteral("here.html"));

        ASSERT_TRUE(browser->click(image(1)));
        ASSERT_TRUE(browser->waitFor([&] { return browser->newWindowRequests().size() > newWindows; }));
        EXPECT_EQ(FileName(browser->newWindowRequests().last().toString()), QStringLiteral("there.html"));
        // The _blank link must raise only a new-window request, leaving the page's navigation
        // count at one above the start.
        EXPECT_EQ(browser->navigationRequests().size(), navigations + 1);
    }
}

// The layer opens against its button's cell: below it (horizontal bar) or
// beside it (vertical bar), moved by the button's offsets.
TEST_P(BarPageScenario, MenuOpensAtItsPlaceBesideTheCell)
{
    struct Case {
        BarOrientation orientation;
        int direction;
        int position;
        // The expressions run in the page with r the cell's rectangle and c the cell, and must
        // give where the layer's top-left corner should be.
        const char* left; // script giving the expected left, from the cell's rect r and the cell c
        const char* top;
    };
    // With a horizontal bar, position 0 aligns the layer's left with the cell's left and position
    // 2 with the cell's right, both below the cell. With a vertical bar, position 0 puts the layer
    // to the right of the cell, level with its top. Every case also adds the offsets of 5 and 7.
    const Case cases[] = {
        {BarOrientation::Horizontal, 0, 0, "r.left + 5", "r.top + c.offsetHeight + 7"},
        {BarOrientation::Horizontal, 0, 2, "r.left + c.offsetWidth + 5", "r.top + c.offsetHeight + 7"},
        {BarOrientation::Vertical, 0, 0, "r.left + c.offsetWidth + 5", "r.top + 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        BarButtonSnapshot button = MenuButton(QStringLiteral("Menu"), QStringLiteral("m"));
        // The horizontal and vertical settings get the same values, so the case holds whichever of
        // them the orientation reads.
        button.Config.MenuHorDirection = button.Config.MenuVerDirection = c.direction;
        button.Config.MenuHorPosition = button.Config.MenuVerPosition = c.position;
        // The menu button is the second button, so its image is image(1) and its cell navtbtn_td1,
        // while its layer is the first menu, layer 0.
        open(Bar(1, {Button(QStringLiteral("Plain")), button}, c.orientation),
             MenusInMemory({MenuOf(QStringLiteral("m"), {"First", "Second"})}));
        EXPECT_FALSE(layerVisible(0));

        ASSERT_TRUE(browser->hover(image(1))) << browser->lastError().toStdString();
        EXPECT_TRUE(layerVisible(0));
        EXPECT_EQ(shown(1), QStringLiteral("navtbtn1_1.gif"));
        // The script returns the layer's actual left and top, then the expected left and top
        // worked out from the case's expressions.
        const QVariantList place =
            browser
                ->runJs(QStringLiteral("(function(){var c=document.getElementById('navtbtn_td1');"
                                       "var r=c.getBoundingClientRect();"
                                       "var l=document.getElementById('navtbtn_mnu0').getBoundingClientRect();"
                                       "return [l.left, l.top, %1, %2];})()")
                            .arg(QLatin1String(c.left), QLatin1String(c.top)))
                .toList();
        ASSERT_EQ(place.size(), 4);
        // Half a pixel of slack allows for fractional layout positions.
        EXPECT_NEAR(place[0].toDouble(), place[2].toDouble(), 0.5);
        EXPECT_NEAR(place[1].toDouble(), place[3].toDouble(), 0.5);
    }
}

// The menu closes a while after the pointer left it, stays while the
// pointer is on it, and closes at once when another button is hovered.
TEST_P(BarPageScenario, MenuStaysWhilePointedAtAndHidesAfterTheTimer)
{
    open(Bar(1, {MenuButton(QStringLiteral("Menu"), QStringLiteral("m")), Button(QStringLiteral("Plain"), QStringLiteral("p.html"))}),
         MenusInMemory({MenuOf(QStringLiteral("m"), {"First", "Second"})}));
    // The close timer is shortened so that the wait below stays short; it is expressed in terms of
    // navtimeCount.
    browser->runJs(QStringLiteral("navtimeCount = 150;"));

    ASSERT_TRUE(browser->hover(image(0))) << browser->lastError().toStdString();
    ASSERT_TRUE(layerVisible(0));
    browser->moveMouseTo(kAway);
    // Leaving the button starts the timer, so the layer only disappears after a delay, hence the
    // poll.
    EXPECT_TRUE(browser->waitFor([&] { return !layerVisible(0); }));

    // From the button onto the menu: still open well after the timer.
    ASSERT_TRUE(browser->hover(image(0)));
    // The pointer moves from the button onto the menu's entries, which must keep the layer open.
    ASSERT_TRUE(browser->hover(firstEntry(0))) << browser->lastError().toStdString();
    browser->runJs(QStringLiteral("window.hoveredSince = Date.now();"));
    // Waits until more than four times the timer has passed since the pointer reached the entry.
    ASSERT_TRUE(browser->waitForJs(QStringLiteral("Date.now() - window.hoveredSince > 4 * navtimeCount")));
    EXPECT_TRUE(layerVisible(0));

    // Returning to the button and then hovering the other button must close the layer at once, so
    // it is checked without waiting.
    ASSERT_TRUE(browser->hover(image(0)));
    ASSERT_TRUE(browser->hover(image(1)));
    EXPECT_FALSE(layerVisible(0));
}

TEST_P(BarPageScenario, MenuOpenedByClickWaitsForTheClick)
{
    // With onMouseOver false, the menu opens on a click instead of on hover.
    open(Bar(2, {MenuButton(QStringLiteral("Menu"), QStringLiteral("m"), /*onMouseOver=*/false)}),
         MenusInMemory({MenuOf(QStringLiteral("m"), {"First"})}));
    ASSERT_TRUE(browser->hover(image(0))) << browser->lastError().toStdString();
    EXPECT_FALSE(layerVisible(0));
    // Hovering still swaps in the mouse-over picture even though the menu stays shut.
    EXPECT_EQ(shown(0), QStringLiteral("navtbtn0_1.gif"));
    ASSERT_TRUE(browser->click(image(0)));
    EXPECT_TRUE(layerVisible(0));
    // The click opens the menu and is expected not to follow the button's link address.
    EXPECT_TRUE(browser->navigationRequests().isEmpty());
}

// Text typed by the user cannot break out of its place in the page.
TEST_P(BarPageScenario, HostileTextNeitherBreaksThePageNorRunsScript)
{
    // The text closes an attribute and adds an image whose error handler sets window.hit. It is
    // used as hint, link, target and menu button hint.
    const QString inject = QStringLiteral("\"><img src=x onerror=\"window.hit=1\">");
    BarButtonSnapshot hint = Button(inject, QStringLiteral("a.html"));
    BarButtonSnapshot link = Button(QStringLiteral("Link"), QStringLiteral("b.html?\"><img src=x onerror=\"window.hit=1\">"),
                                    QStringLiteral("t\"><img src=x onerror=\"window.hit=1\">"));
    BarButtonSnapshot menu = MenuButton(inject, QStringLiteral("m"));
    // The entries hold double quotes, a CR LF pair and single quotes, which the page text must
    // carry without breaking.
    const TBtnMenu entries = MenuOf(QStringLiteral("m"), {"Say \"hi\"", "two\r\nlines", "it's 'quoted'"});
    for (bool withMenu : {false, true}) {
        SCOPED_TRACE(withMenu ? "with menus" : "without menus");
        std::vector<BarButtonSnapshot> buttons = {hint, link};
        if (withMenu)
            buttons.push_back(menu);
        open(Bar(3, buttons), MenusInMemory({entries}));
        for (int i = 0; i < int(buttons.size()); ++i) {
            ASSERT_TRUE(browser->hover(image(i))) << browser->lastError().toStdString();
            // Mode 3 starts with the first button pressed, so hovering it keeps its pressed
            // picture.
            if (i != 0) { // the first is the pressed one
                EXPECT_EQ(shown(i), QStringLiteral("navtbtn%1_1.gif").arg(i));
            }
        }
        // Any image added by the text would raise this count above the number of buttons.
        EXPECT_EQ(browser->runJs(QStringLiteral("document.images.length")).toInt(), int(buttons.size()));
        // The hint must come back as the image's title character for character.
        EXPECT_EQ(browser->runJs(QStringLiteral("document.images['navtbtn0'].title")).toString().toStdString(),
                  inject.toStdString());
        if (withMenu) {
            // The menu button was hovered last, so its layer is expected open.
            EXPECT_TRUE(layerVisible(0));
        }
        // The handler would only have run if the added markup had become an element.
        EXPECT_FALSE(browser->runJs(QStringLiteral("window.hit === 1")).toBool());
    }
}

// The pointer goes from the button to its menu the short way, diagonally
// past the image's corner: nothing but the image is the button's link, so
// leaving the image for the menu never enters the button again, and the
// menu stays open (however it was opened) until the pointer leaves it.
TEST_P(BarPageScenario, MenuReachedDiagonallyStaysOpenUntilLeft)
{
    struct Case {
        BarOrientation orientation;
        int direction;
        int position;
    };
    // The cases put the layer in different spots around the image, so the path reaches the entry
    // from different sides.
    const Case cases[] = {
        {BarOrientation::Horizontal, 0, 2}, {BarOrientation::Horizontal, 0, 0}, {BarOrientation::Horizontal, 0, 1},
        {BarOrientation::Vertical, 0, 0},   {BarOrientation::Vertical, 0, 2},
    };
    for (const bool onMouseOver : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (onMouseOver ? "mouse-over" : "click") << " menu, case " << (&c - cases));
            BarButtonSnapshot button = MenuButton(QStringLiteral("Menu"), QStringLiteral("m"), onMouseOver);
            button.Config.MenuHorDirection = button.Config.MenuVerDirection = c.direction;
            button.Config.MenuHorPosition = button.Config.MenuVerPosition = c.position;
            // Zero offsets keep the layer right against the place its position setting gives.
            button.Config.MenuOffsetX = button.Config.MenuOffsetY = 0;
            open(Bar(2, {button, Button(QStringLiteral("Plain"), QStringLiteral("p.html"))}, c.orientation),
                 MenusInMemory({MenuOf(QStringLiteral("m"), {"First entry", "Second entry"})}));
            // A short close delay keeps the wait below brief.
            browser->runJs(QStringLiteral("navtimeCount = 150;"));

            if (onMouseOver)
                ASSERT_TRUE(browser->hover(image(0))) << browser->lastError().toStdString();
            else
                ASSERT_TRUE(browser->click(image(0))) << browser->lastError().toStdString();
            ASSERT_TRUE(layerVisible(0));

            // The image's corner nearest to the entry, two pixels past its
            // edge towards the entry (still above or below the image, where
            // an anchor taller than its image would be), then the entry.
            const QVariantList at =
                browser
                    ->runJs(QStringLiteral(
                        "(function(){var i=document.images['navtbtn0'].getBoundingClientRect();"
                        "var m=document.querySelector('#navtbtn_mnu0 td a').getBoundingClientRect();"
                        "var mx=Math.round(m.left+m.width/2),my=Math.round(m.top+m.height/2);"
                        "var cx=mx>i.right?i.right-1:mx<i.left?i.left:mx;"
                        "var cy=my>i.bottom?i.bottom-1:my<i.top?i.top:my;"
                        "var ox=0,oy=my>i.bottom?2:my<i.top?-2:0;"
                        "if(!oy)ox=mx>i.right?2:-2;"
                        "return [Math.round(i.left+i.width/2),Math.round(i.top+i.height/2),"
                        "Math.round(cx),Math.round(cy),Math.round(cx)+ox,Math.round(cy)+oy,mx,my];})()"))
                    .toList();
            ASSERT_EQ(at.size(), 8);
            // point(k) pairs values k and k+1, so 0, 2, 4 and 6 give the four points in order.
            const auto point = [&](int k) { return QPoint(at[k].toInt(), at[k + 1].toInt()); };
            // A busy machine may take its time over the steps: the timer the
            // gaps between button and menu start must not be what closes it.
            browser->runJs(QStringLiteral("navtimeCount = 5000;"));
            ASSERT_TRUE(moveAlong({point(0), point(2), point(4), point(6)}));
            // The normal delay is restored and the time noted once the pointer rests on the entry.
            browser->runJs(QStringLiteral("navtimeCount = 150; window.hoveredSince = Date.now();"));
            ASSERT_TRUE(browser->waitForJs(QStringLiteral("Date.now() - window.hoveredSince > 4 * navtimeCount")));
            EXPECT_TRUE(layerVisible(0));

            browser->moveMouseTo(kAway);
            // Leaving the menu must still close it through the timer.
            EXPECT_TRUE(browser->waitFor([&] { return !layerVisible(0); }));
        }
    }
}

// A button whose picture is missing shows its alt text, at the size text
// has in a table cell of a page that sets none, while its anchor still
// reaches no further than its image; the loaded buttons keep their size.
// (Quirks mode keeps the broken image at the button's size; standards mode
// lays its alt text out as a line of text.)
TEST_P(BarPageScenario, MissingPictureShowsItsAltText)
{
    for (bool menus : {false, true}) {
        SCOPED_TRACE(menus ? "with menus" : "without menus");
        std::vector<BarButtonSnapshot> buttons = {Button(QStringLiteral("Lost"), QStringLiteral("lost.html")),
                                                  Button(QStringLiteral("Kept"), QStringLiteral("kept.html"))};
        if (menus)
            buttons.push_back(MenuButton(QStringLiteral("Menu"), QStringLiteral("m")));
        // Passing 0 removes the first button's pictures after the page is written.
        open(Bar(1, buttons), MenusInMemory({MenuOf(QStringLiteral("m"), {"Entry"})}), 0);
        // A natural width of 0 confirms that the picture did not load.
        ASSERT_EQ(browser->runJs(QStringLiteral("document.images['navtbtn0'].naturalWidth")).toInt(), 0);
        ASSERT_EQ(browser->runJs(QStringLiteral("document.images['navtbtn0'].alt")).toString(), QStringLiteral("Lost"));

        // A temporary div reads what "medium" computes to in this page, so the test does not
        // depend on the engine's default size.
        const QString medium = browser
                                   ->runJs(QStringLiteral("(function(){var d=document.createElement('div');"
                                                          "d.style.fontSize='medium';document.body.appendChild(d);"
                                                          "var f=getComputedStyle(d).fontSize;d.remove();return f;})()"))
                                   .toString();
        // A "0px" result would make the later comparisons meaningless.
        ASSERT_NE(medium, QStringLiteral("0px"));
        for (int i = 0; i < int(buttons.size()); ++i) {
            SCOPED_TRACE(testing::Message() << "button " << i);
            // Every image, loaded or not, must compute the medium size.
            EXPECT_EQ(browser->style(image(i), QStringLiteral("font-size")).toStdString(), medium.toStdString());
            const QVariantList boxes =
                browser
                    ->runJs(QStringLiteral("(function(){var i=document.images['navtbtn%1'];var r=i.getBoundingClientRect();"
                                           "var a=i.parentNode.getBoundingClientRect();"
                                           "return [r.width,r.height,a.top>=r.top&&a.bottom<=r.bottom"
                                           "&&a.left>=r.left&&a.right<=r.right];})()")
                                    .arg(i))
                    .toList();
            ASSERT_EQ(boxes.size(), 3);
            // The missing picture only needs a non-empty box, while loaded pictures must keep
            // exactly the snapshot's size.
            if (i == 0) {
                EXPECT_GT(boxes[0].toDouble(), 0.0);
                EXPECT_GT(boxes[1].toDouble(), 0.0);
            } else {
                EXPECT_EQ(boxes[0].toDouble(), buttons[std::size_t(i)].Width);
                EXPECT_EQ(boxes[1].toDouble(), buttons[std::size_t(i)].Height);
            }
            EXPECT_TRUE(boxes[2].toBool());
        }
    }
}

// A menu's fonts reach the page under the very family names the menu holds,
// whatever they are made of.
TEST_P(BarPageScenario, MenuFontsKeepTheirFamilyNames)
{
    // The names hold spaces, an ampersand, an apostrophe, a backslash, double quotes, closing
    // style and script tags, a comment opener, non-ASCII letters and a line separator.
    const QString families[] = {QStringLiteral("Font Awesome 5 Free"), QStringLiteral("Dr. Jekyll & Mr. Hyde's"),
                                QStringLiteral("Back\\slash \"quoted\" </style>"), QStringLiteral("Caf\u00e9 Sans"),
                                QStringLiteral("Ends </script><!-- a \u2028 line")};
    // There are as many entries as names, and entry i gets name i for both fonts, so hovering
    // cannot change the family.
    TBtnMenu menu = MenuOf(QStringLiteral("m"), {"One", "Two", "Three", "Four", "Five"});
    for (std::size_t i = 0; i < std::size(families); ++i)
        menu.Items[i].FontNormal.Name = menu.Items[i].FontHot.Name = families[i];
    open(Bar(1, {MenuButton(QStringLiteral("Menu"), QStringLiteral("m"))}), MenusInMemory({menu}));
    for (std::size_t i = 0; i < std::size(families); ++i) {
        // The family as the engine writes it back for one set by name.
        const QString expected =
            browser
                ->runJs(QStringLiteral("(function(){var d=document.createElement('div');d.style.fontFamily="
                                       "'\"'+%1.replace(/[\"\\\\]/g,'\\\\$&')+'\"';document.body.appendChild(d);"
                                       "var f=getComputedStyle(d).fontFamily;d.remove();return f;})()")
                            .arg(QStringLiteral("decodeURIComponent('%1')")
                                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(families[i])))))
                .toString();
        // An empty result would mean the engine rejected the name, leaving nothing to compare.
        ASSERT_FALSE(expected.isEmpty());
        // Each entry's anchor is selected by its cell's class, named after the menu and the entry
        // index.
        EXPECT_EQ(browser->style(QStringLiteral(".navmnu0_td%1 a").arg(i),
                                 QStringLiteral("font-family"))
                      .toStdString(),
                  expected.toStdString());
    }
}
