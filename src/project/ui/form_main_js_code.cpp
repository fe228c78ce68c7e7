// The main window's include file code: a snapshot of the bar and the
// tool-bar settings as they are now, handed to the generators.

#include "project/ui/form_main.h"

#include "project/bar_snapshot.h"
#include "web/js_code.h"
#include "web/js_include_snippet.h"
#include "web/js_menu_code.h"

void TFormMain::GetJsIncludeCode(const QString& Folder, const QString& Prefix, bool Dom, QString& Code)
{
    const BarSnapshot bar = CurrentBar();
    // With an empty bar no snippet is made, and Code keeps whatever the caller passed in.
    if (!bar.Buttons.empty())
        Code = MakeJsIncludeSnippet(bar, Folder, Prefix, Dom);
}

void TFormMain::GetJsCode(const QString& /*Folder*/, const QString& Prefix, bool Dom, const QString& ResDir,
                          QString& Code, QStringList* NotCopied)
{
    // Unlike the include, simple and with-menu forms, the full code and the menu code are
    // generated even for an empty bar and always overwrite Code; Folder is unused in all four
    // generator calls.
    Code = MakeJsCode(CurrentBar(), Prefix, Dom, ResDir, LoadMenuFromMenuFolder, NotCopied);
}

void TFormMain::GetJsCodeSimple(const QString& /*Folder*/, const QString& Prefix, bool Dom, QString& Code)
{
    const BarSnapshot bar = CurrentBar();
    if (!bar.Buttons.empty())
        Code = MakeJsCodeSimple(bar, Prefix, Dom);
}

void TFormMain::GetJsCodeWithMenu(const QString& /*Folder*/, const QString& Prefix, bool Dom, const QString& ResDir,
                                  QString& Code, QStringList* NotCopied)
{
    const BarSnapshot bar = CurrentBar();
    if (!bar.Buttons.empty())
        Code = MakeJsCodeWithMenu(bar, Prefix, Dom, ResDir, LoadMenuFromMenuFolder, NotCopied);
}

void TFormMain::GetJsMenuCode(const QString& /*Folder*/, const QString& Prefix, const QString& ResDir, QString& Code,
                              QStringList* NotCopied)
{
    Code = MakeJsMenuCode(CurrentBar(), Prefix, ResDir, LoadMenuFromMenuFolder, NotCopied);
}
