/*
 * A thumbnail widget that draws its template's looks once, at construction, and then swaps between
 * them as Qt's enter, leave, press and release events arrive. Each Qt handler forwards to a named
 * reaction, and every reaction goes through drawState, which switches the picture only when that
 * look exists. Applying and the popup menu are left to whoever connects the two signals.
 */
#include "templates/ui/button_image.h"

#include "platform/ui/pointer_over.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <new>

TButtonImage::TButtonImage(QWidget* AOwner, TTemplateConfig* Template, int Width, int Height)
    : QWidget(AOwner), Template(Template)
{
    setFixedSize(Width, Height);
    setToolTip(QStringLiteral("Double click to apply.\nRight click for more options..."));
    setVisible(false);
    if (Template) {
        try {
            // If memory runs out, the looks stay empty and looksDrawn_ is false. drawState then
            // never switches, so the widget paints nothing, but its signals still work.
            Looks = DrawThumbnailLooks(*Template, size());
        } catch (const std::bad_alloc&) {
            Looks = {};
            looksDrawn_ = false;
        }
        drawState(1);
    }
}

TButtonImage::~TButtonImage()
{
    Template = nullptr;
}

void TButtonImage::drawState(int k)
{
    if (!Template || !Looks.has(k))
        return;
    picture_ = Looks.look(k);
    shownState_ = k;
    update();
}

void TButtonImage::CMMouseEnter()
{
    drawState(2);
}

void TButtonImage::CMMouseLeave()
{
    drawState(1);
}

void TButtonImage::RecheckPointer()
{
    // Only the mouse-over look is dropped; a pressed look (state 3) is left as it is.
    if (shownState_ == 2 && !PointerIsOver(this))
        CMMouseLeave();
}

void TButtonImage::ImageMouseDown(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        drawState(3);
}

void TButtonImage::ImageMouseUp(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    // A release goes back to mouse-over when the template has it, otherwise to normal.
    // drawState(2) alone would leave the pressed look showing when state 2 is missing.
    if (Looks.has(2))
        drawState(2);
    else
        drawState(1);
}

void TButtonImage::ImageDblClick()
{
    // A released thumbnail, whose Template is null, no longer asks to be applied.
    if (Template)
        emit applyRequested(this);
}

void TButtonImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void TButtonImage::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    CMMouseEnter();
}

void TButtonImage::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    CMMouseLeave();
}

void TButtonImage::mousePressEvent(QMouseEvent* event)
{
    ImageMouseDown(event->button());
}

void TButtonImage::mouseReleaseEvent(QMouseEvent* event)
{
    ImageMouseUp(event->button());
}

void TButtonImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ImageDblClick();
}

void TButtonImage::contextMenuEvent(QContextMenuEvent* event)
{
    emit popupRequested(this, event->globalPos());
}
