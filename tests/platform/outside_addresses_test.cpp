/*
 * Checks MayOpenOutside against a table of addresses. Web and mail addresses open whether or not a
 * click led to them, local page files open only after a click, and other schemes, non-page files,
 * files on another host and the empty address never open.
 */
#include "platform/outside_addresses.h"

#include <gtest/gtest.h>

TEST(MayOpenOutside, OnlyWebAndMailAddressesAndAfterAClickPageFiles)
{
    const struct {
        const char* url;
        bool clicked;
        bool opens;
    } cases[] = {
        {"https://example.com/a?b=1", true, true},
        {"HTTP://example.com/", true, true},
        {"mailto:someone@example.com", true, true},
        {"file:///home/u/site/a.html", true, true},
        {"file:///home/u/site/A.HTM", true, true},
        {"https://example.com/", false, true},
        {"file:///home/u/site/a.html", false, false}, // opened by a script on its own
        {"file:///home/u/Downloads/run.desktop", true, false},
        {"file:///usr/bin/xterm", true, false},
        {"file:///home/u/site/a.html.sh", true, false},
        {"file://server/share/a.html", true, false},
        {"javascript:alert(1)", true, false},
        {"data:text/html,<b>x</b>", true, false},
        {"ftp://example.com/a.html", true, false},
        {"", true, false},
    };
    // Each row's address and click flag go into the failure message, so a failing row can be found
    // in the table.
    for (const auto& c : cases)
        EXPECT_EQ(MayOpenOutside(QUrl(QString::fromLatin1(c.url)), c.clicked), c.opens) << c.url << ' ' << c.clicked;
}
