#pragma once

#include <QDialog>

// The about box.
// A modal dialog, created once at start-up and reused.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormAbout* FormAbout;
