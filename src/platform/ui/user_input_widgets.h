#pragma once

#include <QCheckBox>
#include <QKeyEvent>
#include <QList>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

// Standard controls that also report the user's own gestures. Editors
// write a setting only on these signals, never on value changes, so
// loading values into the controls by program writes nothing back.

// A check box that reports a left mouse release over it, after the click
// has changed its state. Toggling it with the keyboard reports nothing.
class TUserCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
signals:
    void mouseReleased();
protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A radio button that reports a left mouse release over it, after the
// click has checked it.
class TUserRadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
signals:
    void mouseReleased();
protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The keys pressed in one control and not yet let go there. A release
// whose press went elsewhere is no typing in the control: the Return that
// closed a dialog is let go over whatever control has the focus once the
// dialog is gone, and must not count as an edit there.
class PressedKeys {
public:
    void press(const QKeyEvent* event);
    // Whether the key let go was pressed here (auto-repeats are not).
    bool release(const QKeyEvent* event);
    // Keys pressed before the control lost the focus are let go elsewhere.
    void clear() { keys_.clear(); }

private:
    QList<int> keys_;
};

// A one-line edit that reports every key the user releases in it (a key
// pressed in it, see PressedKeys). A change
// the user makes with the mouse (a middle-button paste, a drop, the context
// menu's commands) is reported the same way, so that no edit of the user's
// stays on the screen only.
class TUserLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
signals:
    void keyReleased();
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    PressedKeys pressed_;
};

// A plain multi-line text edit that reports every key the user releases,
// and every change made with the mouse, as TUserLineEdit does.
class TUserMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
signals:
    void keyReleased();
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    PressedKeys pressed_;
};
