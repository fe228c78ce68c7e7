// Writes the data shipped beside the program (button templates, icons, menu
// templates and their pictures, the example projects with their menus and
// previews) into the program folder given as the only argument. Files whose
// bytes are already there are left alone, so rebuilding changes nothing on
// disk; files the user changed or deleted stay as the user left them.

#include "app/example_previews.h"
#include "app/shipped_files.h"
#include "app/shipped_icons.h"
#include "app/shipped_menus.h"
#include "app/shipped_templates.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing needs a GUI application but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zandrel_datagen <program folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    // The examples are built from the same themes the templates ship: draw them once.
    const std::vector<ShippedTheme> themes = DrawShippedThemes();
    std::vector<ShippedFile> files = ShippedTemplateFiles(themes);
    for (Result<std::vector<ShippedFile>> more :
         {ShippedIconFiles(), ShippedMenuTemplateFiles(), ShippedExampleFiles(themes)}) {
        if (!more) {
            std::fprintf(stderr, "zandrel_datagen: %s\n", qPrintable(more.message()));
            return 1;
        }
        for (ShippedFile& file : more.value())
            files.push_back(std::move(file));
    }

    const std::size_t total = files.size();
    Result<int> written = WriteShippedFiles(folder, std::move(files));
    if (!written) {
        std::fprintf(stderr, "zandrel_datagen: %s\n", qPrintable(written.message()));
        return 1;
    }
    std::printf("zandrel_datagen: %d of %zu data files written\n", written.value(), total);
    return 0;
}
