#include "project/ui/form_main.h"

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Zandrel - [Untitled]"));
    resize(1024, 720);
}
