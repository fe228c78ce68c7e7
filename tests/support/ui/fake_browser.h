#pragma once

// A stand-in for the embedded browser that records what it was asked to
// show, for window tests that do not test the browser itself.

#include "platform/ui/embedded_browser.h"

#include <QStringList>

class FakeBrowser : public EmbeddedBrowser {
public:
    using EmbeddedBrowser::EmbeddedBrowser;

    QStringList navigations;
    int reloads = 0;

    void navigate(const QString& pathOrAddress) override { navigations << pathOrAddress; }
    void reload() override { ++reloads; }
};

// Makes every window built during its lifetime use a FakeBrowser.
class ScopedFakeBrowsers {
public:
    ScopedFakeBrowsers() : install_([](QWidget* parent) { return new FakeBrowser(parent); }) {}

private:
    ScopedBrowserFactory install_;
};
