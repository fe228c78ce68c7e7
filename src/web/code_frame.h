#pragma once

#include <QString>

// The lines that frame every block of button bar code in a page. The export
// wizard finds earlier code in a page by the two markers.

inline constexpr char kCodeBeginMarker[] = "<!-- Begin of Tovi web button menu code -->";
inline constexpr char kCodeEndMarker[] = "<!-- End of Tovi web button menu code -->";

// The line for browsers without script, pointing at the product's page.
QString NoScriptLine();
