/*
 * Implements TUpDown. The two auto-repeating arrow buttons and an event filter on the associated
 * edit all lead to step, which reads the edit's number, moves it by the increment and writes it
 * back clamped. The number lives in position_, which is refreshed from the edit only when
 * position() is asked for, and only from a valid in-range number. Key presses in the edit are
 * tracked with PressedKeys, so editKeyReleased fires only for keys typed there.
 */
#include "platform/ui/up_down.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

constexpr int kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

QToolButton* makeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // With no focus, clicking an arrow leaves the keyboard focus in the edit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(16);
    button->setIconSize(QSize(7, 7));
    return button;
}

// Digits with an optional sign and blanks around them; anything else is not
// a number. Values beyond any range saturate, so a long run of digits still
// clamps to the maximum.
bool parseInteger(const QString& text, long long& value)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    // A sign alone, or text that is empty after trimming, is no number.
    if (i >= t.size())
        return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        // The cap of 2 to the 40th keeps v*10 within long long. Fourteen nines saturate to the
        // cap, which then fails the range check in position().
        v = std::min<long long>(v * 10 + (c - u'0'), 1LL << 40);
    }
    value = negative ? -v : v;
    return true;
}

} // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), up_(makeArrow(Qt::UpArrow, this)), down_(makeArrow(Qt::DownArrow, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(up_);
    column->addWidget(down_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(up_, &QToolButton::clicked, this, [this] { step(Button::Up); });
    connect(down_, &QToolButton::clicked, this, [this] { step(Button::Down); });
}

void TUpDown::setAssociate(QLineEdit* edit)
{
    // The filter leaves the previous edit before the new one gets it; a null edit just detaches.
    if (edit_)
        edit_->removeEventFilter(this);
    edit_ = edit;
    if (edit_) {
        edit_->installEventFilter(this);
        edit_->setText(QString::number(position_));
    }
}

void TUpDown::setRange(int min, int max)
{
    min_ = std::clamp(min, kInt16Min, kInt16Max);
    // max is clamped to at least min, so setRange(10, 5) gives 10..10. The position is then pulled
    // into the new range and written to the edit.
    max_ = std::clamp(max, min_, kInt16Max);
    setPosition(position_);
}

int TUpDown::clamped(long long value) const
{
    return int(std::clamp<long long>(value, min_, max_));
}

std::int16_t TUpDown::position() const
{
    // A typed number outside the range does not get past the control, as
    // text that is no number does not: the last valid position stands.
    long long typed = 0;
    // position_ is mutable so this const read can take on the typed value. For example, 500 typed
    // into 0..1000 is kept, while 2000 or abc leaves the last position.
    if (edit_ && parseInteger(edit_->text(), typed) && typed >= min_ && typed <= max_)
        position_ = std::int16_t(typed);
    return position_;
}

void TUpDown::setPosition(int value)
{
    position_ = std::int16_t(clamped(value));
    if (edit_) {
        const QString text = QString::number(position_);
        // Writing only a differing text leaves an edit that already shows the number untouched.
        if (edit_->text() != text)
            edit_->setText(text);
    }
}

void TUpDown::step(Button button)
{
    if (!isEnabled())
        return;
    const long long from = position();
    // Steps from the typed value, in long long so that adding the increment cannot overflow. At
    // the top of 0..100, Up stays at 100 but still emits clicked.
    setPosition(clamped(button == Button::Up ? from + increment_ : from - increment_));
    emit clicked(button);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            editKeys_.press(key);
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                step(key->key() == Qt::Key_Up ? Button::Up : Button::Down);
                // Up and Down are swallowed, so the edit never sees them. Their press is already
                // recorded, so their release still emits editKeyReleased.
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (editKeys_.release(key))
                emit editKeyReleased(key->key());
        } else if (event->type() == QEvent::FocusOut) {
            editKeys_.clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* UpDownPair(QLineEdit* edit, TUpDown* upDown)
{
    auto* pair = new QWidget(edit->parentWidget());
    pair->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Both widgets move into the pair, which takes the edit's former parent. The up-down's height
    // follows the edit's preferred height.
    edit->setParent(pair);
    upDown->setParent(pair);
    row->addWidget(edit);
    row->addWidget(upDown);
    upDown->setFixedHeight(edit->sizeHint().height());
    return pair;
}
