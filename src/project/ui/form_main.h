#pragma once

#include "platform/color.h"
#include "platform/result.h"
#include "project/bar_budget.h"
#include "project/button_list.h"
#include "project/ui/save_prompt.h"
#include "templates/apply_template.h"
#include "templates/theme_library.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <vector>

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
class TWebButton;
struct BarPlacement;
struct BarSnapshot;
struct TProject;

// The bar's settings on the tool bar, as the last kept change left them.
struct BarToolSettings {
    int Orientation = 0;
    int StateMode = 0;
    bool FitToLargest = false;
    int Spacing = 0;
    TColor BackColor = 0;
    // The canvas's own colour, which only the background colour command sets.
    TColor CanvasColor = 0;
};

// What a kept change makes of the project's name and Modified mark.
enum class ProjectMark {
    AsShown,  // marked modified when the options window shows a selected button
    Modified, // marked modified
    Replaced, // a project of its own: FileName, unmodified
};

// One change of the bar (see TFormMain::TryChangeBar): what it does, and
// what follows once it is kept.
struct BarChange {
    // apply edits the buttons, the list and the tool bar's controls; it
    // draws nothing.
    explicit BarChange(std::function<void()> apply) : Apply(std::move(apply)) {}
    BarChange& refreshingPreview(bool refresh)
    {
        RefreshPreview = refresh;
        return *this;
    }
    // The options window keeps what it shows.
    BarChange& leavingOptions()
    {
        ShowOptions = false;
        return *this;
    }
    // A change of the selection alone draws its frames itself, and the
    // pressed picture stays: the bar is not drawn and placed afresh.
    BarChange& selectionOnly()
    {
        Relayout = false;
        return leavingOptions();
    }
    BarChange& markingModified()
    {
        Mark = ProjectMark::Modified;
        return *this;
    }
    // A project of its own, named fileName (empty while untitled).
    BarChange& replacingProject(const QString& fileName)
    {
        Mark = ProjectMark::Replaced;
        FileName = fileName;
        return *this;
    }

    std::function<void()> Apply;
    bool Relayout = true;
    bool RefreshPreview = false;
    bool ShowOptions = true; // the first selected button, afterwards
    ProjectMark Mark = ProjectMark::AsShown;
    QString FileName;
};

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

    // The template library: the themes in order, each with its templates;
    // head() and the records' links give the chain of themes. Filled by
    // LoadTemplateLibrary and changed only through the template browser's
    // commands and the template editor.
    ThemeLibrary ThemeList;
    // The buttons a template is applied to, with their selection, template
    // copies and settings; set by the design canvas. Without it, applying a
    // template changes no button.
    std::function<std::vector<ButtonTemplateTarget>()> TemplateTargets;
    // The project's buttons in bar order; on the canvas each is a TWebButton
    // placed on ButtonListArea.
    TButtonList ButtonList;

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
    // Hides the thumbnails of OldTheme and lays out those of NewTheme in the
    // template browser; either may be null.
    void ShowThemeTemplates(TThemeListNode* OldTheme, TThemeListNode* NewTheme);
    // Gives tpl to every selected button, then lays the buttons out again
    // (refreshing the preview) and shows the selection's options.
    void ApplyTemplateToSelectedButtons(const TTemplateConfig& tpl);
    void CreateDefaultButton();
    void RelayoutButtons(bool refreshPreview);
    // Gives the canvas buttons the leave a popup menu kept from them.
    void RecheckPointer();
    // Shows the first selected button in the options window and, when there
    // is one, marks the project modified, as selecting a button does.
    void ShowSelectedButtonOptions();
    // Only the showing.
    void LoadSelectedButtonOptions();
    void ApplyOptionsToSelected();
    // Creates a canvas button from tpl (moved in, its images are handed over)
    // and a copy of config, appends it at the tail of ButtonList and lets it
    // answer the mouse. It stays hidden, unselected and unrendered until the
    // caller selects it and lays out.
    TWebButton* AppendButton(TTemplateConfig tpl, const TButtonConfig& config);
    // The bar's buttons as its picture budget weighs them, as they are now.
    std::vector<BarBudgetButton> WeighedBar() const;
    // Gives every selected button its settings as edit leaves them, through
    // ChangeBarOrShowWhy: true when the change was kept.
    bool EditSelectedButtons(const std::function<void(TButtonConfig&)>& edit, bool refreshPreview);
    // The one way the bar changes. Runs change.Apply, weighs the bar that
    // results, draws it and keeps it; or, when the budget refuses it or the
    // memory runs out on the way, puts back the buttons, their order and
    // everything they showed, the tool bar's controls and the options
    // window, and gives the reason; the project's name and Modified mark
    // then stay as they were. Whatever else the change throws puts the bar
    // back the same way and goes on to the caller. A change asked for while
    // another is being made (from within its Apply) is refused, and the
    // other goes on as it is.
    Status TryChangeBar(const BarChange& change);
    // The same, telling the user why a change was not made.
    bool ChangeBarOrShowWhy(const BarChange& change);
    // The first template of the first theme that has one, null when there
    // is none: what the default button, and Add on an empty bar, take.
    const TTemplateConfig* FirstTemplateInLibrary() const;
    // "Auto refresh preview" of the preview window.
    bool AutoRefreshPreview() const;
    // The canvas's own colour (set only by the background colour command).
    void SetCanvasColor(TColor color);
    // Writes the bar's pictures and page into the preview folder and shows
    // the page in the preview window, when that is visible. A page that
    // cannot be written is reported only when reportFailure is set (the
    // Refresh button), not on the automatic refresh after each change.
    void RefreshPreview(bool reportFailure = false);
    // Shows the preview window with the bar's page: the page is written
    // first, so that the window comes up with its browser in it.
    void ShowPreviewWindow();
    // Writes the state images of every button as GIF files into Dir (ending
    // in "/"), named with Prefix; reports a failure in an error box and
    // gives false, and the caller stops.
    bool ExportButtonGifs(const QString& Dir, const QString& Prefix);
    // Saves the project (asking for a file name when it is untitled) and
    // says how that ended.
    SaveOutcome SaveProject();
    // Reads the project file at path and, only when all of it is good and
    // fits, puts it in place of the current project, together with its name
    // (the path, or none when untitled) and an unmodified mark: the tool
    // bar's values, the buttons (auto-size ones sized, the first selected),
    // the layout and the options window. Otherwise an error box names the
    // file and the reason, and nothing changes.
    bool LoadProject(const QString& path, bool untitled = false);
    // The project as a file stores it: the tool bar's values and copies of
    // the buttons.
    TProject CurrentProject() const;
    // The bar's settings as the tool bar shows them, and put back into it.
    BarToolSettings ToolSettings() const;
    void ShowToolSettings(const BarToolSettings& settings);
    // The bar as the generators read it: the buttons in order with the
    // tool bar's state mode, orientation and spacing as they are now.
    BarSnapshot CurrentBar() const;
    // "Zandrel - [" and ProjectFileName or "Untitled", "]".
    void ShowProjectCaption();
    // The move buttons' hints for the orientation shown: left and right
    // for a horizontal bar, up and down for a vertical one.
    void ShowMoveHints();
    // The pure HTML code of the bar as it is now (empty for an empty bar);
    // see web/html_code.h for the arguments. Other windows call the
    // generators with CurrentBar() directly; these stay for the main
    // window's own preview and for tests. Menu pictures that could not
    // be copied into ResDir are added to NotCopied when it is given.
    void GetHtmlCode(const QString& Folder, const QString& Prefix, const QString& ResDir, QString& Code,
                     QStringList* NotCopied = nullptr);
    void GetHtmlCodeSimple(const QString& Folder, const QString& Prefix, QString& Code);
    void GetHtmlCodeWithMenu(const QString& Folder, const QString& Prefix, const QString& ResDir, QString& Code,
                             QStringList* NotCopied = nullptr);
    // The JavaScript include code of the bar as it is now; see
    // web/js_include_snippet.h (the page's snippet; Code kept for an empty
    // bar), web/js_code.h (the include file; empty for an empty bar) and
    // web/js_menu_code.h. The image folder reaches the include file only at
    // run time, from the snippet: the file generators do not use Folder.
    void GetJsIncludeCode(const QString& Folder, const QString& Prefix, bool Dom, QString& Code);
    void GetJsCode(const QString& Folder, const QString& Prefix, bool Dom, const QString& ResDir, QString& Code,
                   QStringList* NotCopied = nullptr);
    void GetJsCodeSimple(const QString& Folder, const QString& Prefix, bool Dom, QString& Code);
    void GetJsCodeWithMenu(const QString& Folder, const QString& Prefix, bool Dom, const QString& ResDir, QString& Code,
                           QStringList* NotCopied = nullptr);
    void GetJsMenuCode(const QString& Folder, const QString& Prefix, const QString& ResDir, QString& Code,
                       QStringList* NotCopied = nullptr);
    // The menus that buttons of the bar open but that "menu/" no longer
    // holds; the report names them in a warning box over parent (nothing
    // when every menu is there).
    QStringList MissingMenuNames() const;
    void ReportMissingMenus(QWidget* parent) const;

    // The window's own events, callable for tests.
    void FormActivate();
    void FormCloseQuery(bool& canClose);
    void FormClose();

signals:
    // The first activation has shown this window and its tool windows: the
    // program is on the screen, before any start-up question.
    void startupWindowsShown();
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
    void mnuExportImageClick() { TbnExportImageClick(); }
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
    void loadPreviewPage(bool reportFailure);
    void placeToolWindows();
    void setupCanvas();
    // Puts the project in place of the shown one through TryChangeBar, its
    // name and an unmodified mark with it.
    Status ShowProject(TProject project, const QString& fileName);
    // Empties the bar and puts in the default button, drawing nothing.
    void PutDefaultButton();
    // Places the buttons as drawn, drawing nothing.
    void PlaceButtons();
    void ShowPlacement(const BarPlacement& placement);
    // The change could not be made: everything as it was.
    void PutBackBar();
    // The tool bar and the options window as they were before the change.
    void ShowKeptWindows();
    // What the tool bar and the options window showed before the change
    // being made; the options only matter when no button is selected.
    BarToolSettings KeptToolSettings;
    TButtonConfig KeptOptions;
    std::unique_ptr<TWebButton> MakeCanvasButton(TTemplateConfig tpl, const TButtonConfig& config);
    SaveOutcome saveProjectFile(bool alwaysAskName);
};

// The one main window, created first at start-up.
extern TFormMain* FormMain;
