// The wizard's calls into the main window's code generators. The generators
// are not part of the program yet: the wizard's steps work, and an export
// says that the code cannot be made.

#include "web/ui/form_export_html.h"

#include "platform/ui/desktop_services.h"

bool TFormExportHtml::CodeAvailable(ExportCodeKind)
{
    Desktop().showError(this, QStringLiteral("This version cannot make web code yet."));
    return false;
}

QString TFormExportHtml::PageCode(const CodeSettings&, const ExportPlace&, const QString&, QStringList*)
{
    return {};
}

QString TFormExportHtml::IncludeFileCode(const CodeSettings&, const ExportPlace&, QStringList*)
{
    return {};
}

QString TFormExportHtml::NewPageText(const QString& code) const
{
    return code;
}
