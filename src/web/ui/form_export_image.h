#pragma once

#include <QDialog>

// The image export dialog: each button's state images as GIF, BMP or JPEG files.
// A modal dialog, created once at start-up and reused.
class TFormExportImage : public QDialog {
    Q_OBJECT
public:
    explicit TFormExportImage(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormExportImage* FormExportImage;
