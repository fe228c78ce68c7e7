#include "web/ui/form_preview.h"

TFormPreview* FormPreview = nullptr;

TFormPreview::TFormPreview(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    resize(640, 250);
}
