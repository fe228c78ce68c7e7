#pragma once

#include <QDialog>

// The HTML export wizard.
// A modal dialog, created once at start-up and reused.
class TFormExportHtml : public QDialog {
    Q_OBJECT
public:
    explicit TFormExportHtml(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormExportHtml* FormExportHtml;
