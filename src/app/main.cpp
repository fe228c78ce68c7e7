#include "app/ui/program_main.h"
#include "platform/process_start.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // Before the toolkit and the embedded browser's engine read the
    // environment.
    PrepareProgramProcess();
    // The embedded browser needs this before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return ProgramMain(argc, argv);
}
