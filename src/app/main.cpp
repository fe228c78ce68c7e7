#include "project/ui/form_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zandrel"));
    TFormMain main;
    main.showMaximized();
    return app.exec();
}
