#pragma once

#include "platform/bitmap.h"
#include "rendering/button_config.h"
#include "rendering/icon_cache.h"
#include "rendering/template_config.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

class SharedTemplatePictures;
struct TButtonListNode;

// A button as it was before a change: everything it holds and shows but its
// place in the list. Copies share their pictures, so keeping one costs no
// pixels, and giving it back allocates nothing.
struct WebButtonKept {
    TTemplateConfig Template;
    TButtonConfig Config;
    std::int32_t Selected = 0;
    std::int32_t Down = 0;
    Bitmap NormalImage;
    Bitmap HotImage;
    Bitmap DownImage;
    Bitmap Picture;
    bool HasPicture = false;
    bool Framed = false;
    QSize ControlSize;
    bool ShowHint = false;
    QString Hint;
    bool Rendered = false;
    TTemplateConfig RenderedTemplate;
    TButtonConfig RenderedConfig;
    FileStamp RenderedNormalIcon;
    FileStamp RenderedHotIcon;
};

// Everything a canvas button is and decides, without the widget: its own
// copies of the template and of the settings, its three rendered state
// images, its selection and latch flags, and the picture it currently shows
// (what the control displays, at the control's size). The canvas widget
// (TWebButton) shows Picture() and reports mouse events; the behaviour under
// the mouse works on this class only.
class WebButtonModel {
public:
    // Takes the template's name, settings, sizes and images (never its
    // library links; a record handed over with std::move gives its images up
    // rather than have them copied), and a copy of every setting but the
    // three "Size fit to largest" fields, which stay 0.
    WebButtonModel(TTemplateConfig tpl, const TButtonConfig& config);
    virtual ~WebButtonModel() = default;
    WebButtonModel(const WebButtonModel&) = delete;
    WebButtonModel& operator=(const WebButtonModel&) = delete;

    TTemplateConfig Template;
    TButtonConfig Config;
    std::int32_t Selected = 0;
    Bitmap NormalImage;
    Bitmap HotImage;
    Bitmap DownImage;
    std::int32_t Down = 0; // latched pressed button in "3 state toggle"
    TButtonListNode* ListNode = nullptr; // set and used by the main window

    // Renders the three state images from Template and Config; a state the
    // template lacks is left empty. Does not change the picture: callers
    // follow it with ShowIdleState. When the template's look, the settings
    // and the icons are those of the last render, the images would come out
    // the same and are kept as they are. Buttons drawn together pass the
    // same shared pictures, so what they have in common is made once.
    void RenderStates(SharedTemplatePictures* shared = nullptr);
    // How many times the state images were drawn (kept renders not counted).
    int RenderCount() const { return renderCount_; }

    // The resting picture: the pressed image while latched (when present),
    // else the normal image (when present), else none; with the selection
    // frame when selected. Also takes the hint from the settings.
    void ShowIdleState();

    // State image n (1 normal, 2 mouse over, 3 pressed) and whether it is
    // present: the template has the state and the image is not empty.
    const Bitmap& stateImage(int n) const;
    bool isStateImagePresent(int n) const;

    // Shows state image n when present: the picture becomes a copy of it,
    // framed when selected. Returns false, changing nothing, when absent.
    bool ShowState(int n);

    // Draws the selection frame on the picture as it is now; with no picture,
    // on a blank (white) picture of the control's size.
    void DrawSelectionFrame();

    // The button as it is, and the button put back as it was: a change the
    // memory cannot finish is undone without drawing anything again.
    WebButtonKept Keep() const;
    void PutBack(WebButtonKept&& kept) noexcept;

    // What the control shows. HasPicture() is false after the picture was
    // cleared and nothing replaced it; the control then keeps its size.
    const Bitmap& Picture() const { return picture_; }
    bool HasPicture() const { return hasPicture_; }
    // Whether the picture carries the selection frame (an odd number of
    // frames drawn on it since it was last set).
    bool PictureFramed() const { return framed_; }
    QSize ControlSize() const { return controlSize_; }
    bool ShowHint() const { return showHint_; }
    const QString& Hint() const { return hint_; }

protected:
    // Called after every change of the picture, the control size or the hint.
    virtual void PictureChanged() {}

private:
    // Shows image (none: no picture), framed or not.
    void showPicture(const Bitmap* image, bool framed);
    // A white picture of the control's size, for a frame without a state.
    Bitmap blankPicture() const;

    Bitmap picture_;
    bool hasPicture_ = false;
    bool framed_ = false;
    QSize controlSize_;
    bool showHint_ = false;
    QString hint_;

    // What the state images were last drawn from. The kept template shares
    // its images with Template (pictures are shared until written to), so a
    // button holds its template's images once, and an unchanged template is
    // recognised without reading its pixels.
    bool rendered_ = false;
    int renderCount_ = 0;
    TTemplateConfig renderedTemplate_;
    TButtonConfig renderedConfig_;
    FileStamp renderedNormalIcon_;
    FileStamp renderedHotIcon_;
};
