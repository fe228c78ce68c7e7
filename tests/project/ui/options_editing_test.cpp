// Editing the selected buttons through the options window: each handler
// writes its field into every selected button, then the bar is rendered
// again and the window shows the first selected button.
#include "canvas_fixture.h"

#include "rendering/button_render.h"
#include "rendering/button_size.h"
#include "menus/ui/form_mmanager.h"
#include "support/image_fixtures.h"
#include "support/ui/modal_script.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cstring>
#include <functional>

using namespace canvas_test;

namespace {

// Finds the up-down's child tool button that shows the given arrow; null when none does.
QToolButton* arrow(TUpDown* upDown, Qt::ArrowType type)
{
    for (QToolButton* b : upDown->findChildren<QToolButton*>())
        if (b->arrowType() == type)
            return b;
    return nullptr;
}

void clickUp(TUpDown* upDown)
{
    // A real mouse click on the up arrow, so the handlers connected to it run as they would for a
    // user.
    QTest::mouseClick(arrow(upDown, Qt::UpArrow), Qt::LeftButton);
}

// Replaces an edit's text the way a user does: select all, type.
void typeInto(QLineEdit* edit, const QString& text)
{
    // Selecting first makes the first typed key replace the old text. keyClicks then sends one key
    // per character, so handlers see each partial text, such as "-" before "-42".
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A click on the box itself (a check box's wide label area does not toggle).
void clickBox(QAbstractButton* box)
{
    // x = 8 from the left edge and half the height lands on the indicator.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Replaces an edit's text in one go, as a paste does, and releases the keys.
void pasteInto(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    // setText emits no textEdited, so only this Ctrl+V key release reaches a handler that reacts
    // to key releases.
    QTest::keyRelease(edit, Qt::Key_V, Qt::ControlModifier);
}

void choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it is
    // emitted here by hand.
    emit combo->activated(index);
}

// Three buttons, with the options window loaded from the current selection before each test.
class OptionsEditing : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        addTemplate();
        makeButtons(3);
        FormMain->ShowSelectedButtonOptions();
    }

    // Selects by pattern, loads the first selected into the window and
    // clears the modified flag, as after a click and a save.
    void selectAndShow(const std::string& pattern)
    {
        // One character per button, in order: 'x' selects it, '.' leaves it unselected.
        select(pattern);
        FormMain->ShowSelectedButtonOptions();
        // With Modified at 0, a test can tell a written edit (-1) from a refused one (0).
        FormMain->Modified = 0;
    }

    // A reference to the live config, so tests can change a button directly without any handler
    // running.
    TButtonConfig& config(int i) { return FormMain->ButtonList.button(i)->Config; }
    TFormOptions& w() { return *FormOptions; }
};

// One edit per row: what the user does, the field it must write, and
// whether its guard lets it through.
TEST_F(OptionsEditing, EachHandlerWritesItsFieldIntoEverySelectedButton)
{
    // One table drives every handler, so adding a case checks its write, its guard and the buttons
    // left alone together.
    struct Case {
        const char* name;
        std::function<void()> setUp; // state before the gesture (guards)
        std::function<void()> gesture;
        std::function<int(const TButtonConfig&)> field;
        int expected; // in every selected button
        bool writes;  // false: a failing guard, nothing at all happens
    };
    // Flags are stored as -1 for on and 0 for off. The menu x offset starts at 3, so the arrow
    // with the menu on writes 4, while typing 9 with the menu off leaves 3 and Modified at 0.
    // TbnHotIconAlign4 writes 3, counting from 0.
    const Case cases[] = {
        {"vertical", [] {}, [&] { choose(w().CmbVertical, 2); }, [](auto& c) { return c.VAlign; }, 2, true},
        {"offset x arrow", [] {}, [&] { clickUp(w().UpDownOffsetX); }, [](auto& c) { return c.OffsetX; }, 1, true},
        {"offset x typed negative", [] {}, [&] { typeInto(w().EditOffsetX, QStringLiteral("-42")); },
         [](auto& c) { return c.OffsetX; }, -42, true},
        {"brightness typed", [] {}, [&] { typeInto(w().edtBrightness, QStringLiteral("-7")); },
         [](auto& c) { return c.Brightness; }, -7, true},
        {"contrast arrow", [] {}, [&] { clickUp(w().udContrast); }, [](auto& c) { return c.Contrast; }, 1, true},
        {"normal font size arrow", [] {}, [&] { clickUp(w().UpDownNormalSize); },
         [](auto& c) { return c.NormalFont.Size; }, 11, true},
        {"hot bold", [] {}, [&] { w().ActionFontStyleBoldHot->trigger(); },
         [](auto& c) { return int(c.HotFont.Bold); }, 1, true},
        {"normal depth typed", [] {}, [&] { typeInto(w().EditShadowPosNormal, QStringLiteral("4")); },
         [](auto& c) { return c.NormalShadowDepth; }, 4, true},
        {"hot icon below", [] {}, [&] { QTest::mouseClick(w().TbnHotIconAlign4, Qt::LeftButton); },
         [](auto& c) { return c.HotIconAlign; }, 3, true},
        {"shadow off", [] {}, [&] { clickBox(w().ChkNormalFontShadow); },
         [](auto& c) { return c.NormalShadow; }, 0, true},
        {"link off", [] {}, [&] { clickBox(w().ChkAddress); },
         [](auto& c) { return c.LinkEnabled; }, 0, true},
        {"menu on", [] {}, [&] { clickBox(w().ChkMenu); },
         [](auto& c) { return c.MenuEnabled; }, -1, true},
        {"menu x with the menu on", [&] { w().ChkMenu->setChecked(true); }, [&] { clickUp(w().UpDownMenuPosX); },
         [](auto& c) { return c.MenuOffsetX; }, 4, true},
        {"menu x with the menu off", [] {}, [&] { typeInto(w().EditMenuPosX, QStringLiteral("9")); },
         [](auto& c) { return c.MenuOffsetX; }, 3, false},
        {"menu direction with the menu off", [] {}, [&] { choose(w().CmbMenuHorDirection, 1); },
         [](auto& c) { return c.MenuHorDirection; }, 0, false},
        {"on mouse click with the menu on", [&] { w().ChkMenu->setChecked(true); },
         [&] { clickBox(w().RdoMouseDown); }, [](auto& c) { return c.MenuOnMouseOver; },
         0, true},
        {"width arrow while auto size disables it", [] {}, [&] { clickUp(w().UpDownWidth); },
         [](auto& c) { return c.AutoSize; }, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New buttons take the window's values: start each case from the same.
        w().ResetToNewProjectDefaults();
        // Fresh buttons take the freshly reset window values, so no case sees what an earlier case
        // wrote.
        makeButtons(3);
        selectAndShow("x.x");
        // Taken before setUp, which may change the window but must never touch the unselected
        // button.
        const TButtonConfig unselected = config(1);
        c.setUp();
        // Taken after setUp, so a refused case is compared with the state the gesture alone could
        // have changed.
        const TButtonConfig before0 = config(0);
        c.gesture();
        EXPECT_TRUE(config(1) == unselected) << "an unselected button is left alone";
        // A written case sets Modified to -1. A case refused by its guard leaves it at 0.
        EXPECT_EQ(FormMain->Modified, c.writes ? -1 : 0);
        if (c.writes) {
            EXPECT_EQ(c.field(config(0)), c.expected);
            EXPECT_EQ(c.field(config(2)), c.expected);
        } else {
            EXPECT_TRUE(config(0) == before0);
            EXPECT_EQ(c.field(config(0)), c.expected);
        }
    }
}

TEST_F(OptionsEditing, AFontSizeArrowChangesEverySelectedButtonAndTheWindowShowsTheFirst)
{
    selectAndShow("xxx");
    config(1).NormalFont.Size = 20; // the others follow the first, not their own
    // The arrow steps from the size the window shows, the first button's, so all three become 11,
    // including the one set to 20.
    clickUp(w().UpDownNormalSize);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(config(i).NormalFont.Size, 11) << i;
        // Auto size follows the font.
        EXPECT_EQ(QSize(config(i).Width, config(i).Height),
                  CalcButtonSize(config(i).Text, config(i).NormalFont, config(i).HotFont, QString(), 0, QString(), 0));
        // Each widget takes its newly computed size, which shows it was rendered again.
        EXPECT_EQ(widget(i)->size(), QSize(config(i).Width, config(i).Height)) << "rendered again";
    }
    EXPECT_EQ(w().EditNormalFontSize->text(), QStringLiteral("11"));
    EXPECT_EQ(FormMain->Modified, -1);
}

TEST_F(OptionsEditing, OnlyTheEditedButtonsAreRenderedAgain)
{
    selectAndShow(".x.");
    int renders[3];
    for (int i = 0; i < 3; ++i)
        renders[i] = FormMain->ButtonList.button(i)->RenderCount();
    clickUp(w().UpDownHotFontSize);
    EXPECT_EQ(FormMain->ButtonList.button(0)->RenderCount(), renders[0]);
    // Only button 1 is selected, so only it is rendered once more.
    EXPECT_EQ(FormMain->ButtonList.button(1)->RenderCount(), renders[1] + 1);
    EXPECT_EQ(FormMain->ButtonList.button(2)->RenderCount(), renders[2]);
    Bitmap normal, hot, down;
    const WebButtonModel& edited = *FormMain->ButtonList.button(1);
    // Renders button 1 again on its own and compares the hot image, so the render used the edited
    // config.
    RenderButtonStates(edited.Template, edited.Config, normal, hot, down);
    EXPECT_TRUE(edited.HotImage == hot);
}

TEST_F(OptionsEditing, TypingInTheMemoKeepsTheTypedOrderAndSizesByAutoSize)
{
    for (const bool autoSize : {true, false}) {
        SCOPED_TRACE(autoSize ? "auto size on" : "auto size off");
        makeButtons(3);
        // Only the two selected buttons get the auto-size value under test. The third keeps
        // "Button3" as a control.
        config(0).AutoSize = config(1).AutoSize = autoSize ? -1 : 0;
        selectAndShow("xx.");
        // Set without a click, so the box matches the buttons without writing anything.
        w().ChkAutosize->setChecked(autoSize);
        const QSize before[] = {{config(0).Width, config(0).Height}, {config(1).Width, config(1).Height}};
        w().MemoText->selectAll();
        QTest::keyClicks(w().MemoText, QStringLiteral("abcdef ghij"));
        // Every key writes all selected buttons, yet the memo keeps the typed order.
        EXPECT_EQ(w().MemoText->toPlainText(), QStringLiteral("abcdef ghij"));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(config(i).Text, QStringLiteral("abcdef ghij"));
            const QSize size(config(i).Width, config(i).Height);
            if (autoSize)
                EXPECT_EQ(size, CalcButtonSize(config(i).Text, config(i).NormalFont, config(i).HotFont, QString(), 0,
                                               QString(), 0));
            else
                EXPECT_EQ(size, before[i]);
        }
        // The unselected third button keeps its own text.
        EXPECT_EQ(config(2).Text, QStringLiteral("Button3"));
    }
}

TEST_F(OptionsEditing, TypingKeepsHalfTypedNumbersAndTheCaret)
{
    selectAndShow("x..");
    // A lone "-" is not a number, yet the edit keeps it, so the next keys can complete it.
    typeInto(w().EditOffsetX, QStringLiteral("-"));
    EXPECT_EQ(w().EditOffsetX->text(), QStringLiteral("-")) << "a lone sign stays while typing";
    // "-" followed by "1" and "2" gives "-12", which is written once it parses.
    QTest::keyClicks(w().EditOffsetX, QStringLiteral("12"));
    EXPECT_EQ(config(0).OffsetX, -12);

    w().EditHint->setText(QStringLiteral("Hme"));
    // The caret sits between "H" and "me", so typing "o" gives "Home".
    w().EditHint->setCursorPosition(1);
    QTest::keyClicks(w().EditHint, QStringLiteral("o"));
    EXPECT_EQ(config(0).Hint, QStringLiteral("Home"));
    EXPECT_EQ(w().EditHint->cursorPosition(), 2) << "the caret stays where the user types";
}

TEST_F(OptionsEditing, AWidthArrowAfterUncheckingAutoSizeWritesTheWidthOnly)
{
    selectAndShow("xx.");
    clickBox(w().ChkAutosize); // off: size controls enabled
    ASSERT_TRUE(w().UpDownWidth->isEnabled());
    EXPECT_EQ(config(0).AutoSize, 0);

    // Another button with auto size on: the box shows it, the controls stay enabled.
    config(1).AutoSize = -1;
    config(1).Height = 77;
    selectAndShow(".x.");
    ASSERT_TRUE(w().ChkAutosize->isChecked());
    ASSERT_TRUE(w().UpDownWidth->isEnabled());
    const int width = w().UpDownWidth->position();
    // An arrow on a button with auto size on turns auto size off and writes width + 1; the height
    // stays 77.
    clickUp(w().UpDownWidth);
    EXPECT_FALSE(w().ChkAutosize->isChecked());
    EXPECT_EQ(config(1).AutoSize, 0);
    EXPECT_EQ(config(1).Width, width + 1);
    EXPECT_EQ(config(1).Height, 77) << "height untouched";
}

TEST_F(OptionsEditing, ATypedSizeOutsideTheRangeKeepsTheLastValidSize)
{
    selectAndShow("xx.");
    // 14 is within range, so it is written to both selected buttons.
    typeInto(w().EditNormalFontSize, QStringLiteral("14"));
    ASSERT_EQ(config(0).NormalFont.Size, 14);
    // "0" and "500" are out of range and "x" is not a number. Each is pasted, and both buttons
    // keep 14.
    for (const char* typed : {"0", "500", "x"}) {
        pasteInto(w().EditNormalFontSize, QString::fromLatin1(typed));
        EXPECT_EQ(config(0).NormalFont.Size, 14) << typed;
        EXPECT_EQ(config(1).NormalFont.Size, 14) << typed;
    }
}

TEST_F(OptionsEditing, PresetZeroGivesTheIdentityChannelsToEverySelectedButton)
{
    // Every source starts away from the preset's values, so the write is visible.
    for (int i = 0; i < 3; ++i) {
        config(i).RedSource = 2;
        config(i).GreenSource = 2;
        config(i).BlueSource = 0;
    }
    selectAndShow("xx.");
    choose(w().CmbPresetColors, 0);
    // Preset 0 writes the sources 0, 1 and 2 to each selected button.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(std::tuple(config(i).RedSource, config(i).GreenSource, config(i).BlueSource), std::tuple(0, 1, 2));
    // The unselected button keeps its source of 2.
    EXPECT_EQ(config(2).RedSource, 2);
    EXPECT_EQ(w().CmbRed->currentIndex(), 0);
    EXPECT_EQ(w().CmbGreen->currentIndex(), 1);
}

TEST_F(OptionsEditing, ColourSwatchesTakeTheChosenColourAndACancelChangesNothing)
{
    selectAndShow("xx.");
    const int renders = FormMain->ButtonList.button(0)->RenderCount();
    const TButtonConfig before = config(0);
    // A nullopt colour stands for a cancelled colour dialog.
    desktop.colors.push_back(std::nullopt);
    QTest::mouseClick(w().ShapeNormalFontColor, Qt::LeftButton);
    EXPECT_TRUE(config(0) == before);
    EXPECT_EQ(FormMain->Modified, 0) << "no change tail after a cancel";
    EXPECT_EQ(w().ShapeNormalFontColor->brushColor(), before.NormalFont.Color);

    // A queued colour is taken by the next swatch click and written to both selected buttons, with
    // one more render.
    desktop.colors.push_back(RGBColor(1, 2, 3));
    QTest::mouseClick(w().shpAdjustColor, Qt::LeftButton);
    EXPECT_EQ(config(0).AdjustColorValue, RGBColor(1, 2, 3));
    EXPECT_EQ(config(1).AdjustColorValue, RGBColor(1, 2, 3));
    EXPECT_EQ(FormMain->ButtonList.button(0)->RenderCount(), renders + 1);
    EXPECT_EQ(FormMain->Modified, -1);
}

// An icon file that cannot be used is refused with the words of its kind,
// the file and the reader's reason: a photo that is only too large must not
// read as a damaged one.
TEST_F(OptionsEditing, ABadIconFileIsRefusedWithItsMessage)
{
    // Valid PNG bytes saved under a .jpg name, so the JPEG reader rejects the contents and not the
    // name.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        fixtures::SolidImage(8, 8, qRgb(1, 2, 3)).save(&buffer, "PNG");
    }
    // A valid small JPEG, cut in half for the "cut.jpg" case.
    const QByteArray smallJpeg = fixtures::MakeJpeg(fixtures::SolidImage(64, 64, qRgb(200, 10, 10)));
    const struct {
        const char* file;
        QByteArray bytes;
        const char* words;  // the message's first line
        const char* reason; // in its last line; nullptr: a message of one line
    } cases[] = {
        {"images/x.txt", fixtures::MakeSolidGif(8, 8, qRgb(1, 2, 3)), "File not exist!", nullptr},
        {"images/broken.gif", QByteArray("GIF89a this is no picture"), "Invalid GIF file!", "damaged or incomplete"},
        {"images/broken.ico", QByteArray(40, '\0'), "Invalid ICON file!", "The file is not an icon."},
        {"images/broken.bmp", QByteArray("BM"), "Invalid BITMAP file!", "its header is cut short"},
        // More than 4096 pixels a side: a button would grow to its size.
        {"images/photo.jpg", fixtures::CompressJpeg(
                                 6000, 6000, 1, JCS_GRAYSCALE, [](jpeg_compress_struct&) {},
                                 [](int y, JSAMPLE* row) { std::memset(row, y % 256, 6000); }),
         "Invalid JPEG file!", "6000 x 6000 pixels; here a picture may be at most 4096 pixels on a side"},
        // Within 4096 a side, but its scans need more working memory than may be used.
        {"images/progressive.jpg", fixtures::MakeProgressiveCmykJpeg(4400, 4400), "Invalid JPEG file!",
         "too large to read: stored in several scans, its 4400 x 4400 pixels need"},
        {"images/cut.jpg", smallJpeg.left(smallJpeg.size() / 2), "Invalid JPEG file!", "damaged or incomplete"},
        {"images/named.jpg", png, "Invalid JPEG file!", "The file is not a JPEG image."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Reset before each case, so a refusal shows as the old value staying in both the config
        // and the edit.
        config(0).NormalIcon = QStringLiteral("images\\old.gif");
        selectAndShow("x..");
        // Cleared so each case expects exactly its own single message.
        desktop.messages.clear();
        const QString path = folder.write(QString::fromLatin1(c.file), c.bytes);
        // The queued name answers the file dialog that the browse button opens.
        desktop.fileNames.push_back(path);
        QTest::mouseClick(w().BtnBrowseNormalIcon, Qt::LeftButton);
        ASSERT_EQ(desktop.messages.size(), 1u);
        const QStringList lines = desktop.messages[0].text.split(QLatin1Char('\n'));
        EXPECT_EQ(lines[0], QString::fromLatin1(c.words));
        if (c.reason) {
            // Three lines: the words of the file's kind, the quoted path with native separators,
            // and the reader's reason.
            ASSERT_EQ(lines.size(), 3) << desktop.messages[0].text.toStdString();
            EXPECT_EQ(lines[1], QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'));
            EXPECT_TRUE(lines[2].contains(QString::fromLatin1(c.reason))) << lines[2].toStdString();
        } else {
            EXPECT_EQ(lines.size(), 1);
        }
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(config(0).NormalIcon, QStringLiteral("images\\old.gif"));
        EXPECT_EQ(w().EditIconNormal->text(), QStringLiteral("images\\old.gif"));
        EXPECT_EQ(FormMain->Modified, 0);
    }
}

TEST_F(OptionsEditing, AChosenIconIsStoredRelativeToTheProgramFolder)
{
    selectAndShow("xx.");
    desktop.fileNames.push_back(folder.write(QStringLiteral("images/home.gif"), fixtures::MakeSolidGif(12, 10, qRgb(9, 9, 9))));
    QTest::mouseClick(w().BtnBrowseHotIcon, Qt::LeftButton);
    ASSERT_EQ(desktop.openRequests.size(), 1u);
    // The open dialog starts in the images folder under the program folder.
    EXPECT_EQ(desktop.openRequests[0].folder, folder.path() + QStringLiteral("images/"));
    EXPECT_TRUE(desktop.messages.empty());
    for (int i = 0; i < 2; ++i) {
        // Stored relative to the program folder with a backslash, for both selected buttons. The
        // normal icon stays empty.
        EXPECT_EQ(config(i).HotIcon, QStringLiteral("images\\home.gif"));
        EXPECT_EQ(config(i).NormalIcon, QString());
    }
    EXPECT_EQ(w().EditIconHot->text(), QStringLiteral("images\\home.gif"));

    // Cancelling the dialog changes nothing; deleting clears the state's icon.
    FormMain->Modified = 0;
    QTest::mouseClick(w().BtnBrowseHotIcon, Qt::LeftButton);
    EXPECT_EQ(FormMain->Modified, 0);
    // Delete clears the hot icon of the selected buttons and empties the edit.
    QTest::mouseClick(w().BtnDeleteHotIcon, Qt::LeftButton);
    EXPECT_EQ(config(1).HotIcon, QString());
    EXPECT_EQ(w().EditIconHot->text(), QString());
}

TEST_F(OptionsEditing, LinkAndMenuFieldsAreWrittenOnlyWhileSwitchedOn)
{
    config(0).LinkEnabled = 0;
    selectAndShow("x..");
    ASSERT_FALSE(w().ChkAddress->isChecked());
    const TButtonConfig before = config(0);
    emit w().EditLinkAddress->keyReleased(); // as after typing into it
    w().CmbLinkTarget->setEditText(QStringLiteral("_top"));
    // setEditText emits no textEdited, so the signal a user's typing would send is emitted by
    // hand.
    emit w().CmbLinkTarget->lineEdit()->textEdited(QStringLiteral("_top"));
    EXPECT_TRUE(config(0) == before);
    EXPECT_EQ(FormMain->Modified, 0);

    // Switched on, a typed address is stored trimmed.
    config(0).LinkEnabled = -1;
    selectAndShow("x..");
    typeInto(w().EditLinkAddress, QStringLiteral(" page.html "));
    EXPECT_EQ(config(0).LinkAddress, QStringLiteral("page.html"));
    // The stored address is trimmed, while the edit keeps the text exactly as typed.
    EXPECT_EQ(w().EditLinkAddress->text(), QStringLiteral(" page.html ")) << "the typing stays as typed";

    // Unchecking the menu writes the flag only.
    config(0).MenuEnabled = -1;
    config(0).MenuName = QStringLiteral("Products");
    config(0).MenuOffsetX = -20;
    config(0).MenuVerPosition = 2;
    selectAndShow("x..");
    // A click on the box writes only the flag. The menu name, offset and vertical position stay as
    // set above.
    clickBox(w().ChkMenu);
    EXPECT_EQ(config(0).MenuEnabled, 0);
    EXPECT_EQ(config(0).MenuName, QStringLiteral("Products"));
    EXPECT_EQ(config(0).MenuOffsetX, -20);
    EXPECT_EQ(config(0).MenuVerPosition, 2);
}

TEST_F(OptionsEditing, TheKeyboardTogglesCheckBoxesWithoutWriting)
{
    selectAndShow("x..");
    const TButtonConfig before = config(0);
    for (QCheckBox* box : std::initializer_list<QCheckBox*>{w().ChkAddress, w().ChkMenu, w().ChkAutosize,
                                                            w().ChkNormalFontShadow}) {
        const bool was = box->isChecked();
        // Space toggles the box without writing anything to the buttons.
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_NE(box->isChecked(), was) << box->objectName().toStdString();
    }
    // The shadow box, now off, disables its position label even though nothing was written.
    EXPECT_FALSE(w().LblShadowNormalPos->isEnabled()) << "the enabling follows the box";
    EXPECT_TRUE(config(0) == before);
    EXPECT_EQ(FormMain->Modified, 0);
}

TEST_F(OptionsEditing, ApplyToTheOtherStateCopiesTheControlsAndTheFields)
{
    // A font name that is not installed is still copied by name, together with its size, italic
    // and colour.
    config(0).NormalFont.Name = QStringLiteral("Face Not Installed Anywhere");
    config(0).NormalFont.Size = 17;
    config(0).NormalFont.Italic = true;
    config(0).NormalFont.Color = RGBColor(5, 6, 7);
    config(0).NormalShadow = 0;
    config(0).NormalIconAlign = 2;
    config(0).NormalShadowDepth = 3;
    selectAndShow("xx.");
    QTest::mouseClick(w().BtnApplyToHot, Qt::LeftButton);
    for (int i = 0; i < 2; ++i) {
        const TButtonConfig& c = config(i);
        EXPECT_EQ(c.HotFont.Name, QStringLiteral("Face Not Installed Anywhere"));
        EXPECT_EQ(c.HotFont.Size, 17);
        EXPECT_TRUE(c.HotFont.Italic);
        // Underline comes from the normal font, which is not underlined.
        EXPECT_FALSE(c.HotFont.Underline);
        EXPECT_EQ(c.HotFont.Color, RGBColor(5, 6, 7));
        EXPECT_EQ(c.HotShadow, 0);
        EXPECT_EQ(c.HotIconAlign, 2);
        EXPECT_EQ(c.HotShadowDepth, 3);
    }
    // The hot controls take the copied values, so the off shadow also disables its depth edit.
    EXPECT_FALSE(w().ChkHotFontShadow->isChecked());
    EXPECT_FALSE(w().EditShadowPosHot->isEnabled());
}

TEST_F(OptionsEditing, WithNothingSelectedAnEditOnlyRunsTheChangeTail)
{
    selectAndShow("...");
    std::vector<TButtonConfig> before;
    for (int i = 0; i < 3; ++i)
        before.push_back(config(i));
    // No button is selected, so the arrow writes nothing, yet the change still marks the project
    // modified.
    clickUp(w().UpDownOffsetY);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(config(i) == before[std::size_t(i)]);
    EXPECT_EQ(FormMain->Modified, -1);
}

TEST_F(OptionsEditing, TheMenuManagerButtonAppliesEveryOptionToTheSelection)
{
    FormOptions->SetMenuList({}, 0);
    config(0).MenuEnabled = -1; // the manager's button works while the menu is on
    selectAndShow("xx.");
    w().udBrightness->setPosition(40); // set without a write, as by program
    // Presses OK in the menu manager once it shows, ending its modal loop.
    ModalScript closeManager;
    closeManager.then(FormMManager, [] { FormMManager->BtnOk->click(); });
    QTest::mouseClick(w().BtnMenuManager, Qt::LeftButton);
    // 40 was never written by a handler. The manager's button applies every option in the window
    // to the two selected buttons only.
    EXPECT_EQ(config(0).Brightness, 40);
    EXPECT_EQ(config(1).Brightness, 40);
    EXPECT_EQ(config(2).Brightness, 0);
}

TEST_F(OptionsEditing, TheAddressHelpOpensInTheBrowser)
{
    QTest::mouseClick(w().BtnAddressHelp, Qt::LeftButton);
    ASSERT_EQ(desktop.opened.size(), 1);
    // The help opens an https address through the desktop.
    EXPECT_TRUE(desktop.opened[0].startsWith(QStringLiteral("https://")));
}

} // namespace
