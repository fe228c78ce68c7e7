#pragma once

#include "platform/ui/user_input_widgets.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class QToolButton;

// A pair of arrow buttons bound to an edit box that holds its number (the
// classic "up-down" control). Unlike QSpinBox the edit stays a plain edit:
// what the user types is kept as typed (typing 500 into a 0..1000 pair
// gives 500, not 50), and the number is read back from the edit only when
// asked for.
//
// The position is a 16-bit signed value kept within the range, which is
// itself clamped to the 16-bit range. Setting the position from code writes
// the edit's text but emits no signal, so loading values into a window never
// looks like a user's change. Only the user's own actions signal:
//   clicked       - an arrow clicked (or held), or Up/Down pressed in the edit;
//   editKeyReleased - a key pressed and released in the edit (not the
//                     auto-repeats, nor the release of a key pressed in
//                     another window, such as the Return that closed a dialog).
//
// Use in a window:
//   EditWidth = new QLineEdit(this);
//   UpDownWidth = new TUpDown(this);
//   UpDownWidth->setAssociate(EditWidth);
//   UpDownWidth->setRange(1, 1000);
//   UpDownWidth->setPosition(90);
//   layout->addWidget(UpDownPair(EditWidth, UpDownWidth));
//   connect(UpDownWidth, &TUpDown::clicked, this, &TFormX::UpDownWidthClick);
//   connect(UpDownWidth, &TUpDown::editKeyReleased, this, &TFormX::EditWidthKeyUp);
// and read UpDownWidth->position() whenever the value is needed. The edit's
// own textChanged stays available for handlers that follow every change.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    enum class Button { Up, Down };

    explicit TUpDown(QWidget* parent = nullptr);

    // The edit that shows the number; its text becomes the position's.
    void setAssociate(QLineEdit* edit);
    QLineEdit* associate() const { return edit_; }

    void setRange(int min, int max);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setIncrement(int step) { increment_ = step; }
    int increment() const { return increment_; }

    // The number in the edit when its trimmed text is a decimal integer
    // within the range; otherwise (no number, or outside the range) the
    // last position.
    std::int16_t position() const;
    // Brought into the range; written into the edit as plain digits.
    void setPosition(int value);

signals:
    void clicked(TUpDown::Button button);
    void editKeyReleased(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(Button button);
    int clamped(long long value) const;

    QPointer<QLineEdit> edit_;
    PressedKeys editKeys_;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 100;
    int increment_ = 1;
    mutable std::int16_t position_ = 0;
};

// A container holding the edit with its up-down at its right, for layouts.
QWidget* UpDownPair(QLineEdit* edit, TUpDown* upDown);
