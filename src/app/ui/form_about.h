#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The about box: the program's icon, name and version, and the maker's two
// pages, which open in the user's default browser.
// A modal dialog, created once at start-up and reused.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    QLabel* ImageTitle;
    QLabel* LblTitle;
    QFrame* BevelTitle;
    QLabel* LblVersion;
    QLabel* LblWeb;
    QLabel* LblWebAddress;
    QLabel* LblEmail;
    QLabel* LblEmailAddress;
    QLabel* LblCopyright;
    QFrame* BevelNotice;
    QLabel* LblNotice;
    QPushButton* BtnOk;

public slots:
    void LblWebAddressClick();
    void LblEmailAddressClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
};

// The one instance, created at start-up with the other windows.
extern TFormAbout* FormAbout;
