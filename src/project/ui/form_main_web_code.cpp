// The main window's web code: a snapshot of the bar and the tool-bar
// settings as they are now, handed to the generators.

#include "project/ui/form_main.h"

#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "project/bar_snapshot.h"
#include "web/html_code.h"

#include <QComboBox>

// Each call takes a new snapshot from the button list and the current state, orientation and
// spacing controls, so the generators below always read the tool bar as it stands at that moment
// rather than a cached copy.
BarSnapshot TFormMain::CurrentBar() const
{
    return TakeBarSnapshot(ButtonList, CmbState->currentIndex(), CmbOrient->currentIndex(), UpdownSpacing->position());
}

// Code is overwritten whole with the generator's result; NotCopied goes to the generator together
// with the menu loader.
void TFormMain::GetHtmlCode(const QString& Folder, const QString& Prefix, const QString& ResDir, QString& Code,
                            QStringList* NotCopied)
{
    Code = MakeHtmlCode(CurrentBar(), Folder, Prefix, ResDir, LoadMenuFromMenuFolder, NotCopied);
}

void TFormMain::GetHtmlCodeSimple(const QString& Folder, const QString& Prefix, QString& Code)
{
    Code = MakeHtmlCodeSimple(CurrentBar(), Folder, Prefix);
}

void TFormMain::GetHtmlCodeWithMenu(const QString& Folder, const QString& Prefix, const QString& ResDir,
                                    QString& Code, QStringList* NotCopied)
{
    Code = MakeHtmlCodeWithMenu(CurrentBar(), Folder, Prefix, ResDir, LoadMenuFromMenuFolder, NotCopied);
}

// Uses the same snapshot and menu loader as the generators above.
QStringList TFormMain::MissingMenuNames() const
{
    return MissingMenus(CurrentBar(), LoadMenuFromMenuFolder);
}

void TFormMain::ReportMissingMenus(QWidget* parent) const
{
    const QString report = MissingMenusReport(MissingMenuNames(), MenuProblemInMenuFolder);
    // An empty report means there is nothing to warn about, so no message box appears.
    if (!report.isEmpty())
        Desktop().message(parent, {report, QString(), MessageIcon::Warning, MessageButtons::Ok});
}
