#pragma once

#include "rendering/bar_modes.h"

#include <QString>

// The roll-over script of a button bar: images preloaded for every state,
// and the handlers that swap a button's image between its states. The
// handlers find a button's index in the image name after the first "tbtn".
// State mode 0 ("1 state") has no roll-over script: both functions then
// append nothing.

// The globals and the preloading loop. pressedIndex names the image the
// toggle mode starts with pressed; imgPath goes in front of every file name
// (the folder with its "/", or empty).
void AppendRolloverPreload(QString& code, const QString& prefix, BarStateMode stateMode, int buttonCount,
                           int pressedIndex, const QString& imgPath);

// The preloading loop alone, for a script that declares the globals itself.
// sourceStart is the script expression up to the image's file name, ending
// inside an opened single-quoted string: "'images/" or "imgFolder + '/".
void AppendRolloverPreloadLoop(QString& code, const QString& prefix, BarStateMode stateMode,
                               const QString& sourceStart);

// The three handlers (btnMouseOut, btnMouseOver and, from "3 state" on,
// btnMouseDown); in "3 state toggle" the pressed image ignores them all.
void AppendRolloverHandlers(QString& code, const QString& prefix, BarStateMode stateMode);
