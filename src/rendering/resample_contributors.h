#pragma once

#include "rendering/resample.h"

#include <memory>
#include <vector>

// Which source pixels make up each destination pixel of one resampling pass,
// and with what weight. Computed once per pass, then walked for every scan
// line.
struct Contributor {
    int pixel;    // source index, always inside the source
    float weight; // never 0
};

struct ContributorTable {
    // List i is entries[first[i]] .. entries[first[i + 1] - 1], in the order
    // the sum over it is taken.
    std::vector<int> first;
    std::vector<Contributor> entries;

    int count() const { return int(first.size()) - 1; }
    const Contributor* begin(int i) const { return entries.data() + first[std::size_t(i)]; }
    const Contributor* end(int i) const { return entries.data() + first[std::size_t(i) + 1]; }
};

// The lists for resampling srcSize pixels to dstSize pixels (both at least
// 1) so that the first and last pixel centres coincide. Indexes left or
// right of the source are reflected at its edges and then clamped into it.
ContributorTable BuildContributors(int srcSize, int dstSize, TFilterProc filter, float filterWidth);

// The same lists, kept for reuse: a nine-slice render asks for the same few
// size pairs over and over (the centre shares its columns with the top and
// bottom sides and its rows with the left and right sides). A small cache per
// thread, most recently used first; very large tables are not kept.
std::shared_ptr<const ContributorTable> SharedContributors(int srcSize, int dstSize, TFilterProc filter,
                                                          float filterWidth);
