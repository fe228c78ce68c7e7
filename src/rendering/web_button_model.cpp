#include "rendering/web_button_model.h"

#include "rendering/button_render.h"
#include "rendering/icon_files.h"
#include "rendering/selection_frame.h"

#include <algorithm>
#include <new>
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
    showHint_ = true;
    hint_ = Config.Hint;
    if (Down && isStateImagePresent(kStateDown))
        showPicture(&DownImage, Selected != 0);
    else if (isStateImagePresent(kStateNormal))
        showPicture(&NormalImage, Selected != 0);
    else
        showPicture(nullptr, Selected != 0);
}

bool WebButtonModel::ShowState(int n)
{
    if (!isStateImagePresent(n))
        return false;
    showPicture(&stateImage(n), Selected != 0);
    return true;
}

void WebButtonModel::DrawSelectionFrame()
{
    // The frame inverts what it covers: a second one takes the first away.
    Bitmap framed = hasPicture_ ? picture_ : blankPicture();
    ::DrawSelectionFrame(framed);
    picture_ = std::move(framed);
    hasPicture_ = !picture_.isEmpty();
    framed_ = !framed_;
    PictureChanged();
}

Bitmap WebButtonModel::blankPicture() const
{
    // No larger than a drawn state: the control keeps the size it was made
    // with, which a file may give as anything.
    return Bitmap(std::min(controlSize_.width(), kMaxButtonSide), std::min(controlSize_.height(), kMaxButtonSide),
                  clWhite);
}

void WebButtonModel::showPicture(const Bitmap* image, bool framed)
{
    // The picture is made whole before it replaces the shown one: when the
    // memory for its frame runs out, the button shows what it showed.
    Bitmap shown = image ? *image : Bitmap();
    if (framed) {
        if (!image)
            shown = blankPicture();
        ::DrawSelectionFrame(shown);
    }
    const bool has = image || !shown.isEmpty();
    if (image)
        controlSize_ = QSize(image->width(), image->height());
    picture_ = std::move(shown);
    hasPicture_ = has;
    framed_ = framed;
    PictureChanged();
}

WebButtonKept WebButtonModel::Keep() const
{
    return {Template,    Config,   Selected,     Down,       NormalImage, HotImage,
            DownImage,   picture_, hasPicture_,  framed_,    controlSize_, showHint_,
            hint_,       rendered_, renderedTemplate_, renderedConfig_, renderedNormalIcon_, renderedHotIcon_};
}

void WebButtonModel::PutBack(WebButtonKept&& kept) noexcept
{
    Template = std::move(kept.Template);
    Config = std::move(kept.Config);
    Selected = kept.Selected;
    Down = kept.Down;
    NormalImage = std::move(kept.NormalImage);
    HotImage = std::move(kept.HotImage);
    DownImage = std::move(kept.DownImage);
    picture_ = std::move(kept.Picture);
    hasPicture_ = kept.HasPicture;
    framed_ = kept.Framed;
    controlSize_ = kept.ControlSize;
    showHint_ = kept.ShowHint;
    hint_ = std::move(kept.Hint);
    rendered_ = kept.Rendered;
    renderedTemplate_ = std::move(kept.RenderedTemplate);
    renderedConfig_ = std::move(kept.RenderedConfig);
    renderedNormalIcon_ = kept.RenderedNormalIcon;
    renderedHotIcon_ = kept.RenderedHotIcon;
    // The control keeps showing the picture it has until it has a view of
    // the one put back; without the memory for that view it stays as it is.
    try {
        PictureChanged();
    } catch (const std::bad_alloc&) {
    }
}
