/*
 * Checks TButtonList, a doubly linked list of nodes that each own a button: appending, indexing,
 * deleting and moving the selected buttons, finding the first selected one, and putting back or
 * keeping a change opened by beginChange. Every case ends with ExpectLinked. It walks Next from
 * the head and checks each Prev, each button's link back to its node, index lookup, the tail and
 * the count, so any operation that corrupts the links fails there.
 */
#include "button_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace fixtures;

namespace {

// The links every walker relies on: head Prev and tail Next null, each
// node's neighbours in order, each button pointing back at its node.
void ExpectLinked(const TButtonList& list)
{
    // prev trails one node behind the walk, so once the walk ends it must equal the tail.
    const TButtonListNode* prev = nullptr;
    int n = 0;
    for (const TButtonListNode* node = list.head(); node; node = node->Next) {
        EXPECT_EQ(node->Prev, prev);
        EXPECT_EQ(node->Button->ListNode, node);
        EXPECT_EQ(list.node(n), node);
        prev = node;
        ++n;
    }
    EXPECT_EQ(prev, list.tail());
    EXPECT_EQ(n, list.count());
}

TEST(ButtonList, AppendKeepsOrderAndLinks)
{
    TButtonList list;
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.tail(), nullptr);
    FillList(list, "abc");
    EXPECT_EQ(Describe(list), "abc");
    ExpectLinked(list);
    EXPECT_EQ(list.indexOf(list.tail()), 2);
    // Out-of-range indices, whether past the end or negative, give null.
    EXPECT_EQ(list.node(3), nullptr);
    EXPECT_EQ(list.button(3), nullptr);
    EXPECT_EQ(list.button(-1), nullptr);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.head(), nullptr);
}

TEST(ButtonList, DeleteRemovesTheSelectedAndSelectsTheTail)
{
    // deleteSelected returns how many buttons it removed and then selects the tail, even when
    // nothing was removed; for example, "aBc" loses B, leaves "ac" and selects c, giving "aC".
    const struct {
        const char* before;
        const char* after;
        int removed;
    } cases[] = {
        {"abc", "abC", 0}, // nothing selected: nothing removed, the tail selected
        {"aBc", "aC", 1},
        {"Abc", "bC", 1},
        {"abC", "aB", 1},
        {"ABC", "", 3},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        TButtonList list;
        FillList(list, c.before);
        EXPECT_EQ(list.deleteSelected(), c.removed);
        EXPECT_EQ(Describe(list), c.after);
        ExpectLinked(list);
    }
}

TEST(ButtonList, MovesKeepNodesAndLinks)
{
    TButtonList list;
    FillList(list, "aBCd");
    // The node pointer is kept to show that the node travels with its button, rather than buttons
    // being swapped between fixed nodes.
    TButtonListNode* b = list.node(1);
    // The selected block B,C moves up one place as a whole, so "aBCd" becomes "BCad".
    EXPECT_TRUE(list.moveSelectedUp());
    EXPECT_EQ(Describe(list), "BCad");
    EXPECT_EQ(list.head(), b); // the node moved with its button
    ExpectLinked(list);
    EXPECT_FALSE(list.moveSelectedUp()); // the block reached the head
    EXPECT_EQ(Describe(list), "BCad");
    // Two moves down from "BCad" pass through "aBCd" and reach "adBC"; a third returns false at
    // the tail.
    EXPECT_TRUE(list.moveSelectedDown());
    EXPECT_TRUE(list.moveSelectedDown());
    EXPECT_EQ(Describe(list), "adBC");
    EXPECT_FALSE(list.moveSelectedDown());
    ExpectLinked(list);
}

TEST(ButtonList, FirstSelectedFollowsTheOrder)
{
    TButtonList list;
    FillList(list, "abCD");
    EXPECT_EQ(list.firstSelected()->Config.Text, QStringLiteral("C"));
    list.moveSelectedDown(); // the block is at the tail: nothing moves
    EXPECT_EQ(list.firstSelected()->Config.Text, QStringLiteral("C"));
    TButtonList none;
    FillList(none, "ab");
    EXPECT_EQ(none.firstSelected(), nullptr);
}

} // namespace

// Every way a command changes the list, taken back: the order, the buttons
// (the very same objects), their settings, selection, latch and the
// pictures they show come back; kept, the change stands.
TEST(ButtonList, AChangeIsPutBackWholeOrKept)
{
    // "delete then add" keeps "aDz": deleting B and C selects the tail d, then z is appended
    // unselected.
    const struct {
        const char* name;
        std::function<void(TButtonList&)> change;
        const char* kept;
    } cases[] = {
        {"delete", [](TButtonList& l) { l.deleteSelected(); }, "aD"},
        {"move up", [](TButtonList& l) { l.moveSelectedUp(); }, "BCad"},
        {"move down", [](TButtonList& l) { l.moveSelectedDown(); }, "adBC"},
        {"clear", [](TButtonList& l) { l.clear(); }, ""},
        {"append", [](TButtonList& l) { FillList(l, "xY"); }, "aBCdxY"},
        {"replace",
         [](TButtonList& l) {
             TButtonList other;
             FillList(other, "Qr");
             l.replaceWith(other);
         },
         "Qr"},
        {"delete then add",
         [](TButtonList& l) {
             l.deleteSelected();
             FillList(l, "z");
         },
         "aDz"},
        {"edit, select, latch",
         [](TButtonList& l) {
             for (WebButtonModel* b : l.buttons()) {
                 b->Config.Text = QStringLiteral("E");
                 b->Selected = 0;
                 b->Down = -1;
                 b->ShowIdleState();
             }
         },
         "e*e*e*e*"},
    };
    for (const auto& c : cases) {
        for (const bool keep : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (keep ? ", kept" : ", put back"));
            TButtonList list;
            FillList(list, "aBCd");
            // Pointers and pictures are recorded first so that putting back can be checked to
            // return the very same objects and pixel buffers, not redrawn copies.
            const std::vector<WebButtonModel*> before = list.buttons();
            std::vector<Bitmap> shown;
            for (const WebButtonModel* b : before)
                shown.push_back(b->Picture());
            list.beginChange();
            c.change(list);
            if (keep) {
                list.keepChange();
                EXPECT_EQ(Describe(list), c.kept);
            } else {
                list.putBackChange();
                EXPECT_EQ(Describe(list), "aBCd");
                EXPECT_EQ(list.buttons(), before);
                for (std::size_t i = 0; i < before.size(); ++i)
                    EXPECT_TRUE(before[i]->Picture().sharesPixelsWith(shown[i])) << i;
            }
            // Either ending closes the change, so changing() is false again.
            EXPECT_FALSE(list.changing());
            ExpectLinked(list);
        }
    }
}
