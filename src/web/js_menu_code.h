#pragma once

#include "project/bar_snapshot.h"

#include <QString>
#include <QStringList>

// The popup menu functions of the bar's include file: four fixed functions
// that write a menu's style rules and rows, and prefix + "get_menu", which
// builds at run time the hidden layer of menu ordinal iMIndex (the place of
// its button among the menu buttons) with one block per menu button. A menu
// that cannot be loaded gets no block: its layer stays empty. Lines end in
// CR LF, the last included.
//
// Every user value is written as the content of a script string: a link,
// target or hint also escaped for the HTML attribute it becomes, a picture
// name encoded as an address, a style word or font name reduced to what
// cannot end its rule; an entry's caption keeps its markup. The menus'
// pictures are copied into resDir as the menu layer does (empty: none).
QString MakeJsMenuCode(const BarSnapshot& bar, const QString& prefix, const QString& resDir,
                       const MenuLoader& loadMenu, QStringList* notCopied = nullptr);

// The same, appended to code.
void AppendJsMenuCode(QString& code, const BarSnapshot& bar, const QString& prefix, const QString& resDir,
                      const MenuLoader& loadMenu, QStringList* notCopied = nullptr);
