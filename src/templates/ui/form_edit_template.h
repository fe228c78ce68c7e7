#pragma once

#include <QDialog>

// The template editor: cuts a template from a bitmap strip and sets its edges and colours.
// A modal dialog, created once at start-up and reused.
class TFormEditTemplate : public QDialog {
    Q_OBJECT
public:
    explicit TFormEditTemplate(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormEditTemplate* FormEditTemplate;
