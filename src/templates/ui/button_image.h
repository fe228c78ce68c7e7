#pragma once

#include "rendering/template_config.h"
#include "templates/thumbnail.h"

#include <QImage>
#include <QWidget>

// A live thumbnail of a library template in the template browser: shows the
// normal look, the mouse-over look under the pointer and the pressed look
// while the left button is down; a double click asks for the template to be
// applied, a right click for the thumbnail's popup menu. The pictures come
// from the core (thumbnail.h); the control is see-through wherever the
// template is transparent.
class TButtonImage : public QWidget {
    Q_OBJECT
public:
    // Created hidden; the browser places and shows it.
    TButtonImage(QWidget* AOwner, TTemplateConfig* Template, int Width, int Height);
    ~TButtonImage() override;

    // The library record shown (borrowed). Cleared by the library before the
    // record goes.
    TTemplateConfig* Template = nullptr;
    // The normal, mouse-over and pressed looks at the thumbnail's size, drawn
    // once at creation (null when the state is absent). The template's own
    // pictures are not copied: they may be far larger than the thumbnail.
    ThumbnailLooks Looks;
    // False when the memory ran out while the looks were drawn: the
    // thumbnail then shows nothing but still applies, edits and deletes.
    bool looksDrawn() const { return looksDrawn_; }

    // The state drawn last (1..3), 0 while nothing is drawn.
    int shownState() const { return shownState_; }
    const QImage& picture() const { return picture_; }

    // The reactions to the pointer, callable for tests.
    void CMMouseEnter();
    void CMMouseLeave();
    void ImageMouseDown(Qt::MouseButton button);
    void ImageMouseUp(Qt::MouseButton button);
    void ImageDblClick();
    // Drops the mouse-over look when the pointer went away unheard: a popup
    // menu held it. Called when a popup closes or the window becomes active.
    void RecheckPointer();

signals:
    // Double click: give this template to the selected buttons.
    void applyRequested(TButtonImage* image);
    // Right click at globalPos: open the thumbnail's popup menu on this image.
    void popupRequested(TButtonImage* image, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Draws state k when the template has it; otherwise the picture stays.
    void drawState(int k);

    QImage picture_;
    int shownState_ = 0;
    bool looksDrawn_ = true;
};
