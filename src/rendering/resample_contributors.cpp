#include "rendering/resample_contributors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Left of the first pixel the reflection skips pixel 0, right of the last it
// repeats the last pixel. A kernel wider than the source can reach beyond
// one reflection; such indexes take the nearest edge pixel.
int MirrorIndex(int j, int size)
{
    if (j < 0)
        j = -j;
    else if (j >= size)
        j = 2 * size - 1 - j;
    return std::clamp(j, 0, size - 1);
}

template <class It>
void NormalizeWeights(It first, It last)
{
    float sum = 0.0f;
    for (It e = first; e != last; ++e)
        sum = sum + e->weight;
    if (sum == 0.0f)
        return;
    for (It e = first; e != last; ++e)
        e->weight = e->weight / sum;
}

} // namespace

ContributorTable BuildContributors(int srcSize, int dstSize, TFilterProc filter, float filterWidth)
{
    // Scale, centres, radius and weights are single precision; differences
    // and floors are taken exactly (in double) before rounding to single.
    float scale;
    if (dstSize == 1)
        scale = 1.0f / float(srcSize); // one pixel: (dstSize - 1) would give scale 0
    else if (srcSize == 1)
        scale = float(dstSize) / float(srcSize);
    else
        scale = float(dstSize - 1) / float(srcSize - 1);

    const bool shrinking = scale < 1.0f;
    const float radius = shrinking ? filterWidth / scale : filterWidth;
    const float fscale = 1.0f / scale;

    ContributorTable table;
    table.first.reserve(std::size_t(dstSize) + 1);
    table.entries.reserve(std::size_t(dstSize) * std::size_t(std::max(1.0f, 2.0f * radius + 2.0f)));
    table.first.push_back(0);
    for (int i = 0; i < dstSize; ++i) {
        const std::size_t begin = table.entries.size();
        // A single destination pixel samples the middle of the source.
        const float center = dstSize == 1 ? float(srcSize - 1) / 2.0f : float(i) / scale;
        const int left = int(std::floor(double(center) - double(radius)));
        const int right = int(std::ceil(double(center) + double(radius)));
        for (int j = left; j <= right; ++j) {
            float weight;
            if (shrinking)
                weight = filter(float((double(center) - double(j)) / double(fscale))) / fscale;
            else
                weight = filter(float(double(center) - double(j)));
            if (weight == 0.0f)
                continue;
            table.entries.push_back({MirrorIndex(j, srcSize), weight});
        }
        // A shrinking window's weights only sum to about 1, which turns a flat
        // colour into stripes of a few levels (a button drawn lower than its
        // template shows bands). Dividing by the sum keeps flat colours flat.
        if (shrinking)
            NormalizeWeights(table.entries.begin() + std::ptrdiff_t(begin), table.entries.end());
        table.first.push_back(int(table.entries.size()));
    }
    return table;
}

std::shared_ptr<const ContributorTable> SharedContributors(int srcSize, int dstSize, TFilterProc filter,
                                                          float filterWidth)
{
    struct Entry {
        int srcSize = 0;
        int dstSize = 0;
        TFilterProc filter = nullptr;
        float filterWidth = 0.0f;
        std::shared_ptr<const ContributorTable> table;
    };
    constexpr std::size_t kEntries = 8;
    constexpr std::size_t kLargestKept = 1 << 16; // entries of one table
    thread_local std::array<Entry, kEntries> cache;

    auto same = [&](const Entry& e) {
        return e.table && e.srcSize == srcSize && e.dstSize == dstSize && e.filter == filter
            && e.filterWidth == filterWidth;
    };
    const auto hit = std::find_if(cache.begin(), cache.end(), same);
    if (hit != cache.end()) {
        std::rotate(cache.begin(), hit, hit + 1);
        return cache.front().table;
    }
    auto table = std::make_shared<const ContributorTable>(BuildContributors(srcSize, dstSize, filter, filterWidth));
    if (table->entries.size() <= kLargestKept) {
        std::rotate(cache.begin(), cache.end() - 1, cache.end());
        cache.front() = {srcSize, dstSize, filter, filterWidth, table};
    }
    return table;
}
