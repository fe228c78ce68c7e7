#pragma once

#include <QString>

// The program folder: the folder of the executable, ending in "/". The
// environment variable ZANDREL_HOME, when set and not empty, takes its
// place (the tests point it at a temporary folder). Every data folder
// ("template/", "menu/", "menu/template/", "examples/", "preview/",
// "images/") lies below it.
QString ProgramFolder();

// A data folder below the program folder, ending in "/". Written with
// either separator: "menu\\template\\" and "menu/template/" are the same.
QString ProgramSubfolder(const QString& name);
