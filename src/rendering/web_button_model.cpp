#include "rendering/web_button_model.h"

#include "rendering/button_render.h"
#include "rendering/selection_frame.h"

#include <QHash>

#include <algorithm>
#include <utility>

WebButtonModel::WebButtonModel(TTemplateConfig tpl, const TButtonConfig& config)
    : Template(std::move(tpl)), Config(ButtonConfigCopy(config)),
      controlSize_(std::max(config.Width, 0), std::max(config.Height, 0))
{
}

void WebButtonModel::RenderStates()
{
    // Icons are cached by file: an unchanged file gives the same image key,
    // a changed one a new key.
    const ButtonStateIcons icons = LoadStateIcons(Template, Config);
    if (rendered_ && Config == renderedConfig_ && icons.normal.cacheKey() == renderedNormalIcon_ &&
        icons.hot.cacheKey() == renderedHotIcon_ && SameTemplateLook(Template, renderedTemplate_))
        return;
    // All three are drawn before any is replaced: running out of memory on
    // the way leaves the button as it was.
    Bitmap normal, hot, down;
    RenderButtonStates(Template, Config, icons, normal, hot, down);
    NormalImage = std::move(normal);
    HotImage = std::move(hot);
    DownImage = std::move(down);
    rendered_ = true;
    ++renderCount_;
    renderedTemplate_ = Template;
    renderedConfig_ = Config;
    renderedNormalIcon_ = icons.normal.cacheKey();
    renderedHotIcon_ = icons.hot.cacheKey();
}

const Bitmap& WebButtonModel::stateImage(int n) const
{
    switch (n) {
    case kStateHot:
        return HotImage;
    case kStateDown:
        return DownImage;
    default:
        return NormalImage;
    }
}

bool WebButtonModel::isStateImagePresent(int n) const
{
    return n >= kStateNormal && n <= kStateDown && Template.stateImage(n) > 0 && !stateImage(n).isEmpty();
}

void WebButtonModel::ShowIdleState()
{
    clearPicture();
    showHint_ = true;
    hint_ = Config.Hint;
    if (Down && isStateImagePresent(kStateDown))
        setPicture(DownImage);
    else if (isStateImagePresent(kStateNormal))
        setPicture(NormalImage);
    if (Selected)
        drawFrame();
    PictureChanged();
}

bool WebButtonModel::ShowState(int n)
{
    if (!isStateImagePresent(n))
        return false;
    setPicture(stateImage(n));
    if (Selected)
        drawFrame();
    PictureChanged();
    return true;
}

void WebButtonModel::DrawSelectionFrame()
{
    drawFrame();
    PictureChanged();
}

void WebButtonModel::drawFrame()
{
    if (!hasPicture_) {
        picture_ = Bitmap(controlSize_.width(), controlSize_.height(), clWhite);
        hasPicture_ = !picture_.isEmpty();
    }
    ::DrawSelectionFrame(picture_);
    framed_ = !framed_;
}

void WebButtonModel::setPicture(const Bitmap& image)
{
    picture_ = image;
    hasPicture_ = true;
    framed_ = false;
    controlSize_ = QSize(image.width(), image.height());
}

void WebButtonModel::clearPicture()
{
    picture_.clear();
    hasPicture_ = false;
    framed_ = false;
}
