#pragma once

#include <QDialog>

// The theme name dialog, used for new themes and for renaming.
// A modal dialog, created once at start-up and reused.
class TFormAddTheme : public QDialog {
    Q_OBJECT
public:
    explicit TFormAddTheme(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormAddTheme* FormAddTheme;
