#include "platform/ui/qt_desktop_services.h"

#include <QApplication>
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

} // namespace
