#pragma once

#include <QMainWindow>

// The main window: menus, tool bars and the design canvas.
class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
};
