#pragma once

#include "platform/result.h"

// The program's one configuration value, kept through QSettings under the
// organisation "Corvane" and the application "ZDP" (on Linux a file in the
// user's configuration folder). Booleans are stored as the integers 1 and 0
// and read as non-zero = true.

inline constexpr char kConfigOrganization[] = "Corvane";
inline constexpr char kConfigApplication[] = "ZDP";
inline constexpr char kShowExamplesOnStartupKey[] = "ShowExamplesOnStartup";

// Whether the examples dialog opens at start-up. A missing value is created
// as whenMissing and read as that: the first activation creates it false,
// the examples command true. A value that is present but not an integer is
// reported as an error and left as it is. Writing the missing value can fail
// (an unwritable configuration file); that is an error too.
Result<bool> ReadShowExamplesOnStartup(bool whenMissing = false);

// Stores the value as 1 or 0.
Status WriteShowExamplesOnStartup(bool show);
