#pragma once

#include "menus/menu_storage.h"

#include <QByteArray>
#include <QString>

// The bytes of a menu file whose "Name" key says name, with one entry.
inline QByteArray MenuFileBytes(const QString& name, const QString& firstEntry = QStringLiteral("entry"))
{
    TBtnMenu menu;
    menu.Name = name;
    TBtnMenuItem item;
    item.Text = firstEntry;
    menu.Items.push_back(item);
    return MenuToIniBytes(menu);
}
