/*
 * Tests ConfirmSaveBeforeDiscard, which decides whether a project may be discarded, given a
 * modified flag and a save callback. A scripted desktop supplies the answer to the save question
 * and records it. A table then crosses each answer with each save outcome: the work may go only
 * when it was saved, was declined, or had no buttons to lose.
 */
#include "project/ui/save_prompt.h"

#include "support/scripted_desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(SavePrompt, UnmodifiedProjectGoesOnWithoutAQuestion)
{
    // The scripted desktop records messages only while this object is in scope.
    ScopedDesktop desktop;
    int saves = 0;
    // With the modified flag false, no question is asked, save is never called and the result is
    // true.
    EXPECT_TRUE(ConfirmSaveBeforeDiscard(nullptr, false, [&] { ++saves; return SaveOutcome::Saved; }));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(saves, 0);
}

TEST(SavePrompt, GoesOnOnlyWhenNothingIsLost)
{
    const struct {
        MessageAnswer answer;
        SaveOutcome save;
        // Only Yes calls save, whatever outcome the callback would give.
        bool saveCalled;
        bool goesOn;
    } cases[] = {
        {MessageAnswer::Yes, SaveOutcome::Saved, true, true},
        // A save that did not happen must not let the work go.
        {MessageAnswer::Yes, SaveOutcome::Cancelled, true, false},
        {MessageAnswer::Yes, SaveOutcome::Failed, true, false},
        // A project without buttons has no work in it to lose.
        {MessageAnswer::Yes, SaveOutcome::NothingToSave, true, true},
        {MessageAnswer::No, SaveOutcome::Saved, false, true},
        {MessageAnswer::Cancel, SaveOutcome::Saved, false, false},
    };
    for (const auto& c : cases) {
        // A fresh desktop for each case, so each case sees exactly one message.
        ScopedDesktop desktop;
        desktop.answers = {c.answer};
        bool saveCalled = false;
        const bool goesOn = ConfirmSaveBeforeDiscard(nullptr, true, [&] {
            saveCalled = true;
            return c.save;
        });
        // The enums are printed as ints so that a failure names its table row.
        EXPECT_EQ(goesOn, c.goesOn) << int(c.answer) << " " << int(c.save);
        EXPECT_EQ(saveCalled, c.saveCalled) << int(c.answer);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Do you want to save the current project?"));
        EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Question);
    }
}

} // namespace
