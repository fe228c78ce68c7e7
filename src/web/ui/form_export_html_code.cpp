// The wizard's calls into the main window's code generators.

#include "web/ui/form_export_html.h"

#include "platform/ui/color_swatch.h"
#include "project/ui/form_main.h"
#include "web/bar_page.h"

QString TFormExportHtml::PageCode(const CodeSettings& settings, const ExportPlace& place, const QString& resDir,
                                  QStringList* notCopied)
{
    QString code;
    if (settings.Kind == ExportCodeKind::JavaScript)
        FormMain->GetJsIncludeCode(place.Folder, settings.Prefix, settings.Dom, code);
    else
        FormMain->GetHtmlCode(place.Folder, settings.Prefix, resDir, code, notCopied);
    return code;
}

QString TFormExportHtml::IncludeFileCode(const CodeSettings& settings, const ExportPlace& place,
                                         QStringList* notCopied)
{
    QString code;
    FormMain->GetJsCode(place.Folder, settings.Prefix, settings.Dom, place.ResDir, code, notCopied);
    return code;
}

QString TFormExportHtml::NewPageText(const QString& code) const
{
    return BarPageHtml(code, FormMain->ShapeBackColor->brushColor(), false);
}
