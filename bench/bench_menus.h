#pragma once

// The large popup menu the menu benchmarks share: entries of two-line
// text, each with its own link and a bold mouse-over font.
#include "menus/menu_model.h"

#include <QString>

inline TBtnMenu LargeBenchMenu(const QString& name, int entries)
{
    TBtnMenu menu;
    menu.Name = name;
    menu.bAutosize = true;
    for (int i = 0; i < entries; ++i) {
        TBtnMenuItem item;
        item.Text = QStringLiteral("Entry %1\r\nsecond line").arg(i);
        item.Link = QStringLiteral("page%1.html").arg(i);
        item.FontHot.Bold = true;
        menu.Items.push_back(item);
    }
    return menu;
}
