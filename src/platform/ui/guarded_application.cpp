#include "platform/ui/guarded_application.h"

#include "platform/ui/desktop_services.h"

#include <QWidget>

#include <new>

const char* const kUnforeseenShortageText =
    "There was not enough memory to finish the last command, which may be done only in part. "
    "Save your work under a new name before you go on.";

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        ++caughtShortages_;
        // The box runs its own event loop; a shortage inside it is only
        // counted, not told again in a box over the box.
        if (!reporting_) {
            reporting_ = true;
            try {
                Desktop().showError(QApplication::activeWindow(), QString::fromLatin1(kUnforeseenShortageText));
            } catch (const std::bad_alloc&) {
            }
            reporting_ = false;
        }
        return false;
    }
}
