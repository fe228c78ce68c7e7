#pragma once

#include <QWidget>

// The button options window: every setting of the selected buttons.
// A tool window: lives for the whole run beside the main window and floats
// above it; closing it only hides it.
class TFormOptions : public QWidget {
    Q_OBJECT
public:
    explicit TFormOptions(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormOptions* FormOptions;
