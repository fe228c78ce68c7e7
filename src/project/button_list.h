#pragma once

#include "rendering/web_button_model.h"

#include <memory>
#include <vector>

// One button of the bar with its neighbours. Prev is null at the head, Next
// at the tail; every button's ListNode points back to its node. The links
// are for walking only: TButtonList keeps them in step with its order after
// every change.
struct TButtonListNode {
    WebButtonModel* Button = nullptr; // owned by the list
    TButtonListNode* Prev = nullptr;
    TButtonListNode* Next = nullptr;
};

// The project's buttons in bar order: the order of the bar on the canvas,
// in the project file, in the exported images and in the generated code.
// The list owns the nodes and the buttons (on the canvas these are the
// canvas button widgets, deleted with their node). Nodes keep their
// addresses for their whole life, so ListNode pointers stay valid across
// reordering.
class TButtonList {
public:
    TButtonList() = default;
    TButtonList(const TButtonList&) = delete;
    TButtonList& operator=(const TButtonList&) = delete;
    ~TButtonList();

    bool empty() const { return entries_.empty(); }
    int count() const { return int(entries_.size()); }
    // The first node, null for an empty list (the list head); the last node.
    TButtonListNode* head() const;
    TButtonListNode* tail() const;
    TButtonListNode* node(int index) const;
    // The button at index, null outside the list (like node()).
    WebButtonModel* button(int index) const
    {
        const TButtonListNode* n = node(index);
        return n ? n->Button : nullptr;
    }
    // Index of node in the order, -1 when it is not in this list.
    int indexOf(const TButtonListNode* node) const;
    // The buttons in order.
    std::vector<WebButtonModel*> buttons() const;

    // Appends button at the tail and returns its node.
    TButtonListNode* append(std::unique_ptr<WebButtonModel> button);
    // Removes and frees every node and button.
    void clear();
    // Removes and frees the buttons after the first count.
    void truncate(int count);
    // Takes other's buttons in place of its own, which are freed (or held,
    // during a change); other is left empty.
    void replaceWith(TButtonList& other) noexcept;

    // A change that can be taken back. From beginChange() on, the buttons
    // the list lets go of are held rather than freed, and each button's
    // look is kept; putBackChange() returns the list to its order and its
    // buttons to everything they held and showed at beginChange(), freeing
    // those added since, and allocates nothing, so it works when the memory
    // has run out. keepChange() frees the held buttons. beginChange() may
    // run out of memory itself, and then changes nothing. Changes do not
    // nest: beginChange() expects no change open.
    void beginChange();
    void keepChange() noexcept;
    void putBackChange() noexcept;
    bool changing() const { return change_ != nullptr; }

    // Frees every selected button; then, when buttons remain, selects the
    // tail. Returns the number of buttons removed.
    int deleteSelected();
    // Moves the selected buttons one place toward the head or the tail (see
    // OrderAfterMoveUp/OrderAfterMoveDown). True when the order changed.
    bool moveSelectedUp();
    bool moveSelectedDown();

    std::vector<bool> selectionFlags() const;
    // The first selected button in order, null when none is selected.
    WebButtonModel* firstSelected() const;

private:
    struct Entry {
        std::unique_ptr<TButtonListNode> node;
        std::unique_ptr<WebButtonModel> button;
        int keptAt = -1; // place at beginChange(), -1 when added since
    };
    // What putBackChange() needs, all of it allocated by beginChange().
    struct Change {
        std::vector<WebButtonKept> looks; // by place at beginChange()
        std::vector<Entry> held;          // let go of since
        std::vector<Entry> order;         // room for the order put back
    };

    void reorder(const std::vector<int>& order);
    void relink();
    // Frees e's button and node, or holds them while a change may put
    // them back.
    void letGo(Entry&& e) noexcept;

    std::vector<Entry> entries_;
    std::unique_ptr<Change> change_;
};
