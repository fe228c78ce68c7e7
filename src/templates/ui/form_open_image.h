#pragma once

#include "platform/bitmap.h"
#include "templates/strip_cut.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TMyImage;
class TUpDown;

// The strip-import dialog: picks a bitmap strip, the number of images in it
// and which image each state takes. A modal dialog, created once at
// start-up and reused; its caller resets it before every use. A file is
// taken only once it has been read, so Ok always stands for a good strip.
class TFormOpenImage : public QDialog {
    Q_OBJECT
public:
    explicit TFormOpenImage(QWidget* parent = nullptr);

    QFrame* PanelImage;
    TMyImage* ImagePreview; // the strip, unscaled from its top-left corner
    QPushButton* BtnOpenFile;
    QLabel* LblTotalImages;
    QLineEdit* EditTotalImages;
    TUpDown* UpDownTotalImages;
    QCheckBox* ChkState1; // always checked: a template has a normal state
    QLabel* LblState1;
    QCheckBox* ChkState2;
    QCheckBox* ChkState3;
    QComboBox* CmbState1;
    QComboBox* CmbState2;
    QComboBox* CmbState3;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

    // Before each use: no file, three images, each state its own image.
    void Reset();

    // What Ok confirmed.
    const QString& FileName() const { return FFileName; }
    const Bitmap& Strip() const { return FStrip; }
    StripChoice Choice() const { return {FImageCount, FStateImage}; }

public slots:
    void BtnOpenFileClick();
    void EditTotalImagesChange();
    void ChkState1Click();
    void ChkState2Click();
    void ChkState3Click();
    void BtnOkClick();

private:
    void FormCreate();
    void createControls();
    QCheckBox* stateCheck(int k) const;
    QComboBox* stateList(int k) const;

    QString FFileName;
    Bitmap FStrip; // the strip as read when it was picked
    int FImageCount = 0;
    std::array<int, 3> FStateImage{-1, -1, -1};
};

// The one instance, created at start-up with the other windows.
extern TFormOpenImage* FormOpenImage;
