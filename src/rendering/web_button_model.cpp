#include "rendering/web_button_model.h"

#include "rendering/button_render.h"
#include "rendering/icon_files.h"
#include "rendering/selection_frame.h"

#include <algorithm>
#include <utility>

WebButtonModel::WebButtonModel(TTemplateConfig tpl, const TButtonConfig& config)
    : Template(std::move(tpl)), Config(ButtonConfigCopy(config)),
      controlSize_(std::max(config.Width, 0), std::max(config.Height, 0))
{
}

void WebButtonModel::RenderStates(SharedTemplatePictures* shared)
{
    // An icon file that looks as it did gives the icon it gave: the images
    // are kept without reading it again, even when the icon cache let it go.
    const FileStamp normalIcon = ButtonIconStamp(Config.NormalIcon);
    const FileStamp hotIcon = ButtonIconStamp(Config.HotIcon);
    if (rendered_ && Config == renderedConfig_ && normalIcon == renderedNormalIcon_ && hotIcon == renderedHotIcon_ &&
        SameTemplateLook(Template, renderedTemplate_))
        return;
    const ButtonStateIcons icons = LoadStateIcons(Template, Config);
    // All three are drawn before any is replaced: running out of memory on
    // the way leaves the button as it was.
    Bitmap normal, hot, down;
    RenderButtonStates(Template, Config, icons, normal, hot, down, shared);
    NormalImage = std::move(normal);
    HotImage = std::move(hot);
    DownImage = std::move(down);
    rendered_ = true;
    ++renderCount_;
    renderedTemplate_ = Template;
    renderedConfig_ = Config;
    renderedNormalIcon_ = normalIcon;
    renderedHotIcon_ = hotIcon;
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
        // No larger than a drawn state: the control keeps the size it was
        // made with, which a file may give as anything.
        picture_ = Bitmap(std::min(controlSize_.width(), kMaxButtonSide), std::min(controlSize_.height(), kMaxButtonSide),
                          clWhite);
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
