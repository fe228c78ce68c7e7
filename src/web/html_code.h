#pragma once

#include "project/bar_snapshot.h"

#include <QString>
#include <QStringList>

// The pure HTML code of a button bar: a table of button images with inline
// roll-over script and, when buttons open popup menus, the menu layers and
// the script that places and hides them. Lines end in CR LF; the block is
// framed by the begin and end markers. An empty bar gives an empty string.
//
// folder: the image folder as URLs in the page write it, without a trailing
// "/" (empty: bare file names); characters that would end an attribute, a
// script string or the address are percent-encoded. prefix: put in front of every id, image
// name, image file name and script name. resDir: the local folder, with a
// trailing separator, into which the menus' pictures are copied (empty:
// none are copied); pictures that could not be copied are added to
// notCopied when it is given. User text in attributes is escaped, so that
// no hint, link or target can end its attribute early.

// Chooses the variant: with menus when any button opens one.
QString MakeHtmlCode(const BarSnapshot& bar, const QString& folder, const QString& prefix, const QString& resDir,
                     const MenuLoader& loadMenu, QStringList* notCopied = nullptr);

// The bar without popup menus: a button without a link has no anchor.
QString MakeHtmlCodeSimple(const BarSnapshot& bar, const QString& folder, const QString& prefix);

// The bar with popup menus: every button has an anchor; each menu button
// gets its own layer (loaded through loadMenu; an empty hidden layer when
// its menu cannot be loaded), numbered by its place among the menu buttons.
QString MakeHtmlCodeWithMenu(const BarSnapshot& bar, const QString& folder, const QString& prefix,
                             const QString& resDir, const MenuLoader& loadMenu, QStringList* notCopied = nullptr);
