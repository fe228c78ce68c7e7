#pragma once

#include <QTreeWidget>

// The entry tree of the popup menu editor: one root node for the popup level
// and one child per entry. Several entries may be selected, but never the
// root together with entries. Dragging moves the focused entry before the
// entry it is dropped on; entries never nest and the root never moves, so
// the tree stays the flat list the menu is.
class TMenuTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TMenuTree(QWidget* parent = nullptr);

    QTreeWidgetItem* root() const { return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr; }
    // The entry index of a node; -1 for the root or none.
    int entryIndex(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* entryNode(int index) const;

signals:
    // The focused entry at from was dropped on the entry at target.
    void entryDropped(int from, int target);

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void keepSiblingsOnly();
    bool acceptsDropAt(const QPoint& pos) const;
};
