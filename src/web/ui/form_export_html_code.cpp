// The wizard's code: the generators run on the main window's bar as it is.

#include "web/ui/form_export_html.h"

#include "platform/ui/color_swatch.h"
#include "project/bar_snapshot.h"
#include "project/ui/form_main.h"
#include "web/bar_page.h"
#include "web/html_code.h"
#include "web/js_code.h"
#include "web/js_include_snippet.h"

// The bar is read again on every call, so code made at Insert time and at Save time each reflect
// the bar as it is at that moment.
QString TFormExportHtml::PageCode(const CodeSettings& settings, const ExportPlace& place, const QString& resDir,
                                  QStringList* notCopied)
{
    const BarSnapshot bar = FormMain->CurrentBar();
    // JavaScript pages get only the include snippet, so resDir and notCopied go unused here; the
    // menu pictures and the include file come from IncludeFileCode.
    if (settings.Kind == ExportCodeKind::JavaScript)
        return MakeJsIncludeSnippet(bar, place.Folder, settings.Prefix, settings.Dom);
    // Pure HTML code copies menu pictures into resDir as it is made; an empty resDir, as Insert
    // passes, copies none.
    return MakeHtmlCode(bar, place.Folder, settings.Prefix, resDir, LoadMenuFromMenuFolder, notCopied);
}

QString TFormExportHtml::IncludeFileCode(const CodeSettings& settings, const ExportPlace& place,
                                         QStringList* notCopied)
{
    return MakeJsCode(FormMain->CurrentBar(), settings.Prefix, settings.Dom, place.ResDir, LoadMenuFromMenuFolder,
                      notCopied);
}

QString TFormExportHtml::NewPageText(const QString& code) const
{
    return BarPageHtml(code, FormMain->ShapeBackColor->brushColor(), false);
}
