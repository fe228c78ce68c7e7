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
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return int(std::clamp<qlonglong>(value, kMinSpacing, kMaxSpacing));
}

QString NewButtonName(int existingCount)
{
    return QStringLiteral("Button") + QString::number(existingCount + 1);
}
