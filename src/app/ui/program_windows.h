#pragma once

#include "platform/ui/embedded_browser.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Every window of the program, created once in the start-up order and
// reachable through the global named after it (FormMain, FormOptions, ...)
// until this object ends. The main window comes first and is the parent of
// all the others, so they stay on top of it and centre on it. Pending events
// are handled after each creation but the last, so the start-up window
// keeps painting. The windows are destroyed in the reverse order and their
// globals cleared. A browser problem found while the windows are made is
// told over the main window once its first activation has shown it.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The object names of the windows in the order they were created.
    QStringList creationOrder() const;

private:
    template <class Form>
    void create(Form*& global, QWidget* parent);

    struct Created {
        std::unique_ptr<QWidget> window;
        std::function<void()> forget;
    };
    HeldBrowserProblems heldProblems_; // made before the windows
    std::vector<Created> windows_;
};
