#pragma once

#include <QWidget>

class QLabel;

// The start-up window: a borderless picture in the middle of the desktop,
// shown while the other windows are created.
class TFormLoad : public QWidget {
    Q_OBJECT
public:
    explicit TFormLoad(QWidget* parent = nullptr);

    QLabel* ImageLoad;
};
