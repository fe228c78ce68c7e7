/*
 * Builds the main window in code: the menu bar and two popup menus, a one-row tool bar of large
 * buttons, a second bar for the button list and the bar's common values, and a white scrolling
 * canvas. The constructor creates the widgets, then FormCreate sets captions, first values and the
 * kept tool settings. The start-up work runs once in FormActivate, reached by the first activation
 * or by the first show, whichever comes first. It places and shows the template, options and
 * preview windows, makes a default button and may open the examples dialog. Closing asks about
 * saving a modified project first.
 */
#include "project/ui/form_main.h"

#include "platform/ui/tool_icons.h"
#include "platform/web_addresses.h"
#include "app/ui/form_about.h"
#include "platform/app_config.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/pointer_over.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "project/bar_layout.h"
#include "project/ui/form_options.h"
#include "project/ui/tool_window_places.h"
#include "templates/ui/form_button_template.h"
#include "web/ui/form_preview.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormMain* FormMain = nullptr;

namespace {

// Icon sizes in pixels, for the large main tool bar and the small image tool bar.
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 24;

// Sets the object's name and hands the object back, so a widget can be made, named and stored in
// one expression.
template <class T>
T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QAction* action(QObject* parent, const char* name)
{
    return named(new QAction(parent), name);
}

// A large button shows its text beside the icon at a fixed 123 by 38 pixels, so every main tool
// button takes the same width.
QToolButton* largeToolButton(QWidget* parent, const char* name, ToolGlyph glyph)
{
    auto* button = named(new QToolButton(parent), name);
    button->setIcon(ToolIcon(glyph, kLargeIcon));
    button->setIconSize(QSize(kLargeIcon, kLargeIcon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFixedSize(123, 38);
    return button;
}

// Small buttons show only the icon: setCaptionsAndHints gives them no text, only a tooltip.
QToolButton* smallToolButton(QWidget* parent, const char* name, ToolGlyph glyph)
{
    auto* button = named(new QToolButton(parent), name);
    button->setIcon(ToolIcon(glyph, kSmallIcon));
    button->setIconSize(QSize(kSmallIcon, kSmallIcon));
    button->setAutoRaise(true);
    return button;
}

QFrame* separatorLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void openAddress(const char* address)
{
    // Whether the browser came up is not checked: there is nothing the user
    // could do about it here.
    (void)Desktop().openInDefaultApplication(QString::fromLatin1(address));
}

} // namespace

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormMain"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    createMenus();
    createMainToolBar();
    createImageToolBar();
    createCanvas();
    // Hands over the menus made so far so that RecheckPointer runs again when one of them closes.
    RecheckPointerWhenClosed(findChildren<QMenu*>(), this, [this] { RecheckPointer(); });
    // Runs last, since it sets captions and values on the widgets the create steps made.
    FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::createMenus()
{
    MainMenu = named(new QMenuBar(this), "MainMenu");
    // setMenuBar makes the bar the window's own menu bar.
    setMenuBar(MainMenu);
    // The menus start with empty titles; setCaptionsAndHints gives them their text.
    mnuFile = named(MainMenu->addMenu(QString()), "mnuFile");
    mnuTemplate = named(MainMenu->addMenu(QString()), "mnuTemplate");
    mnuOutput = named(MainMenu->addMenu(QString()), "mnuOutput");
    mnuHelp = named(MainMenu->addMenu(QString()), "mnuHelp");

    // The actions are children of the window, not of the menus, and are added to the menus
    // afterwards.
    mnuNew = action(this, "mnuNew");
    mnuNewExamples = action(this, "mnuNewExamples");
    mnuOpen = action(this, "mnuOpen");
    mnuSave = action(this, "mnuSave");
    mnuSaveAs = action(this, "mnuSaveAs");
    mnuExit = action(this, "mnuExit");
    mnuFile->addActions({mnuNew, mnuNewExamples, mnuOpen, mnuSave, mnuSaveAs});
    mnuFile->addSeparator();
    mnuFile->addAction(mnuExit);

    mnuAddTheme = action(this, "mnuAddTheme");
    mnuAddTemplate = action(this, "mnuAddTemplate");
    mnuMenuManager = action(this, "mnuMenuManager");
    mnuTemplate->addActions({mnuAddTheme, mnuAddTemplate});
    mnuTemplate->addSeparator();
    mnuTemplate->addAction(mnuMenuManager);

    mnuShowPreview = action(this, "mnuShowPreview");
    mnuShowPreview->setCheckable(true);
    mnuPreview = action(this, "mnuPreview");
    mnuExportImage = action(this, "mnuExportImage");
    mnuExportHtml = action(this, "mnuExportHtml");
    mnuOutput->addActions({mnuShowPreview, mnuPreview});
    mnuOutput->addSeparator();
    mnuOutput->addActions({mnuExportImage, mnuExportHtml});

    mnuHelpTopics = action(this, "mnuHelpTopics");
    mnuHowTo = action(this, "mnuHowTo");
    mnuSamples = action(this, "mnuSamples");
    mnuContactUs = action(this, "mnuContactUs");
    mnuHomePage = action(this, "mnuHomePage");
    mnuAbout = action(this, "mnuAbout");
    mnuHelp->addActions({mnuHelpTopics, mnuHowTo, mnuSamples});
    mnuHelp->addSeparator();
    mnuHelp->addActions({mnuContactUs, mnuHomePage});
    mnuHelp->addSeparator();
    mnuHelp->addAction(mnuAbout);

    // The popup of the New tool button, offering a blank project or one from the examples.
    PMNew = named(new QMenu(this), "PMNew");
    mnuPopupNewBlank = action(this, "mnuPopupNewBlank");
    mnuPopupNewExamples = action(this, "mnuPopupNewExamples");
    PMNew->addActions({mnuPopupNewBlank, mnuPopupNewExamples});

    // These two captions belong to the menu itself, not to the caption table.
    PMPreview = named(new QMenu(this), "PMPreview");
    // Checkable like mnuShowPreview; setPreviewChecks sets both together.
    Showpreviewwindow1 = action(this, "Showpreviewwindow1");
    Showpreviewwindow1->setText(QStringLiteral("Show preview window"));
    Showpreviewwindow1->setCheckable(true);
    PreviewinInternetExplorer1 = action(this, "PreviewinInternetExplorer1");
    PreviewinInternetExplorer1->setText(QStringLiteral("Preview in default web browser"));
    PMPreview->addActions({Showpreviewwindow1, PreviewinInternetExplorer1});

    // Several actions share handlers with the tool buttons and popups. New and New blank both run
    // mnuPopupNewBlankClick, and Show preview window in the menu and in the popup both run
    // Showpreviewwindow1Click.
    connect(mnuNew, &QAction::triggered, this, &TFormMain::mnuPopupNewBlankClick);
    connect(mnuNewExamples, &QAction::triggered, this, &TFormMain::mnuPopupNewExamplesClick);
    connect(mnuOpen, &QAction::triggered, this, &TFormMain::TbnOpenClick);
    connect(mnuSave, &QAction::triggered, this, &TFormMain::TbnSaveClick);
    connect(mnuSaveAs, &QAction::triggered, this, &TFormMain::mnuSaveAsClick);
    // Exit closes the window the normal way, so closeEvent still asks about saving.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuAddTheme, &QAction::triggered, this, &TFormMain::mnuAddThemeClick);
    connect(mnuAddTemplate, &QAction::triggered, this, &TFormMain::mnuAddTemplateClick);
    connect(mnuMenuManager, &QAction::triggered, this, &TFormMain::TbnMenuClick);
    connect(mnuShowPreview, &QAction::triggered, this, &TFormMain::Showpreviewwindow1Click);
    connect(mnuPreview, &QAction::triggered, this, &TFormMain::PreviewinInternetExplorer1Click);
    connect(mnuExportImage, &QAction::triggered, this, &TFormMain::mnuExportImageClick);
    connect(mnuExportHtml, &QAction::triggered, this, &TFormMain::TbnExportHtmlClick);
    // The help items open fixed web addresses in the default application.
    connect(mnuHelpTopics, &QAction::triggered, this, [] { openAddress(kHelpIndexAddress); });
    connect(mnuHowTo, &QAction::triggered, this, [] { openAddress(kHowToAddress); });
    connect(mnuSamples, &QAction::triggered, this, [] { openAddress(kExamplesAddress); });
    connect(mnuContactUs, &QAction::triggered, this, [] { openAddress(kContactAddress); });
    connect(mnuHomePage, &QAction::triggered, this, [] { openAddress(kHomePageAddress); });
    connect(mnuAbout, &QAction::triggered, this, &TFormMain::mnuAboutClick);
    connect(mnuPopupNewBlank, &QAction::triggered, this, &TFormMain::mnuPopupNewBlankClick);
    connect(mnuPopupNewExamples, &QAction::triggered, this, &TFormMain::mnuPopupNewExamplesClick);
    connect(Showpreviewwindow1, &QAction::triggered, this, &TFormMain::Showpreviewwindow1Click);
    connect(PreviewinInternetExplorer1, &QAction::triggered, this, &TFormMain::PreviewinInternetExplorer1Click);
}

void TFormMain::createMainToolBar()
{
    // Neither tool bar can be moved or torn off.
    ToolBarMain = named(new QToolBar(this), "ToolBarMain");
    ToolBarMain->setMovable(false);
    ToolBarMain->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, ToolBarMain);

    // One row: the five visible buttons fit side by side in any window
    // the screen holds, where two rows would leave both half empty.
    auto* rows = new QWidget(ToolBarMain);
    // The buttons share one widget with this row layout, and that widget goes on the tool bar
    // whole.
    auto* first = new QHBoxLayout(rows);
    first->setContentsMargins(0, 0, 0, 0);
    first->setSpacing(2);

    TbnNew = largeToolButton(rows, "TbnNew", ToolGlyph::NewProject);
    TbnOpen = largeToolButton(rows, "TbnOpen", ToolGlyph::OpenProject);
    TbnSave = largeToolButton(rows, "TbnSave", ToolGlyph::SaveProject);
    TbnMenu = largeToolButton(rows, "TbnMenu", ToolGlyph::PopupMenu);
    TbnExportImage = largeToolButton(rows, "TbnExportImage", ToolGlyph::ExportImages);
    TbnExportHtml = largeToolButton(rows, "TbnExportHtml", ToolGlyph::ExportHtml);
    TbnPreview = largeToolButton(rows, "TbnPreview", ToolGlyph::Preview);
    // Open and Save stay hidden but remain connected below, and the menu's Open and Save reach the
    // same handlers.
    TbnOpen->setVisible(false);
    TbnSave->setVisible(false);

    first->addWidget(TbnNew);
    first->addWidget(TbnOpen);
    first->addWidget(TbnSave);
    first->addWidget(separatorLine(rows));
    first->addWidget(TbnMenu);
    first->addWidget(separatorLine(rows));
    first->addWidget(TbnExportImage);
    first->addWidget(TbnExportHtml);
    first->addWidget(separatorLine(rows));
    first->addWidget(TbnPreview);
    // The stretch keeps the buttons packed at the left when the window is wider.
    first->addStretch(1);
    ToolBarMain->addWidget(rows);

    connect(TbnNew, &QToolButton::clicked, this, &TFormMain::TbnNewClick);
    connect(TbnOpen, &QToolButton::clicked, this, &TFormMain::TbnOpenClick);
    connect(TbnSave, &QToolButton::clicked, this, &TFormMain::TbnSaveClick);
    connect(TbnMenu, &QToolButton::clicked, this, &TFormMain::TbnMenuClick);
    connect(TbnExportImage, &QToolButton::clicked, this, &TFormMain::TbnExportImageClick);
    connect(TbnExportHtml, &QToolButton::clicked, this, &TFormMain::TbnExportHtmlClick);
    connect(TbnPreview, &QToolButton::clicked, this, &TFormMain::TbnPreviewClick);
}

void TFormMain::createImageToolBar()
{
    // The break puts the image tool bar on a row of its own, below the main one.
    addToolBarBreak(Qt::TopToolBarArea);
    ToolBarImage = named(new QToolBar(this), "ToolBarImage");
    ToolBarImage->setMovable(false);
    ToolBarImage->setFloatable(false);
    ToolBarImage->setIconSize(QSize(kSmallIcon, kSmallIcon));
    addToolBar(Qt::TopToolBarArea, ToolBarImage);

    TbnAddImage = smallToolButton(ToolBarImage, "TbnAddImage", ToolGlyph::AddButton);
    TbnDeleteImage = smallToolButton(ToolBarImage, "TbnDeleteImage", ToolGlyph::DeleteButton);
    TbnMoveUp = smallToolButton(ToolBarImage, "TbnMoveUp", ToolGlyph::MoveBack);
    TbnMoveDown = smallToolButton(ToolBarImage, "TbnMoveDown", ToolGlyph::MoveForward);
    ToolBarImage->addWidget(TbnAddImage);
    ToolBarImage->addWidget(TbnDeleteImage);
    ToolBarImage->addWidget(TbnMoveUp);
    ToolBarImage->addWidget(TbnMoveDown);
    ToolBarImage->addSeparator();

    CmbState = named(new QComboBox(ToolBarImage), "CmbState");
    CmbState->setMinimumWidth(100);
    ToolBarImage->addWidget(CmbState);
    ToolBarImage->addSeparator();
    CmbOrient = named(new QComboBox(ToolBarImage), "CmbOrient");
    CmbOrient->setMinimumWidth(87);
    ToolBarImage->addWidget(CmbOrient);
    ToolBarImage->addSeparator();

    // The background colour is shown as a swatch beside its label. Releasing the mouse on the
    // swatch runs ShapeBackColorMouseUp.
    PanelBackColor = named(new QWidget(ToolBarImage), "PanelBackColor");
    auto* colorRow = new QHBoxLayout(PanelBackColor);
    colorRow->setContentsMargins(4, 0, 4, 0);
    colorRow->setSpacing(5);
    ShapeBackColor = named(new TColorSwatch(PanelBackColor), "ShapeBackColor");
    LblBackColor = named(new QLabel(PanelBackColor), "LblBackColor");
    colorRow->addWidget(ShapeBackColor);
    colorRow->addWidget(LblBackColor);
    PanelBackColor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    ToolBarImage->addWidget(PanelBackColor);
    ToolBarImage->addSeparator();

    ChkFitToLarge = named(new QCheckBox(ToolBarImage), "ChkFitToLarge");
    ToolBarImage->addWidget(ChkFitToLarge);
    ToolBarImage->addSeparator();

    PnlSpacing = named(new QWidget(ToolBarImage), "PnlSpacing");
    auto* spacingRow = new QHBoxLayout(PnlSpacing);
    spacingRow->setContentsMargins(4, 0, 4, 0);
    spacingRow->setSpacing(5);
    LblSpacing = named(new QLabel(PnlSpacing), "LblSpacing");
    EdtSpacing = named(new QLineEdit(PnlSpacing), "EdtSpacing");
    EdtSpacing->setFixedWidth(44);
    UpdownSpacing = named(new TUpDown(PnlSpacing), "UpdownSpacing");
    // The arrows are bound to the edit and limited to the same spacing range that ReadProject
    // clamps a file's spacing to.
    UpdownSpacing->setAssociate(EdtSpacing);
    UpdownSpacing->setRange(kMinSpacing, kMaxSpacing);
    spacingRow->addWidget(LblSpacing);
    spacingRow->addWidget(UpDownPair(EdtSpacing, UpdownSpacing));
    PnlSpacing->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    ToolBarImage->addWidget(PnlSpacing);

    connect(TbnAddImage, &QToolButton::clicked, this, &TFormMain::TbnAddImageClick);
    connect(TbnDeleteImage, &QToolButton::clicked, this, &TFormMain::TbnDeleteImageClick);
    connect(TbnMoveUp, &QToolButton::clicked, this, &TFormMain::TbnMoveUpClick);
    connect(TbnMoveDown, &QToolButton::clicked, this, &TFormMain::TbnMoveDownClick);
    // activated and clicked come only from the user, so setFirstValues and other code that sets
    // these controls runs no change handler.
    connect(CmbState, &QComboBox::activated, this, &TFormMain::CmbStateChange);
    connect(CmbOrient, &QComboBox::activated, this, &TFormMain::CmbOrientChange);
    connect(ShapeBackColor, &TColorSwatch::mouseReleased, this, &TFormMain::ShapeBackColorMouseUp);
    connect(ChkFitToLarge, &QCheckBox::clicked, this, &TFormMain::ChkFitToLargeClick);
    connect(UpdownSpacing, &TUpDown::clicked, this, &TFormMain::UpdownSpacingClick);
    // The spacing handler runs both on an arrow click and on a key released in the edit.
    connect(UpdownSpacing, &TUpDown::editKeyReleased, this, &TFormMain::EdtSpacingKeyUp);
}

void TFormMain::createCanvas()
{
    // The canvas is a sunken white panel. The scroll area and its content widget use the same
    // white palette, so no grey shows through.
    PanelMain = named(new QFrame(this), "PanelMain");
    PanelMain->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelMain->setLineWidth(1);
    PanelMain->setAutoFillBackground(true);
    QPalette white = PanelMain->palette();
    white.setColor(QPalette::Window, Qt::white);
    PanelMain->setPalette(white);
    setCentralWidget(PanelMain);

    auto* fill = new QVBoxLayout(PanelMain);
    fill->setContentsMargins(1, 1, 1, 1);
    // The scroll area fills the panel within its one-pixel frame and resizes its content widget
    // along with it.
    PanelButtonList = named(new QScrollArea(PanelMain), "PanelButtonList");
    PanelButtonList->setFrameShape(QFrame::NoFrame);
    PanelButtonList->setWidgetResizable(true);
    PanelButtonList->setPalette(white);
    fill->addWidget(PanelButtonList);

    // Made without a parent; setWidget hands it to the scroll area, which then owns it.
    ButtonListArea = named(new QWidget, "ButtonListArea");
    ButtonListArea->setAutoFillBackground(true);
    ButtonListArea->setPalette(white);
    PanelButtonList->setWidget(ButtonListArea);

    ImageCanvas = named(new QLabel(ButtonListArea), "ImageCanvas");
    ImageCanvas->hide();
}

void TFormMain::FormCreate()
{
    setCaptionsAndHints();
    setFirstValues();
    // Taken after setFirstValues, so the kept settings are those of the first values shown.
    KeptToolSettings = ToolSettings();
    setWindowTitle(QStringLiteral("Zandrel - [Untitled]"));
    setupCanvas();
    // Makes the start-up request from FormActivate open the same examples dialog as the menu item.
    connect(this, &TFormMain::startupExamplesRequested, this, &TFormMain::mnuPopupNewExamplesClick);
}

void TFormMain::setCaptionsAndHints()
{
    mnuFile->setTitle(QStringLiteral("Project"));
    mnuTemplate->setTitle(QStringLiteral("Template"));
    mnuOutput->setTitle(QStringLiteral("Publish"));
    mnuHelp->setTitle(QStringLiteral("Help"));

    mnuNew->setText(QStringLiteral("New"));
    mnuNewExamples->setText(QStringLiteral("New from examples ..."));
    mnuOpen->setText(QStringLiteral("Open"));
    mnuSave->setText(QStringLiteral("Save"));
    mnuSaveAs->setText(QStringLiteral("Save as ..."));
    mnuExit->setText(QStringLiteral("Exit"));
    mnuAddTheme->setText(QStringLiteral("Add button theme"));
    mnuAddTemplate->setText(QStringLiteral("Add button template"));
    mnuMenuManager->setText(QStringLiteral("Popup menu manager"));
    mnuShowPreview->setText(QStringLiteral("Show preview window"));
    mnuPreview->setText(QStringLiteral("Preview in default web browser"));
    mnuExportImage->setText(QStringLiteral("Export images"));
    mnuExportHtml->setText(QStringLiteral("Export html wizard"));
    mnuHelpTopics->setText(QStringLiteral("Help topics"));
    mnuHowTo->setText(QStringLiteral("How to..."));
    mnuSamples->setText(QStringLiteral("Examples..."));
    mnuContactUs->setText(QStringLiteral("Contact us"));
    mnuHomePage->setText(QStringLiteral("Home page"));
    mnuAbout->setText(QStringLiteral("About..."));
    mnuPopupNewBlank->setText(QStringLiteral("New blank"));
    mnuPopupNewExamples->setText(QStringLiteral("New from examples ..."));

    // One table gives each tool button its caption, if any, and its tooltip. A null caption leaves
    // the button showing only its icon.
    const struct {
        QToolButton* button;
        const char* caption;
        const char* hint;
    } tools[] = {
        {TbnNew, "New", "New project"},
        {TbnOpen, "Open", "Open project"},
        {TbnSave, "Save", "Save project"},
        {TbnMenu, "Popup menu", "Popup menu manager"},
        {TbnExportImage, "Export images", "Export image file"},
        {TbnExportHtml, "Export html", "Export html source code"},
        {TbnPreview, "Preview", "Preview"},
        {TbnAddImage, nullptr, "Add button"},
        {TbnDeleteImage, nullptr, "Delete button"},
        {TbnMoveUp, nullptr, "Move left"},
        {TbnMoveDown, nullptr, "Move right"},
    };
    for (const auto& tool : tools) {
        if (tool.caption)
            tool.button->setText(QString::fromLatin1(tool.caption));
        tool.button->setToolTip(QString::fromLatin1(tool.hint));
    }

    // The same hint is on the scroll area and on its content, so it shows wherever the pointer
    // rests on the canvas.
    const QString canvasHint = QStringLiteral("Hold Ctrl or Shift for multiple selection.");
    PanelButtonList->setToolTip(canvasHint);
    ButtonListArea->setToolTip(canvasHint);

    // The items' order matches TProject's values: Orientation 0 horizontal and 1 vertical,
    // StateMode 0 for 1 state up to 3 for 3 state toggle.
    CmbOrient->addItems({QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    CmbState->addItems(
        {QStringLiteral("1 state"), QStringLiteral("2 state"), QStringLiteral("3 state"), QStringLiteral("3 state toggle")});
    LblBackColor->setText(QStringLiteral("Background color"));
    ChkFitToLarge->setText(QStringLiteral("Size fit to largest"));
    LblSpacing->setText(QStringLiteral("Spacing:"));
}

void TFormMain::setFirstValues()
{
    CmbOrient->setCurrentIndex(0);
    // Index 2, 3 state, matches TProject's default StateMode of 2.
    CmbState->setCurrentIndex(2);
    ChkFitToLarge->setChecked(false);
    setPreviewChecks(false);
    ShapeBackColor->setBrushColor(clWhite);
    UpdownSpacing->setPosition(0);
}

// The Publish menu's item and the preview popup's item are always checked alike.
void TFormMain::setPreviewChecks(bool checked)
{
    mnuShowPreview->setChecked(checked);
    Showpreviewwindow1->setChecked(checked);
}

void TFormMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Each activation calls FormActivate, which does its work only the first time, and rechecks
    // the pointer.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
        RecheckPointer();
    }
}

void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Without a window manager (or with one that does not give the focus to
    // new windows) the window is never activated; the start-up work then runs
    // once the window is on the screen. Whichever comes first does it.
    if (FirstActivate != 0)
        QMetaObject::invokeMethod(this, [this] { FormActivate(); }, Qt::QueuedConnection);
}

void TFormMain::FormActivate()
{
    // A nonzero FirstActivate means the start-up work has not run yet; after it has run, every
    // call returns here.
    if (FirstActivate == 0)
        return;
    // Cleared first: the windows shown below activate this one again.
    FirstActivate = 0;

    placeToolWindows();
    // From here on, the filter keeps the two preview checks in step with the preview window.
    FormPreview->installEventFilter(this);

    ThemeIndex = 0;
    LoadTemplateLibrary();
    // Handles pending events before the template window is shown.
    QCoreApplication::processEvents();
    FormButtonTemplate->show();

    CreateDefaultButton();
    QCoreApplication::processEvents();
    FormOptions->show();
    // Shown once the default button's page is there to show, so that it
    // comes up whole, browser and all, instead of being built again on the
    // screen; without a button it shows the blank page.
    if (ButtonList.count() > 0) {
        ShowPreviewWindow();
    } else {
        FormPreview->show();
        setPreviewChecks(true);
    }
    // Making the default button and setting up the windows do not count as an edit, so closing
    // straight away asks nothing.
    Modified = 0;
    // Emitted once the tool windows are up and the project counts as unmodified, before the
    // examples question.
    emit startupWindowsShown();

    const Result<bool> showExamples = ReadShowExamplesOnStartup();
    // A failed read of the setting is shown as an error, and the examples dialog is not offered.
    if (!showExamples) {
        Desktop().showError(this, showExamples.message());
        return;
    }
    // A true setting raises startupExamplesRequested, which FormCreate connected to the
    // New-from-examples handler.
    if (*showExamples)
        emit startupExamplesRequested();
}

void TFormMain::placeToolWindows()
{
    // With no screen known, the windows are placed within a 1280 by 1024 area at the origin.
    const QRect area = (screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024));
    // The options window has not been shown yet, so its layout may not have
    // sized it: place it by the larger of its size and what its layout asks.
    const QSize options = FormOptions->size().expandedTo(FormOptions->sizeHint());
    const ToolWindowPlaces places =
        PlaceToolWindows(area, FormButtonTemplate->size(), options, FormPreview->size());
    FormButtonTemplate->resize(places.browser.size());
    FormButtonTemplate->move(places.browser.topLeft());
    FormOptions->resize(places.options.size());
    FormOptions->move(places.options.topLeft());
    FormPreview->resize(places.preview.size());
    FormPreview->move(places.preview.topLeft());
}

void TFormMain::TbnNewClick()
{
    // Opens the New popup just below the button's lower left corner.
    PMNew->popup(TbnNew->mapToGlobal(QPoint(0, TbnNew->height())));
}

void TFormMain::TbnPreviewClick()
{
    // Opens the preview popup below the Preview button in the same way.
    PMPreview->popup(TbnPreview->mapToGlobal(QPoint(0, TbnPreview->height())));
}

void TFormMain::Showpreviewwindow1Click()
{
    // Shows the preview through ShowPreviewWindow, or hides it if it is already visible.
    if (!FormPreview->isVisible()) {
        ShowPreviewWindow();
    } else {
        // The event filter also clears the checks on the hide; they are cleared here first as
        // well.
        setPreviewChecks(false);
        FormPreview->hide();
    }
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    // However the preview window comes and goes (its own close box included),
    // the two menu checks follow it.
    if (watched == FormPreview && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        setPreviewChecks(event->type() == QEvent::Show);
    // The event is never swallowed; the base filter decides as usual.
    return QMainWindow::eventFilter(watched, event);
}

void TFormMain::mnuAboutClick()
{
    FormAbout->exec();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    // FormCloseQuery may clear canClose. An ignored event keeps the window open and leaves the
    // project as it is.
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // closed is emitted only once the close has been accepted.
    emit closed();
}

void TFormMain::FormCloseQuery(bool& canClose)
{
    // Whether the window may close comes from ConfirmSaveBeforeDiscard, given whether the project
    // is modified and SaveProject as the way to save.
    canClose = ConfirmSaveBeforeDiscard(this, Modified != 0, [this] { return SaveProject(); });
}

void TFormMain::FormClose()
{
    // Stops the preview window's show and hide from reaching this window once it has closed.
    if (FormPreview)
        FormPreview->removeEventFilter(this);
}
