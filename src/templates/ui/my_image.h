#pragma once

#include <QImage>
#include <QWidget>

// A picture control that also says when the pointer comes onto it and
// leaves it, as well as when a mouse button goes down and up on it. Shows
// its picture unscaled from the top-left corner; where the picture is
// transparent, or outside it, the parent shows through.
class TMyImage : public QWidget {
    Q_OBJECT
public:
    explicit TMyImage(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    void clearPicture() { setPicture(QImage()); }

signals:
    void MouseEnter(TMyImage* sender);
    void MouseLeave(TMyImage* sender);
    void MouseDown(TMyImage* sender, Qt::MouseButton button);
    void MouseUp(TMyImage* sender, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
