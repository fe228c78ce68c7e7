#pragma once

#include "menus/menu_folder_list.h"
#include "platform/result.h"

#include <QString>

#include <vector>

// The system's popup menus while it runs: one item per menu file of the
// menu folder, in the order they were listed, then added. Each item knows
// the file it came from, so deleting it removes that file and no other, and
// two items never share a name (a file name matched ignoring case).
class MenuManagerList {
public:
    explicit MenuManagerList(QString folder) : folder_(std::move(folder)) {}

    // Reads every menu file of the folder again.
    void load();

    const QString& folder() const { return folder_; }
    int count() const { return int(items_.size()); }
    NamedMenu& at(int index) { return items_[size_t(index)]; }
    const NamedMenu& at(int index) const { return items_[size_t(index)]; }
    // Deep copies of every menu, in list order.
    std::vector<TBtnMenu> menus() const;

    // The first item (other than except) whose menu is called name,
    // ignoring case; -1 when there is none.
    int indexOfName(const QString& name, int except = -1) const;
    // Whether saving a menu called name replaces the file of another menu:
    // a listed one other than item except, or a file no item lists.
    bool nameTaken(const QString& name, int except) const;

    // Writes menu to the folder and puts it into item at (or a new item
    // appended when at is -1). Any other item of that name goes: its file
    // is the one just replaced. When the write fails the menu still takes
    // its item, so no work is lost, and the other items stay. Gives where
    // the menu ended up.
    struct Stored {
        int index = -1;
        Status written = success();
    };
    Stored store(TBtnMenu menu, int at);

    // Adds menu as a new item without writing anything (the menu as it was
    // before an edit gave it a new name); gives its index.
    int append(TBtnMenu menu, QString caption, QString file);

    // Deletes the item's own file, then the item. A file already gone
    // counts as deleted; a file that stays keeps its item.
    Status remove(int index);

private:
    QString folder_;
    std::vector<NamedMenu> items_;
};

// The menu "New blank menu" starts from: no entries, its size from its
// content, white with a one-pixel silver frame and silver separator lines.
TBtnMenu NewBlankMenu();
