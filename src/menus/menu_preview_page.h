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

// Writes the page over the last one, making the preview folder when it is
// missing. The page is made again on every edit, so it is written directly,
// without a disk sync; a failure says why.
Status WriteMenuPreviewPage(const TBtnMenu& menu);
