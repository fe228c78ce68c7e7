// The bar scenario over the pure HTML code, as the export wizard wraps it
// into a new page.
#include "bar_page_scenario.h"

#include "web/html_code.h"

namespace {

QString WritePureHtmlPage(BrowserHarness& browser, const BarSnapshot& bar, const QString& prefix,
                          const MenuLoader& menus)
{
    const QString code = MakeHtmlCode(bar, QStringLiteral("images"), prefix, {}, menus);
    return browser.writeFile(QStringLiteral("page.html"), PageAround(code).toUtf8());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(PureHtml, BarPageScenario,
                         testing::Values(BarPageVariant{"PureHtml", WritePureHtmlPage}), BarPageVariantName);
