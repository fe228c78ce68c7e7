#include "menus/menu_names.h"

#include "platform/file_names.h"

namespace {

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control || c.isSpace();
}

} // namespace

QString TrimmedMenuName(const QString& typed)
{
    qsizetype first = 0;
    qsizetype last = typed.size();
    while (first < last && isBlankOrControl(typed[first]))
        ++first;
    while (last > first && isBlankOrControl(typed[last - 1]))
        --last;
    return typed.mid(first, last - first);
}

std::optional<QString> MenuNameError(const QString& typed, const QString& emptyMessage)
{
    const QString name = TrimmedMenuName(typed);
    if (name.isEmpty())
        return emptyMessage;
    if (!IsValidFileName(name))
        return kMenuNameCharactersMessage;
    return std::nullopt;
}
