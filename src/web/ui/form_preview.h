#pragma once

#include <QWidget>

// The preview window: the button bar as a web page in the embedded browser.
// A tool window: lives for the whole run beside the main window and floats
// above it; closing it only hides it.
class TFormPreview : public QWidget {
    Q_OBJECT
public:
    explicit TFormPreview(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormPreview* FormPreview;
