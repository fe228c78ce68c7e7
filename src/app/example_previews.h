#pragma once

#include "app/shipped_examples.h"
#include "platform/result.h"

#include <vector>

// The preview folder of an example, "examples/<name>/": the state images of
// its buttons, made by the GIF export, and "preview.html", the page the
// examples dialog shows, made by the HTML generator as the preview window
// makes its page. Built in scratchFolder (which must exist), returned as
// files below the program folder. Icons are read from the program folder.
Result<std::vector<ShippedFile>> ExamplePreviewFiles(const ShippedExample& example, const QString& scratchFolder);

// Every example's project file, its menus and its preview folder. The
// shipped icons are drawn into a scratch folder first and taken from there,
// so a preview never shows an icon the user changed in the program folder.
Result<std::vector<ShippedFile>> ShippedExampleFiles(const std::vector<ShippedTheme>& themes);
