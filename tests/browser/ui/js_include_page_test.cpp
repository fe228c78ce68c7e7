// The bar scenario over the include file, in both of its ways of writing
// the bar: in place with document.write, and into the snippet's div.
#include "bar_page_scenario.h"

#include "web/js_code.h"
#include "web/js_include_snippet.h"

namespace {

// As the export wizard writes them: the include file beside the pictures,
// the snippet in the page.
QString WriteJsIncludePage(BrowserHarness& browser, const BarSnapshot& bar, const QString& prefix,
                           const MenuLoader& menus, bool dom, bool quirks = false)
{
    // The pictures the scenario writes are in "images" beside the page, so the include file and
    // the snippet both use that folder.
    const QString folder = QStringLiteral("images");
    // The include file is named prefix + "tovi.js" inside the folder, e.g. "images/navtovi.js" for
    // the scenario's prefix "nav". The snippet refers to the same prefix and folder to load it.
    browser.writeFile(folder + u'/' + prefix + QStringLiteral("tovi.js"),
                      MakeJsCode(bar, prefix, dom, {}, menus).toUtf8());
    const QString snippet = MakeJsIncludeSnippet(bar, folder, prefix, dom);
    // writeFile gives back the path of the page it wrote, and the scenario loads that path.
    return browser.writeFile(QStringLiteral("page.html"),
                             (quirks ? QuirksPageAround(snippet) : PageAround(snippet)).toUtf8());
}

} // namespace

// Four variants cover two choices. dom picks document.write or the snippet's div. quirks picks
// whether the page has a document type declaration.
INSTANTIATE_TEST_SUITE_P(
    JsInclude, BarPageScenario,
    testing::Values(BarPageVariant{"DocumentWrite",
                                   [](BrowserHarness& browser, const BarSnapshot& bar, const QString& prefix,
                                      const MenuLoader& menus) {
                                       // In place with document.write, in a page with a document
                                       // type.
                                       return WriteJsIncludePage(browser, bar, prefix, menus, false);
                                   }},
                    BarPageVariant{"Dom",
                                   [](BrowserHarness& browser, const BarSnapshot& bar, const QString& prefix,
                                      const MenuLoader& menus) {
                                       // Written into the snippet's div, in a page with a document
                                       // type.
                                       return WriteJsIncludePage(browser, bar, prefix, menus, true);
                                   }},
                    BarPageVariant{"DocumentWriteQuirks",
                                   [](BrowserHarness& browser, const BarSnapshot& bar, const QString& prefix,
                                      const MenuLoader& menus) {
                                       // The same code as DocumentWrite, in a page without a
                                       // document type declaration.
                                       return WriteJsIncludePage(browser, bar, prefix, menus, false, true);
                                   }},
                    BarPageVariant{"DomQuirks",
                                   [](BrowserHarness& browser, const BarSnapshot& bar, const QString& prefix,
                                      const MenuLoader& menus) {
                                       // The same code as Dom, in a page without a document type
                                       // declaration.
                                       return WriteJsIncludePage(browser, bar, prefix, menus, true, true);
                                   }}),
    BarPageVariantName);
