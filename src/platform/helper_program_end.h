#pragma once

#include <QString>

// How a helper program ended, as the engine that ran it reports it.
enum class HelperEnd {
    Normal,   // it finished on its own with exit status 0
    Abnormal, // a non-zero exit status, or it never started (see below)
    Crashed,  // a fault ended it
    Killed,   // the system or another program ended it
};

// What the user is told in place of the work of the helper program at
// path that ended as how says, with the code the engine gave. An exit
// status on this system is 0..255: a larger code is the engine's own for a
// program it could not start, and is told as that failure, not as a
// status the program never had.
QString HelperProgramEndText(const QString& what, const QString& path, HelperEnd how, int code);
