#pragma once

// Bars for the code generator tests (core and browser), made in code.

#include "project/bar_snapshot.h"

#include <QString>

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace fixtures {

// Lines joined as the generators write them: each ends with CR LF.
inline QString CrLfLines(std::initializer_list<const char*> lines)
{
    QString text;
    for (const char* line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

inline BarButtonSnapshot Button(const QString& hint, int width = 80, int height = 24)
{
    BarButtonSnapshot b;
    b.Config.Text = hint;
    b.Config.Hint = hint;
    b.Width = width;
    b.Height = height;
    return b;
}

inline BarButtonSnapshot LinkButton(const QString& hint, const QString& url, const QString& target = {})
{
    BarButtonSnapshot b = Button(hint);
    b.Config.LinkEnabled = -1;
    b.Config.LinkAddress = url;
    b.Config.LinkTarget = target;
    return b;
}

// A button opening the menu called menu on mouse over (or on a click),
// three pixels right of and below its usual place.
inline BarButtonSnapshot MenuButton(const QString& hint, const QString& menu, bool onMouseOver = true)
{
    BarButtonSnapshot b = Button(hint);
    b.Config.MenuEnabled = -1;
    b.Config.MenuName = menu;
    b.Config.MenuOnMouseOver = onMouseOver ? -1 : 0;
    b.Config.MenuOffsetX = 3;
    b.Config.MenuOffsetY = 3;
    return b;
}

inline BarSnapshot Bar(int stateMode, std::vector<BarButtonSnapshot> buttons, int spacing = 0,
                       BarOrientation orientation = BarOrientation::Horizontal)
{
    BarSnapshot bar;
    bar.StateMode = StateModeOfIndex(stateMode);
    bar.Orientation = orientation;
    bar.Spacing = spacing;
    bar.Buttons = std::move(buttons);
    return bar;
}

// Menus held in memory, by name; any other name does not load.
inline MenuLoader MenusInMemory(std::map<QString, TBtnMenu> menus)
{
    return [menus = std::move(menus)](const QString& name) -> std::optional<TBtnMenu> {
        auto it = menus.find(name);
        if (it == menus.end())
            return std::nullopt;
        return it->second;
    };
}

} // namespace fixtures
