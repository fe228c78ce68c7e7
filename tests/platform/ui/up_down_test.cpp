/*
 * Tests a TUpDown bound to a QLineEdit. Typed text becomes the position only when it reads as an
 * integer in range; otherwise the last position stays. setPosition clamps and rewrites the edit
 * without emitting any signal. Arrow buttons and the Up and Down keys in the edit step by one
 * without wrapping and emit clicked. Key releases emit editKeyReleased only for keys pressed in
 * the edit. Pair builds the shown window that every test starts from.
 */
#include "platform/ui/up_down.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Members are built in declaration order, so window exists before edit and upDown take &window as
// parent; window is destroyed last and deletes both as its children.
struct Pair {
    Pair(int min, int max)
    {
        upDown->setAssociate(edit);
        upDown->setRange(min, max);
        // The object UpDownPair returns is given window as parent, so it lives and dies with the
        // window.
        UpDownPair(edit, upDown)->setParent(&window);
        window.show();
    }
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    TUpDown* upDown = new TUpDown(&window);

    // Returns nullptr when no child button has that arrow type.
    QToolButton* arrow(Qt::ArrowType type) const
    {
        for (QToolButton* b : upDown->findChildren<QToolButton*>())
            if (b->arrowType() == type)
                return b;
        return nullptr;
    }
};

TEST(UpDown, TypedNumberIsKeptAsTyped)
{
    Pair pair(0, 1000);
    pair.upDown->setPosition(0);
    pair.edit->clear();
    QTest::keyClicks(pair.edit, QStringLiteral("500"));
    // The edit keeps the typed characters; no reformatting follows a keystroke.
    EXPECT_EQ(pair.edit->text(), QStringLiteral("500"));
    EXPECT_EQ(pair.upDown->position(), 500);
}

TEST(UpDown, TypedNumberOutsideTheRangeKeepsTheLastPosition)
{
    const struct {
        int min, max;
        QString typed;
        int expected;
    } cases[] = {
        {0, 1000, QStringLiteral("5000"), 7},
        {0, 1000, QStringLiteral("-3"), 7},
        {-100, 100, QStringLiteral(" -42 "), -42},
        {-99, 100, QStringLiteral("+100"), 100},
        {1, 100, QStringLiteral("0"), 7},
        {1, 100, QStringLiteral("500"), 7},
        {1, 100, QStringLiteral("99999999999999999999"), 7},
        {-40000, 40000, QStringLiteral("32767"), 32767},
        {-40000, 40000, QStringLiteral("39000"), 7},
        {-40000, 40000, QStringLiteral("-39000"), 7},
    };
    for (const auto& c : cases) {
        Pair pair(c.min, c.max);
        // 7 is a value no row types, so a rejected text is told apart from an accepted one.
        pair.upDown->setPosition(7);
        pair.edit->setText(c.typed);
        EXPECT_EQ(pair.upDown->position(), c.expected) << c.typed.toStdString();
        EXPECT_EQ(pair.edit->text(), c.typed) << "reading the position leaves the typing alone";
    }
}

TEST(UpDown, TextThatIsNoNumberKeepsTheLastPosition)
{
    Pair pair(0, 1000);
    pair.upDown->setPosition(17);
    // Empty text, letters, a trailing letter and a lone sign all fail to read as numbers.
    for (const QString& text : {QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("12a"), QStringLiteral("-")}) {
        pair.edit->setText(text);
        EXPECT_EQ(pair.upDown->position(), 17) << text.toStdString();
    }
}

TEST(UpDown, SetPositionClampsWritesTheEditAndSignalsNothing)
{
    Pair pair(0, 1000);
    QSignalSpy clicks(pair.upDown, &TUpDown::clicked);
    QSignalSpy keys(pair.upDown, &TUpDown::editKeyReleased);
    const struct {
        int value;
        int expected;
    } cases[] = {{250, 250}, {70000, 1000}, {-5, 0}, {1000, 1000}};
    for (const auto& c : cases) {
        pair.upDown->setPosition(c.value);
        EXPECT_EQ(pair.upDown->position(), c.expected);
        EXPECT_EQ(pair.edit->text(), QString::number(c.expected));
    }
    // Narrowing the range to -10..10 moves the last position, 1000, to the new top, 10.
    pair.upDown->setRange(-10, 10);
    EXPECT_EQ(pair.upDown->position(), 10) << "a narrower range pulls the position in";
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(keys.count(), 0);
}

// The first up click starts from the typed 4, not from the earlier position, so the edit is read
// before stepping: 4, then 5, then two down clicks give 3.
TEST(UpDown, ArrowClicksStepFromTheTypedNumberAndSignal)
{
    Pair pair(0, 10);
    QSignalSpy clicks(pair.upDown, &TUpDown::clicked);
    pair.edit->setText(QStringLiteral("4"));
    QTest::mouseClick(pair.arrow(Qt::UpArrow), Qt::LeftButton);
    EXPECT_EQ(pair.upDown->position(), 5);
    EXPECT_EQ(pair.edit->text(), QStringLiteral("5"));
    QTest::mouseClick(pair.arrow(Qt::DownArrow), Qt::LeftButton);
    QTest::mouseClick(pair.arrow(Qt::DownArrow), Qt::LeftButton);
    EXPECT_EQ(pair.upDown->position(), 3);
    ASSERT_EQ(clicks.count(), 3);
    EXPECT_EQ(clicks.at(0).at(0).value<TUpDown::Button>(), TUpDown::Button::Up);
    EXPECT_EQ(clicks.at(2).at(0).value<TUpDown::Button>(), TUpDown::Button::Down);

    pair.upDown->setPosition(10);
    QTest::mouseClick(pair.arrow(Qt::UpArrow), Qt::LeftButton);
    // Position 10 is the top of 0..10, so the click leaves it there.
    EXPECT_EQ(pair.upDown->position(), 10) << "no wrap at the top";
}

TEST(UpDown, ArrowKeysInTheEditStepAndKeyReleasesSignal)
{
    Pair pair(0, 1000);
    pair.upDown->setPosition(7);
    QSignalSpy clicks(pair.upDown, &TUpDown::clicked);
    QSignalSpy keys(pair.upDown, &TUpDown::editKeyReleased);
    QTest::keyClick(pair.edit, Qt::Key_Up);
    EXPECT_EQ(pair.upDown->position(), 8);
    // Key_Up in the edit counts as a click of the up arrow.
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(pair.edit, Qt::Key_9);
    EXPECT_EQ(pair.edit->text(), QStringLiteral("89"));
    // Two releases: Key_Up's and then Key_9's, whose key code is the signal's argument; typing 9
    // appends to 8, giving 89.
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.at(1).at(0).toInt(), int(Qt::Key_9));
}

TEST(UpDown, AKeyLetGoInTheEditWithoutItsPressSignalsNothing)
{
    Pair pair(0, 1000);
    QSignalSpy keys(pair.upDown, &TUpDown::editKeyReleased);
    // A release with no press seen in the edit emits nothing; a full click, press then release,
    // emits once.
    QTest::keyRelease(pair.edit, Qt::Key_Return); // pressed in a dialog now closed
    EXPECT_EQ(keys.count(), 0);
    QTest::keyClick(pair.edit, Qt::Key_Return);
    EXPECT_EQ(keys.count(), 1);
}

} // namespace
