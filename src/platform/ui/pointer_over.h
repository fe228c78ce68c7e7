#pragma once

#include <QList>

#include <functional>

class QMenu;
class QObject;
class QWidget;

// Whether the pointer is over the visible widget now, asked of the window
// system rather than taken from the enter and leave events, which a popup
// menu holding the pointer keeps from the widget.
bool PointerIsOver(const QWidget* widget);

// While a popup menu is open it holds the pointer: the widgets under it hear
// no leave, and closing the menu reports no crossing. Runs recheck once each
// of menus has closed (after the close is done), for as long as context
// lives.
void RecheckPointerWhenClosed(const QList<QMenu*>& menus, QObject* context, std::function<void()> recheck);
