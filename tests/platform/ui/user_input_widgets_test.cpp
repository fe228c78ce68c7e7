#include "platform/ui/user_input_widgets.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The edits with the toolkit's mouse handlers reachable, as the mouse
// reaches them.
struct LineEdit : TUserLineEdit {
    using TUserLineEdit::dropEvent;
};
struct Memo : TUserMemo {
    using TUserMemo::dropEvent;
};

void dropText(auto& edit, const QString& text)
{
    QMimeData data;
    data.setText(text);
    QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    edit.dropEvent(&event);
}

// Text put in with the mouse is an edit of the user's, reported as a typed
// one is; otherwise it would stay on the screen and never reach the data.
TEST(UserEdits, TextDroppedWithTheMouseIsReportedLikeTypedText)
{
    LineEdit edit;
    QSignalSpy editReports(&edit, &TUserLineEdit::keyReleased);
    dropText(edit, QStringLiteral("dropped"));
    EXPECT_EQ(edit.text(), QStringLiteral("dropped"));
    EXPECT_EQ(editReports.count(), 1);

    Memo memo;
    QSignalSpy memoReports(&memo, &TUserMemo::keyReleased);
    dropText(memo, QStringLiteral("dropped"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("dropped"));
    EXPECT_EQ(memoReports.count(), 1);
}

TEST(UserEdits, MouseActionsThatChangeNoTextReportNothing)
{
    TUserLineEdit edit;
    edit.setText(QStringLiteral("kept"));
    QSignalSpy editReports(&edit, &TUserLineEdit::keyReleased);
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(editReports.count(), 0);

    TUserMemo memo;
    memo.setPlainText(QStringLiteral("kept"));
    QSignalSpy memoReports(&memo, &TUserMemo::keyReleased);
    QTest::mouseClick(memo.viewport(), Qt::LeftButton);
    EXPECT_EQ(memoReports.count(), 0);

    // Loading a value is no edit of the user's either.
    edit.setText(QStringLiteral("loaded"));
    memo.setPlainText(QStringLiteral("loaded"));
    EXPECT_EQ(editReports.count(), 0);
    EXPECT_EQ(memoReports.count(), 0);
}

// The Return that closed a dialog is let go over the control that has the
// focus once the dialog is gone: typing in the control it is not.
TEST(UserEdits, OnlyAKeyPressedInTheEditReportsItsRelease)
{
    TUserLineEdit edit;
    TUserMemo memo;
    QSignalSpy editReports(&edit, &TUserLineEdit::keyReleased);
    QSignalSpy memoReports(&memo, &TUserMemo::keyReleased);
    for (QWidget* w : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&memo)}) {
        QTest::keyRelease(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_A);
        QTest::keyRelease(w, Qt::Key_A); // once more: its press was reported already
    }
    EXPECT_EQ(editReports.count(), 1);
    EXPECT_EQ(edit.text(), QStringLiteral("a"));
    EXPECT_EQ(memoReports.count(), 1);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("a"));

    // A key still down when the focus left is let go elsewhere.
    QTest::keyPress(&edit, Qt::Key_B);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&edit, &out);
    QTest::keyRelease(&edit, Qt::Key_B);
    EXPECT_EQ(editReports.count(), 1);
}

} // namespace
