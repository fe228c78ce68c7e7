/*
 * Builds the roll-over script from three tables of template lines, each line tagged with a mask of
 * the state-mode blocks it belongs to. A state mode maps to one block bit, and a line is written
 * only when its mask holds that bit. For example, "3 state toggle" (Toggle, 4) takes the lines
 * marked All (7), Pressing (6) and Toggle. "1 state" maps to 0 and writes nothing. The preload
 * writes the globals and then the loop; the handlers are appended on their own.
 */
#include "web/rollover_script.h"

#include "web/code_text.h"

#include <iterator>

namespace {

// Which roll-over blocks a line stands in.
enum : unsigned { TwoState = 1, ThreeState = 2, Toggle = 4, All = 7, Pressing = ThreeState | Toggle };

struct ScriptLine {
    // A bit mask over TwoState, ThreeState and Toggle; a line is written for each mode whose bit
    // it holds.
    unsigned blocks;
    const char* text; // {P} prefix, {N} button count, {K} pressed index, {F} the script up to the file name
};

// The two staCount lines exclude each other: TwoState takes the 2, while ThreeState and Toggle
// take the 3. Only the toggle mode declares pressed.
constexpr ScriptLine kPreload[] = {
    {All, "var {P}btnCount = {N};"},
    {TwoState, "var {P}staCount = 2;"},
    {Pressing, "var {P}staCount = 3;"},
    {Toggle, "var {P}pressed = '{P}tbtn{K}';"},
    {All, "var {P}btnImages = new Array();"},
};

// Each image is requested as {F} followed by prefix + "tbtn" + button + "_" + state + ".gif", for
// every button and every state.
constexpr ScriptLine kPreloadLoop[] = {
    {All, "for (i= 0; i< {P}btnCount; i++)"},
    {All, "{"},
    {All, "\t{P}btnImages[i] = new Array();"},
    {All, "\tfor (j= 0; j< {P}staCount; j++)"},
    {All, "\t{"},
    {All, "\t\t{P}btnImages[i][j] = new Image();"},
    {All, "\t\t{P}btnImages[i][j].src = {F}{P}tbtn' + i + '_' + j + '.gif';"},
    {All, "\t}"},
    {All, "}"},
};

// In toggle mode every handler returns early for the pressed image. Mouse down first turns the
// previously pressed image back to state 0, then shows state 2 and records the new image as
// pressed.
constexpr ScriptLine kHandlers[] = {
    {All, "function {P}btnMouseOut(img)"},
    {All, "{"},
    {Toggle, "\tif ({P}pressed == img)"},
    {Toggle, "\t\treturn;"},
    {All, "\tdocument.images[img].src = {P}btnImages[img.substring(img.indexOf('tbtn')+4,img.length)][0].src;"},
    {All, "};"},
    {All, "function {P}btnMouseOver(img)"},
    {All, "{"},
    {Toggle, "\tif ({P}pressed == img)"},
    {Toggle, "\t\treturn;"},
    {All, "\tdocument.images[img].src = {P}btnImages[img.substring(img.indexOf('tbtn')+4,img.length)][1].src;"},
    {All, "};"},
    {Pressing, "function {P}btnMouseDown(img)"},
    {Pressing, "{"},
    {Toggle, "\tif ({P}pressed == img)"},
    {Toggle, "\t\treturn;"},
    {Toggle, "\tif ({P}pressed != -1)"},
    {Toggle, "\t\tdocument.images[{P}pressed].src = "
             "{P}btnImages[{P}pressed.substring({P}pressed.indexOf('tbtn')+4,{P}pressed.length)][0].src;"},
    {Pressing, "\tdocument.images[img].src = {P}btnImages[img.substring(img.indexOf('tbtn')+4,img.length)][2].src;"},
    {Toggle, "\t{P}pressed = img;"},
    {Pressing, "};"},
};

unsigned BlockOfStateMode(BarStateMode stateMode)
{
    switch (stateMode) {
    case BarStateMode::TwoState: return TwoState;
    case BarStateMode::ThreeState: return ThreeState;
    case BarStateMode::ThreeStateToggle: return Toggle;
    case BarStateMode::OneState: break;
    }
    // "1 state" gives 0, which makes AppendBlockLines return before writing anything.
    return 0;
}

template <std::size_t N>
void AppendBlockLines(QString& code, const ScriptLine (&lines)[N], BarStateMode stateMode,
                      std::initializer_list<std::pair<char, QString>> values)
{
    const unsigned block = BlockOfStateMode(stateMode);
    if (block == 0)
        return;
    for (const ScriptLine& line : lines) {
        // A bit test, so a line shared by several modes is written once for whichever mode is
        // current.
        if (line.blocks & block)
            AppendLine(code, ExpandTemplate(line.text, values));
    }
}

} // namespace

void AppendRolloverPreload(QString& code, const QString& prefix, BarStateMode stateMode, int buttonCount,
                           int pressedIndex, const QString& imgPath)
{
    AppendBlockLines(code, kPreload, stateMode,
                     {{'P', prefix}, {'N', QString::number(buttonCount)}, {'K', QString::number(pressedIndex)}});
    // The quote opens the script string that {F} has to leave open. With imgPath "images/" and
    // prefix "main", the source becomes 'images/maintbtn' + i + '_' + j + '.gif'.
    AppendRolloverPreloadLoop(code, prefix, stateMode, QLatin1Char('\'') + imgPath);
}

void AppendRolloverPreloadLoop(QString& code, const QString& prefix, BarStateMode stateMode,
                               const QString& sourceStart)
{
    // Only {P} and {F} occur in the loop lines, so only those two values are supplied.
    AppendBlockLines(code, kPreloadLoop, stateMode, {{'P', prefix}, {'F', sourceStart}});
}

void AppendRolloverHandlers(QString& code, const QString& prefix, BarStateMode stateMode)
{
    // The handlers use only the prefix; the button count and pressed index come from the globals
    // the preload wrote.
    AppendBlockLines(code, kHandlers, stateMode, {{'P', prefix}});
}
