#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>

class EmbeddedBrowser;
class QCheckBox;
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

    // Shows url, loading it again when it is already shown (the pictures
    // behind the same names change on every refresh).
    void Navigate(const QUrl& url);
    QUrl Address() const { return address_; }
    // The browser, null until it first had a page to show.
    EmbeddedBrowser* WebBrowserPreview() const { return browser_.get(); }

    void FormCloseQuery(bool& canClose);
    void FormResize();

public slots:
    void btnRefreshClick();
    void btnMaxClick();

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void createBrowser();

    std::unique_ptr<EmbeddedBrowser> browser_;
    QUrl address_;
};

// The one instance, created at start-up with the other windows.
extern TFormPreview* FormPreview;
