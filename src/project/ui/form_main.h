#pragma once

#include "project/ui/save_prompt.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QScrollArea;
class QToolBar;
class QToolButton;
class TColorSwatch;
class TUpDown;

// The main window: the menus, the two tool bars and the design canvas. It
// owns the project (the button list, the theme list, the project file's
// name) and is the hub the other windows call into. Its controls and
// fields are public because the other windows read and set them directly.
class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // --- Project state -----------------------------------------------------
    int Modified = 0;       // -1 when the project changed since New, Open or Save
    int FirstActivate = -1; // -1 until the first activation has begun its work
    int ThemeIndex = 0;     // the theme shown in the template browser
    QString ProjectFileName; // empty while the project is untitled

    // --- Menus ---------------------------------------------------------------
    QMenuBar* MainMenu;
    QMenu* mnuFile;
    QMenu* mnuTemplate;
    QMenu* mnuOutput;
    QMenu* mnuHelp;
    QAction* mnuNew;
    QAction* mnuNewExamples;
    QAction* mnuOpen;
    QAction* mnuSave;
    QAction* mnuSaveAs;
    QAction* mnuExit;
    QAction* mnuAddTheme;
    QAction* mnuAddTemplate;
    QAction* mnuMenuManager;
    QAction* mnuShowPreview;
    QAction* mnuPreview;
    QAction* mnuExportImage;
    QAction* mnuExportHtml;
    QAction* mnuHelpTopics;
    QAction* mnuHowTo;
    QAction* mnuSamples;
    QAction* mnuContactUs;
    QAction* mnuHomePage;
    QAction* mnuAbout;

    QMenu* PMNew;
    QAction* mnuPopupNewBlank;
    QAction* mnuPopupNewExamples;
    QMenu* PMPreview;
    QAction* Showpreviewwindow1;
    QAction* PreviewinInternetExplorer1;

    // --- Tool bars -----------------------------------------------------------
    QToolBar* ToolBarMain;
    QToolButton* TbnNew;
    QToolButton* TbnOpen;
    QToolButton* TbnSave;
    QToolButton* TbnMenu;
    QToolButton* TbnExportImage;
    QToolButton* TbnExportHtml;
    QToolButton* TbnPreview;

    QToolBar* ToolBarImage;
    QToolButton* TbnAddImage;
    QToolButton* TbnDeleteImage;
    QToolButton* TbnMoveUp;
    QToolButton* TbnMoveDown;
    QComboBox* CmbState;
    QComboBox* CmbOrient;
    QWidget* PanelBackColor;
    TColorSwatch* ShapeBackColor;
    QLabel* LblBackColor;
    QCheckBox* ChkFitToLarge;
    QWidget* PnlSpacing;
    QLabel* LblSpacing;
    QLineEdit* EdtSpacing;
    TUpDown* UpdownSpacing;

    // --- Design canvas -------------------------------------------------------
    QFrame* PanelMain;
    QScrollArea* PanelButtonList; // scrolls ButtonListArea, where the buttons are placed
    QWidget* ButtonListArea;
    QLabel* ImageCanvas;          // hidden; icons are drawn on it while buttons render

    // --- Work done by the design canvas, the template library, the project
    // file and the preview. ---------------------------------------------------
    void LoadTemplateLibrary();
    void CreateDefaultButton();
    void RelayoutButtons(bool refreshPreview);
    void ShowSelectedButtonOptions();
    void RefreshPreview();
    // Saves the project (asking for a file name when it is untitled) and
    // says how that ended.
    SaveOutcome SaveProject();

    // The window's own events, callable for tests.
    void FormActivate();
    void FormCloseQuery(bool& canClose);
    void FormClose();

signals:
    // The first activation found "show examples at start-up" switched on.
    // Connected to mnuPopupNewExamplesClick, as the menu command.
    void startupExamplesRequested();
    // The window closed; the program ends.
    void closed();

public slots:
    // Commands.
    void mnuPopupNewBlankClick();
    void mnuPopupNewExamplesClick();
    void TbnOpenClick();
    void TbnSaveClick();
    void mnuSaveAsClick();
    void mnuAddThemeClick();
    void mnuAddTemplateClick();
    void TbnMenuClick();
    void PreviewinInternetExplorer1Click();
    void TbnExportImageClick();
    void TbnExportHtmlClick();
    void mnuAboutClick();
    void TbnNewClick();
    void TbnPreviewClick();
    void Showpreviewwindow1Click();

    // The design canvas's tool-bar controls.
    void TbnAddImageClick();
    void TbnDeleteImageClick();
    void TbnMoveUpClick();
    void TbnMoveDownClick();
    void CmbStateChange();
    void CmbOrientChange();
    void ShapeBackColorMouseUp();
    void ChkFitToLargeClick();
    void UpdownSpacingClick();
    void EdtSpacingKeyUp();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void FormCreate();
    void createMenus();
    void createMainToolBar();
    void createImageToolBar();
    void createCanvas();
    void setCaptionsAndHints();
    void setFirstValues();
    void setPreviewChecks(bool checked);
    void placeToolWindows();
    void ReleaseOwnedData();
};

// The one main window, created first at start-up.
extern TFormMain* FormMain;
