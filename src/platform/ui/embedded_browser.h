#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The browser embedded in a window to show a generated page. Windows hold
// it through this small interface and make it with CreateEmbeddedBrowser,
// so that tests that do not test the browser put a fake in its place
// (ScopedBrowserFactory) and never start the web engine.
class EmbeddedBrowser : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Shows a local file (a path) or an address ("about:blank", "https://...").
    virtual void navigate(const QString& pathOrAddress) = 0;
    // Loads the page shown again, e.g. after its file was rewritten.
    virtual void reload() = 0;
};

using EmbeddedBrowserFactory = std::function<EmbeddedBrowser*(QWidget* parent)>;

// The browser of the windows: the web engine's view unless a factory is
// installed. The parent owns the widget.
EmbeddedBrowser* CreateEmbeddedBrowser(QWidget* parent);

// Installs a factory for its lifetime (tests); the previous one comes back
// when it ends.
class ScopedBrowserFactory {
public:
    explicit ScopedBrowserFactory(EmbeddedBrowserFactory factory);
    ~ScopedBrowserFactory();
    ScopedBrowserFactory(const ScopedBrowserFactory&) = delete;
    ScopedBrowserFactory& operator=(const ScopedBrowserFactory&) = delete;

private:
    EmbeddedBrowserFactory previous_;
};
