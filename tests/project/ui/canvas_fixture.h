#pragma once

// The program with every window, started on an empty program folder, and a
// theme library of one theme with one template put in by hand, so the
// canvas commands have a template to build buttons from.

#include "app/ui/program_windows.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/up_down.h"
#include "project/ui/form_main.h"
#include "project/ui/form_options.h"
#include "rendering/ui/web_button.h"

#include "support/scoped_config_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace canvas_test {

constexpr TColor kNormalColor = RGBColor(200, 40, 40);
constexpr TColor kHotColor = RGBColor(40, 200, 40);
constexpr TColor kDownColor = RGBColor(40, 40, 200);

// Three solid state images, distinct colours; edges of 2 pixels.
inline std::unique_ptr<TTemplateConfig> SolidTemplate(bool withDown = true)
{
    auto t = std::make_unique<TTemplateConfig>();
    t->Name = QStringLiteral("Solid");
    t->ImageCount = withDown ? 3 : 2;
    t->StateImage1 = 1;
    t->StateImage2 = 2;
    t->StateImage3 = withDown ? 3 : 0;
    t->StateBitmap1 = Bitmap(20, 12, kNormalColor);
    t->StateBitmap2 = Bitmap(20, 12, kHotColor);
    if (withDown)
        t->StateBitmap3 = Bitmap(20, 12, kDownColor);
    for (int n = 1; n <= 3; ++n) {
        t->horEdge(n) = 2;
        t->verEdge(n) = 2;
    }
    t->TransparentColor = RGBColor(255, 0, 255);
    return t;
}

class CanvasTest : public testing::Test {
protected:
    void SetUp() override
    {
        beforeStart();
        windows = std::make_unique<ProgramWindows>();
        QObject::disconnect(FormMain, &TFormMain::startupExamplesRequested, FormMain,
                            &TFormMain::mnuPopupNewExamplesClick);
        FormMain->show();
        ASSERT_TRUE(QTest::qWaitFor([] { return FormMain->FirstActivate == 0; }));
        QCoreApplication::processEvents();
    }
    // Runs before the windows are made: the place to write program files.
    virtual void beforeStart() {}
    void TearDown() override { windows.reset(); }

    // A library of one theme holding tpl.
    void addTemplate(std::unique_ptr<TTemplateConfig> tpl = SolidTemplate())
    {
        TThemeListNode* theme = FormMain->ThemeList.addTheme(QStringLiteral("Plain"));
        FormMain->ThemeList.putTemplate(theme, std::move(tpl));
    }

    // A fresh bar: the default button (renamed "Button1") and n - 1 added
    // ones, the last one selected.
    void makeButtons(int n)
    {
        FormMain->CreateDefaultButton();
        ASSERT_EQ(FormMain->ButtonList.count(), 1);
        FormMain->ButtonList.button(0)->Config.Text = QStringLiteral("Button1");
        for (int i = 1; i < n; ++i)
            FormMain->TbnAddImageClick();
        ASSERT_EQ(FormMain->ButtonList.count(), n);
    }

    // A vertical "3 state toggle" bar of buttons 20 pixels high with the given
    // widths, spacing 9, fitted to the largest, the second one latched: every
    // setting the web code generators take from the tool bars.
    void makeToggleBar(std::initializer_list<int> widths)
    {
        makeButtons(int(widths.size()));
        int i = 0;
        for (int width : widths) {
            FormMain->ButtonList.button(i)->Config.Width = width;
            FormMain->ButtonList.button(i)->Config.Height = 20;
            ++i;
        }
        FormMain->CmbState->setCurrentIndex(3);
        FormMain->CmbStateChange();
        FormMain->CmbOrient->setCurrentIndex(1);
        FormMain->CmbOrientChange();
        FormMain->UpdownSpacing->setPosition(9);
        FormMain->ChkFitToLarge->click();
        FormMain->ButtonList.button(1)->Down = -1;
    }

    TWebButton* widget(int index) const { return dynamic_cast<TWebButton*>(FormMain->ButtonList.button(index)); }

    // Texts in bar order, selected ones marked with a '*' in front.
    std::string bar() const
    {
        std::string out;
        for (const WebButtonModel* b : FormMain->ButtonList.buttons()) {
            if (!out.empty())
                out += ' ';
            if (b->Selected)
                out += '*';
            out += b->Config.Text.toStdString();
        }
        return out;
    }

    void select(const std::string& pattern) // 'x' selected, '.' not
    {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            WebButtonModel* b = FormMain->ButtonList.button(int(i));
            b->Selected = pattern[i] == 'x' ? -1 : 0;
            b->ShowIdleState();
        }
    }

    ScopedProgramFolder folder;
    ScopedConfigFolder config;
    ScopedDesktop desktop;
    std::unique_ptr<ProgramWindows> windows;
};

} // namespace canvas_test
