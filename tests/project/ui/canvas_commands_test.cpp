/*
 * Tests for the main window's canvas commands: creating the default button, Add, Delete, moving,
 * fit to largest, orientation, spacing, state mode, background colour and applying the options
 * window. Every test runs on the CanvasTest fixture, whose SetUp shows the program windows and
 * waits for the first activation to finish. A test then puts a template into FormMain->ThemeList
 * with addTemplate, builds a bar with makeButtons, marks a selection with select, and fires a
 * command. It checks the ButtonList models, the TWebButton widgets' geometry and pixels, and
 * FormMain->Modified, where -1 means changed and 0 unchanged. bar() renders the result as texts in
 * order, with '*' before selected ones.
 */
#include "canvas_fixture.h"

#include "project/bar_layout.h"
#include "project/project_record.h"
#include "rendering/button_size.h"

#include <QDir>
#include <QFile>
#include "rendering/template_file.h"
#include "templates/library_paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace canvas_test;

namespace {

// The first activation loads the library and makes the default button
// from its first template.
class FirstActivation : public CanvasTest {
protected:
    // SetUp runs this before ProgramWindows exists, so the template file is already on disk when
    // the first activation scans the library. Written any later, start-up would find no template,
    // as in NoTemplateMeansNoButton.
    void beforeStart() override
    {
        auto tpl = SolidTemplate();
        QByteArray bytes;
        SaveTemplateToStream(*tpl, bytes);
        const QString folder = TemplateLibraryFolder();
        // The theme folder must exist first, because QFile::open does not create missing
        // directories.
        ASSERT_TRUE(QDir().mkpath(ThemeFolderPath(folder, QStringLiteral("Plain"))));
        QFile file(TemplateFilePath(folder, QStringLiteral("Plain"), QStringLiteral("Solid")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes when it goes out of scope at the end of this method, so the bytes are
        // flushed before SetUp creates the windows.
        file.write(bytes);
    }
};

// The start-up path itself makes the button, so nothing here calls CreateDefaultButton.
TEST_F(FirstActivation, MakesTheDefaultButton)
{
    ASSERT_EQ(FormMain->ButtonList.count(), 1);
    EXPECT_TRUE(FormMain->ButtonList.button(0)->Selected);
    EXPECT_TRUE(widget(0)->isVisible());
    EXPECT_EQ(widget(0)->pos(), QPoint(4, 4));
    // Pixel (5,5) lies inside the 2-pixel edges SolidTemplate sets, so it shows the normal-state
    // colour rather than an edge or frame.
    EXPECT_EQ(widget(0)->Picture().pixel(5, 5), kNormalColor);
    // Contrast with DefaultButtonTakesTheControlsAndTheTemplateColours, where a later
    // CreateDefaultButton leaves Modified at -1.
    EXPECT_EQ(FormMain->Modified, 0); // a fresh project is unchanged
}

// The plain CanvasTest writes no template file, so start-up has nothing to build from.
TEST_F(CanvasTest, NoTemplateMeansNoButton)
{
    EXPECT_TRUE(FormMain->ButtonList.empty()); // the start-up found no template
    // With no theme at all, both the default-button and Add commands must add nothing and must not
    // fail.
    FormMain->CreateDefaultButton();
    FormMain->TbnAddImageClick();
    EXPECT_TRUE(FormMain->ButtonList.empty());
    // A theme now exists but holds no template, the second path to an empty library.
    FormMain->ThemeList.addTheme(QStringLiteral("Empty")); // a theme without templates
    FormMain->CreateDefaultButton();
    FormMain->TbnAddImageClick();
    EXPECT_TRUE(FormMain->ButtonList.empty());
}

// The memo text, the state combo and the background swatch carry over into the new button, but the
// template's colour settings win over the brightness control.
TEST_F(CanvasTest, DefaultButtonTakesTheControlsAndTheTemplateColours)
{
    addTemplate();
    FormOptions->MemoText->setPlainText(QStringLiteral("Home"));
    FormOptions->udBrightness->setPosition(30);
    FormMain->CmbState->setCurrentIndex(1);
    // Modified is reset here so the -1 checked below can only come from CreateDefaultButton.
    FormMain->Modified = 0;
    FormMain->CreateDefaultButton();

    ASSERT_EQ(FormMain->ButtonList.count(), 1);
    const WebButtonModel& b = *FormMain->ButtonList.button(0);
    EXPECT_EQ(b.Config.Text, QStringLiteral("Home"));
    // The control was set to 30 above; 0 shows the value came from the template.
    EXPECT_EQ(b.Config.Brightness, 0); // the template's, not the control's
    EXPECT_EQ(b.Config.AdjustColorValue, clWhite);
    // Index 1 of CmbState, set above, becomes the button's StateMode.
    EXPECT_EQ(b.Config.StateMode, 1);
    EXPECT_EQ(b.Config.BackColor, FormMain->ShapeBackColor->brushColor());
    EXPECT_TRUE(b.Selected);
    EXPECT_TRUE(widget(0)->isVisible());
    EXPECT_EQ(widget(0)->pos(), QPoint(4, 4));
    EXPECT_EQ(FormMain->Modified, -1); // selecting the button marks the project
    EXPECT_EQ(FormOptions->udBrightness->position(), 0); // the options window shows it
}

// With no button to copy, Add takes its fields from the options window. Here link and menu state
// come out as fixed values, -1 and 0, even though the test set ChkAddress off and ChkMenu on.
TEST_F(CanvasTest, AddOnAnEmptyProjectTakesTheOptionsWindowsValues)
{
    addTemplate();
    FormOptions->udBrightness->setPosition(25);
    FormOptions->udContrast->setPosition(-10);
    FormOptions->ChkAutosize->setChecked(false);
    FormOptions->UpDownWidth->setPosition(70);
    FormOptions->UpDownHeight->setPosition(22);
    FormOptions->ChkMenu->setChecked(true);
    FormOptions->ChkAddress->setChecked(false);
    FormMain->TbnAddImageClick();

    ASSERT_EQ(FormMain->ButtonList.count(), 1);
    const TButtonConfig& c = FormMain->ButtonList.button(0)->Config;
    EXPECT_EQ(c.Text, QStringLiteral("Button1"));
    EXPECT_EQ(c.Hint, QStringLiteral("Button1"));
    EXPECT_EQ(c.LinkEnabled, -1);
    EXPECT_EQ(c.LinkAddress, QStringLiteral("#"));
    EXPECT_EQ(c.MenuEnabled, 0);
    EXPECT_EQ(c.MenuOnMouseOver, -1);
    EXPECT_EQ(c.MenuOffsetX, 3);
    EXPECT_EQ(c.MenuOffsetY, 3);
    EXPECT_EQ(c.Brightness, 25); // colour settings from the options window
    EXPECT_EQ(c.Contrast, -10);
    EXPECT_EQ(c.Width, 70);
    // Autosize is off, so the widget takes the 70 by 22 typed into the up-downs.
    EXPECT_EQ(widget(0)->size(), QSize(70, 22));
    EXPECT_EQ(bar(), "*Button1");
}

// Selecting x.x and latching the middle button shows that Add clears every other selection and
// every Down flag.
TEST_F(CanvasTest, AddSelectsOnlyTheNewButtonAndReleasesTheLatch)
{
    addTemplate();
    makeButtons(3);
    select("x.x");
    FormMain->ButtonList.button(1)->Down = -1;
    FormMain->TbnAddImageClick();
    EXPECT_EQ(bar(), "Button1 Button2 Button3 *Button4");
    for (const WebButtonModel* b : FormMain->ButtonList.buttons())
        EXPECT_EQ(b->Down, 0);
    // The new button copies the last one's settings but its text.
    EXPECT_EQ(FormMain->ButtonList.button(3)->Config.LinkAddress, FormMain->ButtonList.button(2)->Config.LinkAddress);
}

// Checks that Add copies the whole config of the last button, replacing only Text and Hint and,
// when autosizing, the size.
TEST_F(CanvasTest, AddCopiesTheLastButtonsSettingsAndSizesItsOwnName)
{
    addTemplate();
    makeButtons(2);
    // Every kind of field in the last button differs from the options
    // window's values, so a new button can only have it from the copy.
    TButtonConfig& last = FormMain->ButtonList.button(1)->Config;
    // Each assignment gives a field a value the options window does not hold, so an equal field in
    // the new button can only come from the copy.
    last.VAlign = 2;
    last.OffsetX = -7;
    last.Brightness = 33;
    last.Invert = -1;
    last.NormalFont.Size = 24;
    last.HotFont.Bold = true;
    last.NormalShadowDepth = 4;
    last.LinkEnabled = 0;
    last.MenuEnabled = -1;
    last.LinkAddress = QStringLiteral("page.html");
    last.LinkTarget = QStringLiteral("_top");
    last.MenuName = QStringLiteral("Products");
    last.MenuOnMouseOver = 0;
    last.MenuOffsetX = -20;
    last.MenuVerPosition = 2;
    last.BackColor = RGBColor(1, 2, 3);
    last.StateMode = 1;

    const struct {
        const char* name;
        bool autoSize;
    } cases[] = {{"auto size: the size of the new name", true}, {"fixed size: the last button's size", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // tail() is the last button, so the second case edits the button the first case added.
        TButtonConfig& tail = FormMain->ButtonList.tail()->Button->Config;
        tail.AutoSize = c.autoSize ? -1 : 0;
        tail.Width = 500; // not what the text needs
        tail.Height = 90;
        // Snapshot taken before Add, because Add may alter the selection and display state of the
        // old tail.
        const TButtonConfig before = tail;
        FormMain->TbnAddImageClick();

        const TButtonConfig& added = FormMain->ButtonList.tail()->Button->Config;
        TButtonConfig expected = before;
        // The name depends on the count after Add. Because of this, NamesRepeatAfterDeletion gets
        // a duplicate name.
        expected.Text = NewButtonName(FormMain->ButtonList.count() - 1);
        expected.Hint = expected.Text;
        if (c.autoSize) {
            // Recomputes the size the new name needs, with the copied fonts and icons, to compare
            // against what Add stored.
            const QSize size = CalcButtonSize(expected.Text, expected.NormalFont, expected.HotFont,
                                              expected.NormalIcon, expected.NormalIconAlign, expected.HotIcon,
                                              expected.HotIconAlign);
            // Guards the case: if the name happened to need 500 pixels, the auto-size case would
            // prove nothing.
            ASSERT_NE(size.width(), 500);
            expected.Width = size.width();
            expected.Height = size.height();
        }
        // Whole-config equality, so any field Add failed to copy fails the test.
        EXPECT_TRUE(added == expected);
        // The canvas widget must match the stored size, not only the model.
        EXPECT_EQ(widget(FormMain->ButtonList.count() - 1)->size(), QSize(expected.Width, expected.Height));
    }
}

// After Button2 is deleted the count is 2, so the next Add produces Button3 again beside the
// existing Button3.
TEST_F(CanvasTest, NamesRepeatAfterDeletion)
{
    addTemplate();
    makeButtons(3);
    select(".x.");
    FormMain->TbnDeleteImageClick();
    EXPECT_EQ(bar(), "Button1 *Button3");
    FormMain->TbnAddImageClick();
    EXPECT_EQ(bar(), "Button1 Button3 *Button3");
}

// A bar stops at the cap a project file may hold, so every bar the program
// saves opens again; Add at the cap says so and changes nothing.
TEST_F(CanvasTest, AddStopsAtTheBarsButtonCap)
{
    // AppendButton fills the bar directly up to kMaxBarButtons without going through the Add
    // command under test.
    addTemplate();
    makeButtons(1);
    const TTemplateConfig tpl = *SolidTemplate();
    const TButtonConfig config = FormMain->ButtonList.button(0)->Config;
    while (FormMain->ButtonList.count() < kMaxBarButtons)
        FormMain->AppendButton(tpl, config);
    // Reset so that an unchanged Modified proves the refused Add touched nothing.
    FormMain->Modified = 0;

    FormMain->TbnAddImageClick();
    EXPECT_EQ(FormMain->ButtonList.count(), kMaxBarButtons);
    EXPECT_EQ(FormMain->Modified, 0);
    // desktop records message boxes; exactly one error must appear, and its text must name the
    // cap.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop.messages[0].text.contains(QString::number(kMaxBarButtons)));

    // One Delete frees a slot and the next Add fills it. The count is back at the cap and no
    // second message appears.
    FormMain->TbnDeleteImageClick();
    FormMain->TbnAddImageClick();
    EXPECT_EQ(FormMain->ButtonList.count(), kMaxBarButtons) << "below the cap, Add works again";
    EXPECT_EQ(desktop.messages.size(), 1u);
}

// With nothing selected, Delete removes nothing; it only selects the last button.
TEST_F(CanvasTest, DeleteWithNothingSelectedSelectsTheLastButton)
{
    addTemplate();
    makeButtons(3);
    select("...");
    FormMain->TbnDeleteImageClick();
    EXPECT_EQ(bar(), "Button1 Button2 *Button3");
}

// Removing every button must also remove every TWebButton child from the canvas. The options
// window and Modified are left as they were.
TEST_F(CanvasTest, DeletingEveryButtonEmptiesTheCanvasAndKeepsTheOptions)
{
    addTemplate();
    makeButtons(2);
    select("xx");
    FormOptions->MemoText->setPlainText(QStringLiteral("kept"));
    FormMain->Modified = 0;
    FormMain->TbnDeleteImageClick();
    EXPECT_TRUE(FormMain->ButtonList.empty());
    EXPECT_TRUE(FormMain->ButtonListArea->findChildren<TWebButton*>().isEmpty());
    EXPECT_EQ(FormOptions->MemoText->toPlainText(), QStringLiteral("kept"));
    EXPECT_EQ(FormMain->Modified, 0);
}

// Move up of .xx swaps the block with Button1. A block already at the head or tail stays where it
// is, but keeps its selection.
TEST_F(CanvasTest, MoveCommandsReorderTheBarOnTheCanvas)
{
    const struct {
        const char* selection;
        bool up;
        const char* after;
    } cases[] = {
        {".xx", true, "*Button2 *Button3 Button1"},
        {"xx.", true, "*Button1 *Button2 Button3"}, // a block at the head stays
        {"xxx", true, "*Button1 *Button2 *Button3"},
        {".xx", false, "Button1 *Button2 *Button3"}, // a block at the tail stays
        {"xx.", false, "Button3 *Button1 *Button2"},
        {"x..", false, "Button2 *Button1 Button3"},
    };
    addTemplate();
    // makeButtons asserts one button right after CreateDefaultButton, so every case starts from a
    // fresh three-button bar.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selection << (c.up ? " up" : " down"));
        makeButtons(3);
        select(c.selection);
        (c.up ? FormMain->TbnMoveUp : FormMain->TbnMoveDown)->click();
        EXPECT_EQ(bar(), c.after);
        // Canvas positions follow the list order.
        for (int i = 1; i < FormMain->ButtonList.count(); ++i)
            EXPECT_LT(widget(i - 1)->x(), widget(i)->x());
    }
}

// Widths 40, 60 and 50 with spacing 5: fitting makes each 60 wide, both on the canvas and in the
// rendered NormalImage.
TEST_F(CanvasTest, FitToLargestRendersEveryButtonAtTheLargestSize)
{
    addTemplate();
    makeButtons(3);
    const int widths[] = {40, 60, 50};
    for (int i = 0; i < 3; ++i) {
        FormMain->ButtonList.button(i)->Config.Width = widths[i];
        FormMain->ButtonList.button(i)->Config.Height = 20;
    }
    FormMain->UpdownSpacing->setPosition(5);
    FormMain->Modified = 0;
    // The first click checks the box, the second one, below, unchecks it.
    FormMain->ChkFitToLarge->click();
    EXPECT_EQ(FormMain->Modified, -1); // stored in the project
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(widget(i)->width(), 60);
        EXPECT_EQ(FormMain->ButtonList.button(i)->NormalImage.width(), 60);
    }
    EXPECT_EQ(widget(0)->pos(), QPoint(4, 4));
    // 4 + 60 + 5 = 69: the margin, the fitted width and the spacing.
    EXPECT_EQ(widget(1)->pos(), QPoint(69, 4));
    // 69 + 60 + 5 = 134.
    EXPECT_EQ(widget(2)->pos(), QPoint(134, 4));

    FormMain->ChkFitToLarge->click();
    EXPECT_EQ(widget(0)->width(), 40);
    // Unfitted, the first button is 40 wide again, so the second starts at 4 + 40 + 5 = 49.
    EXPECT_EQ(widget(1)->pos(), QPoint(49, 4));
    // The flag is stored in each button's config, not only in the check box.
    EXPECT_EQ(FormMain->ButtonList.button(0)->Config.FitToLargest, 0);
}

// Stacked with the default spacing of 0, the second button starts at y = 4 + 20 = 24. Its 90-pixel
// width does not move it sideways.
TEST_F(CanvasTest, VerticalBarStacksButtonsFromTheTop)
{
    addTemplate();
    makeButtons(2);
    FormMain->ButtonList.button(0)->Config.Height = 20;
    FormMain->ButtonList.button(1)->Config.Height = 30;
    FormMain->ButtonList.button(1)->Config.Width = 90;
    FormMain->CmbOrient->setCurrentIndex(1);
    // The handler is called directly after the index change, so the layout does not depend on the
    // combo's signal.
    FormMain->CmbOrientChange();
    EXPECT_EQ(widget(0)->pos(), QPoint(4, 4));
    EXPECT_EQ(widget(1)->pos(), QPoint(4, 24));
    EXPECT_EQ(FormMain->TbnMoveUp->toolTip(), QStringLiteral("Move up"));
    EXPECT_EQ(FormMain->TbnMoveDown->toolTip(), QStringLiteral("Move down"));
}

TEST_F(CanvasTest, SpacingTypedIntoTheEdit)
{
    addTemplate();
    makeButtons(2);
    const int second = widget(1)->x();
    const int firstWidth = widget(0)->width();
    // The default spacing is 0, so the second button sits right after the first.
    ASSERT_EQ(second, 4 + firstWidth);

    FormMain->EdtSpacing->clear();
    // Surrounding spaces are accepted: " 12 " parses as 12 and moves the second button 12 pixels.
    QTest::keyClicks(FormMain->EdtSpacing, QStringLiteral(" 12 "));
    EXPECT_EQ(FormMain->UpdownSpacing->position(), 12);
    EXPECT_EQ(widget(1)->x(), 4 + firstWidth + 12);

    // A letter makes the text no number: the bar keeps its spacing.
    QTest::keyClicks(FormMain->EdtSpacing, QStringLiteral("a"));
    EXPECT_EQ(widget(1)->x(), 4 + firstWidth + 12);
    // A full relayout reads the edit again and still keeps 12.
    FormMain->RelayoutButtons(false);
    EXPECT_EQ(widget(1)->x(), 4 + firstWidth + 12);

    // A pasted number too long for any integer is the largest spacing at
    // once, as every later layout reads it from the edit.
    FormMain->EdtSpacing->setText(QStringLiteral("99999999999999999999999"));
    // The text is changed with setText, then a key is pressed inside the edit.
    QTest::keyClick(FormMain->EdtSpacing, Qt::Key_End);
    EXPECT_EQ(widget(1)->x(), 4 + firstWidth + 1000);
    FormMain->RelayoutButtons(false);
    EXPECT_EQ(widget(1)->x(), 4 + firstWidth + 1000);
}

// In state mode 3 a latched button draws the down image. Switching to mode 2 must clear every
// latch and repaint the normal colour.
TEST_F(CanvasTest, StateModeChangeReleasesTheLatch)
{
    addTemplate();
    FormMain->CmbState->setCurrentIndex(3);
    makeButtons(2);
    FormMain->ButtonList.button(0)->Down = -1;
    // Down was set directly on the model, so a relayout is needed to repaint it.
    FormMain->RelayoutButtons(false);
    EXPECT_EQ(FormMain->ButtonList.button(0)->Picture().pixel(5, 5), kDownColor);

    FormMain->Modified = 0;
    FormMain->CmbState->setCurrentIndex(2);
    // The handler is called explicitly after the index change, as with the orientation combo.
    FormMain->CmbStateChange();
    for (const WebButtonModel* b : FormMain->ButtonList.buttons()) {
        EXPECT_EQ(b->Down, 0);
        EXPECT_EQ(b->Config.StateMode, 2);
    }
    EXPECT_EQ(FormMain->ButtonList.button(0)->Picture().pixel(5, 5), kNormalColor);
    EXPECT_EQ(FormMain->Modified, -1); // stored in the project
}

TEST_F(CanvasTest, BackgroundColourFromTheDialog)
{
    addTemplate();
    makeButtons(2);
    FormMain->Modified = 0;
    // desktop.colors queues the colour dialog's answers; nullopt stands for a cancelled dialog,
    // which must leave the white default and Modified alone.
    desktop.colors.push_back(std::nullopt); // cancelled
    FormMain->ShapeBackColorMouseUp();
    EXPECT_EQ(FormMain->Modified, 0);
    EXPECT_EQ(FormMain->ShapeBackColor->brushColor(), clWhite);

    const TColor teal = RGBColor(0, 128, 128);
    desktop.colors.push_back(teal);
    FormMain->ShapeBackColorMouseUp();
    EXPECT_EQ(FormMain->ShapeBackColor->brushColor(), teal);
    for (const WebButtonModel* b : FormMain->ButtonList.buttons())
        EXPECT_EQ(b->Config.BackColor, teal);
    // The chosen colour reaches the swatch, every button's config and the canvas background
    // palette.
    EXPECT_EQ(FormMain->ButtonListArea->palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(FormMain->Modified, -1); // stored in the project
}

// With its menu switched off a button opens none: the list shows its first.
TEST_F(CanvasTest, SelectingAButtonWhoseMenuIsOffAndMissingShowsTheFirstMenu)
{
    // The window's menu list is built first with "Support" selected. The button names a menu
    // missing from it, so the list falls back to its first entry.
    std::vector<TBtnMenu> menus(2);
    menus[0].Name = QStringLiteral("Products");
    menus[1].Name = QStringLiteral("Support");
    FormOptions->SetMenuList(menus, 1);
    addTemplate();
    makeButtons(1);
    FormMain->ButtonList.button(0)->Config.MenuName = QStringLiteral("Gone");
    FormMain->ShowSelectedButtonOptions();
    EXPECT_EQ(FormOptions->CmbMenu->currentIndex(), 0);
    EXPECT_EQ(FormOptions->CmbMenu->currentText(), QStringLiteral("Products"));
}

// Only the selected buttons, 0 and 2, take the window's values. The unselected one must compare
// equal to its earlier copy.
TEST_F(CanvasTest, ApplyOptionsWritesIntoEverySelectedButton)
{
    addTemplate();
    makeButtons(3);
    select("x.x");
    for (WebButtonModel* b : FormMain->ButtonList.buttons()) {
        // Every button gets a bar-level value the main window did not set, so a change after
        // applying would show those fields were overwritten.
        b->Config.BackColor = RGBColor(9, 8, 7);
        b->Config.StateMode = 3;
    }
    const TButtonConfig unselected = FormMain->ButtonList.button(1)->Config;
    FormOptions->udBrightness->setPosition(40);
    FormOptions->ChkAutosize->setChecked(false);
    FormOptions->UpDownWidth->setPosition(77);
    FormOptions->UpDownHeight->setPosition(31);
    FormMain->Modified = 0;
    FormMain->ApplyOptionsToSelected();
    for (int i : {0, 2}) {
        const TButtonConfig& c = FormMain->ButtonList.button(i)->Config;
        EXPECT_EQ(c.Brightness, 40);
        EXPECT_EQ(c.AutoSize, 0);
        EXPECT_EQ(QSize(c.Width, c.Height), QSize(77, 31));
        EXPECT_EQ(widget(i)->size(), QSize(77, 31));
        // Applying sets each selected button's hint to its own text, not to one shared text.
        EXPECT_EQ(c.Hint, c.Text);
        // The bar's settings stay the main window's.
        EXPECT_EQ(c.BackColor, RGBColor(9, 8, 7));
        EXPECT_EQ(c.StateMode, 3);
    }
    EXPECT_TRUE(FormMain->ButtonList.button(1)->Config == unselected);
    EXPECT_EQ(bar(), "*Button1 Button2 *Button3"); // texts untouched
    EXPECT_EQ(FormMain->Modified, -1);
}

// Index 1 comes first, so the horizontal case follows a vertical layout and must undo it.
TEST_F(CanvasTest, OrientationSwitchesHintsLayoutAndTheMenuPage)
{
    addTemplate();
    makeButtons(2);
    for (int index : {1, 0}) {
        SCOPED_TRACE(index);
        FormMain->CmbOrient->setCurrentIndex(index);
        FormMain->CmbOrientChange();
        const bool horizontal = index == 0;
        EXPECT_EQ(FormMain->TbnMoveUp->toolTip(), horizontal ? QStringLiteral("Move left") : QStringLiteral("Move up"));
        EXPECT_EQ(FormMain->TbnMoveDown->toolTip(),
                  horizontal ? QStringLiteral("Move right") : QStringLiteral("Move down"));
        // On a horizontal bar the second button moves right of the 4-pixel margin; on a vertical
        // one it moves down.
        EXPECT_EQ(widget(1)->x() > 4, horizontal);
        EXPECT_EQ(widget(1)->y() > 4, !horizontal);
        EXPECT_EQ(FormOptions->PageWhereMenu->currentWidget(),
                  horizontal ? FormOptions->TabMenuHor : FormOptions->TabMenuVer);
    }
}

TEST_F(CanvasTest, SpacingArrowsRelayTheBarOut)
{
    addTemplate();
    makeButtons(2);
    const int second = widget(1)->x();
    FormMain->Modified = 0;
    // value(0) yields nullptr when the up-down has no tool button child, which the ASSERT catches
    // before the click.
    QToolButton* up = FormMain->UpdownSpacing->findChildren<QToolButton*>().value(0);
    ASSERT_NE(up, nullptr);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(FormMain->UpdownSpacing->position(), 1);
    // Position 1 means one pixel of spacing, so the second button moves exactly one pixel.
    EXPECT_EQ(widget(1)->x(), second + 1);
    EXPECT_EQ(FormMain->Modified, -1); // the options window showed the selected button
}

TEST_F(CanvasTest, TheCanvasScrollsWhenTheBarIsLargerThanIt)
{
    addTemplate();
    makeButtons(1);
    FormMain->ButtonList.button(0)->Config.Width = 3000;
    FormMain->RelayoutButtons(false);
    // Lets the scroll area process the resize before its scroll bar range is read.
    QCoreApplication::processEvents();
    QScrollBar* bar = FormMain->PanelButtonList->horizontalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // 3008 is the 3000-pixel button plus 4 pixels on each side, matching the 4-pixel left margin
    // seen in the other tests.
    EXPECT_GE(FormMain->ButtonListArea->width(), 3008);
}

} // namespace
