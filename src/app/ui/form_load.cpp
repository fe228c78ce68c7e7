/*
 * Builds the splash window: a frameless, always-on-top widget of the splash picture's size. Its
 * only content is a label showing DrawSplashPicture, set with zero layout margins so the picture
 * fills it edge to edge, and the window is moved to the middle of the primary screen when there is
 * one.
 */
#include "app/ui/form_load.h"

#include "app/artwork.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

TFormLoad::TFormLoad(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormLoad"));
    setFixedSize(kSplashWidth, kSplashHeight);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    ImageLoad = new QLabel(this);
    ImageLoad->setObjectName(QStringLiteral("ImageLoad"));
    ImageLoad->setPixmap(QPixmap::fromImage(DrawSplashPicture()));
    fill->addWidget(ImageLoad);
    // Without a primary screen, the window keeps its default position.
    if (const QScreen* desktop = QGuiApplication::primaryScreen()) {
        QRect centred(QPoint(), size());
        centred.moveCenter(desktop->geometry().center());
        move(centred.topLeft());
    }
}
