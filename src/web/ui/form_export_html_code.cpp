// The wizard's calls into the main window's code generators.

#include "web/ui/form_export_html.h"

#include "platform/ui/desktop_services.h"
#include "project/ui/form_main.h"

// Not part of the program yet: the include file with its page snippet, and
// the page around the code of a new page.
bool TFormExportHtml::CodeAvailable(ExportCodeKind kind, bool newPage)
{
    if (kind == ExportCodeKind::JavaScript) {
        Desktop().showError(this, QStringLiteral("This version cannot write JavaScript include files yet: please "
                                                 "choose \"Export as pure HTML code.\" on the first step."));
        return false;
    }
    if (newPage) {
        Desktop().showError(this, QStringLiteral("This version cannot write a new HTML file yet: please insert the "
                                                 "code to an existing HTML file."));
        return false;
    }
    return true;
}

QString TFormExportHtml::PageCode(const CodeSettings& settings, const ExportPlace& place, const QString& resDir,
                                  QStringList* notCopied)
{
    QString code;
    FormMain->GetHtmlCode(place.Folder, settings.Prefix, resDir, code, notCopied);
    return code;
}

QString TFormExportHtml::IncludeFileCode(const CodeSettings&, const ExportPlace&, QStringList*)
{
    return {};
}

QString TFormExportHtml::NewPageText(const QString& code) const
{
    return code;
}
