// The main window's web code: a snapshot of the bar and the tool-bar
// settings as they are now, handed to the generators.

#include "project/ui/form_main.h"

#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "web/bar_snapshot.h"
#include "web/html_code.h"

#include <QComboBox>

#include <algorithm>

namespace {

BarSnapshot SnapshotOf(const TFormMain& form)
{
    return TakeBarSnapshot(form.ButtonList, form.CmbState->currentIndex(), form.CmbOrient->currentIndex(),
                           form.UpdownSpacing->position());
}

} // namespace

void TFormMain::GetHtmlCode(const QString& Folder, const QString& Prefix, const QString& ResDir, QString& Code,
                            QStringList* NotCopied)
{
    const std::vector<WebButtonModel*> buttons = ButtonList.buttons();
    const bool anyMenu =
        std::any_of(buttons.begin(), buttons.end(), [](const WebButtonModel* b) { return b->Config.MenuEnabled != 0; });
    if (anyMenu)
        GetHtmlCodeWithMenu(Folder, Prefix, ResDir, Code, NotCopied);
    else
        GetHtmlCodeSimple(Folder, Prefix, Code);
}

void TFormMain::GetHtmlCodeSimple(const QString& Folder, const QString& Prefix, QString& Code)
{
    Code = MakeHtmlCodeSimple(SnapshotOf(*this), Folder, Prefix);
}

void TFormMain::GetHtmlCodeWithMenu(const QString& Folder, const QString& Prefix, const QString& ResDir,
                                    QString& Code, QStringList* NotCopied)
{
    Code = MakeHtmlCodeWithMenu(SnapshotOf(*this), Folder, Prefix, ResDir, LoadMenuFromMenuFolder, NotCopied);
}

QStringList TFormMain::MissingMenuNames() const
{
    return MissingMenus(SnapshotOf(*this), LoadMenuFromMenuFolder);
}

void TFormMain::ReportMissingMenus(QWidget* parent) const
{
    const QString report = MissingMenusReport(MissingMenuNames());
    if (!report.isEmpty())
        Desktop().message(parent, {report, QString(), MessageIcon::Warning, MessageButtons::Ok});
}
