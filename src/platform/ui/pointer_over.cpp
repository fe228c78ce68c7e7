#include "platform/ui/pointer_over.h"

#include <QCursor>
#include <QWidget>

bool PointerIsOver(const QWidget* widget)
{
    return widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}
