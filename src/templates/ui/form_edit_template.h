#pragma once

#include "templates/template_editor_rules.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TColorSwatch;
class TMyImage;
class TUpDown;
struct TThemeListNode;

// The template editor: cuts a template from a bitmap strip, or shows a
// library template, and sets its edges and colours while three state
// thumbnails and a live preview that answers the pointer show the result.
// A modal dialog, created once at start-up and reused; its callers prepare
// it before each use and store the template it stands for after Ok. The
// pictures live in a TemplateDraft, decided apart from the window.
class TFormEditTemplate : public QDialog {
    Q_OBJECT
public:
    explicit TFormEditTemplate(QWidget* parent = nullptr);

    QLabel* LblTemplateName;
    QLineEdit* EditTemplateName;
    QLabel* LblTheme;
    QComboBox* CmbTheme; // each item carries its TThemeListNode

    QGroupBox* GbxState1;
    QGroupBox* GbxState2;
    QGroupBox* GbxState3;
    TMyImage* ImageState1;
    TMyImage* ImageState2;
    TMyImage* ImageState3;

    QGroupBox* grpAdjustColor;
    QCheckBox* chkAdjustColor; // hidden: the tint always applies
    TColorSwatch* shpAdjustColor;
    QLabel* lblAdjustColor;
    QLabel* lblBrightness;
    QLineEdit* edtBrightness;
    TUpDown* udBrightness;
    QLabel* lblContrast;
    QLineEdit* edtContrast;
    TUpDown* udContrast;

    QGroupBox* GbxColor;
    QLabel* LblPresetColors;
    QComboBox* CmbPresetColors;
    QCheckBox* ChkInvert;
    TColorSwatch* ShapeTransparent;
    QLabel* LblTransparent;
    // Hidden: the presets drive them.
    QLabel* LblRed;
    QLabel* LblGreen;
    QLabel* LblBlue;
    QComboBox* CmbRed;
    QComboBox* CmbGreen;
    QComboBox* CmbBlue;

    QGroupBox* GbxPreview;
    QLabel* LblWidth;
    QLineEdit* EditWidth;
    TUpDown* UpDownWidth;
    QLabel* LblHeight;
    QLineEdit* EditHeight;
    TUpDown* UpDownHeight;
    QFrame* PanelPreview;
    TMyImage* ImagePreview;

    QGroupBox* GbxEdge1;
    QGroupBox* GbxEdge2;
    QGroupBox* GbxEdge3;
    QLabel* LblHor1;
    QLabel* LblHor2;
    QLabel* LblHor3;
    QLineEdit* EditHor1;
    QLineEdit* EditHor2;
    QLineEdit* EditHor3;
    TUpDown* UpDownHor1;
    TUpDown* UpDownHor2;
    TUpDown* UpDownHor3;
    QLabel* LblVer1;
    QLabel* LblVer2;
    QLabel* LblVer3;
    QLineEdit* EditVer1;
    QLineEdit* EditVer2;
    QLineEdit* EditVer3;
    TUpDown* UpDownVer1;
    TUpDown* UpDownVer2;
    TUpDown* UpDownVer3;

    QPushButton* BtnLoadBitmap;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;

    // The library template being edited, null for a new one: storing under
    // its own name replaces it without a question.
    const TTemplateConfig* EditedTemplate = nullptr;

    // --- Preparing a use ------------------------------------------------------
    // A new template: no strip, Ok disabled, no name, default look.
    void ResetForNewTemplate();
    // An existing template: its name, pictures, edges and colours.
    void LoadTemplate(const TTemplateConfig& tpl);
    // The themes of the library in order, selected the item of selected
    // (the first when it is not listed).
    void FillThemeList(TThemeListNode* selected);

    // --- After Ok ---------------------------------------------------------------
    QString TemplateName() const;
    QString ThemeName() const;
    // The look the controls hold.
    TemplateLook Look() const;
    // The template the editor stands for, its images unadjusted.
    std::unique_ptr<TTemplateConfig> MakeTemplate() const;
    const TemplateDraft& Draft() const { return FDraft; }

    // The preview's state drawn last (1..3), 0 while it shows nothing.
    int PreviewState() const { return FPreviewState; }

    void UpdatePreviews();

public slots:
    void BtnLoadBitmapClick();
    void EditWidthChange();
    void EditHor1Change();
    void EditVer1Change();
    void EditHor2Change();
    void CmbRedChange();
    void CmbPresetColorsChange();
    void edtBrightnessChange();
    void ShapeTransparentMouseUp();
    void shpAdjustColorMouseUp();
    void ImagePreviewMouseEnter();
    void ImagePreviewMouseLeave();
    void ImagePreviewMouseDown();
    void ImagePreviewMouseUp();
    void BtnHelpClick();
    void BtnOkClick();

private:
    void FormCreate();
    void createControls();
    void connectHandlers();
    // Channel lists, preset, invert, tint, brightness, contrast, transparent
    // colour white, preview 90 x 24, all edges 10.
    void setDefaultLook();
    void recomputeColors();
    // An edge of state 1 changed: states 2 and 3 take it too.
    void followFirstEdge(const TUpDown* first, TUpDown* second, TUpDown* third);
    // Draws state k into the live preview at the preview size, centred in
    // its panel.
    void drawPreview(int k);
    void showPreviewFor(PreviewEvent event);
    TMyImage* stateImage(int k) const;
    TUpDown* horEdge(int k) const;
    TUpDown* verEdge(int k) const;
    QSize previewSize() const;

    TemplateDraft FDraft;
    int FPreviewState = 0;
    // Set while code fills the controls, so their change handlers wait for
    // one redraw at the end.
    bool FLoading = false;
};

// The one instance, created at start-up with the other windows.
extern TFormEditTemplate* FormEditTemplate;
