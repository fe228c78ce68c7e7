/*
 * Builds the shared editing controls: a right-aligned number edit bound to an up-down, a flat tool
 * button and a font combo whose list draws each family in its own face. Each builder creates its
 * widgets as children of the given parent and returns the outer widget for a layout.
 */
#include "platform/ui/form_controls.h"

#include "platform/ui/up_down.h"
#include "platform/ui/font_name_delegate.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>

namespace {

// Wide enough for "-100" and "1000" with the edit's frame.
int numberEditWidth(const QWidget* edit)
{
    // The width is five characters in the edit's current font plus 10 pixels for the frame, so it
    // follows the font size.
    return edit->fontMetrics().horizontalAdvance(QStringLiteral("-1000")) + 10;
}

} // namespace

QWidget* NumberPair(QLineEdit*& edit, TUpDown*& upDown, int low, int high, QWidget* parent)
{
    edit = new QLineEdit(parent);
    edit->setFixedWidth(numberEditWidth(edit));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    upDown = new TUpDown(parent);
    upDown->setAssociate(edit);
    upDown->setRange(low, high);
    QWidget* pair = UpDownPair(edit, upDown);
    pair->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return pair;
}

QToolButton* SmallToolButton(const QIcon& icon, const QString& hint, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setIconSize({16, 16});
    button->setFixedSize(24, 22);
    return button;
}

QComboBox* FontList(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    auto* view = new QListView(combo);
    // With uniform sizes the view takes one row's height from the delegate instead of measuring
    // every family.
    view->setUniformItemSizes(true);
    combo->setView(view);
    combo->setItemDelegate(new TFontNameDelegate(combo));
    combo->addItems(QFontDatabase::families());
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(7);
    combo->view()->setMinimumWidth(200);
    return combo;
}
