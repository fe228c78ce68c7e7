#include "project/button_list.h"

#include "project/button_order.h"

#include <algorithm>

TButtonList::~TButtonList()
{
    clear();
}

TButtonListNode* TButtonList::head() const
{
    return entries_.empty() ? nullptr : entries_.front().node.get();
}

TButtonListNode* TButtonList::tail() const
{
    return entries_.empty() ? nullptr : entries_.back().node.get();
}

TButtonListNode* TButtonList::node(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return entries_[std::size_t(index)].node.get();
}

int TButtonList::indexOf(const TButtonListNode* node) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].node.get() == node)
            return int(i);
    }
    return -1;
}

std::vector<WebButtonModel*> TButtonList::buttons() const
{
    std::vector<WebButtonModel*> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_)
        out.push_back(e.button.get());
    return out;
}

TButtonListNode* TButtonList::append(std::unique_ptr<WebButtonModel> button)
{
    // Room first: a failed allocation must not leave the old tail linked to
    // a node the list never took.
    if (entries_.size() == entries_.capacity())
        entries_.reserve(std::max<std::size_t>(8, 2 * entries_.size()));
    Entry e{std::make_unique<TButtonListNode>(), std::move(button)};
    e.node->Button = e.button.get();
    e.button->ListNode = e.node.get();
    // Only the old tail's link changes: relinking the whole list here made
    // building a list of n buttons take n * n steps.
    TButtonListNode* prev = entries_.empty() ? nullptr : entries_.back().node.get();
    e.node->Prev = prev;
    if (prev)
        prev->Next = e.node.get();
    entries_.push_back(std::move(e));
    return entries_.back().node.get();
}

void TButtonList::clear()
{
    truncate(0);
}

void TButtonList::truncate(int count)
{
    // Buttons go first, from the tail, while their nodes still exist: a
    // canvas button being destroyed may still look at its node.
    while (int(entries_.size()) > std::max(count, 0)) {
        entries_.back().button.reset();
        entries_.pop_back();
    }
    relink();
}

void TButtonList::swap(TButtonList& other) noexcept
{
    // Nodes and buttons live apart from the vector: every ListNode stays
    // valid in the list it moves to.
    entries_.swap(other.entries_);
}

int TButtonList::deleteSelected()
{
    const std::size_t before = entries_.size();
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (Entry& e : entries_) {
        if (e.button->Selected)
            e.button.reset();
        else
            kept.push_back(std::move(e));
    }
    entries_ = std::move(kept);
    relink();
    if (!entries_.empty())
        entries_.back().button->Selected = -1;
    return int(before - entries_.size());
}

bool TButtonList::moveSelectedUp()
{
    const std::vector<int> order = OrderAfterMoveUp(selectionFlags());
    reorder(order);
    return OrderChanged(order);
}

bool TButtonList::moveSelectedDown()
{
    const std::vector<int> order = OrderAfterMoveDown(selectionFlags());
    reorder(order);
    return OrderChanged(order);
}

std::vector<bool> TButtonList::selectionFlags() const
{
    std::vector<bool> flags;
    flags.reserve(entries_.size());
    for (const Entry& e : entries_)
        flags.push_back(e.button->Selected != 0);
    return flags;
}

WebButtonModel* TButtonList::firstSelected() const
{
    for (const Entry& e : entries_) {
        if (e.button->Selected)
            return e.button.get();
    }
    return nullptr;
}

void TButtonList::reorder(const std::vector<int>& order)
{
    std::vector<Entry> moved;
    moved.reserve(entries_.size());
    for (int i : order)
        moved.push_back(std::move(entries_[std::size_t(i)]));
    entries_ = std::move(moved);
    relink();
}

void TButtonList::relink()
{
    TButtonListNode* prev = nullptr;
    for (Entry& e : entries_) {
        e.node->Prev = prev;
        e.node->Next = nullptr;
        if (prev)
            prev->Next = e.node.get();
        prev = e.node.get();
    }
}
