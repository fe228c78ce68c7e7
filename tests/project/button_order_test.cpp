#include "project/button_order.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Buttons are letters in bar order; selected ones are upper case.
std::vector<bool> SelectionOf(const std::string& bar)
{
    std::vector<bool> selected;
    for (char c : bar)
        selected.push_back(std::isupper(static_cast<unsigned char>(c)) != 0);
    return selected;
}

std::string Apply(const std::string& bar, const std::vector<int>& order)
{
    std::string out;
    for (int i : order)
        out += bar[std::size_t(i)];
    return out;
}

struct MoveCase {
    const char* bar;
    const char* up;
    const char* down;
};

// The selected block at the head (up) or at the tail (down), and every
// button selected, stay where they are; everything else moves one place.
const MoveCase kMoveCases[] = {
    {"", "", ""},
    {"A", "A", "A"},
    {"a", "a", "a"},
    {"abc", "abc", "abc"},          // nothing selected
    {"aBC", "BCa", "aBC"},           // block in the middle/tail
    {"ABc", "ABc", "cAB"},           // block at the head
    {"ABC", "ABC", "ABC"},           // all selected
    {"aBc", "Bac", "acB"},
    {"Abc", "Abc", "bAc"},
    {"abC", "aCb", "abC"},
    {"AbC", "ACb", "bAC"},
    {"aBCd", "BCad", "adBC"},        // block in the middle moves whole
    {"aBcDe", "BaDce", "acBeD"},     // two separate buttons
    {"ABcdE", "ABcEd", "cABdE"},     // blocks at both ends
};

TEST(ButtonOrder, MovesSelectedButtonsOnePlaceExceptBlocksAtTheEnd)
{
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.bar);
        const std::vector<bool> selected = SelectionOf(c.bar);
        EXPECT_EQ(Apply(c.bar, OrderAfterMoveUp(selected)), c.up);
        EXPECT_EQ(Apply(c.bar, OrderAfterMoveDown(selected)), c.down);
    }
}

TEST(ButtonOrder, ReportsWhetherAMoveChangedTheOrder)
{
    EXPECT_FALSE(OrderChanged(OrderAfterMoveUp(SelectionOf("ABc"))));
    EXPECT_FALSE(OrderChanged(OrderAfterMoveDown(SelectionOf("aBC"))));
    EXPECT_TRUE(OrderChanged(OrderAfterMoveUp(SelectionOf("aBC"))));
    EXPECT_FALSE(OrderChanged({}));
}

} // namespace
