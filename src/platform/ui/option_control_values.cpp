/*
 * Converts between stored setting values and what the options window's controls show: line breaks,
 * trimmed text, font names, a four-button icon position and combo selections. The Show functions
 * write into a control only when its content differs. ShowFontName keeps at most one extra item,
 * for a face the installed list lacks.
 */
#include "platform/ui/option_control_values.h"

#include "platform/file_names.h"
#include "platform/ui/up_down.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Marks the one item a font list holds for a face not installed here.
constexpr int kForeignFontRole = Qt::UserRole + 1;

// A fixed-string match without MatchCaseSensitive compares ignoring case.
int findIgnoringCase(const QComboBox* combo, const QString& name)
{
    return combo->findText(name, Qt::MatchFixedString);
}

} // namespace

QString MemoTextOf(const QString& stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString StoredTextOf(const QString& memo)
{
    QString text = memo;
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

QString TrimmedText(const QString& text)
{
    return TrimBlanksAndControls(text);
}

void ShowFontName(QComboBox* fonts, const QString& name)
{
    int index = findIgnoringCase(fonts, name);
    // Removes other foreign items, walking backwards so each removal shifts only indexes already
    // visited. When a removed item lies above the match, index moves down: a foreign item at 5 and
    // a match at 7 leave index at 6.
    for (int i = fonts->count() - 1; i >= 0; --i) {
        if (i != index && fonts->itemData(i, kForeignFontRole).toBool()) {
            fonts->removeItem(i);
            if (index > i)
                --index;
        }
    }
    if (index < 0 && !name.isEmpty()) {
        // At the end, so the installed faces keep their indexes.
        fonts->addItem(name);
        index = fonts->count() - 1;
        fonts->setItemData(index, true, kForeignFontRole);
    }
    // With no match and an empty name, selects item 0, or -1 when the list is empty.
    fonts->setCurrentIndex(index < 0 ? (fonts->count() > 0 ? 0 : -1) : index);
}

std::int32_t ReadIconAlign(const IconAlignButtons& buttons)
{
    // Button 0 is never inspected; it is the answer when none of buttons 1 to 3 is checked.
    for (int i = 1; i < 4; ++i)
        if (buttons[i]->isChecked())
            return i;
    return 0;
}

void ShowIconAlign(const IconAlignButtons& buttons, std::int32_t position)
{
    if (position < 0 || position > 3)
        return;
    for (int i = 0; i < 4; ++i)
        buttons[i]->setChecked(i == position);
    // In an exclusive group only checking releases the others; do it last.
    buttons[position]->setChecked(true);
}

void SelectItemIgnoringCase(QComboBox* combo, const QString& name)
{
    if (combo->count() == 0)
        return;
    const int index = findIgnoringCase(combo, name);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

void ShowPosition(TUpDown* upDown, int value)
{
    if (upDown->position() != value)
        upDown->setPosition(value);
}

void ShowText(QLineEdit* edit, const QString& value)
{
    if (edit->text() != value)
        edit->setText(value);
}

void ShowTrimmedText(QLineEdit* edit, const QString& value)
{
    if (TrimmedText(edit->text()) != value)
        edit->setText(value);
}

void ShowMemoText(QPlainTextEdit* memo, const QString& stored)
{
    // Compares in stored form, so a memo whose lines equal the stored text apart from CR LF is not
    // reset.
    if (StoredTextOf(memo->toPlainText()) != stored)
        memo->setPlainText(MemoTextOf(stored));
}
