#pragma once

#include <QCursor>
#include <QPoint>

// Puts the pointer back where it was when the test moved it: the tests after
// it in the same process place their windows under it.
class RestoredPointerPosition {
public:
    RestoredPointerPosition() : was_(QCursor::pos()) {}
    ~RestoredPointerPosition() { QCursor::setPos(was_); }
    RestoredPointerPosition(const RestoredPointerPosition&) = delete;
    RestoredPointerPosition& operator=(const RestoredPointerPosition&) = delete;

private:
    QPoint was_;
};
