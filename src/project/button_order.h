#pragma once

#include <vector>

// Reordering and pruning of the button bar, decided on the selection flags
// alone (index i is the i-th button from the head). The orders returned hold
// the old indexes in their new order, so the caller can rearrange whatever
// it keeps per button.

// Moves every selected button one place toward the head. A selected button
// moves only when the button before it is not selected: a selected block
// that already touches the head stays as it is, so moving every button, or
// a block at the head, changes nothing, while a block in the middle moves
// one place as a whole.
std::vector<int> OrderAfterMoveUp(const std::vector<bool>& selected);

// The mirror of OrderAfterMoveUp: one place toward the tail; a selected
// block at the tail stays.
std::vector<int> OrderAfterMoveDown(const std::vector<bool>& selected);

// True when order is not the identity, that is, a move changed something.
bool OrderChanged(const std::vector<int>& order);
