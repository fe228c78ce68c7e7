/*
 * Asks for the pointer position directly, and asks again after popup menus close, deferring the
 * check until the menu has finished hiding.
 */
#include "platform/ui/pointer_over.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>
#include <QWidget>

bool PointerIsOver(const QWidget* widget)
{
    return widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

void RecheckPointerWhenClosed(const QList<QMenu*>& menus, QObject* context, std::function<void()> recheck)
{
    for (QMenu* menu : menus)
        QObject::connect(menu, &QMenu::aboutToHide, context,
                         [context, recheck] { QTimer::singleShot(0, context, recheck); });
}
