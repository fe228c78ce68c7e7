/*
 * Writes the popup-menu timer script into code, one template line at a time, with {P} replaced by
 * the prefix and {M} by the layer count. In the written script, timerID and timerOn track a single
 * pending timeout. startTime arms it only when none is pending, and stopTime cancels it. When it
 * fires, hideAllLayers hides the layers numbered 0 to mnuCount - 1. showLayer places a layer
 * against its button's cell. With bdir 0, mpos puts the layer's left edge at the cell's start,
 * middle or end, and mdir puts it below or above the cell. Otherwise the same choices apply to top
 * and to right or left of the cell.
 */
#include "web/menu_timer_script.h"

#include "web/code_text.h"

namespace {

// {P} prefix, {M} number of menu layers. Some lines of startTime and
// stopTime start with a blank before their tabs; pages compared against
// earlier output rely on the exact text.
constexpr const char* kLines[] = {
    "var {P}timerID = null;",
    "var {P}timerOn = false;",
    "var {P}timeCount = 1000;",
    "var {P}mnuCount = {M};",
    "function {P}showLayer(btntd,btnmnu,bdir,mdir,mpos,xoffset,yoffset)",
    "{",
    "\tvar td,layer;",
    "\tif (btnmnu==0) return;",
    "\ttd = document.getElementById(btntd);",
    "\tlayer = document.getElementById(btnmnu);",
    "\tif (bdir==0)",
    "\t{",
    "\t\tswitch(mpos)",
    "\t\t{",
    "\t\t\tcase 0:",
    "\t\t\tlayer.style.left = xoffset + \"px\";",
    "\t\t\tbreak;",
    "\t\t\tcase 1:",
    "\t\t\tlayer.style.left = td.offsetWidth/2 + xoffset + \"px\";",
    "\t\t\tbreak;",
    "\t\t\tcase 2:",
    "\t\t\tlayer.style.left = td.offsetWidth+xoffset + \"px\";",
    "\t\t\tbreak;",
    "\t\t}",
    "\t\tif (mdir==0)",
    "\t\t\tlayer.style.top = td.offsetHeight+yoffset + \"px\";",
    "\t\telse",
    "\t\t\tlayer.style.top = -layer.offsetHeight-yoffset + \"px\";",
    "\t}",
    "\telse",
    "\t{",
    "\t\tswitch(mpos)",
    "\t\t{",
    "\t\t\tcase 0:",
    "\t\t\tlayer.style.top = yoffset + \"px\";",
    "\t\t\tbreak;",
    "\t\t\tcase 1:",
    "\t\t\tlayer.style.top = td.offsetHeight/2 + yoffset + \"px\";",
    "\t\t\tbreak;",
    "\t\t\tcase 2:",
    "\t\t\tlayer.style.top = td.offsetHeight+yoffset + \"px\";",
    "\t\t\tbreak;",
    "\t\t}",
    "\t\tif (mdir==0)",
    "\t\t\tlayer.style.left = td.offsetWidth+xoffset + \"px\";",
    "\t\telse",
    "\t\t\tlayer.style.left = -layer.offsetWidth-xoffset + \"px\";",
    "\t}",
    "\tlayer.style.visibility = \"visible\";",
    "};",
    "function {P}hideLayer(btnmnu)",
    "{",
    "\tvar layer;",
    "\tif (btnmnu==0) return;",
    "\tlayer = document.getElementById(btnmnu);",
    "\tlayer.style.visibility = \"hidden\";",
    "};",
    "function {P}hideAllLayers()",
    "{",
    "\tfor (i=0; i<{P}mnuCount; i++)",
    "\t\t{P}hideLayer(\"{P}tbtn_mnu\"+i);",
    "};",
    "function {P}startTime()",
    "{",
    "\tif ({P}timerOn == false)",
    "\t{",
    " \t\t{P}timerID=setTimeout( \"{P}hideAllLayers()\" , {P}timeCount);",
    " \t\t{P}timerOn = true;",
    " \t}",
    "};",
    "function {P}stopTime()",
    "{",
    "\tif ({P}timerOn)",
    "\t{",
    " \t\tclearTimeout({P}timerID);",
    " \t\t{P}timerID = null;",
    " \t\t{P}timerOn = false;",
    " \t}",
    "};",
};

} // namespace

// Appends the script after whatever code already holds; nothing earlier in code is changed.
void AppendMenuTimerScript(QString& code, const QString& prefix, int menuCount)
{
    // The count is turned into text once and reused for every line; only the line declaring
    // mnuCount contains {M}.
    const QString count = QString::number(menuCount);
    // The lines are written in table order, which is the script's order. Lines that start with a
    // blank before their tabs are copied exactly as they stand.
    for (const char* line : kLines)
        AppendLine(code, ExpandTemplate(line, {{'P', prefix}, {'M', count}}));
}
