#pragma once

#include <QWidget>

// The template browser: themes and their template thumbnails.
// A tool window: lives for the whole run beside the main window and floats
// above it; closing it only hides it.
class TFormButtonTemplate : public QWidget {
    Q_OBJECT
public:
    explicit TFormButtonTemplate(QWidget* parent = nullptr);
};

// The one instance, created at start-up with the other windows.
extern TFormButtonTemplate* FormButtonTemplate;
