/*
 * Checks the mouse handlers on canvas buttons. ImageForEvent picks which state image an event
 * shows in each state mode. ButtonLeftPress, called on a list node, also updates the selection
 * across the whole list, the selection frame and, in the toggle mode, the latch. Buttons come from
 * FillList with solid red, green and blue state images, so each picture is compared against Shown
 * with the expected colour and whether it is framed.
 */
#include "button_fixtures.h"
#include "project/button_mouse.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// Presses button index of the list with the given modifiers.
bool Press(TButtonList& list, int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Returns what ButtonLeftPress returns; the selection cases expect true, and a press on a
    // latched toggle button gives false.
    return ButtonLeftPress(*list.node(index), modifiers);
}

TEST(ButtonMouse, ImageForEachEventAndStateMode)
{
    using E = ButtonMouseEvent;
    using I = ShownImage;
    // Columns follow the BarStateMode values 0 to 3. Mode 0 never changes the image and mode 1
    // ignores press and release. The latched flag only matters in mode 3, where it leaves every
    // event unchanged.
    const struct {
        E event;
        I byMode[4]; // "1 state", "2 state", "3 state", "3 state toggle" not latched
    } rows[] = {
        {E::Enter, {I::Unchanged, I::Hot, I::Hot, I::Hot}},
        {E::Leave, {I::Unchanged, I::Normal, I::Normal, I::Normal}},
        {E::LeftPress, {I::Unchanged, I::Unchanged, I::Down, I::Down}},
        {E::LeftRelease, {I::Unchanged, I::Unchanged, I::HotElseNormal, I::HotElseNormal}},
    };
    for (const auto& row : rows) {
        for (int mode = 0; mode < 4; ++mode) {
            SCOPED_TRACE(testing::Message() << "event " << int(row.event) << " mode " << mode);
            EXPECT_EQ(ImageForEvent(row.event, BarStateMode(mode), false), row.byMode[mode]);
            EXPECT_EQ(ImageForEvent(row.event, BarStateMode(mode), true), mode == 3 ? I::Unchanged : row.byMode[mode]);
        }
    }
}

struct SelectCase {
    const char* name;
    const char* before; // upper case: selected
    int clicked;
    Qt::KeyboardModifiers modifiers;
    const char* after;
};

TEST(ButtonMouse, SelectionByPlainCtrlAndShiftPress)
{
    // Shift looks for the nearest selected button after the clicked one, and otherwise before it.
    // It selects the run between the two and clears selected buttons beyond that one on the same
    // side. For example, "abcDEF" clicked at 1 selects B to D and clears E and F, while in "AbcdE"
    // clicked at 2 the A on the other side stays selected.
    const SelectCase cases[] = {
        {"plain click keeps only the clicked one", "AbCd", 1, Qt::NoModifier, "aBcd"},
        {"plain click on a selected one", "AbCd", 2, Qt::NoModifier, "abCd"},
        {"ctrl adds", "Abcd", 2, Qt::ControlModifier, "AbCd"},
        {"ctrl on a selected one keeps it selected", "AbCd", 2, Qt::ControlModifier, "AbCd"},
        {"shift with selected on both sides takes the range forward", "AbcdE", 2, Qt::ShiftModifier, "AbCDE"},
        {"shift with none selected selects only the clicked one", "abcd", 2, Qt::ShiftModifier, "abCd"},
        {"shift clears selected buttons beyond the nearest one", "abcDEF", 1, Qt::ShiftModifier, "aBCDef"},
        {"shift backward when nothing follows", "AbCde", 4, Qt::ShiftModifier, "abCDE"},
        {"shift on the head", "abC", 0, Qt::ShiftModifier, "ABC"},
        {"shift wins over ctrl", "abcD", 1, Qt::ShiftModifier | Qt::ControlModifier, "aBCD"},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonList list;
        FillList(list, c.before);
        EXPECT_TRUE(Press(list, c.clicked, c.modifiers));
        EXPECT_EQ(Describe(list), c.after);
        // Every button shows its picture with a frame exactly when selected.
        for (int i = 0; i < list.count(); ++i) {
            const WebButtonModel* b = list.button(i);
            // Only the other buttons are checked here; the pressed button's picture is covered per
            // state mode below.
            if (i != c.clicked) {
                EXPECT_EQ(b->Picture(), Shown(kNormalColor, b->Selected != 0)) << i;
            }
        }
    }
}

TEST(ButtonMouse, PressOnASelectedButtonKeepsItsFrame)
{
    // The state image the press leaves on the button, by state mode.
    const TColor shownAfterPress[4] = {kNormalColor, kHotColor, kDownColor, kDownColor};
    for (int mode = 0; mode < 4; ++mode) {
        for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier),
                                                Qt::KeyboardModifiers(Qt::ControlModifier),
                                                Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            for (bool wasSelected : {true, false}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " modifiers " << int(modifiers)
                                                << " selected " << wasSelected);
                TButtonList list;
                FillList(list, wasSelected ? "aB" : "ab", mode);
                WebButtonModel& b = *list.button(1);
                ButtonMouseEnter(b);
                Press(list, 1, modifiers);
                EXPECT_EQ(b.Picture(), Shown(shownAfterPress[mode], true));
            }
        }
    }
}

TEST(ButtonMouse, HoverPressAndReleaseImagesByStateMode)
{
    const struct {
        int mode;
        TColor enter, press, release, leave;
    } cases[] = {
        {0, kNormalColor, kNormalColor, kNormalColor, kNormalColor},
        {1, kHotColor, kHotColor, kHotColor, kNormalColor},
        {2, kHotColor, kDownColor, kHotColor, kNormalColor},
        // Latched by the press: release and leave keep the pressed image.
        {3, kHotColor, kDownColor, kDownColor, kDownColor},
    };
    // The press selects the only button, so from the press onwards every picture carries the
    // frame.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TButtonList list;
        FillList(list, "a", c.mode);
        WebButtonModel& b = *list.button(0);
        ButtonMouseEnter(b);
        EXPECT_EQ(b.Picture(), Shown(c.enter, false));
        Press(list, 0);
        EXPECT_EQ(b.Picture(), Shown(c.press, true));
        ButtonLeftRelease(b);
        EXPECT_EQ(b.Picture(), Shown(c.release, true));
        ButtonMouseLeave(b);
        EXPECT_EQ(b.Picture(), Shown(c.leave, true));
    }
}

TEST(ButtonMouse, ToggleLatchMovesAndALatchedButtonIgnoresThePress)
{
    TButtonList list;
    FillList(list, "abc", 3);
    WebButtonModel& a = *list.button(0);
    WebButtonModel& b = *list.button(1);

    // In mode 3 a press latches the button; a ctrl press on B moves the latch from A to B while
    // both stay selected.
    EXPECT_TRUE(Press(list, 0));
    EXPECT_EQ(Describe(list), "A*bc");
    EXPECT_TRUE(Press(list, 1, Qt::ControlModifier));
    EXPECT_EQ(Describe(list), "AB*c");
    // A lost its latch: its normal image, framed as it is still selected.
    EXPECT_EQ(a.Picture(), Shown(kNormalColor, true));
    EXPECT_EQ(b.Picture(), Shown(kDownColor, true));

    // Pressing the latched B changes nothing at all, not even the selection.
    const Bitmap before = b.Picture();
    // False tells the caller that the press was ignored.
    EXPECT_FALSE(Press(list, 1));
    EXPECT_EQ(Describe(list), "AB*c");
    EXPECT_EQ(b.Picture(), before);
    ButtonMouseEnter(b);
    ButtonMouseLeave(b);
    ButtonLeftRelease(b);
    EXPECT_EQ(b.Picture(), before);
}

TEST(ButtonMouse, ThreeStateWithoutPressedImage)
{
    TButtonList list;
    list.append(MakeButton(QStringLiteral("A"), 2, true, false));
    WebButtonModel& b = *list.button(0);
    ButtonMouseEnter(b);
    EXPECT_EQ(b.Picture(), Shown(kHotColor, false));
    Press(list, 0);
    // Without a pressed image, mode 2 keeps the hot image on press. Release picks hot because the
    // button has one, even after the pointer has left.
    EXPECT_EQ(b.Picture(), Shown(kHotColor, true)); // no image change, only the frame
    ButtonMouseLeave(b);
    EXPECT_EQ(b.Picture(), Shown(kNormalColor, true));
    ButtonLeftRelease(b);
    EXPECT_EQ(b.Picture(), Shown(kHotColor, true));
}

TEST(ButtonMouse, ReleaseWithoutHotImageShowsTheNormalImage)
{
    TButtonList list;
    list.append(MakeButton(QStringLiteral("A"), 2, false, true));
    WebButtonModel& b = *list.button(0);
    ButtonMouseEnter(b); // no mouse-over image: nothing changes
    EXPECT_EQ(b.Picture(), Shown(kNormalColor, false));
    Press(list, 0);
    EXPECT_EQ(b.Picture(), Shown(kDownColor, true));
    // With no hot image, release falls back to the normal image.
    ButtonLeftRelease(b);
    EXPECT_EQ(b.Picture(), Shown(kNormalColor, true));
}

} // namespace
