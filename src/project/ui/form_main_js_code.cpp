// The main window's include file code: a snapshot of the bar and the
// tool-bar settings as they are now, handed to the generators.

#include "project/ui/form_main.h"

#include "platform/ui/up_down.h"
#include "project/bar_snapshot.h"
#include "web/js_code.h"
#include "web/js_include_snippet.h"
#include "web/js_menu_code.h"

#include <QComboBox>

namespace {

BarSnapshot JsSnapshotOf(const TFormMain& form)
{
    return TakeBarSnapshot(form.ButtonList, form.CmbState->currentIndex(), form.CmbOrient->currentIndex(),
                           form.UpdownSpacing->position());
}

} // namespace

void TFormMain::GetJsIncludeCode(const QString& Folder, const QString& Prefix, bool Dom, QString& Code)
{
    const BarSnapshot bar = JsSnapshotOf(*this);
    if (!bar.Buttons.empty())
        Code = MakeJsIncludeSnippet(bar, Folder, Prefix, Dom);
}

void TFormMain::GetJsCode(const QString& Folder, const QString& Prefix, bool Dom, const QString& ResDir,
                          QString& Code, QStringList* NotCopied)
{
    Code.clear();
    if (HasMenuButton(JsSnapshotOf(*this)))
        GetJsCodeWithMenu(Folder, Prefix, Dom, ResDir, Code, NotCopied);
    else
        GetJsCodeSimple(Folder, Prefix, Dom, Code);
}

void TFormMain::GetJsCodeSimple(const QString& /*Folder*/, const QString& Prefix, bool Dom, QString& Code)
{
    const BarSnapshot bar = JsSnapshotOf(*this);
    if (!bar.Buttons.empty())
        Code = MakeJsCodeSimple(bar, Prefix, Dom);
}

void TFormMain::GetJsCodeWithMenu(const QString& /*Folder*/, const QString& Prefix, bool Dom, const QString& ResDir,
                                  QString& Code, QStringList* NotCopied)
{
    const BarSnapshot bar = JsSnapshotOf(*this);
    if (!bar.Buttons.empty())
        Code = MakeJsCodeWithMenu(bar, Prefix, Dom, ResDir, LoadMenuFromMenuFolder, NotCopied);
}

void TFormMain::GetJsMenuCode(const QString& /*Folder*/, const QString& Prefix, const QString& ResDir, QString& Code,
                              QStringList* NotCopied)
{
    Code = MakeJsMenuCode(JsSnapshotOf(*this), Prefix, ResDir, LoadMenuFromMenuFolder, NotCopied);
}
