#pragma once

#include "rendering/web_button_model.h"

#include <QImage>
#include <QWidget>

// One button on the design canvas: shows its model's picture at the
// picture's own size, its hint as tooltip, and reports the mouse. Created
// hidden; the main window places and shows it. The behaviour under the
// mouse (state images, latch, selection) connects to the signals below and
// works on the model (WebButtonModel), so the widget decides nothing.
class TWebButton : public QWidget, public WebButtonModel {
    Q_OBJECT
public:
    TWebButton(QWidget* parent, TTemplateConfig tpl, const TButtonConfig& config);

    // The press and release handlers of the button (X, Y in the button's
    // own coordinates). They report the event through the signals below;
    // the canvas decides what it does.
    void ButtonMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ButtonMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    // Reports the leave the button did not hear: a popup menu held the
    // pointer when it went away. Called when a popup closes or the window
    // becomes active again.
    void RecheckPointer();

signals:
    void mouseEntered(TWebButton* button);
    void mouseLeft(TWebButton* button);
    void mousePressed(TWebButton* button, Qt::MouseButton which, Qt::KeyboardModifiers modifiers);
    void mouseReleased(TWebButton* button, Qt::MouseButton which, Qt::KeyboardModifiers modifiers);

protected:
    void PictureChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Bitmap shownPixels_;
    QImage shown_; // a view of shownPixels_

    bool pointerInside_ = false; // between an enter and a leave

};
