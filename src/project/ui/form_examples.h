#pragma once

#include <QDialog>

// The examples dialog: starts a new project from one of the shipped examples.
// A modal dialog, created once at start-up and reused.
class TFormExamples : public QDialog {
    Q_OBJECT
public:
    explicit TFormExamples(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormExamples* FormExamples;
