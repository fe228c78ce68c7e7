#pragma once

#include "platform/color.h"

#include <QWidget>

// A small filled shape that shows a colour and is clicked to change it.
// Setting the colour from code emits nothing; mouseReleased reports the
// user's own release over the swatch, which is where colour dialogs open.
class TColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit TColorSwatch(QWidget* parent = nullptr);

    TColor brushColor() const { return color_; }
    void setBrushColor(TColor color);

    QSize sizeHint() const override { return {26, 16}; }

signals:
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor color_ = clWhite;
    static constexpr int kCornerRadius = 3;
};
