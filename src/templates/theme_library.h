#pragma once

#include "rendering/template_config.h"
#include "rendering/theme_list_node.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The theme library in memory: the themes, each with its templates.
//
// The library owns every theme node and every template record through
// standard containers. The links the records carry (a node's Prev, Next and
// FirstTemplate; a template's Prev, Next and, on the first template of a
// theme, Theme) are kept in step with the containers after every change, so
// code that walks from head() along those links sees the same themes and
// templates in the same order. Those links are for reading: only the
// library's own operations change the lists.
//
// Order: themes by name and, within a theme, templates by name, both
// ignoring case (ties broken by the exact name), whatever order the file
// system returns and whatever order they were added in, so the browser shows
// the same order on every run.
class ThemeLibrary {
public:
    // Called for a template record just before the library frees it or
    // replaces its contents, so its thumbnail (a window object the core does
    // not know) can go with it.
    using ThumbnailReleaser = std::function<void(TTemplateConfig&)>;

    ThemeLibrary() = default;
    ~ThemeLibrary();
    ThemeLibrary(const ThemeLibrary&) = delete;
    ThemeLibrary& operator=(const ThemeLibrary&) = delete;
    ThemeLibrary(ThemeLibrary&& other) noexcept;
    // Frees the present contents (releasing their thumbnails) first; the
    // releaser of this library stays.
    ThemeLibrary& operator=(ThemeLibrary&& other) noexcept;

    void setThumbnailReleaser(ThumbnailReleaser releaser) { releaser_ = std::move(releaser); }

    // The first theme, null when there is none: the head of the theme chain.
    TThemeListNode* head() const;
    int count() const { return int(themes_.size()); }
    bool empty() const { return themes_.empty(); }
    // The theme at index, null out of range.
    TThemeListNode* theme(int index) const;
    // Index of node, -1 when it is not in the library.
    int indexOf(const TThemeListNode* node) const;
    // The theme named name ignoring case, null when there is none.
    TThemeListNode* findTheme(const QString& name) const;
    // The templates of node in order (empty for an unknown node).
    std::vector<TTemplateConfig*> templates(const TThemeListNode* node) const;
    // The theme that holds tpl, null when tpl is not in the library.
    TThemeListNode* themeOf(const TTemplateConfig* tpl) const;
    // The template of node named name ignoring case, null when there is none.
    TTemplateConfig* findTemplate(const TThemeListNode* node, const QString& name) const;
    int templateCount() const;

    // The theme named name ignoring case; a new empty one at its place in
    // the order when there is none.
    TThemeListNode* addTheme(const QString& name);
    // Gives node a new name and moves it to its place in the order.
    void renameTheme(TThemeListNode* node, const QString& name);
    // Frees node with all its templates. Unknown nodes are ignored.
    void removeTheme(TThemeListNode* node);

    // Adds tpl to node. A template of the same name ignoring case keeps its
    // place and record but takes tpl's name, settings, images and sizes (its
    // thumbnail is released: the caller makes a new one); otherwise tpl is
    // inserted at its place in the order. Returns the record that now holds
    // the template, null when node is not in the library.
    TTemplateConfig* putTemplate(TThemeListNode* node, std::unique_ptr<TTemplateConfig> tpl);
    // Frees tpl. Returns false (and changes nothing) when tpl is not in the
    // library. Deleting the only template leaves its theme without a first
    // template.
    bool removeTemplate(const TTemplateConfig* tpl);
    // Removes the templates of node for which drop returns true.
    void removeTemplatesIf(TThemeListNode* node, const std::function<bool(const TTemplateConfig&)>& drop);

    void clear();

private:
    struct Theme {
        std::unique_ptr<TThemeListNode> node;
        std::vector<std::unique_ptr<TTemplateConfig>> templates;
    };

    Theme* entryOf(const TThemeListNode* node);
    const Theme* entryOf(const TThemeListNode* node) const;
    void release(TTemplateConfig& tpl);
    void releaseAll();
    void sortThemes();
    void relink();

    std::vector<Theme> themes_;
    ThumbnailReleaser releaser_;
};

// The order of themes and templates: ignoring case, then the exact text.
bool LibraryNameLess(const QString& a, const QString& b);
