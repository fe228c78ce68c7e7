// Every command that changes the bar, made to run out of memory at each of
// its larger allocations in turn: afterwards the project is either the one
// from before, with its name, its Modified mark and what the windows showed,
// and the user was told; or the command was made whole. Never a mix.
#include "allocation_failures/failing_new.h"
#include "project/ui/canvas_fixture.h"

#include "platform/ui/color_swatch.h"
#include "project/project_file.h"
#include "project/project_record.h"

#include <QFile>
#include <QPlainTextEdit>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace canvas_test;

namespace {

// Pictures of 160 x 100 take some 48 KB; everything below this threshold
// (the toolkit's own small allocations among them) is always granted.
constexpr std::size_t kLargeAllocation = 16 << 10;

std::unique_ptr<TTemplateConfig> LargeTemplate(const char* name, TColor color)
{
    auto t = SolidTemplate();
    t->Name = QString::fromLatin1(name);
    t->StateBitmap1 = Bitmap(160, 100, color);
    t->StateBitmap2 = Bitmap(160, 100, kHotColor);
    t->StateBitmap3 = Bitmap(160, 100, kDownColor);
    // Brightened: every button drawn from it needs a recoloured copy of the
    // whole picture, which no sharing can spare.
    t->Brightness = 20;
    return t;
}

enum Outcome { Kept = 10, Made, Mixed, KeptUntold, MadeButTold, Crashed };

const char* OutcomeName(int outcome)
{
    switch (outcome) {
    case Kept:
        return "kept as it was";
    case Made:
        return "made";
    case Mixed:
        return "a mix of old and new";
    case KeptUntold:
        return "kept, but the user was not told";
    case MadeButTold:
        return "made, but the user was told it failed";
    default:
        return "the program ended";
    }
}

class BarCommandFailures : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        addTemplate(LargeTemplate("Large", kNormalColor));
        makeButtons(4);
        for (WebButtonModel* b : FormMain->ButtonList.buttons()) {
            b->Config.AutoSize = 0;
            b->Config.Width = 160;
            b->Config.Height = 100;
        }
        select("x.x.");
        FormMain->RelayoutButtons(false);
        FormMain->ShowSelectedButtonOptions();
        FormMain->ProjectFileName = QStringLiteral("kept.zdp");
        FormMain->ShowProjectCaption();
        FormMain->Modified = -1;

        // Another project to open: the bar turned vertical, two buttons.
        TProject other = FormMain->CurrentProject();
        other.Buttons.resize(2);
        other.Orientation = 1;
        other.Spacing = 7;
        for (TProjectButton& b : other.Buttons)
            b.Config.Text += QStringLiteral(" opened");
        otherProject = folder.path() + QStringLiteral("other.zdp");
        QFile file(otherProject);
        const QByteArray bytes = WriteProject(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        otherTemplate = LargeTemplate("Other", RGBColor(10, 160, 90));
    }

    // All that a user sees of the project: the tool bar, the name and mark,
    // each button with its settings, place and pictures, the options window.
    std::string project() const
    {
        const TFormMain& m = *FormMain;
        QString out = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9\n")
                          .arg(m.CmbOrient->currentIndex())
                          .arg(m.CmbState->currentIndex())
                          .arg(m.ChkFitToLarge->isChecked())
                          .arg(m.UpdownSpacing->position())
                          .arg(m.ShapeBackColor->brushColor())
                          .arg(m.ProjectFileName, m.windowTitle())
                          .arg(m.Modified)
                          .arg(FormOptions->MemoText->toPlainText());
        for (int i = 0; i < m.ButtonList.count(); ++i) {
            const WebButtonModel* b = m.ButtonList.button(i);
            const TWebButton* w = widget(i);
            out += QStringLiteral("%1 %2x%3 sel %4 down %5 %6 at %7,%8 shows %9 %10 %11 %12\n")
                       .arg(b->Config.Text)
                       .arg(b->Config.Width)
                       .arg(b->Config.Height)
                       .arg(b->Selected)
                       .arg(b->Down)
                       .arg(b->Template.Name)
                       .arg(w->pos().x())
                       .arg(w->pos().y())
                       .arg(qHash(QByteArrayView(reinterpret_cast<const char*>(b->Picture().constBits()),
                                                 b->Picture().bytesPerLine() * b->Picture().height())))
                       .arg(qHash(QByteArrayView(reinterpret_cast<const char*>(b->NormalImage.constBits()),
                                                 b->NormalImage.bytesPerLine() * b->NormalImage.height())))
                       .arg(b->PictureFramed())
                       .arg(w->isVisible());
        }
        return out.toStdString();
    }

    // Runs command in a child process whose larger allocations fail after
    // granted of them (never, when granted is negative); the child ends
    // with the Outcome, and writes the project it left into shown.
    int runInChild(const std::function<void()>& command, int granted, const std::string& before,
                   const std::string& made, std::string* shown = nullptr)
    {
        const QString shownPath = folder.path() + QStringLiteral("shown.txt");
        const pid_t child = fork();
        if (child == 0) {
            const std::size_t told = desktop.messages.size();
            desktop.answers.push_back(MessageAnswer::No); // no save before New
            {
                std::optional<FailingNew> failing;
                if (granted >= 0)
                    failing.emplace(kLargeAllocation, granted);
                command();
            }
            const std::string after = project();
            QFile out(shownPath);
            if (out.open(QIODevice::WriteOnly))
                out.write(QByteArray::fromStdString(after));
            out.close();
            // A preview that does not fit is told and leaves the change in
            // place; any other shortage must have put the project back.
            bool toldShortage = false;
            for (std::size_t i = told; i < desktop.messages.size(); ++i) {
                const QString& text = desktop.messages[i].text;
                if (text.contains(QStringLiteral("not enough memory")) && !text.contains(QStringLiteral("preview")))
                    toldShortage = true;
            }
            if (after == before)
                _exit(toldShortage ? Kept : KeptUntold);
            if (after == made)
                _exit(toldShortage ? MadeButTold : Made);
            _exit(Mixed);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return Crashed;
        if (shown) {
            QFile in(shownPath);
            if (in.open(QIODevice::ReadOnly))
                *shown = in.readAll().toStdString();
        }
        return WEXITSTATUS(status);
    }

    QString otherProject;
    std::unique_ptr<TTemplateConfig> otherTemplate;
};

TEST_F(BarCommandFailures, EveryCommandEitherCompletesOrLeavesTheProjectAsItWas)
{
    const struct {
        const char* name;
        std::function<void()> command;
    } commands[] = {
        {"open", [&] { FormMain->LoadProject(otherProject); }},
        {"example", [&] { FormMain->LoadProject(otherProject, true); }},
        {"new blank", [] { FormMain->mnuPopupNewBlankClick(); }},
        {"delete", [] { FormMain->TbnDeleteImageClick(); }},
        {"move", [] { FormMain->TbnMoveDownClick(); }},
        {"orientation",
         [] {
             FormMain->CmbOrient->setCurrentIndex(1);
             FormMain->CmbOrientChange();
         }},
        {"spacing",
         [] {
             FormMain->UpdownSpacing->setPosition(12);
             FormMain->UpdownSpacingClick();
         }},
        {"fit to largest", [] { FormMain->ChkFitToLarge->click(); }},
        {"select", [this] { QTest::mousePress(widget(1), Qt::LeftButton); }},
        {"add", [] { FormMain->TbnAddImageClick(); }},
        {"apply template", [this] { FormMain->ApplyTemplateToSelectedButtons(*otherTemplate); }},
        {"options edit",
         [] {
             FormOptions->MemoText->setPlainText(QStringLiteral("Edited"));
             FormOptions->MemoTextKeyUp();
         }},
    };
    const std::string before = project();
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        std::string made;
        ASSERT_EQ(runInChild(c.command, -1, before, "", &made), Mixed) << "the command changed nothing";
        int granted = 0;
        for (; granted < 200; ++granted) {
            std::string shown;
            const int outcome = runInChild(c.command, granted, before, made, &shown);
            if (outcome == Made)
                break;
            ASSERT_EQ(outcome, Kept) << "after " << granted << " large allocations: " << OutcomeName(outcome)
                                     << "\nbefore:\n" << before << "shown:\n" << shown << "made:\n" << made;
        }
        EXPECT_GT(granted, 0) << "the command never needed memory: the test shows nothing";
        EXPECT_LT(granted, 200);
    }
}

} // namespace
