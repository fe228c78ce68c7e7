#pragma once

#include <QString>

#include <vector>

// The example projects that come with the program: the project files of
// the folder "examples/" beside it, each with a preview page in a folder of
// its own name ("examples/<name>/preview.html").

struct ExampleProject {
    QString Name;        // the file name without its extension, as listed
    QString ProjectPath; // the file as found, whatever the case of its name
};

// The project files (extension "zdp" in any case) of folder, sorted by name
// ignoring case so the list reads the same on every file system. A missing
// or unreadable folder gives an empty list.
std::vector<ExampleProject> ListExampleProjects(const QString& folder);

// The preview page of the example name in folder: the sub-folder and page
// found ignoring case, else the path as the program writes it, so that a
// missing page still gives the browser an address to fail on.
QString ExamplePreviewPage(const QString& folder, const QString& name);
