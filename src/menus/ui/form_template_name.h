#pragma once

#include <QDialog>

// The name prompt for a new menu template.
// A modal dialog, created once at start-up and reused.
class TFormTemplateName : public QDialog {
    Q_OBJECT
public:
    explicit TFormTemplateName(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormTemplateName* FormTemplateName;
