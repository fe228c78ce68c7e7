#include "menus/ui/menu_tree.h"

#include <QDropEvent>
#include <QSignalBlocker>

TMenuTree::TMenuTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &TMenuTree::keepSiblingsOnly);
}

int TMenuTree::entryIndex(const QTreeWidgetItem* node) const
{
    const QTreeWidgetItem* top = root();
    if (!node || !top || node->parent() != top)
        return -1;
    return top->indexOfChild(const_cast<QTreeWidgetItem*>(node));
}

QTreeWidgetItem* TMenuTree::entryNode(int index) const
{
    const QTreeWidgetItem* top = root();
    return top && index >= 0 && index < top->childCount() ? top->child(index) : nullptr;
}

void TMenuTree::keepSiblingsOnly()
{
    // The root and the entries are different kinds of node: the one the
    // user focused decides which kind stays selected.
    QTreeWidgetItem* top = root();
    QTreeWidgetItem* focused = currentItem();
    if (!top || !focused)
        return;
    const QSignalBlocker block(this);
    if (focused == top) {
        for (int i = 0; i < top->childCount(); ++i)
            top->child(i)->setSelected(false);
    } else if (top->isSelected()) {
        top->setSelected(false);
    }
}

void TMenuTree::startDrag(Qt::DropActions actions)
{
    if (entryIndex(currentItem()) < 0)
        return;
    QTreeWidget::startDrag(actions);
}

bool TMenuTree::acceptsDropAt(const QPoint& pos) const
{
    return entryIndex(itemAt(pos)) >= 0;
}

void TMenuTree::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMenuTree::dragMoveEvent(QDragMoveEvent* event)
{
    // Empty space and the root refuse the drop.
    if (event->source() == this && acceptsDropAt(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMenuTree::dropEvent(QDropEvent* event)
{
    // The tree's own move would carry the whole selection and could nest
    // entries; the editor moves the focused entry in the menu instead and
    // rebuilds the nodes from it.
    const int from = entryIndex(currentItem());
    const int target = entryIndex(itemAt(event->position().toPoint()));
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (event->source() == this && from >= 0 && target >= 0)
        emit entryDropped(from, target);
}
