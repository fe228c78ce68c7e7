#pragma once

#include "menus/menu_model.h"
#include "platform/result.h"

#include <QByteArray>
#include <QString>

// The page in which a menu is previewed (menu editor, manager, template
// chooser): the menu's layer, shown, alone in an otherwise empty page whose
// context menu is off. Its pictures are named bare, so the page lives in
// "preview/" beside them, as "menu.html".
QByteArray MenuPreviewPage(const TBtnMenu& menu);
QString MenuPreviewPath();

// Writes the page whole, making the preview folder when it is missing. On
// failure the previous page stays as it was.
Status WriteMenuPreviewPage(const TBtnMenu& menu);
