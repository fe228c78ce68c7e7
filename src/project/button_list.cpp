#include "project/button_list.h"

#include "project/button_order.h"

#include <algorithm>

TButtonList::~TButtonList()
{
    keepChange();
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
        letGo(std::move(entries_.back()));
        entries_.pop_back();
    }
    relink();
}

void TButtonList::replaceWith(TButtonList& other) noexcept
{
    // Nodes and buttons live apart from the vector: every ListNode stays
    // valid in the list it moves to.
    std::vector<Entry> old;
    old.swap(entries_);
    entries_.swap(other.entries_);
    for (Entry& e : entries_)
        e.keptAt = -1;
    while (!old.empty()) {
        letGo(std::move(old.back()));
        old.pop_back();
    }
    relink();
}

void TButtonList::letGo(Entry&& e) noexcept
{
    if (change_ && e.keptAt >= 0) {
        // Room for every button of the list at beginChange() was made then.
        change_->held.push_back(std::move(e));
        return;
    }
    // The button goes first, while its node still exists: a canvas button
    // being destroyed may still look at its node.
    e.button.reset();
    e.node.reset();
}

void TButtonList::beginChange()
{
    // Changes do not nest: this would keep the open change half-made.
    Q_ASSERT(!change_);
    keepChange();
    auto change = std::make_unique<Change>();
    change->looks.reserve(entries_.size());
    change->held.reserve(entries_.size());
    change->order.resize(entries_.size());
    for (const Entry& e : entries_)
        change->looks.push_back(e.button->Keep());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i].keptAt = int(i);
    change_ = std::move(change);
}

void TButtonList::keepChange() noexcept
{
    if (!change_)
        return;
    for (Entry& e : entries_)
        e.keptAt = -1;
    std::unique_ptr<Change> done = std::move(change_);
    while (!done->held.empty()) {
        letGo(std::move(done->held.back()));
        done->held.pop_back();
    }
}

void TButtonList::putBackChange() noexcept
{
    if (!change_)
        return;
    std::unique_ptr<Change> change = std::move(change_);
    for (Entry& e : entries_) {
        if (e.keptAt >= 0)
            change->order[std::size_t(e.keptAt)] = std::move(e);
        else
            letGo(std::move(e));
    }
    for (Entry& e : change->held)
        change->order[std::size_t(e.keptAt)] = std::move(e);
    entries_.swap(change->order);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].keptAt = -1;
        entries_[i].button->PutBack(std::move(change->looks[i]));
    }
    relink();
}

int TButtonList::deleteSelected()
{
    const std::size_t before = entries_.size();
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (Entry& e : entries_) {
        if (e.button->Selected)
            letGo(std::move(e));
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
