// The main window's calls into the template library, the design canvas, the
// project file, the popup menus and the web output. Each does nothing until
// its feature lands in its own file.

#include "project/ui/form_main.h"

void TFormMain::ReleaseOwnedData() {}

void TFormMain::TbnExportHtmlClick() {}

