#pragma once

#include "platform/result.h"
#include "rendering/button_config.h"
#include "rendering/template_config.h"

#include <QtGlobal>

#include <span>

// What a bar may hold in pictures: its templates' state images and, for
// every button, the states drawn from them and the picture it shows. A
// real bar of tens of buttons a few hundred pixels wide holds a few MB.
// With a shipped template the project file's cap ends a bar long before
// this budget: of the largest (states of 100 x 30, 27 KB a button in the
// file) a bar holds 2,442 buttons, some 105 MB of pictures at 120 x 30.
// Only a template of tiny pictures lets a bar reach the canvas's 10,000
// buttons; of 100 x 30 with three states they hold some 340 MB. The budget
// leaves room for that and keeps a file of a few hundred bytes per button,
// each claiming a thousand pixels square, from making the program draw
// gigabytes.
inline constexpr qint64 kBarPictureBudget = 384LL * 1024 * 1024;

// One button as the budget sees it.
struct BarBudgetButton {
    const TTemplateConfig* Template = nullptr;
    const TButtonConfig* Config = nullptr;
};

// The bytes the bar's pictures take once it is drawn: every template
// picture once (copies that share their pixels count once), each button's
// drawn states at the size it is drawn at (the common size under
// fitToLargest, never above kMaxButtonSide), and one picture more for every
// button, which a selected button shows framed: selecting buttons never
// takes the bar past its budget.
qint64 BarPictureBytes(std::span<const BarBudgetButton> buttons, bool fitToLargest);

// Whether such a bar stays within kBarPictureBudget, and its project file
// within the largest one that is read (kMaxProjectFileBytes); if not, why,
// with the size. The file stores every button's template whole, where the
// bar shares it: a bar of a large template passes the file's cap long
// before the pictures' budget. So every bar the commands let grow can be
// saved and opened again.
Status CheckBarPictureBudget(std::span<const BarBudgetButton> buttons, bool fitToLargest);
