#pragma once

#include <QDialog>

// The popup menu editor: the menu's settings, its entries and a live preview.
// A modal dialog, created once at start-up and reused.
class TFormMenuEditor : public QDialog {
    Q_OBJECT
public:
    explicit TFormMenuEditor(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormMenuEditor* FormMenuEditor;
