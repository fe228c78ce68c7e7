#pragma once

#include <cstdint>

// The two settings of the whole bar that every layer above reads: how the
// buttons answer the mouse and which way the bar runs. Stored as the item
// indexes of the main window's lists.

// The state mode: TButtonConfig::StateMode and the project's StateMode hold
// its value, the state list shows the modes in this order.
enum class BarStateMode : std::int32_t {
    OneState = 0,         // "1 state": the normal image only
    TwoState = 1,         // "2 state": normal and mouse over
    ThreeState = 2,       // "3 state": normal, mouse over and pressed
    ThreeStateToggle = 3, // "3 state toggle": the last pressed button stays pressed
};

// The mode a stored value or the state list's index names; a value outside
// the four counts as "1 state".
inline BarStateMode StateModeOfIndex(int index)
{
    return index >= 0 && index <= 3 ? BarStateMode(index) : BarStateMode::OneState;
}

// The mouse-over image shows in every mode but "1 state".
inline bool HasMouseOverState(BarStateMode mode)
{
    return mode != BarStateMode::OneState;
}

// The pressed image shows in "3 state" and "3 state toggle".
inline bool HasPressedState(BarStateMode mode)
{
    return mode == BarStateMode::ThreeState || mode == BarStateMode::ThreeStateToggle;
}

enum class BarOrientation { Horizontal, Vertical };

// The orientation named by the orientation list's item index: 0 horizontal,
// any other index vertical.
inline BarOrientation OrientationOfIndex(int index)
{
    return index == 0 ? BarOrientation::Horizontal : BarOrientation::Vertical;
}
