// The harness the browser tests stand on: what it records and refuses.
#include "support/ui/browser_harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The harness keeps what the page writes to the console: one console.log call gives exactly one
// recorded message. The test checks only how that message ends, not its whole text.
TEST(BrowserHarness, RunsScriptsAndRecordsConsoleMessages)
{
    BrowserHarness browser;
    ASSERT_TRUE(browser.loadHtml("<script>var answer = 6 * 7; console.log('ready');</script><p id=x>text</p>"))
        << browser.lastError().toStdString();
    // runJs gives back the value of the last expression, so a variable set by the page's own
    // script reads back here, 6 * 7 as 42.
    EXPECT_EQ(browser.runJs("answer").toInt(), 42);
    EXPECT_EQ(browser.runJs("document.getElementById('x').textContent").toString(), "text");
    ASSERT_EQ(browser.consoleMessages().size(), 1);
    EXPECT_TRUE(browser.consoleMessages().first().endsWith("ready"));
}

TEST(BrowserHarness, AnUncaughtScriptErrorFailsTheTest)
{
    // EXPECT_NONFATAL_FAILURE passes only if the block records exactly one non-fatal failure
    // containing "Uncaught ReferenceError". The return of loadHtml is ignored here, so the harness
    // itself must turn the page's error into that failure.
    EXPECT_NONFATAL_FAILURE(
        {
            BrowserHarness browser;
            browser.loadHtml("<script>undefinedFunction();</script>");
        },
        "Uncaught ReferenceError");
}

TEST(BrowserHarness, RefusesToLeaveThePageAndRecordsWhereTo)
{
    BrowserHarness browser;
    ASSERT_TRUE(browser.loadHtml("<a id=away href='other.html' style='display:block;height:40px'>away</a>"
                                 "<a id=new href='new.html' target='_blank' style='display:block;height:40px'>new</a>"))
        << browser.lastError().toStdString();
    // Neither click may take the page away: the same-window link is only recorded in
    // navigationRequests, and the _blank one in newWindowRequests.
    ASSERT_TRUE(browser.click("#away")) << browser.lastError().toStdString();
    ASSERT_TRUE(browser.click("#new")) << browser.lastError().toStdString();
    // The new-window request can arrive after click returns, so the test waits for it before
    // counting either list.
    ASSERT_TRUE(browser.waitFor([&] { return !browser.newWindowRequests().isEmpty(); }));
    ASSERT_EQ(browser.navigationRequests().size(), 1);
    EXPECT_EQ(browser.navigationRequests().first().fileName(), "other.html");
    EXPECT_EQ(browser.newWindowRequests().first().fileName(), "new.html");
    // loadHtml's page lives at page.html, so this check shows the page stayed where it was after
    // both clicks.
    EXPECT_EQ(browser.runJs("location.pathname.endsWith('page.html')").toBool(), true);
}

TEST(BrowserHarness, MouseActionsNeedAVisibleElement)
{
    BrowserHarness browser;
    // The third div is absolutely placed over the top 200 pixels and covers #under. A hover must
    // then refuse rather than land on the covering div.
    ASSERT_TRUE(browser.loadHtml("<div id=hidden style='visibility:hidden'>x</div>"
                                 "<div id=under style='height:50px'>u</div>"
                                 "<div style='position:absolute;top:0;left:0;width:100%;height:200px'></div>"))
        << browser.lastError().toStdString();
    EXPECT_FALSE(browser.hover("#missing"));
    EXPECT_TRUE(browser.lastError().contains("no element"));
    EXPECT_FALSE(browser.hover("#under"));
    EXPECT_TRUE(browser.lastError().contains("covered"));
    // Only the refusal is checked for the hidden element, not the wording of lastError.
    EXPECT_FALSE(browser.hover("#hidden"));
}

TEST(BrowserHarness, HoverAndPressAreRealMouseEvents)
{
    BrowserHarness browser;
    ASSERT_TRUE(browser.loadHtml("<script>var seen = [];</script>"
                                 "<button id=b style='width:100px;height:40px' onmouseover=\"seen.push('over')\""
                                 " onmousedown=\"seen.push('down')\" onmouseup=\"seen.push('up')\""
                                 " onclick=\"seen.push(event.isTrusted ? 'trusted click' : 'script click')\">b</button>"))
        << browser.lastError().toStdString();
    ASSERT_TRUE(browser.click("#b")) << browser.lastError().toStdString();
    // All four entries must arrive in order: over, down, up, and a click whose isTrusted is true.
    // A click sent by script would log "script click" instead.
    ASSERT_TRUE(browser.waitForJs("seen.length === 4")) << browser.runJs("seen.join()").toString().toStdString();
    EXPECT_EQ(browser.runJs("seen.join(',')").toString(), "over,down,up,trusted click");
}

TEST(BrowserHarness, LoadOfAMissingFileFails)
{
    BrowserHarness browser;
    // load is given a path that was never written; it must fail and leave a message in lastError.
    EXPECT_FALSE(browser.load(browser.folder() + "missing.html"));
    EXPECT_FALSE(browser.lastError().isEmpty());
}

} // namespace
