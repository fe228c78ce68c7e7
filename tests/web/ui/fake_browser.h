#pragma once

// A stand-in for the embedded browser that records where it was sent, so
// the preview window's tests never start the browser engine.

#include "platform/ui/embedded_browser.h"

#include <QUrl>
#include <QWidget>

#include <vector>

struct BrowserLog {
    int created = 0;
    std::vector<QUrl> navigations;
    int reloads = 0;
};

class FakeBrowser : public EmbeddedBrowser {
public:
    FakeBrowser(QWidget* parent, BrowserLog& log) : widget_(new QWidget(parent)), log_(log) { ++log_.created; }
    QWidget* widget() override { return widget_; }
    void navigate(const QUrl& url) override { log_.navigations.push_back(url); }
    void reload() override { ++log_.reloads; }

private:
    QWidget* widget_;
    BrowserLog& log_;
};

// Installs FakeBrowser for its lifetime; log holds what they were asked.
class ScopedFakeBrowser {
public:
    BrowserLog log;
    ScopedFakeBrowser()
        : scope_([this](QWidget* parent) { return std::make_unique<FakeBrowser>(parent, log); })
    {
    }

private:
    ScopedEmbeddedBrowserFactory scope_;
};
