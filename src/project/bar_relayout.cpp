#include "project/bar_relayout.h"

#include "rendering/shared_template_pictures.h"
#include "rendering/web_button_model.h"

BarPlacement RelayoutBar(const std::vector<WebButtonModel*>& buttons, bool fitToLargest, BarOrientation orientation,
                         int spacing)
{
    std::vector<QSize> sizes;
    for (const WebButtonModel* b : buttons)
        sizes.emplace_back(b->Config.Width, b->Config.Height);
    const QSize largest = fitToLargest ? LargestButtonSize(sizes) : QSize(0, 0);
    for (WebButtonModel* b : buttons) {
        b->Config.FitToLargest = fitToLargest ? -1 : 0;
        b->Config.FitWidth = largest.width();
        b->Config.FitHeight = largest.height();
    }

    sizes.clear();
    // Buttons that share a template picture and colours share its
    // recoloured and stretched pictures while the bar is drawn; they are let
    // go when it is.
    SharedTemplatePictures shared;
    for (WebButtonModel* b : buttons) {
        b->RenderStates(&shared);
        b->ShowIdleState();
        sizes.emplace_back(b->Config.renderWidth(), b->Config.renderHeight());
    }
    return PlaceBar(sizes, orientation, spacing);
}
