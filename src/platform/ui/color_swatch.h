#pragma once

#include "platform/color.h"

#include <QWidget>

// A small framed rectangle filled with one colour, the brush colour. The
// colour is a window-system colour value so that system colours survive
// a round trip; it is resolved only for painting. Only the user's own
// mouse release inside the swatch is reported: setting the colour by
// program says nothing, so loading values never writes them back.
class TColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit TColorSwatch(QWidget* parent = nullptr);

    TColor brushColor() const { return brushColor_; }
    void setBrushColor(TColor color);

    QSize sizeHint() const override;

signals:
    // A mouse button was released over the swatch.
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor brushColor_ = clWhite;
    bool pressed_ = false;
};
