#include "menus/menu_captions.h"

#include <algorithm>

QString TrimMenuText(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

std::vector<QString> MenuCaptions(const TBtnMenu& menu)
{
    qsizetype maxLen = 0;
    for (const TBtnMenuItem& item : menu.Items)
        maxLen = std::max(maxLen, TrimMenuText(item.Text).size());

    static const QString pad = QStringLiteral("&nbsp;&nbsp;");
    std::vector<QString> captions;
    captions.reserve(menu.Items.size());
    for (const TBtnMenuItem& item : menu.Items) {
        if (item.FontNormal.Underline || item.FontHot.Underline) {
            captions.push_back(item.Text);
            continue;
        }
        QString caption = TrimMenuText(item.Text);
        const qsizetype missing = maxLen - caption.size();
        caption.reserve(caption.size() + missing * pad.size());
        for (qsizetype k = 0; k < missing; ++k)
            caption += pad;
        captions.push_back(std::move(caption));
    }
    return captions;
}
