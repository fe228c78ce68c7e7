// The bar scenario over the pure HTML code, as the export wizard wraps it
// into a new page.
#include "bar_page_scenario.h"

#include "web/html_code.h"

namespace {

// The bar code is made with "images" as its picture folder and an empty fourth argument. It is
// wrapped either by QuirksPageAround or by PageAround and written as page.html in the harness
// folder, and the path writeFile returns is passed on.
QString WritePureHtmlPage(BrowserHarness& browser, const BarSnapshot& bar, const QString& prefix,
                          const MenuLoader& menus, bool quirks)
{
    const QString code = MakeHtmlCode(bar, QStringLiteral("images"), prefix, {}, menus);
    return browser.writeFile(QStringLiteral("page.html"), (quirks ? QuirksPageAround(code) : PageAround(code)).toUtf8());
}

} // namespace

// The shared BarPageScenario suite runs twice, once per variant. The two variants differ only in
// the quirks flag, so every scenario is checked with both page wrappers.
INSTANTIATE_TEST_SUITE_P(PureHtml, BarPageScenario,
                         testing::Values(BarPageVariant{"PureHtml",
                                                        [](BrowserHarness& browser, const BarSnapshot& bar,
                                                           const QString& prefix, const MenuLoader& menus) {
                                                            return WritePureHtmlPage(browser, bar, prefix, menus, false);
                                                        }},
                                         BarPageVariant{"PureHtmlQuirks",
                                                        [](BrowserHarness& browser, const BarSnapshot& bar,
                                                           const QString& prefix, const MenuLoader& menus) {
                                                            return WritePureHtmlPage(browser, bar, prefix, menus, true);
                                                        }}),
                         BarPageVariantName);
