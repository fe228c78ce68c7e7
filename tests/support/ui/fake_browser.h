#pragma once

// A stand-in for the embedded browser that records what it was asked to
// show, for window tests that do not test the browser itself.

#include "platform/ui/embedded_browser.h"

#include <QList>
#include <QUrl>
#include <QWidget>

class FakeBrowser : public EmbeddedBrowser {
public:
    explicit FakeBrowser(QWidget* parent) : widget_(new QWidget(parent)) {}

    QList<QUrl> navigations;
    int reloads = 0;

    QWidget* widget() override { return widget_; }
    void navigate(const QUrl& url) override { navigations << url; }
    void reload() override { ++reloads; }

private:
    QWidget* widget_; // owned by its parent
};

// Makes every window built during its lifetime use a FakeBrowser.
class ScopedFakeBrowsers {
public:
    ScopedFakeBrowsers()
        : install_([](QWidget* parent) -> std::unique_ptr<EmbeddedBrowser> {
              return std::make_unique<FakeBrowser>(parent);
          })
    {
    }

private:
    ScopedEmbeddedBrowserFactory install_;
};
