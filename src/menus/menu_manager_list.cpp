/*
 * Keeps the in-memory list of named menus for one folder in step with the files on disk. load
 * replaces the list from the folder. store writes a menu, then drops any other item of the same
 * name. remove deletes an item's file before the item itself. nameTaken checks both the listed
 * items and the folder, so a file that no item lists still counts as taken. Because store and
 * remove erase items, callers should go by the index store gives back, not one they held from
 * before.
 */
#include "menus/menu_manager_list.h"

#include "menus/menu_storage.h"
#include "platform/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void MenuManagerList::load()
{
    // Replaces the whole list, so any index held from before the call no longer applies.
    items_ = LoadMenusOfFolder(folder_);
}

std::vector<TBtnMenu> MenuManagerList::menus() const
{
    std::vector<TBtnMenu> copies;
    copies.reserve(items_.size());
    for (const NamedMenu& item : items_)
        copies.push_back(item.menu);
    return copies;
}

int MenuManagerList::indexOfName(const QString& name, int except) const
{
    // Names match ignoring case; for example, "Main" finds an item called "MAIN".
    for (int i = 0; i < count(); ++i)
        if (i != except && items_[size_t(i)].menu.Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool MenuManagerList::nameTaken(const QString& name, int except) const
{
    if (indexOfName(name, except) >= 0)
        return true;
    // No other listed item has the name, but an unlisted file of that name, in any case, may still
    // sit in the folder.
    const QString file = FindFileIgnoringCase(folder_, name + QStringLiteral(".ini"));
    if (file.isEmpty())
        return false;
    // The item's own file is no other menu's.
    return except < 0 || except >= count()
           || QFileInfo(file).fileName() != items_[size_t(except)].file;
}

MenuManagerList::Stored MenuManagerList::store(TBtnMenu menu, int at)
{
    Stored stored;
    stored.written = WriteMenuFile(folder_, menu);
    // Looked up after the write so that item.file gets the case the file has on disk; saving
    // "Main" over an existing "MAIN.ini" keeps "MAIN.ini".
    const QString written = FindFileIgnoringCase(folder_, menu.Name + QStringLiteral(".ini"));
    // Any out-of-range at, not only -1, appends a new item.
    if (at < 0 || at >= count()) {
        NamedMenu item;
        item.caption = menu.Name;
        items_.push_back(std::move(item));
        at = count() - 1;
    }
    NamedMenu& item = items_[size_t(at)];
    // The file name and read error change only after a successful write; after a failed one, the
    // item keeps its old file.
    if (stored.written) {
        item.file = QFileInfo(written).fileName();
        item.readError.clear();
    }
    const QString name = menu.Name;
    item.menu = std::move(menu);
    if (stored.written) {
        // The index is searched again after each erase because erasing shifts later items. Each
        // erased item before at moves the stored item down; for A, B, C with at 2 and a duplicate
        // at 0, at ends as 1.
        for (int other = indexOfName(name, at); other >= 0; other = indexOfName(name, at)) {
            items_.erase(items_.begin() + other);
            if (other < at)
                --at;
        }
    }
    stored.index = at;
    return stored;
}

int MenuManagerList::append(TBtnMenu menu, QString caption, QString file)
{
    NamedMenu item;
    item.caption = std::move(caption);
    item.menu = std::move(menu);
    item.file = std::move(file);
    items_.push_back(std::move(item));
    return count() - 1;
}

Status MenuManagerList::remove(int index)
{
    // An index out of range removes nothing and still reports success.
    if (index < 0 || index >= count())
        return success();
    const NamedMenu& item = items_[size_t(index)];
    if (!item.file.isEmpty()) {
        QFile file(QDir(folder_).filePath(item.file));
        // A file that is already gone is no error; only a failed removal keeps the item.
        if (file.exists() && !file.remove())
            return failure(QStringLiteral("The menu file \"%1\" cannot be deleted: %2")
                               .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    }
    items_.erase(items_.begin() + index);
    return success();
}

TBtnMenu NewBlankMenu()
{
    TBtnMenu menu;
    menu.bAutosize = true;
    menu.CellSpacing = 2;
    menu.bBgColor = true;
    menu.BgColor = clWhite;
    menu.SeperateColor = clSilver;
    menu.BrSize = 1;
    menu.BrColor = clSilver;
    menu.BrStyle = QStringLiteral("solid");
    // The per-side colours and styles are set too, so turning on per-side borders starts from
    // white solid sides, not zero colours and empty styles.
    for (TColor* color : {&menu.BrColorLeft, &menu.BrColorRight, &menu.BrColorTop, &menu.BrColorBottom})
        *color = clWhite;
    for (QString* style : {&menu.BrStyleLeft, &menu.BrStyleRight, &menu.BrStyleTop, &menu.BrStyleBottom})
        *style = QStringLiteral("solid");
    return menu;
}
