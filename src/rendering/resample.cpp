#include "rendering/resample.h"

#include "rendering/resample_contributors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <thread>
#include <vector>

#if defined(__SSE2__) && !defined(ZANDREL_PLAIN_RESAMPLE)
#include <emmintrin.h>
#endif

// Both passes take every sum in single precision, starting from 0 and adding
// channel x weight for each contributor in list order, then clamp to 0..255
// and round half to even. The vector code below does exactly the same
// operations lane by lane, so its bytes equal those of the plain loops
// (define ZANDREL_PLAIN_RESAMPLE to build the plain loops anywhere).

namespace {

constexpr int kBpp = Bitmap::kBytesPerPixel;
// Slack after the work rows so that vector loads and 4-byte pixel stores may
// run past the last row.
constexpr std::size_t kWorkSlack = 16;
constexpr float kMaxFilterWidth = 16.0f;

// The source rectangle's rows as the passes read them.
struct SourceRows {
    const std::uint8_t* first; // the rectangle's top-left pixel
    std::size_t stride;        // bytes from one row to the next
    int width;
    int height;

    const std::uint8_t* row(int k) const { return first + std::size_t(k) * stride; }
};

// Buffers that small renders reuse from call to call instead of allocating;
// a large picture's buffer is given back when the call ends.
template <class T>
class ScratchBuffer {
public:
    ScratchBuffer(std::vector<T>& store, std::size_t size) : store_(store) { store_.resize(size); }
    ~ScratchBuffer()
    {
        if (store_.capacity() * sizeof(T) > kKeptBytes)
            std::vector<T>().swap(store_);
    }
    ScratchBuffer(const ScratchBuffer&) = delete;
    ScratchBuffer& operator=(const ScratchBuffer&) = delete;
    T* data() { return store_.data(); }

private:
    static constexpr std::size_t kKeptBytes = 1 << 20;
    std::vector<T>& store_;
};

std::vector<std::uint8_t>& WorkBytes()
{
    thread_local std::vector<std::uint8_t> store;
    return store;
}

[[maybe_unused]] std::vector<float>& WideRow()
{
    thread_local std::vector<float> store;
    return store;
}

[[maybe_unused]] std::uint8_t ClampRound(float s)
{
    if (s > 255.0f)
        return 255;
    if (s < 0.0f)
        return 0;
    return std::uint8_t(std::nearbyint(s));
}

#if defined(__SSE2__) && !defined(ZANDREL_PLAIN_RESAMPLE)

// Only the upper bound needs a compare: a negative sum converts to a
// negative integer, which the unsigned saturating pack turns into 0, as it
// turns rounded sums of 255 and less into themselves.
__m128 ClampAbove(__m128 s)
{
    return _mm_min_ps(s, _mm_set1_ps(255.0f));
}

// One source scan line as four floats per pixel (blue, green, red, 0).
void WidenRow(const std::uint8_t* row, int width, float* out)
{
    // Each pixel through one vector: its three bytes and the next pixel's
    // first (masked off), which is why the last pixel, whose next byte may
    // lie past the picture, is done one channel at a time.
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstThree = _mm_set_epi32(0, -1, -1, -1);
    int x = 0;
    for (; x + 1 < width; ++x) {
        std::uint32_t word;
        std::memcpy(&word, row, 4);
        const __m128i bytes = _mm_cvtsi32_si128(int(word));
        const __m128i lanes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero);
        _mm_storeu_ps(out, _mm_cvtepi32_ps(_mm_and_si128(lanes, firstThree)));
        row += kBpp;
        out += 4;
    }
    for (; x < width; ++x) {
        out[0] = float(row[0]);
        out[1] = float(row[1]);
        out[2] = float(row[2]);
        out[3] = 0.0f;
        row += kBpp;
        out += 4;
    }
}

void HorizontalPass(const SourceRows& src, int firstRow, int endRow, const ContributorTable& columns, std::uint8_t* work)
{
    const int dw = columns.count();
    ScratchBuffer<float> wide(WideRow(), std::size_t(src.width) * 4);
    for (int k = firstRow; k < endRow; ++k) {
        WidenRow(src.row(k), src.width, wide.data());
        std::uint8_t* out = work + std::size_t(k) * std::size_t(dw) * kBpp;
        const float* in = wide.data();
        const auto add = [in](__m128 sum, const Contributor& c) {
            return _mm_add_ps(sum, _mm_mul_ps(_mm_loadu_ps(in + std::size_t(c.pixel) * 4), _mm_set1_ps(c.weight)));
        };
        const auto store = [out, dw](int i, __m128 sum) {
            const __m128i v = _mm_cvtps_epi32(ClampAbove(sum));
            const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(v, v), v);
            // Writes one byte past the pixel, which the next pixel takes; not
            // past a row's last pixel, whose next row another thread may
            // have written.
            const std::uint32_t packed = std::uint32_t(_mm_cvtsi128_si32(bytes));
            if (i + 1 < dw)
                std::memcpy(out + std::size_t(i) * kBpp, &packed, 4);
            else
                std::memcpy(out + std::size_t(i) * kBpp, &packed, 3);
        };
        // Four columns at a time, each sum in its own list order: the same
        // bytes as one column at a time, but a sum no longer waits for its
        // previous addition before the next one starts, which is what a
        // shrink by a large factor (a hundred contributors a column) spends
        // its time on.
        int i = 0;
        for (; i + 4 <= dw; i += 4) {
            const Contributor* c0 = columns.begin(i);
            const Contributor* c1 = columns.begin(i + 1);
            const Contributor* c2 = columns.begin(i + 2);
            const Contributor* c3 = columns.begin(i + 3);
            const std::ptrdiff_t n0 = columns.end(i) - c0, n1 = columns.end(i + 1) - c1;
            const std::ptrdiff_t n2 = columns.end(i + 2) - c2, n3 = columns.end(i + 3) - c3;
            const std::ptrdiff_t common = std::min(std::min(n0, n1), std::min(n2, n3));
            __m128 s0 = _mm_setzero_ps(), s1 = s0, s2 = s0, s3 = s0;
            for (std::ptrdiff_t j = 0; j < common; ++j) {
                s0 = add(s0, c0[j]);
                s1 = add(s1, c1[j]);
                s2 = add(s2, c2[j]);
                s3 = add(s3, c3[j]);
            }
            for (std::ptrdiff_t j = common; j < n0; ++j)
                s0 = add(s0, c0[j]);
            for (std::ptrdiff_t j = common; j < n1; ++j)
                s1 = add(s1, c1[j]);
            for (std::ptrdiff_t j = common; j < n2; ++j)
                s2 = add(s2, c2[j]);
            for (std::ptrdiff_t j = common; j < n3; ++j)
                s3 = add(s3, c3[j]);
            store(i, s0);
            store(i + 1, s1);
            store(i + 2, s2);
            store(i + 3, s3);
        }
        for (; i < dw; ++i) {
            __m128 sum = _mm_setzero_ps();
            for (const Contributor* c = columns.begin(i); c != columns.end(i); ++c)
                sum = add(sum, *c);
            store(i, sum);
        }
    }
}

void VerticalPass(const std::uint8_t* work, const ContributorTable& rows, Bitmap& dst)
{
    const std::size_t rowBytes = std::size_t(dst.bytesPerLine());
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < rows.count(); ++i) {
        std::uint8_t* out = dst.scanLine(i);
        const Contributor* first = rows.begin(i);
        const Contributor* last = rows.end(i);
        for (std::size_t x = 0; x < rowBytes; x += 16) {
            __m128 s0 = _mm_setzero_ps(), s1 = s0, s2 = s0, s3 = s0;
            for (const Contributor* c = first; c != last; ++c) {
                const __m128i in = _mm_loadu_si128(
                    reinterpret_cast<const __m128i*>(work + std::size_t(c->pixel) * rowBytes + x));
                const __m128i lo = _mm_unpacklo_epi8(in, zero);
                const __m128i hi = _mm_unpackhi_epi8(in, zero);
                const __m128 w = _mm_set1_ps(c->weight);
                s0 = _mm_add_ps(s0, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(lo, zero)), w));
                s1 = _mm_add_ps(s1, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(lo, zero)), w));
                s2 = _mm_add_ps(s2, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(hi, zero)), w));
                s3 = _mm_add_ps(s3, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(hi, zero)), w));
            }
            const __m128i a = _mm_packs_epi32(_mm_cvtps_epi32(ClampAbove(s0)), _mm_cvtps_epi32(ClampAbove(s1)));
            const __m128i b = _mm_packs_epi32(_mm_cvtps_epi32(ClampAbove(s2)), _mm_cvtps_epi32(ClampAbove(s3)));
            const __m128i bytes = _mm_packus_epi16(a, b);
            if (x + 16 <= rowBytes) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), bytes);
            } else {
                alignas(16) std::uint8_t tail[16];
                _mm_store_si128(reinterpret_cast<__m128i*>(tail), bytes);
                std::memcpy(out + x, tail, rowBytes - x);
            }
        }
    }
}

#else

void HorizontalPass(const SourceRows& src, int firstRow, int endRow, const ContributorTable& columns, std::uint8_t* work)
{
    const int dw = columns.count();
    for (int k = firstRow; k < endRow; ++k) {
        const std::uint8_t* in = src.row(k);
        std::uint8_t* out = work + std::size_t(k) * std::size_t(dw) * kBpp;
        for (int i = 0; i < dw; ++i) {
            float b = 0.0f, g = 0.0f, r = 0.0f;
            for (const Contributor* c = columns.begin(i); c != columns.end(i); ++c) {
                const std::uint8_t* p = in + std::size_t(c->pixel) * kBpp;
                b = b + float(p[0]) * c->weight;
                g = g + float(p[1]) * c->weight;
                r = r + float(p[2]) * c->weight;
            }
            out[i * kBpp + 0] = ClampRound(b);
            out[i * kBpp + 1] = ClampRound(g);
            out[i * kBpp + 2] = ClampRound(r);
        }
    }
}

void VerticalPass(const std::uint8_t* work, const ContributorTable& rows, Bitmap& dst)
{
    const std::size_t rowBytes = std::size_t(dst.bytesPerLine());
    std::vector<float> sums(rowBytes);
    for (int i = 0; i < rows.count(); ++i) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (const Contributor* c = rows.begin(i); c != rows.end(i); ++c) {
            const std::uint8_t* in = work + std::size_t(c->pixel) * rowBytes;
            for (std::size_t x = 0; x < rowBytes; ++x)
                sums[x] = sums[x] + float(in[x]) * c->weight;
        }
        std::uint8_t* out = dst.scanLine(i);
        for (std::size_t x = 0; x < rowBytes; ++x)
            out[x] = ClampRound(sums[x]);
    }
}

#endif

// Source pixels a pass reads below which one thread does it all: starting
// threads costs more than they save on the small pictures of most buttons.
constexpr std::int64_t kPixelsPerThread = std::int64_t(1) << 20;

// Rows are independent of each other, and each sum is taken in the same
// order whichever thread takes it, so the bytes are those of one thread.
// A template picture of millions of pixels stretched for every button size
// is where the time of drawing a bar goes.
void HorizontalPassOnAllCores(const SourceRows& src, const ContributorTable& columns, std::uint8_t* work)
{
    const std::int64_t pixels = std::int64_t(src.width) * src.height;
    if (pixels < 2 * kPixelsPerThread) {
        HorizontalPass(src, 0, src.height, columns, work);
        return;
    }
    // Asking the system costs more than a small stretch; the answer stays.
    static const int cores = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int threads = int(std::min<std::int64_t>({pixels / kPixelsPerThread, cores, src.height}));
    if (threads <= 1) {
        HorizontalPass(src, 0, src.height, columns, work);
        return;
    }
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(threads));
    {
        std::vector<std::jthread> workers;
        workers.reserve(std::size_t(threads - 1));
        const auto band = [&](int t) {
            try {
                HorizontalPass(src, int(std::int64_t(src.height) * t / threads),
                               int(std::int64_t(src.height) * (t + 1) / threads), columns, work);
            } catch (...) {
                failures[std::size_t(t)] = std::current_exception();
            }
        };
        try {
            for (int t = 1; t < threads; ++t)
                workers.emplace_back(band, t);
        } catch (...) {
            // No thread to be had: the rows not given away are done here.
            const int started = int(workers.size()) + 1;
            workers.clear();
            HorizontalPass(src, int(std::int64_t(src.height) * started / threads), src.height, columns, work);
        }
        band(0);
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace

Status Stretch(const Bitmap& src, Bitmap& dst, TFilterProc filter, float filterWidth)
{
    return Stretch(src, QRect(0, 0, src.width(), src.height()), dst, filter, filterWidth);
}

Status Stretch(const Bitmap& src, const QRect& srcRect, Bitmap& dst, TFilterProc filter, float filterWidth)
{
    if (src.isEmpty() || srcRect.isEmpty() || !QRect(0, 0, src.width(), src.height()).contains(srcRect))
        return failure(QStringLiteral("Source bitmap too small"));
    const int sw = srcRect.width(), sh = srcRect.height();
    if (!filter || !(filterWidth >= 0.0f && filterWidth <= kMaxFilterWidth))
        return failure(QStringLiteral("Invalid resampling filter"));
    const int dw = dst.width(), dh = dst.height();
    if (dw < 1 || dh < 1)
        return success();

    // Each destination column is a sum over source columns of the same row
    // (into the work rows), then each destination row a sum over work rows.
    const SourceRows rows{src.scanLine(srcRect.y()) + std::size_t(srcRect.x()) * kBpp, std::size_t(src.bytesPerLine()),
                          sw, sh};
    ScratchBuffer<std::uint8_t> work(WorkBytes(), std::size_t(dw) * std::size_t(sh) * kBpp + kWorkSlack);
    HorizontalPassOnAllCores(rows, *SharedContributors(sw, dw, filter, filterWidth), work.data());
    VerticalPass(work.data(), *SharedContributors(sh, dh, filter, filterWidth), dst);
    return success();
}
