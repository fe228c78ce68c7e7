#include "platform/ui/qt_desktop_services.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A message box fits itself to its text only as it shows, after the toolkit
// placed it by a guess: it still comes out centred on its parent's window,
// whatever the length of its text. (Offscreen the toolkit's guess is right;
// on a display it is not: the test runs there too, see tests/CMakeLists.txt.)
TEST(MessageBoxPlace, CentredOnTheParentWindowWhateverItsText)
{
    QWidget mainWindow;
    mainWindow.setGeometry(60, 40, 900, 700);
    mainWindow.show();
    QWidget child(&mainWindow);
    const QString texts[] = {
        QStringLiteral("Short."),
        QStringLiteral("The embedded browser cannot start: its helper program QtWebEngineProcess is missing "
                       "(looked for \"/usr/lib/qt6/libexec/QtWebEngineProcess\"). Previews stay empty; "
                       "everything else works."),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QPoint centre;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            centre = box->frameGeometry().center();
            box->accept();
        });
        QtDesktopServices desktop;
        desktop.message(&child, {text, QString(), MessageIcon::Error, MessageButtons::Ok});
        EXPECT_LE((centre - mainWindow.frameGeometry().center()).manhattanLength(), 2)
            << centre.x() << "," << centre.y();
    }
}

// A message for a window that has been closed (a dialog whose answer is
// in) goes to the window on the screen that the dialog served: a box given
// a closed window is placed and stacked by the window manager's guess.
TEST(MessageBoxPlace, GivenToTheNearestWindowOnTheScreen)
{
    QWidget mainWindow;
    mainWindow.setGeometry(60, 40, 900, 700);
    mainWindow.show();
    QDialog dialog(&mainWindow);
    QWidget field(&dialog);
    dialog.setGeometry(700, 500, 200, 100);
    dialog.show();
    dialog.accept();
    ASSERT_FALSE(dialog.isVisible());

    for (QWidget* caller : {static_cast<QWidget*>(&dialog), &field}) {
        const QWidget* parent = nullptr;
        QPoint centre;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            parent = box->parentWidget();
            centre = box->frameGeometry().center();
            box->accept();
        });
        QtDesktopServices desktop;
        desktop.message(caller, {QStringLiteral("The file is not a BMP file."), QString(), MessageIcon::Error,
                                 MessageButtons::Ok});
        EXPECT_EQ(parent, &mainWindow);
        EXPECT_LE((centre - mainWindow.frameGeometry().center()).manhattanLength(), 2)
            << centre.x() << "," << centre.y();
    }
}

} // namespace
