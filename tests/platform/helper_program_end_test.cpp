#include "platform/helper_program_end.h"

#include <gtest/gtest.h>

namespace {

// The engine gives a program it could not start a code of its own (1002
// here); telling that as the program's exit code sent users looking for a
// fault in a program that never ran.
TEST(HelperProgramEnd, TellsAFailedStartAsSuchAndAnEndWithItsReason)
{
    const struct {
        HelperEnd how;
        int code;
        const char* text;
    } cases[] = {
        {HelperEnd::Abnormal, 1002, "The viewer cannot show its page: its helper program \"/opt/helper\" could not be started."},
        {HelperEnd::Abnormal, -1, "The viewer cannot show its page: its helper program \"/opt/helper\" could not be started."},
        {HelperEnd::Abnormal, 3,
         "The viewer cannot show its page: its helper program \"/opt/helper\" ended unexpectedly with exit code 3."},
        {HelperEnd::Abnormal, 255,
         "The viewer cannot show its page: its helper program \"/opt/helper\" ended unexpectedly with exit code 255."},
        {HelperEnd::Crashed, 11, "The viewer cannot show its page: its helper program \"/opt/helper\" crashed."},
        {HelperEnd::Killed, 9,
         "The viewer cannot show its page: its helper program \"/opt/helper\" was ended by the system or another "
         "program."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(HelperProgramEndText(QStringLiteral("The viewer cannot show its page"), QStringLiteral("/opt/helper"),
                                       c.how, c.code),
                  QString::fromUtf8(c.text));
    }
}

} // namespace
