#include "web/ui/form_export_image.h"

TFormExportImage* FormExportImage = nullptr;

TFormExportImage::TFormExportImage(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormExportImage"));
    setWindowTitle(QStringLiteral("Export image files"));
    setModal(true);
    resize(480, 360);
}
