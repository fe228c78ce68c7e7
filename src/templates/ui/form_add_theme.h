#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The theme name dialog, used for new themes and for renaming.
// A modal dialog, created once at start-up and reused; callers set EditName
// before each use and reject duplicate names themselves.
class TFormAddTheme : public QDialog {
    Q_OBJECT
public:
    explicit TFormAddTheme(QWidget* parent = nullptr);

    QLabel* LblName;
    QLineEdit* EditName;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

public slots:
    // Accepts the dialog when the trimmed name can be a theme folder;
    // otherwise tells why and stays open.
    void BtnOkClick();

private:
    void FormCreate();
};

// The one instance, created at start-up with the other windows.
extern TFormAddTheme* FormAddTheme;
