#pragma once

#include "project/bar_snapshot.h"

#include <QString>
#include <QStringList>

// The include file of a button bar (prefix + "tovi.js"): script functions
// that build the bar's table, and its popup menu layers, in the visitor's
// browser. Its entry point draw_buttons(imgFolder, divID, iPressed) writes
// the bar where the page calls it (dom false: document.write) or into the
// element with id divID (dom true). Lines end in CR LF; the file ends with
// "}" and no line end. An empty bar gives an empty string.
//
// prefix stands in front of every function and global name but
// draw_buttons. User text is written as the content of script strings, and
// escaped first for the HTML attribute it becomes in the page, so no quote,
// backslash or line break in a hint, link or target breaks the file.

// Chooses the variant: with menus when any button opens one.
QString MakeJsCode(const BarSnapshot& bar, const QString& prefix, bool dom, const QString& resDir,
                   const MenuLoader& loadMenu, QStringList* notCopied = nullptr);

// The bar without popup menus. A button whose link is off links to nothing.
QString MakeJsCodeSimple(const BarSnapshot& bar, const QString& prefix, bool dom);

// The bar with popup menus (see web/js_menu_code.h for the menu functions,
// resDir and notCopied). A button whose link is off, or whose menu opens on
// a click, links to nothing.
QString MakeJsCodeWithMenu(const BarSnapshot& bar, const QString& prefix, bool dom, const QString& resDir,
                           const MenuLoader& loadMenu, QStringList* notCopied = nullptr);
