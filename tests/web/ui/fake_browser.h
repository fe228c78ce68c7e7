#pragma once

// A stand-in for the embedded browser that records where it was sent, so
// window tests never start the browser engine.

#include "platform/ui/embedded_browser.h"

#include <QUrl>
#include <QWidget>

#include <vector>

class FakeBrowser : public EmbeddedBrowser {
public:
    explicit FakeBrowser(QWidget* parent) : widget_(new QWidget(parent)) {}
    QWidget* widget() override { return widget_; }
    void navigate(const QUrl& url) override { navigations.push_back(url); }
    void reload() override { ++reloads; }

    std::vector<QUrl> navigations;
    int reloads = 0;

private:
    QWidget* widget_; // owned by its parent
};

// Every embedded browser made during its lifetime is a FakeBrowser.
class ScopedFakeBrowsers {
public:
    ScopedFakeBrowsers() : scope_([](QWidget* parent) { return std::make_unique<FakeBrowser>(parent); }) {}

private:
    ScopedEmbeddedBrowserFactory scope_;
};
