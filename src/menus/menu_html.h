#pragma once

#include "menus/menu_model.h"
#include "platform/color.h"

#include <QString>
#include <QStringList>

// The six hexadecimal digits of a web colour, red first, upper case, without
// "#": 255 gives "FF0000". A system colour is resolved through the system
// colour table first, so the result is always a valid CSS colour.
QString ColorToHtml(TColor Color);

// The HTML of one popup menu layer: an outer relative block, the absolute
// layer with id Prefix + "tbtn_mnu" + Index, a style sheet whose classes are
// named Prefix + "mnu" + Index + "_tb" (table), "_line" (separator cell) and
// "_td" + j (entry j, separators counted), and a table with one row per
// entry. Every line ends with CR LF.
//
// Previews pass an empty ImgFolder and Prefix, Index 0, Visible true and an
// empty ExportDir: the layer shows and its links lead nowhere. The pure HTML
// export passes Visible false: the layer starts hidden, its table calls the
// page's Prefix + "stopTime()" / "startTime()" and its links are real.
//
// ImgFolder is the folder picture addresses start with ("" = beside the page).
// Menu null gives the empty layer (its id still exists for the page scripts).
// An entry's Text is markup on purpose and goes into the page as it stands
// (only characters above 126 become character references); every other user
// value is escaped for its place.
//
// When ExportDir is not empty, every picture the menu names (table
// background, each entry's icon and state backgrounds, whether switched on
// or not) is copied from "preview/" of the program folder into ExportDir;
// names that could not be copied (invalid name, missing picture, missing
// export folder, failed copy) are added once each to NotCopied when given.
// The text is the same whether or not the copies worked.
QString GetMenuHtml(const QString& ImgFolder, const QString& Prefix, const TBtnMenu* Menu, int Index, bool Visible,
                    const QString& ExportDir, QStringList* NotCopied = nullptr);
