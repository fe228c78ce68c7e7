#pragma once

#include <QString>

// The script that places, shows and hides the popup menu layers of a bar:
// showLayer puts a layer against its button's cell and shows it, and one
// timer (timeCount milliseconds) hides every layer once the pointer has
// left both the buttons and the menus. menuCount is the number of layers,
// named prefix + "tbtn_mnu" + 0 .. menuCount - 1.
void AppendMenuTimerScript(QString& code, const QString& prefix, int menuCount);
