#include "app/ui/program_main.h"
#include "platform/process_start.h"
#include "platform/ui/embedded_browser.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // Before the toolkit and the embedded browser's engine read the
    // environment.
    PrepareProgramProcess();
    PrepareEmbeddedBrowser();
    return ProgramMain(argc, argv);
}
