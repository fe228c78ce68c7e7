#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>

class EmbeddedBrowser;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedLayout;
class QToolBar;
class QToolButton;

// The preview window: the button bar as a web page in the embedded browser.
// A tool window: lives for the whole run beside the main window and floats
// above it; closing it only hides it. The browser engine starts when the
// visible window first has a page to show; until then it remembers where to
// go and shows an empty white panel.
class TFormPreview : public QWidget {
    Q_OBJECT
public:
    explicit TFormPreview(QWidget* parent = nullptr);
    ~TFormPreview() override;

    QWidget* pnlUp;
    QToolBar* tlbPreview;
    QToolButton* btnRefresh;
    QCheckBox* chkAutoRefresh;
    QToolBar* tlbMax;
    QToolButton* btnMax;
    QWidget* pnlPreview;
    // In place of a long bar's page until the user asks for it.
    QWidget* pnlHeld;
    QLabel* lblHeld;
    QPushButton* btnShowHeld;

    // Shows url, loading it again when it is already shown (the pictures
    // behind the same names change on every refresh).
    void Navigate(const QUrl& url);
    // Shows url, the page of a bar that loads that many pictures at once.
    // A page over the preview's budget (web/preview_budget.h) waits behind
    // a panel that says why, until the user asks for it; once asked, the
    // long bar's pages show until a page within the budget shows or the
    // window is hidden.
    void NavigateBar(const QUrl& url, qint64 pictures);
    QUrl Address() const { return address_; }
    bool PageHeld() const { return !pnlHeld->isHidden(); }
    // The browser, null until it first had a page to show.
    EmbeddedBrowser* WebBrowserPreview() const { return browser_.get(); }

    void FormCloseQuery(bool& canClose);
    void FormResize();

public slots:
    void btnRefreshClick();
    void btnMaxClick();
    void btnShowHeldClick();

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void createBrowser();
    void hold(qint64 pictures);
    void showInBrowser(const QUrl& url);

    std::unique_ptr<EmbeddedBrowser> browser_;
    QStackedLayout* stack_;
    QUrl address_;       // the page to show
    QUrl shown_;         // what the browser was last given
    bool longBarAsked_ = false;
};

// The one instance, created at start-up with the other windows.
extern TFormPreview* FormPreview;
