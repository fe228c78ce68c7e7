#include "project/bar_layout.h"

#include <algorithm>
#include <climits>

QSize LargestButtonSize(const std::vector<QSize>& sizes)
{
    int w = 0, h = 0;
    for (const QSize& s : sizes) {
        w = std::max(w, s.width());
        h = std::max(h, s.height());
    }
    return {w, h};
}

BarPlacement PlaceBar(const std::vector<QSize>& sizes, BarOrientation orientation, int spacing)
{
    BarPlacement placement;
    placement.extent = QSize(0, 0);
    placement.positions.reserve(sizes.size());
    // 64-bit running sums: sizes and spacing come from user input and
    // project files, and a long bar must not wrap around.
    long long x = kBarMargin, y = kBarMargin;
    long long right = 0, bottom = 0;
    for (const QSize& s : sizes) {
        placement.positions.emplace_back(int(std::clamp<long long>(x, INT_MIN, INT_MAX)),
                                         int(std::clamp<long long>(y, INT_MIN, INT_MAX)));
        right = std::max(right, x + std::max(s.width(), 0));
        bottom = std::max(bottom, y + std::max(s.height(), 0));
        if (orientation == BarOrientation::Horizontal)
            x += s.width() + (long long)spacing;
        else
            y += s.height() + (long long)spacing;
    }
    if (!sizes.empty()) {
        placement.extent = QSize(int(std::min<long long>(right + kBarMargin, INT_MAX)),
                                 int(std::min<long long>(bottom + kBarMargin, INT_MAX)));
    }
    return placement;
}

std::optional<int> ParseSpacingText(const QString& text)
{
    // The spacing up-down reads its edit by the same rule whenever the bar
    // is laid out, so a long run of digits must mean the maximum here too,
    // not "no number": otherwise the bar would jump only at the next layout.
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    if (i >= t.size())
        return std::nullopt;
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
        value = std::min<long long>(value * 10 + (t[i].unicode() - u'0'), kMaxSpacing + 1LL);
    }
    return int(std::clamp<long long>(negative ? -value : value, kMinSpacing, kMaxSpacing));
}

QString NewButtonName(int existingCount)
{
    return QStringLiteral("Button") + QString::number(existingCount + 1);
}
