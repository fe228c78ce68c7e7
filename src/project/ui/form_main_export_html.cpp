// The HTML export wizard's launcher.

#include "project/ui/form_main.h"

#include "web/ui/form_export_html.h"

void TFormMain::TbnExportHtmlClick()
{
    FormExportHtml->Reset();
    FormExportHtml->exec();
}
