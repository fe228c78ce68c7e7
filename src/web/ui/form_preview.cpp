#include "web/ui/form_preview.h"

#include "platform/ui/embedded_browser.h"
#include "project/ui/form_main.h"
#include "web/preview_budget.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormPreview* FormPreview = nullptr;

namespace {

const QString kMaximizeHint = QStringLiteral("Maximize the preview window");
const QString kRestoreHint = QStringLiteral("Normal the preview window");

QToolBar* FlatToolBar(QWidget* parent, const QString& name, int iconSize)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(iconSize, iconSize));
    bar->setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
    return bar;
}

} // namespace

// A tool window of the main window: the window manager keeps it above the
// main window, yet under the program's dialogs and under other programs'
// windows. (Stays-on-top would lift it over every one of those.)
TFormPreview::TFormPreview(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormPreview"));
    resize(437, 240);

    pnlUp = new QWidget(this);
    pnlUp->setObjectName(QStringLiteral("pnlUp"));
    auto* up = new QHBoxLayout(pnlUp);
    up->setContentsMargins(2, 2, 2, 2);
    up->setSpacing(4);

    tlbPreview = FlatToolBar(pnlUp, QStringLiteral("tlbPreview"), 24);
    btnRefresh = new QToolButton(tlbPreview);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    btnRefresh->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnRefresh->setAutoRaise(true);
    btnRefresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btnRefresh->setIconSize(QSize(24, 24));
    tlbPreview->addWidget(btnRefresh);
    tlbPreview->addSeparator();
    chkAutoRefresh = new QCheckBox(tlbPreview);
    chkAutoRefresh->setObjectName(QStringLiteral("chkAutoRefresh"));
    tlbPreview->addWidget(chkAutoRefresh);
    up->addWidget(tlbPreview);
    up->addStretch(1);

    tlbMax = FlatToolBar(pnlUp, QStringLiteral("tlbMax"), 16);
    btnMax = new QToolButton(tlbMax);
    btnMax->setObjectName(QStringLiteral("btnMax"));
    btnMax->setAutoRaise(true);
    tlbMax->addWidget(btnMax);
    up->addWidget(tlbMax);

    pnlPreview = new QWidget(this);
    pnlPreview->setObjectName(QStringLiteral("pnlPreview"));
    // Until the first page, the panel looks like the empty browser.
    pnlPreview->setAutoFillBackground(true);
    QPalette blank = pnlPreview->palette();
    blank.setColor(QPalette::Window, Qt::white);
    pnlPreview->setPalette(blank);
    // The browser and the held panel share the space; the panel, when
    // shown, stands over the browser.
    stack_ = new QStackedLayout(pnlPreview);
    stack_->setStackingMode(QStackedLayout::StackAll);
    stack_->setContentsMargins(0, 0, 0, 0);
    pnlHeld = new QWidget(pnlPreview);
    pnlHeld->setObjectName(QStringLiteral("pnlHeld"));
    pnlHeld->setAutoFillBackground(true);
    auto* held = new QVBoxLayout(pnlHeld);
    held->setContentsMargins(12, 12, 12, 12);
    held->addStretch(1);
    lblHeld = new QLabel(pnlHeld);
    lblHeld->setObjectName(QStringLiteral("lblHeld"));
    lblHeld->setWordWrap(true);
    lblHeld->setAlignment(Qt::AlignCenter);
    held->addWidget(lblHeld);
    btnShowHeld = new QPushButton(pnlHeld);
    btnShowHeld->setObjectName(QStringLiteral("btnShowHeld"));
    held->addWidget(btnShowHeld, 0, Qt::AlignHCenter);
    held->addStretch(1);
    stack_->addWidget(pnlHeld);
    pnlHeld->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlUp);
    layout->addWidget(pnlPreview, 1);

    connect(btnRefresh, &QToolButton::clicked, this, &TFormPreview::btnRefreshClick);
    connect(btnMax, &QToolButton::clicked, this, &TFormPreview::btnMaxClick);
    connect(btnShowHeld, &QPushButton::clicked, this, &TFormPreview::btnShowHeldClick);
    FormCreate();
}

TFormPreview::~TFormPreview() = default;

void TFormPreview::FormCreate()
{
    setWindowTitle(QStringLiteral("Preview"));
    btnRefresh->setText(QStringLiteral("Refresh"));
    btnRefresh->setToolTip(QStringLiteral("Refresh preview window"));
    chkAutoRefresh->setText(QStringLiteral("Auto refresh preview"));
    chkAutoRefresh->setChecked(false);
    btnShowHeld->setText(QStringLiteral("Show the preview"));
    Navigate(QUrl(QStringLiteral("about:blank")));
    btnMax->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    btnMax->setToolTip(kMaximizeHint + QLatin1Char('.'));
}

namespace {

bool IsBlank(const QUrl& url)
{
    return url.isEmpty() || url == QUrl(QStringLiteral("about:blank"));
}

} // namespace

void TFormPreview::Navigate(const QUrl& url)
{
    address_ = url;
    pnlHeld->hide();
    if (!browser_) {
        // The engine starts only for a page to show in a visible window.
        if (isVisible() && !IsBlank(address_))
            createBrowser();
        return;
    }
    showInBrowser(address_);
}

void TFormPreview::NavigateBar(const QUrl& url, qint64 pictures)
{
    if (PreviewFitsBudget(pictures))
        longBarAsked_ = false;
    else if (!longBarAsked_) {
        address_ = url;
        hold(pictures);
        return;
    }
    Navigate(url);
}

void TFormPreview::hold(qint64 pictures)
{
    lblHeld->setText(PreviewHeldText(pictures));
    stack_->setCurrentWidget(pnlHeld);
    pnlHeld->show();
    // The page shown before is another bar's: it goes, and its memory with it.
    if (browser_ && !IsBlank(shown_))
        showInBrowser(QUrl(QStringLiteral("about:blank")));
}

void TFormPreview::btnShowHeldClick()
{
    longBarAsked_ = true;
    Navigate(address_);
}

void TFormPreview::showInBrowser(const QUrl& url)
{
    // The same address again is loaded again: the pictures behind the
    // same names change on every refresh.
    if (url == shown_)
        browser_->reload();
    else
        browser_->navigate(url);
    shown_ = url;
}

void TFormPreview::createBrowser()
{
    browser_ = MakeEmbeddedBrowser(pnlPreview);
    stack_->addWidget(browser_->widget());
    if (PageHeld())
        stack_->setCurrentWidget(pnlHeld);
    showInBrowser(PageHeld() ? QUrl(QStringLiteral("about:blank")) : address_);
}

void TFormPreview::setVisible(bool visible)
{
    // The view comes before the window is up: a view added to a shown window
    // makes the toolkit build that window anew for the view's drawing, which
    // the user sees as the window vanishing and coming back.
    if (visible && !browser_ && !IsBlank(address_))
        createBrowser();
    // Hidden, the window forgets that the user asked for a long bar.
    if (!visible)
        longBarAsked_ = false;
    QWidget::setVisible(visible);
}

void TFormPreview::FormCloseQuery(bool& canClose)
{
    hide();
    if (FormMain) {
        FormMain->Showpreviewwindow1->setChecked(false);
        FormMain->mnuShowPreview->setChecked(false);
    }
    canClose = false;
}

void TFormPreview::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose)
        event->ignore();
}

void TFormPreview::btnRefreshClick()
{
    if (FormMain)
        FormMain->RefreshPreview(true);
}

void TFormPreview::btnMaxClick()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void TFormPreview::FormResize()
{
    const bool maximized = isMaximized();
    btnMax->setIcon(style()->standardIcon(maximized ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton));
    btnMax->setToolTip(maximized ? kRestoreHint : kMaximizeHint);
}

void TFormPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TFormPreview::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        FormResize();
}
