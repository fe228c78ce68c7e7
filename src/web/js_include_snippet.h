#pragma once

#include "project/bar_snapshot.h"

#include <QString>

// The code a page holds to show the bar from its include file: framed by the
// begin and end markers, it loads folder + "/" + prefix + "tovi.js" and calls
// draw_buttons with the image folder, the id of an empty div written just
// before (dom true) or "" (dom false: the bar is written in place), and the
// button shown pressed in "3 state toggle" (-1 in the other modes). Every
// line ends in CR LF. An empty bar gives an empty string.
//
// folder is the image folder as the page's addresses write it, without a
// trailing "/"; empty means the page's own folder ("."), not the site root.
// It is encoded as an address, so nothing in it ends an attribute or string.
QString MakeJsIncludeSnippet(const BarSnapshot& bar, const QString& folder, const QString& prefix, bool dom);
