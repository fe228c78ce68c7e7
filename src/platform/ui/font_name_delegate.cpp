#include "platform/ui/font_name_delegate.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>

namespace {

// The classic row height; rows grow with the interface font.
constexpr int kMinRowHeight = 15;

// Symbol faces would show their name as pictures; those names are written
// in the list's own font instead.
bool writesLatin(const QString& family)
{
    const auto systems = QFontDatabase::writingSystems(family);
    if (systems.contains(QFontDatabase::Symbol))
        return false;
    return systems.isEmpty() || systems.contains(QFontDatabase::Latin);
}

QFont faceFor(const QString& family, const QFont& base)
{
    if (!writesLatin(family))
        return base;
    QFont face(family);
    face.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() : 9);
    return face;
}

} // namespace

void TFontNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString family = opt.text;
    opt.text.clear();
    // Background, selection and focus as the style draws them.
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    painter->save();
    painter->setFont(faceFor(family, option.font));
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(opt.rect.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      family);
    painter->restore();
}

QSize TFontNameDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // One height for every row (the list sets uniform item sizes): opening
    // the list then loads only the faces that are scrolled into view.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max({kMinRowHeight, size.height(), option.fontMetrics.height() + 5}));
    return size;
}
