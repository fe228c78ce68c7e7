#pragma once

#include <QDialog>

// The popup menu manager: every menu in the menu folder.
// A modal dialog, created once at start-up and reused.
class TFormMManager : public QDialog {
    Q_OBJECT
public:
    explicit TFormMManager(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormMManager* FormMManager;
