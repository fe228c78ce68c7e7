/*
 * Trims each entry's text, measures the longest trimmed text of a menu and pads shorter captions
 * with two no-break-space entities per missing character. MenuCaptions combines the three steps
 * for a whole menu.
 */
#include "menus/menu_captions.h"

#include <algorithm>

QString TrimMenuText(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Both loops stop at begin, so a text made only of blanks gives an empty string.
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

qsizetype LongestMenuText(const TBtnMenu& menu)
{
    qsizetype longest = 0;
    for (const TBtnMenuItem& item : menu.Items)
        longest = std::max(longest, TrimMenuText(item.Text).size());
    return longest;
}

MenuCaptionParts MenuCaptionOf(const TBtnMenuItem& item, qsizetype longest)
{
    if (item.FontNormal.Underline || item.FontHot.Underline)
        return {item.Text, 0};
    QString text = TrimMenuText(item.Text);
    // Trimmed lengths 4 and 8 give the shorter entry 4 pads; a longest below the text's own length
    // gives 0.
    const qsizetype pads = std::max<qsizetype>(0, longest - text.size());
    return {std::move(text), pads};
}

QString MenuCaptionPadding(qsizetype pads)
{
    static const QString pad = QStringLiteral("&nbsp;&nbsp;");
    return pad.repeated(pads);
}

std::vector<QString> MenuCaptions(const TBtnMenu& menu)
{
    const qsizetype longest = LongestMenuText(menu);
    std::vector<QString> captions;
    captions.reserve(menu.Items.size());
    for (const TBtnMenuItem& item : menu.Items) {
        MenuCaptionParts parts = MenuCaptionOf(item, longest);
        captions.push_back(std::move(parts.text) + MenuCaptionPadding(parts.pads));
    }
    return captions;
}
