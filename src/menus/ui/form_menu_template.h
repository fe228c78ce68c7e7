#pragma once

#include <QDialog>

// The menu template chooser.
// A modal dialog, created once at start-up and reused.
class TFormMenuTemplate : public QDialog {
    Q_OBJECT
public:
    explicit TFormMenuTemplate(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormMenuTemplate* FormMenuTemplate;
