#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The name prompt for a new menu template. A modal dialog, created once at
// start-up and reused: the caller fills EditName, shows it, and after OK
// reads the name (trimmed again) from EditName. OK closes it only for a
// name that can be a file name.
class TFormTemplateName : public QDialog {
    Q_OBJECT
public:
    explicit TFormTemplateName(QWidget* parent = nullptr);
    ~TFormTemplateName() override;

    QLabel* LblName;
    QLineEdit* EditName;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

public slots:
    void BtnOkClick();
};

// The one instance, created at start-up with the other windows.
extern TFormTemplateName* FormTemplateName;
