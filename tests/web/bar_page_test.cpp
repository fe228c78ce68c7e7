/*
 * Checks the HTML page BarPageHtml wraps around a bar's code: the body with its background colour,
 * the CRLF line breaks and the optional context-menu lock.
 */
#include "web/bar_page.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

TEST(BarPage, WrapsTheCodeOnTheBackgroundColour)
{
    // 16777215 is 0xFFFFFF, written as #FFFFFF; every line ends in CRLF and the code sits between
    // blank lines.
    EXPECT_EQ(BarPageHtml(QStringLiteral("<table></table>"), 16777215, false),
              QStringLiteral("<html>\r\n<head>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n"
                             "<div align=\"center\">\r\n\r\n<table></table>\r\n\r\n</div>\r\n</body>\r\n</html>"));
}

TEST(BarPage, LocksTheContextMenuOnlyWhenAsked)
{
    EXPECT_TRUE(BarPageHtml(QString(), RGBColor(0x12, 0x34, 0x56), true)
                    .contains(QStringLiteral("<body bgcolor=\"#123456\" oncontextmenu=\"return false;\">\r\n")));
    EXPECT_FALSE(BarPageHtml(QString(), RGBColor(0x12, 0x34, 0x56), false).contains(QStringLiteral("oncontextmenu")));
}

TEST(BarPage, SystemColourBackgroundIsResolved)
{
    const QString page = BarPageHtml(QString(), clBtnFace, false);
    // Adds the 10 characters of `bgcolor="#` to land on the first digit.
    const int at = page.indexOf(QStringLiteral("bgcolor=\"#")) + 10;
    // Six hex digits and the closing quote; a system colour must be turned into a real colour.
    const QString digits = page.mid(at, 7);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{6}\"$")).match(digits).hasMatch()) << digits.toStdString();
}
