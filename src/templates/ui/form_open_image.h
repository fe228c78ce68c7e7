#pragma once

#include <QDialog>

// The strip-import dialog: which image of a bitmap strip is which state.
// A modal dialog, created once at start-up and reused.
class TFormOpenImage : public QDialog {
    Q_OBJECT
public:
    explicit TFormOpenImage(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormOpenImage* FormOpenImage;
