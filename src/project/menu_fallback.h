#pragma once

#include "rendering/button_config.h"

#include <QString>
#include <QStringList>

#include <vector>

// A button opens its popup menu by the menu's name. When the menus change,
// a button whose menu is gone goes back to its link: on the page it would
// otherwise open nothing.

// The first of names equal to wanted ignoring case; -1 when there is none
// or wanted is empty.
int IndexOfNameIgnoringCase(const QStringList& names, const QString& wanted);

// Gives every button with a menu that names none of menuNames its link
// instead. Gives how many buttons changed.
int FallBackToLinkWithoutMenu(const std::vector<TButtonConfig*>& configs, const QStringList& menuNames);
