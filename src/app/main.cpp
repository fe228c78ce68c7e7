#include "app/ui/program_main.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // The embedded browser needs this before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return ProgramMain(argc, argv);
}
