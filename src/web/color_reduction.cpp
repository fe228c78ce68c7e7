#include "web/color_reduction.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <optional>
#include <queue>
#include <vector>

namespace {

constexpr std::uint32_t kNoColor = 0xFFFFFFFFu;

std::uint32_t PixelAt(const std::uint8_t* p)
{
    return std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

QRgb OpaqueRgb(std::uint32_t rgb)
{
    return 0xFF000000u | rgb;
}

// ---------------------------------------------------------------------------
// A small open-addressing map from 24-bit colours to a number, for the
// pictures of few colours (most button faces).

class ColorIndexMap {
public:
    explicit ColorIndexMap(int capacityPow2) : keys_(std::size_t(capacityPow2), kNoColor), values_(keys_.size()) {}

    // The slot of rgb: either holding it or the empty one where it belongs.
    std::size_t slot(std::uint32_t rgb) const
    {
        const std::size_t mask = keys_.size() - 1;
        std::size_t i = (rgb * 2654435761u) >> 8 & mask;
        while (keys_[i] != rgb && keys_[i] != kNoColor)
            i = (i + 1) & mask;
        return i;
    }
    bool holds(std::size_t slot) const { return keys_[slot] != kNoColor; }
    void put(std::size_t slot, std::uint32_t rgb, int value)
    {
        keys_[slot] = rgb;
        values_[slot] = std::int16_t(value);
    }
    int value(std::size_t slot) const { return values_[slot]; }

private:
    std::vector<std::uint32_t> keys_;
    std::vector<std::int16_t> values_;
};

// The picture's distinct colours in the order they first appear, or none
// when it holds more than a whole palette can.
std::optional<std::vector<std::uint32_t>> FewColors(const Bitmap& picture)
{
    ColorIndexMap seen(1024);
    std::vector<std::uint32_t> colors;
    std::uint32_t last = kNoColor;
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* p = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, p += 3) {
            const std::uint32_t rgb = PixelAt(p);
            if (rgb == last)
                continue;
            last = rgb;
            const std::size_t s = seen.slot(rgb);
            if (seen.holds(s))
                continue;
            if (colors.size() == std::size_t(kPaletteSize))
                return std::nullopt;
            seen.put(s, rgb, int(colors.size()));
            colors.push_back(rgb);
        }
    }
    return colors;
}

bool IsStaticColor(std::uint32_t rgb)
{
    for (QRgb c : StaticPaletteColors())
        if ((c & 0xFFFFFFu) == rgb)
            return true;
    return false;
}

QList<QRgb> PaletteAround(const std::vector<std::uint32_t>& adaptive)
{
    QList<QRgb> palette(kPaletteSize, OpaqueRgb(0));
    const auto& fixed = StaticPaletteColors();
    for (int i = 0; i < 10; ++i) {
        palette[i] = fixed[std::size_t(i)];
        palette[kPaletteSize - 10 + i] = fixed[std::size_t(10 + i)];
    }
    for (std::size_t i = 0; i < adaptive.size() && i < std::size_t(kAdaptiveColorCount); ++i)
        palette[kFirstAdaptiveIndex + int(i)] = OpaqueRgb(adaptive[i]);
    return palette;
}

// ---------------------------------------------------------------------------
// The octree quantiser. The picture is first gathered into bins of the top
// six bits of each channel, keyed by the octree path (one octal digit per
// level, red, green, blue bits); the tree over those bins is then pruned,
// always merging the node whose children cost the least squared error when
// replaced by their mean, until at most 236 leaves remain.

constexpr int kTreeDepth = 6;
constexpr int kBinCount = 1 << (3 * kTreeDepth);

struct Bin {
    std::uint32_t key = 0;
    std::uint32_t n = 0;
    std::uint64_t r = 0, g = 0, b = 0;
};

struct KeyTables {
    std::array<std::uint32_t, 256> red{}, green{}, blue{};
    KeyTables()
    {
        for (int v = 0; v < 256; ++v) {
            std::uint32_t spread = 0;
            for (int level = 0; level < kTreeDepth; ++level)
                if (v >> (7 - level) & 1)
                    spread |= 1u << (3 * (kTreeDepth - 1 - level));
            red[std::size_t(v)] = spread << 2;
            green[std::size_t(v)] = spread << 1;
            blue[std::size_t(v)] = spread;
        }
    }
    std::uint32_t key(const std::uint8_t* bgr) const { return red[bgr[2]] | green[bgr[1]] | blue[bgr[0]]; }
};

const KeyTables& Keys()
{
    static const KeyTables tables;
    return tables;
}

// The occupied bins in key order (the octree's depth-first order).
std::vector<Bin> GatherBins(const Bitmap& picture)
{
    const KeyTables& keys = Keys();
    const std::size_t pixels = std::size_t(picture.width()) * std::size_t(picture.height());
    std::vector<Bin> bins;
    // Large pictures: every bin in one table, with sums of 32 bits while
    // they cannot overflow (255 times the pixel count fits).
    if (pixels >= std::size_t(kBinCount) / 4 && pixels <= std::size_t(0xFFFFFFFFu / 255)) {
        struct Sums {
            std::uint32_t n, r, g, b;
        };
        std::vector<Sums> dense(static_cast<std::size_t>(kBinCount), Sums{0, 0, 0, 0});
        for (int y = 0; y < picture.height(); ++y) {
            const std::uint8_t* p = picture.scanLine(y);
            for (int x = 0; x < picture.width(); ++x, p += 3) {
                Sums& bin = dense[keys.key(p)];
                ++bin.n;
                bin.r += p[2];
                bin.g += p[1];
                bin.b += p[0];
            }
        }
        for (std::uint32_t k = 0; k < std::uint32_t(kBinCount); ++k)
            if (const Sums& d = dense[k]; d.n)
                bins.push_back(Bin{k, d.n, d.r, d.g, d.b});
        return bins;
    }
    // Small (and giant) pictures: a hash of the bins they touch, of which
    // there are never more than kBinCount.
    std::size_t size = 64;
    while (size < pixels * 2 && size < std::size_t(kBinCount) * 2)
        size *= 2;
    std::vector<Bin> table(size);
    std::vector<std::uint8_t> used(size, 0);
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* p = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, p += 3) {
            const std::uint32_t key = keys.key(p);
            std::size_t i = (key * 2654435761u) >> 8 & (size - 1);
            while (used[i] && table[i].key != key)
                i = (i + 1) & (size - 1);
            Bin& bin = table[i];
            if (!used[i]) {
                used[i] = 1;
                bin.key = key;
            }
            ++bin.n;
            bin.r += p[2];
            bin.g += p[1];
            bin.b += p[0];
        }
    }
    for (std::size_t i = 0; i < size; ++i)
        if (used[i])
            bins.push_back(table[i]);
    std::sort(bins.begin(), bins.end(), [](const Bin& a, const Bin& b) { return a.key < b.key; });
    return bins;
}

struct Node {
    std::uint64_t n = 0, r = 0, g = 0, b = 0;
    std::array<std::int32_t, 8> child{-1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t parent = -1;
    std::uint8_t children = 0;
    std::uint8_t leafChildren = 0;
    bool leaf = false;
};

double SquaredSumOverCount(const Node& node)
{
    const double r = double(node.r), g = double(node.g), b = double(node.b);
    return (r * r + g * g + b * b) / double(node.n);
}

// The squared error added by replacing the node's children by their mean.
double MergeCost(const std::vector<Node>& nodes, const Node& node)
{
    double children = 0;
    for (std::int32_t c : node.child)
        if (c >= 0)
            children += SquaredSumOverCount(nodes[std::size_t(c)]);
    return children - SquaredSumOverCount(node);
}

std::vector<std::uint32_t> OctreeColors(const Bitmap& picture, int maxColors)
{
    const std::vector<Bin> bins = GatherBins(picture);
    std::vector<Node> nodes(1);
    // The root, the leaves, and on each of the five levels between at most
    // one inner node per bin and never more than that level of a full tree.
    // A tight reserve matters: the nodes of a small picture are rebuilt on
    // every call, and memory handed back and fetched again costs page faults.
    std::size_t inner = 0;
    for (std::size_t level = 1, full = 8; level < std::size_t(kTreeDepth); ++level, full *= 8)
        inner += std::min(bins.size(), full);
    nodes.reserve(1 + bins.size() + inner);
    for (const Bin& bin : bins) {
        std::int32_t at = 0;
        for (int level = 0;; ++level) {
            Node& node = nodes[std::size_t(at)];
            node.n += bin.n;
            node.r += bin.r;
            node.g += bin.g;
            node.b += bin.b;
            if (level == kTreeDepth) {
                node.leaf = true;
                break;
            }
            const int digit = int(bin.key >> (3 * (kTreeDepth - 1 - level)) & 7);
            std::int32_t next = node.child[std::size_t(digit)];
            if (next < 0) {
                next = std::int32_t(nodes.size());
                nodes[std::size_t(at)].child[std::size_t(digit)] = next;
                ++nodes[std::size_t(at)].children;
                Node created;
                created.parent = at;
                nodes.push_back(created);
                if (level + 1 == kTreeDepth)
                    ++nodes[std::size_t(at)].leafChildren;
            }
            at = next;
        }
    }

    using Entry = std::pair<double, std::int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> mergeable;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (!nodes[i].leaf && nodes[i].children && nodes[i].leafChildren == nodes[i].children)
            mergeable.emplace(MergeCost(nodes, nodes[i]), std::int32_t(i));
    std::size_t leaves = bins.size();
    while (leaves > std::size_t(maxColors) && !mergeable.empty()) {
        const std::int32_t i = mergeable.top().second;
        mergeable.pop();
        Node& node = nodes[std::size_t(i)];
        node.leaf = true;
        leaves -= node.children - 1u;
        if (node.parent >= 0) {
            Node& parent = nodes[std::size_t(node.parent)];
            if (++parent.leafChildren == parent.children)
                mergeable.emplace(MergeCost(nodes, parent), node.parent);
        }
    }

    // The leaves in depth-first order become the palette.
    std::vector<std::uint32_t> colors;
    std::vector<std::int32_t> stack{0};
    while (!stack.empty()) {
        const Node& node = nodes[std::size_t(stack.back())];
        stack.pop_back();
        if (node.leaf) {
            const std::uint64_t half = node.n / 2;
            colors.push_back(std::uint32_t((node.r + half) / node.n) << 16 | std::uint32_t((node.g + half) / node.n) << 8
                             | std::uint32_t((node.b + half) / node.n));
            continue;
        }
        for (int c = 7; c >= 0; --c)
            if (node.child[std::size_t(c)] >= 0)
                stack.push_back(node.child[std::size_t(c)]);
    }
    return colors;
}

// The adaptive colours when the picture has few enough to keep them all.
std::optional<std::vector<std::uint32_t>> ExactAdaptiveColors(const Bitmap& picture)
{
    std::optional<std::vector<std::uint32_t>> colors = FewColors(picture);
    if (!colors)
        return std::nullopt;
    std::vector<std::uint32_t> adaptive;
    for (std::uint32_t c : *colors)
        if (!IsStaticColor(c))
            adaptive.push_back(c);
    if (adaptive.size() > std::size_t(kAdaptiveColorCount))
        return std::nullopt;
    return adaptive;
}

// ---------------------------------------------------------------------------
// Nearest palette entry by squared distance. The colour cube is cut into
// cells of 16 levels per channel, each cut again into cells of 4 levels. For
// each cell touched, the entries that can be nearest to some colour inside
// it are listed once: those whose least distance to the cell is within the
// smallest farthest distance of any entry. A small cell's list is drawn from
// its large cell's list, which already holds every entry that can win there;
// small cells are listed only in large cells that many pixels fall into, so
// a small picture does not pay for lists it hardly uses. Searching a list
// gives the same answer as searching the whole palette.

class NearestEntry {
public:
    explicit NearestEntry(const QList<QRgb>& palette)
        : coarseStart_(kCoarseCells, -1), largeStart_(kLargeCells, -1), largeBlock_(kLargeCells, -1), hits_(kLargeCells, 0)
    {
        ColorIndexMap seen(1024);
        for (int i = 0; i < palette.size(); ++i) {
            const std::uint32_t c = palette[i] & 0xFFFFFFu;
            const std::size_t slot = seen.slot(c);
            if (seen.holds(slot))
                continue; // an earlier equal entry always wins the tie
            seen.put(slot, c, i);
            all_.push_back(std::uint32_t(unique_.size()) << 24 | c);
            unique_.push_back(i);
        }
    }

    int operator()(int r, int g, int b)
    {
        const int large = (r >> 4) << 8 | (g >> 4) << 4 | (b >> 4);
        std::int32_t start = largeStart_[std::size_t(large)];
        if (start < 0) {
            // Drawn from the list of the coarse cell around it, not the whole
            // palette: a dithered photograph touches hundreds of large cells.
            const int coarse = (r >> 5) << 6 | (g >> 5) << 3 | (b >> 5);
            std::int32_t from = coarseStart_[std::size_t(coarse)];
            if (from < 0)
                from = coarseStart_[std::size_t(coarse)] =
                    list(-1, int(all_.size()), (r >> 5) << 5, (g >> 5) << 5, (b >> 5) << 5, 31);
            start = largeStart_[std::size_t(large)] =
                list(from + 1, int(lists_[std::size_t(from)]), (r >> 4) << 4, (g >> 4) << 4, (b >> 4) << 4, 15);
        }
        // A large cell seen by few pixels is searched whole; one seen often
        // gets its small cells' shorter lists.
        if (hits_[std::size_t(large)] < kHitsBeforeSmallCells) {
            ++hits_[std::size_t(large)];
            return search(lists_.data() + start + 1, lists_[std::size_t(start)], r, g, b);
        }
        std::int32_t block = largeBlock_[std::size_t(large)];
        if (block < 0) {
            block = largeBlock_[std::size_t(large)] = std::int32_t(slots_.size());
            slots_.resize(slots_.size() + 64 * kSlot, 0);
        }
        std::uint32_t* slot =
            slots_.data() + block + kSlot * ((r >> 2 & 3) << 4 | (g >> 2 & 3) << 2 | (b >> 2 & 3));
        if (!slot[0])
            fillSlot(slot, start, (r >> 2) << 2, (g >> 2) << 2, (b >> 2) << 2);
        if (slot[0] > kSlot - 1)
            return search(lists_.data() + slot[1] + 1, slot[0], r, g, b);
        return search(slot + 1, slot[0], r, g, b);
    }

private:
    static constexpr int kCoarseCells = 8 * 8 * 8;
    static constexpr int kLargeCells = 16 * 16 * 16;
    static constexpr std::uint16_t kHitsBeforeSmallCells = 256;
    // A small cell's slot: its count, then up to seven entries in place;
    // a longer list lives in lists_ and the slot holds where.
    static constexpr std::uint32_t kSlot = 8;

    // Each entry carries its colour beside its number: one load per step.
    // Distance and number make one key, so the least key is the nearest
    // entry with ties to the lower number; four entries at a time, without
    // a branch. Keys stay below 2^26, so signed lanes compare them rightly.
    typedef int Quad __attribute__((vector_size(16)));

    int search(const std::uint32_t* c, std::uint32_t count, int r, int g, int b) const
    {
        std::uint32_t k = 0;
        int best = INT32_MAX;
        if (count >= 4) {
            const Quad vr = Quad{} + r, vg = Quad{} + g, vb = Quad{} + b;
            Quad least = Quad{} + INT32_MAX;
            for (; k + 4 <= count; k += 4) {
                Quad e;
                std::memcpy(&e, c + k, sizeof e);
                const Quad dr = vr - (e >> 16 & 0xFF), dg = vg - (e >> 8 & 0xFF), db = vb - (e & 0xFF);
                const Quad key = (dr * dr + dg * dg + db * db) << 8 | (e >> 24 & 0xFF);
                least = key < least ? key : least;
            }
            best = std::min(std::min(least[0], least[1]), std::min(least[2], least[3]));
        }
        for (; k < count; ++k)
            best = std::min(best, distance(c[k], r, g, b) << 8 | int(c[k] >> 24));
        return unique_[std::size_t(best & 0xFF)];
    }
    void fillSlot(std::uint32_t* slot, std::int32_t from, int lr, int lg, int lb)
    {
        const std::int32_t at = list(from + 1, int(lists_[std::size_t(from)]), lr, lg, lb, 3);
        const std::uint32_t count = lists_[std::size_t(at)];
        if (count <= kSlot - 1) {
            std::copy_n(lists_.begin() + at + 1, count, slot + 1);
            lists_.resize(std::size_t(at)); // the list lives in the slot
        } else {
            slot[1] = std::uint32_t(at);
        }
        slot[0] = count;
    }

    static int distance(std::uint32_t entry, int r, int g, int b)
    {
        const int dr = r - int(entry >> 16 & 0xFF), dg = g - int(entry >> 8 & 0xFF), db = b - int(entry & 0xFF);
        return dr * dr + dg * dg + db * db;
    }

    static int Near(int v, int lo, int span)
    {
        const int d = v < lo ? lo - v : v > lo + span ? v - lo - span : 0;
        return d * d;
    }
    static int Far(int v, int lo, int span)
    {
        const int d = std::max(v - lo, lo + span - v);
        return d * d;
    }

    // Lists the entries of a list (every entry for a large cell, the large
    // cell's list for a small one) that can be nearest inside the cell
    // [lo, lo + span] of each channel; gives where the new list starts in
    // lists_.
    std::int32_t list(std::int32_t fromOffset, int count, int lr, int lg, int lb, int span)
    {
        const std::uint32_t* from = fromOffset < 0 ? all_.data() : lists_.data() + fromOffset;
        near_.resize(std::size_t(count));
        int bound = INT32_MAX;
        int k = 0;
        if (count >= 4) {
            // Four entries at a time, as in search.
            const Quad lo[3] = {Quad{} + lr, Quad{} + lg, Quad{} + lb};
            const Quad zero{}, spanQ = Quad{} + span;
            Quad least = Quad{} + INT32_MAX;
            for (; k + 4 <= count; k += 4) {
                Quad e;
                std::memcpy(&e, from + k, sizeof e);
                const Quad v[3] = {e >> 16 & 0xFF, e >> 8 & 0xFF, e & 0xFF};
                Quad nearSum{}, farSum{};
                for (int c = 0; c < 3; ++c) {
                    const Quad below = lo[c] - v[c], above = v[c] - lo[c] - spanQ;
                    Quad n = below > zero ? below : zero;
                    n = above > n ? above : n;
                    nearSum += n * n;
                    const Quad up = v[c] - lo[c], down = lo[c] + spanQ - v[c];
                    const Quad f = up > down ? up : down;
                    farSum += f * f;
                }
                std::memcpy(near_.data() + k, &nearSum, sizeof nearSum);
                least = farSum < least ? farSum : least;
            }
            bound = std::min(std::min(least[0], least[1]), std::min(least[2], least[3]));
        }
        for (; k < count; ++k) {
            const int r = int(from[k] >> 16 & 0xFF), g = int(from[k] >> 8 & 0xFF), b = int(from[k] & 0xFF);
            near_[std::size_t(k)] = Near(r, lr, span) + Near(g, lg, span) + Near(b, lb, span);
            bound = std::min(bound, Far(r, lr, span) + Far(g, lg, span) + Far(b, lb, span));
        }
        // from may point into lists_: gather the winners before growing it.
        picked_.clear();
        for (int k = 0; k < count; ++k)
            if (near_[std::size_t(k)] <= bound)
                picked_.push_back(from[k]);
        const std::int32_t start = std::int32_t(lists_.size());
        lists_.push_back(std::uint32_t(picked_.size()));
        lists_.insert(lists_.end(), picked_.begin(), picked_.end());
        return start;
    }

    std::vector<int> unique_;
    std::vector<std::uint32_t> all_; // every distinct entry: number << 24 | colour
    std::vector<std::int32_t> coarseStart_, largeStart_, largeBlock_;
    std::vector<std::uint16_t> hits_;
    std::vector<std::uint32_t> slots_; // 64 small cells' slots for each large cell touched
    std::vector<std::uint32_t> lists_; // each list: its length, then entries
    std::vector<int> near_;
    std::vector<std::uint32_t> picked_;
};

// a / 42 rounded half away from zero, without a branch.
int RoundDiv42(int a)
{
    const int sign = a >> 31;
    const int q = (((a ^ sign) - sign) + 21) / 42;
    return (q ^ sign) - sign;
}

// Red, green, blue and an unused lane of error, added as one vector.
typedef int ErrorLanes __attribute__((vector_size(16)));

int Clamp255(int v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

QImage IndexedImage(int width, int height, const QList<QRgb>& palette)
{
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(palette);
    return image;
}

// Every colour of the picture is in the palette: each pixel takes its own
// entry and no error is left to diffuse.
QImage MapExactly(const Bitmap& picture, const QList<QRgb>& palette)
{
    ColorIndexMap index(1024);
    for (int i = palette.size() - 1; i >= 0; --i) {
        const std::uint32_t rgb = palette[i] & 0xFFFFFFu;
        index.put(index.slot(rgb), rgb, i); // lower entries overwrite equal higher ones
    }
    QImage image = IndexedImage(picture.width(), picture.height(), palette);
    std::uint32_t last = kNoColor;
    int lastIndex = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* p = picture.scanLine(y);
        uchar* out = image.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, p += 3) {
            const std::uint32_t rgb = PixelAt(p);
            if (rgb != last) {
                last = rgb;
                lastIndex = index.value(index.slot(rgb));
            }
            out[x] = uchar(lastIndex);
        }
    }
    return image;
}

} // namespace

const std::array<QRgb, kStaticColorCount>& StaticPaletteColors()
{
    static const std::array<QRgb, kStaticColorCount> colors{
        qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
        qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
        qRgb(0xC0, 0xDC, 0xC0), qRgb(0xA6, 0xCA, 0xF0), qRgb(0xFF, 0xFB, 0xF0), qRgb(0xA0, 0xA0, 0xA4),
        qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
        qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
    };
    return colors;
}

QList<QRgb> BuildReductionPalette(const Bitmap& picture)
{
    if (std::optional<std::vector<std::uint32_t>> exact = ExactAdaptiveColors(picture))
        return PaletteAround(*exact);
    return PaletteAround(OctreeColors(picture, kAdaptiveColorCount));
}

QImage DitherStucki(const Bitmap& picture, const QList<QRgb>& palette)
{
    const int w = picture.width(), h = picture.height();
    if (picture.isEmpty() || palette.isEmpty() || palette.size() > kPaletteSize)
        return QImage();
    QImage image = IndexedImage(w, h, palette);
    NearestEntry nearest(palette);
    std::vector<ErrorLanes> colors;
    for (QRgb c : palette)
        colors.push_back(ErrorLanes{qRed(c), qGreen(c), qBlue(c), 0});

    // Three rows of accumulated error (this row and the next two), in 42nds,
    // with two columns of margin on either side.
    const std::size_t stride = std::size_t(w + 4);
    std::vector<ErrorLanes> rows(stride * 3, ErrorLanes{0, 0, 0, 0});
    ErrorLanes* cur = rows.data() + 2;
    ErrorLanes* next = cur + stride;
    ErrorLanes* after = next + stride;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* p = picture.scanLine(y);
        uchar* out = image.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const ErrorLanes spread = cur[x];
            const int r = Clamp255(p[2] + RoundDiv42(spread[0]));
            const int g = Clamp255(p[1] + RoundDiv42(spread[1]));
            const int b = Clamp255(p[0] + RoundDiv42(spread[2]));
            const int index = nearest(r, g, b);
            out[x] = uchar(index);
            const ErrorLanes e1 = ErrorLanes{r, g, b, 0} - colors[std::size_t(index)];
            const ErrorLanes e2 = e1 + e1, e4 = e2 + e2, e8 = e4 + e4;
            cur[x + 1] += e8;
            cur[x + 2] += e4;
            ErrorLanes* n = next + x;
            n[-2] += e2;
            n[-1] += e4;
            n[0] += e8;
            n[1] += e4;
            n[2] += e2;
            ErrorLanes* a = after + x;
            a[-2] += e1;
            a[-1] += e2;
            a[0] += e4;
            a[1] += e2;
            a[2] += e1;
        }
        // Error pushed into the margins falls off the picture.
        std::fill(cur - 2, cur - 2 + stride, ErrorLanes{0, 0, 0, 0});
        std::swap(cur, next);
        std::swap(next, after);
    }
    return image;
}

QImage ReduceColors(const Bitmap& picture)
{
    if (picture.isEmpty())
        return QImage();
    if (std::optional<std::vector<std::uint32_t>> exact = ExactAdaptiveColors(picture))
        return MapExactly(picture, PaletteAround(*exact));
    return DitherStucki(picture, PaletteAround(OctreeColors(picture, kAdaptiveColorCount)));
}

QImage ReduceColors(const QImage& picture)
{
    return ReduceColors(Bitmap::fromImage(picture));
}
