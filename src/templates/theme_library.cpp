/*
 * Keeps the theme library in sorted vectors of owned nodes and records, and mirrors them into the
 * Prev, Next, FirstTemplate and Theme links that other code walks. Each operation that changes the
 * library changes the vectors first and then calls relink, which rewrites every link. Inserts find
 * their place with upper_bound and LibraryNameLess, and a rename re-sorts the themes. Before a
 * template record is freed or overwritten, the optional releaser is called so its thumbnail goes
 * with it; the destructor, clear and move assignment do this for every record.
 */
#include "templates/theme_library.h"

#include <algorithm>

// Folding first, then exact text: "abc" comes before "ABD" by folding, while "Abc" and "abc" tie
// there and are ordered by code unit, so "Abc" ('A' 65) comes before "abc" ('a' 97).
bool LibraryNameLess(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    if (folded != 0)
        return folded < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

namespace {

// Lookups and replacement match names this way, so "Blue" finds a theme stored as "BLUE".
bool SameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

ThemeLibrary::~ThemeLibrary()
{
    releaseAll();
}

// The releaser moves along. The nodes and records stay at their addresses inside the unique_ptrs,
// so their links remain valid without relinking.
ThemeLibrary::ThemeLibrary(ThemeLibrary&& other) noexcept
    : themes_(std::move(other.themes_)), releaser_(std::move(other.releaser_))
{
    other.themes_.clear();
}

ThemeLibrary& ThemeLibrary::operator=(ThemeLibrary&& other) noexcept
{
    if (this != &other) {
        // This library's own records go through this library's releaser before they are dropped.
        releaseAll();
        themes_ = std::move(other.themes_);
        // Cleared so that other's destructor has no records left to release.
        other.themes_.clear();
        relink();
    }
    return *this;
}

TThemeListNode* ThemeLibrary::head() const
{
    return themes_.empty() ? nullptr : themes_.front().node.get();
}

TThemeListNode* ThemeLibrary::theme(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return themes_[std::size_t(index)].node.get();
}

// Matches by pointer identity, not by name.
int ThemeLibrary::indexOf(const TThemeListNode* node) const
{
    for (std::size_t i = 0; i < themes_.size(); ++i) {
        if (themes_[i].node.get() == node)
            return int(i);
    }
    return -1;
}

TThemeListNode* ThemeLibrary::findTheme(const QString& name) const
{
    for (const Theme& t : themes_) {
        if (SameName(t.node->Name, name))
            return t.node.get();
    }
    return nullptr;
}

std::vector<TTemplateConfig*> ThemeLibrary::templates(const TThemeListNode* node) const
{
    std::vector<TTemplateConfig*> result;
    if (const Theme* t = entryOf(node)) {
        result.reserve(t->templates.size());
        for (const auto& tpl : t->templates)
            result.push_back(tpl.get());
    }
    return result;
}

TThemeListNode* ThemeLibrary::themeOf(const TTemplateConfig* tpl) const
{
    for (const Theme& t : themes_) {
        for (const auto& candidate : t.templates) {
            if (candidate.get() == tpl)
                return t.node.get();
        }
    }
    return nullptr;
}

TTemplateConfig* ThemeLibrary::findTemplate(const TThemeListNode* node, const QString& name) const
{
    if (const Theme* t = entryOf(node)) {
        for (const auto& tpl : t->templates) {
            if (SameName(tpl->Name, name))
                return tpl.get();
        }
    }
    return nullptr;
}

int ThemeLibrary::templateCount() const
{
    std::size_t n = 0;
    for (const Theme& t : themes_)
        n += t.templates.size();
    return int(n);
}

TThemeListNode* ThemeLibrary::addTheme(const QString& name)
{
    // A name equal to an existing one after case folding returns that theme, which keeps its own
    // spelling.
    if (TThemeListNode* existing = findTheme(name))
        return existing;
    Theme t;
    t.node = std::make_unique<TThemeListNode>();
    t.node->Name = name;
    TThemeListNode* node = t.node.get();
    // upper_bound places the name after any equal ones; adding "b" to [a, c] inserts it before c.
    const auto at = std::upper_bound(themes_.begin(), themes_.end(), name,
                                     [](const QString& n, const Theme& e) { return LibraryNameLess(n, e.node->Name); });
    themes_.insert(at, std::move(t));
    // The insert shifts the neighbours, so the whole chain is rewritten.
    relink();
    return node;
}

void ThemeLibrary::renameTheme(TThemeListNode* node, const QString& name)
{
    // A node this library does not own is left untouched.
    if (!entryOf(node))
        return;
    node->Name = name;
    sortThemes();
    relink();
}

void ThemeLibrary::removeTheme(TThemeListNode* node)
{
    const auto it = std::find_if(themes_.begin(), themes_.end(), [node](const Theme& t) { return t.node.get() == node; });
    if (it == themes_.end())
        return;
    // Each record is released while it still exists; erase then frees the node and the records.
    for (auto& tpl : it->templates)
        release(*tpl);
    themes_.erase(it);
    relink();
}

TTemplateConfig* ThemeLibrary::putTemplate(TThemeListNode* node, std::unique_ptr<TTemplateConfig> tpl)
{
    Theme* t = entryOf(node);
    if (!t || !tpl)
        return nullptr;
    // The passed tpl is only copied from and is freed when this returns, so callers must use the
    // returned pointer.
    if (TTemplateConfig* existing = findTemplate(node, tpl->Name)) {
        release(*existing);
        // Assignment takes name, settings, images and sizes; the record keeps
        // its links, and its place, since the names differ at most in case.
        *existing = *tpl;
        return existing;
    }
    // Taken before the move; the record itself stays at this address inside the vector.
    TTemplateConfig* record = tpl.get();
    const auto at = std::upper_bound(t->templates.begin(), t->templates.end(), record->Name,
                                     [](const QString& n, const std::unique_ptr<TTemplateConfig>& e) {
                                         return LibraryNameLess(n, e->Name);
                                     });
    t->templates.insert(at, std::move(tpl));
    relink();
    return record;
}

bool ThemeLibrary::removeTemplate(const TTemplateConfig* tpl)
{
    for (Theme& t : themes_) {
        const auto it = std::find_if(t.templates.begin(), t.templates.end(),
                                     [tpl](const std::unique_ptr<TTemplateConfig>& e) { return e.get() == tpl; });
        if (it != t.templates.end()) {
            // Released before erase destroys the record.
            release(**it);
            t.templates.erase(it);
            // With the theme's last template gone, relink sets its FirstTemplate to null.
            relink();
            return true;
        }
    }
    return false;
}

void ThemeLibrary::removeTemplatesIf(TThemeListNode* node, const std::function<bool(const TTemplateConfig&)>& drop)
{
    Theme* t = entryOf(node);
    if (!t)
        return;
    // drop sees each record once; the releaser runs only for the records removed, before erase_if
    // destroys them.
    std::erase_if(t->templates, [&](const std::unique_ptr<TTemplateConfig>& e) {
        if (!drop(*e))
            return false;
        release(*e);
        return true;
    });
    relink();
}

void ThemeLibrary::clear()
{
    // No relink is needed: no nodes remain to link.
    releaseAll();
    themes_.clear();
}

ThemeLibrary::Theme* ThemeLibrary::entryOf(const TThemeListNode* node)
{
    for (Theme& t : themes_) {
        if (t.node.get() == node)
            return &t;
    }
    return nullptr;
}

const ThemeLibrary::Theme* ThemeLibrary::entryOf(const TThemeListNode* node) const
{
    // The const overload reuses the non-const search, which only reads.
    return const_cast<ThemeLibrary*>(this)->entryOf(node);
}

void ThemeLibrary::release(TTemplateConfig& tpl)
{
    // Without a releaser, records are freed without notice.
    if (releaser_)
        releaser_(tpl);
}

void ThemeLibrary::releaseAll()
{
    for (Theme& t : themes_) {
        for (auto& tpl : t.templates)
            release(*tpl);
    }
}

void ThemeLibrary::sortThemes()
{
    // Stable, so themes whose names compare equal keep their order.
    std::stable_sort(themes_.begin(), themes_.end(),
                     [](const Theme& a, const Theme& b) { return LibraryNameLess(a.node->Name, b.node->Name); });
}

// Rewrites every link from the vectors, in time proportional to themes plus templates, so no
// operation has to patch links by hand.
void ThemeLibrary::relink()
{
    TThemeListNode* previousNode = nullptr;
    for (Theme& t : themes_) {
        TThemeListNode* node = t.node.get();
        node->Prev = previousNode;
        node->Next = nullptr;
        if (previousNode)
            previousNode->Next = node;
        previousNode = node;

        // An empty theme gets a null FirstTemplate.
        node->FirstTemplate = t.templates.empty() ? nullptr : t.templates.front().get();
        TTemplateConfig* previous = nullptr;
        for (auto& owned : t.templates) {
            TTemplateConfig* tpl = owned.get();
            tpl->Prev = previous;
            tpl->Next = nullptr;
            // Only the first template points back to its node; from any other template, follow
            // Prev to the first to reach the theme.
            tpl->Theme = previous ? nullptr : node;
            if (previous)
                previous->Next = tpl;
            previous = tpl;
        }
    }
}
