/*
 * Shows two stacked arrow buttons that step a clamped integer position by one and write it as
 * decimal text into an optional associated line edit. UpDownPair lays an edit and such a control
 * side by side in one margin-free row. The position, its range and the edit pointer are held in
 * the widget. Each click first moves the position and then emits clicked with the arrow that was
 * pressed.
 */
#pragma once

// Temporary stand-in for the shared edit + up-down control until it lands.
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cstdint>

class TUpDown : public QWidget {
    Q_OBJECT
public:
    enum class Button { Up, Down };
    explicit TUpDown(QWidget* parent = nullptr) : QWidget(parent)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto* up = new QToolButton(this);
        up->setArrowType(Qt::UpArrow);
        auto* down = new QToolButton(this);
        down->setArrowType(Qt::DownArrow);
        up->setFixedSize(14, 11);
        down->setFixedSize(14, 11);
        l->addWidget(up);
        l->addWidget(down);
        connect(up, &QToolButton::clicked, this, [this] { setPosition(pos_ + 1); emit clicked(Button::Up); });
        connect(down, &QToolButton::clicked, this, [this] { setPosition(pos_ - 1); emit clicked(Button::Down); });
    }
    void setAssociate(QLineEdit* e) { edit_ = e; }
    void setRange(int lo, int hi) { lo_ = lo; hi_ = hi; setPosition(pos_); }
    std::int16_t position() const { return pos_; }
    // Every change of the position, including those from setRange, passes through here. The value
    // is clamped to [lo_, hi_] before it is narrowed to 16 bits: with the default range 0..100, a
    // value of 150 becomes 100. The edit text then follows.
    void setPosition(int v)
    {
        pos_ = std::int16_t(std::clamp(v, lo_, hi_));
        if (edit_)
            edit_->setText(QString::number(pos_));
    }
signals:
    void clicked(TUpDown::Button button);
    void editKeyReleased(int key);

private:
    QLineEdit* edit_ = nullptr;
    int lo_ = 0, hi_ = 100;
    std::int16_t pos_ = 0;
};

inline QWidget* UpDownPair(QLineEdit* edit, TUpDown* upDown)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit);
    row->addWidget(upDown);
    return box;
}
