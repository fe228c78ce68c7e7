#include "platform/ui/embedded_browser.h"
#include "platform/ui/guarded_application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    PrepareEmbeddedBrowser();
    // The program's own application object, so that windows meet what they
    // meet in the program.
    TGuardedApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
