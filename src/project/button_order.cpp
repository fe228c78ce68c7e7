#include "project/button_order.h"

#include <numeric>
#include <utility>

namespace {

std::vector<int> Identity(std::size_t n)
{
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

} // namespace

// The walk goes from the head; a selected button that moved leaves its
// unselected neighbour right behind it, so the next selected button of the
// block finds an unselected neighbour too. A selected neighbour ahead can
// only be one that could not move (the block reaches the head), and then
// this one stays as well instead of swapping with it.
std::vector<int> OrderAfterMoveUp(const std::vector<bool>& selected)
{
    std::vector<int> order = Identity(selected.size());
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (selected[order[i]] && !selected[order[i - 1]])
            std::swap(order[i], order[i - 1]);
    }
    return order;
}

std::vector<int> OrderAfterMoveDown(const std::vector<bool>& selected)
{
    std::vector<int> order = Identity(selected.size());
    for (std::size_t v = order.size(); v-- > 1;) {
        if (selected[order[v - 1]] && !selected[order[v]])
            std::swap(order[v - 1], order[v]);
    }
    return order;
}

bool OrderChanged(const std::vector<int>& order)
{
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != int(i))
            return true;
    }
    return false;
}
