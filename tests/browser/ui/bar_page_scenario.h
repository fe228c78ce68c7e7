#pragma once

// One scenario for every way this program writes a button bar into a page:
// the same bar, shown in the browser engine, must roll over, press, link
// and open its menus alike. Each code generator adds its variants with
//
//   INSTANTIATE_TEST_SUITE_P(Name, BarPageScenario, testing::Values(BarPageVariant{...}));
//
// The scenario writes the button pictures ("images/" + prefix + "tbtn" + i +
// "_" + state + ".gif", each state a colour of its own) into the harness's
// folder before it asks the variant for the page.

#include "support/ui/browser_harness.h"
#include "project/bar_snapshot.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct BarPageVariant {
    std::string name;
    // Writes the page showing bar, its image folder "images" relative to the
    // page, every generated name starting with prefix, into the harness's
    // folder (with any file the page loads beside it); gives the page's path.
    std::function<QString(BrowserHarness& browser, const BarSnapshot& bar, const QString& prefix,
                          const MenuLoader& menus)>
        writePage;
};

// gtest names the instantiations after the variant, and prints it as its
// name (not its bytes, which hold addresses).
inline std::string BarPageVariantName(const testing::TestParamInfo<BarPageVariant>& info)
{
    return info.param.name;
}

inline void PrintTo(const BarPageVariant& variant, std::ostream* os)
{
    *os << variant.name;
}

// The body of a page holding code, with room around the bar for its menus.
// A page without a document type declaration runs in quirks mode, as the
// new pages the export wizard writes do.
QString PageAround(const QString& code);
QString QuirksPageAround(const QString& code);

class BarPageScenario : public testing::TestWithParam<BarPageVariant> {
protected:
    static inline const QString kPrefix = QStringLiteral("nav");

    // Writes the pictures and the page of bar and loads it, without the
    // pictures of the button numbered withoutPictures.
    void open(const BarSnapshot& bar, const MenuLoader& menus = {}, int withoutPictures = -1);

    // The file button i shows now ("navtbtn0_1.gif").
    QString shown(int i);
    // Selectors of button i's image, of menu layer k and of its first entry.
    static QString image(int i);
    static QString layer(int k);
    static QString firstEntry(int k);
    bool layerVisible(int k);
    // Moves the mouse in steps of a few pixels through the points, each step
    // seen by the page before the next.
    bool moveAlong(const std::vector<QPoint>& points);

    std::unique_ptr<BrowserHarness> browser;
};
