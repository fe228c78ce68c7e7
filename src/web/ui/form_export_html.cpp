#include "web/ui/form_export_html.h"

TFormExportHtml* FormExportHtml = nullptr;

TFormExportHtml::TFormExportHtml(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormExportHtml"));
    setWindowTitle(QStringLiteral("Export web button menu html source code"));
    setModal(true);
    resize(600, 440);
}
