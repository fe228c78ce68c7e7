#include "templates/ui/form_open_image.h"

TFormOpenImage* FormOpenImage = nullptr;

TFormOpenImage::TFormOpenImage(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FormOpenImage"));
    setWindowTitle(QStringLiteral("Open image template file"));
    setModal(true);
    resize(460, 320);
}
