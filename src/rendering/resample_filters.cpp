#include "rendering/resample.h"

#include <cmath>

// The kernels work in extended precision and hand back single precision, so
// that a weight is the same whatever the compiler keeps in registers. Where a
// square is used twice it is rounded to single precision first, as the
// weights were always computed that way.

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

float Sinc(float x)
{
    if (x == 0.0f)
        return 1.0f;
    const float px = float(x * kPi);
    return float(sinl(px) / px);
}

} // namespace

float BoxFilter(float t)
{
    // Open below, closed above: a sample exactly between two pixels goes to
    // the left one only.
    return (t > -0.5f && t <= 0.5f) ? 1.0f : 0.0f;
}

float TriangleFilter(float t)
{
    const long double a = std::fabs(t);
    return a < 1.0L ? float(1.0L - a) : 0.0f;
}

float HermiteFilter(float t)
{
    const long double a = std::fabs(t);
    if (a >= 1.0L)
        return 0.0f;
    return float((2.0L * a - 3.0L) * (a * a) + 1.0L);
}

float BellFilter(float t)
{
    const long double a = std::fabs(t);
    if (a < 0.5L)
        return float(0.75L - a * a);
    if (a < 1.5L) {
        const long double d = a - 1.5L;
        return float(0.5L * (d * d));
    }
    return 0.0f;
}

float SplineFilter(float t)
{
    const float a = std::fabs(t);
    const float a2 = float((long double)a * a);
    if (a < 1.0f)
        return float(0.5L * a2 * a - a2 + 2.0L / 3.0L);
    if (a < 2.0f) {
        const long double d = 2.0L - a;
        return float(d * d * d / 6.0L);
    }
    return 0.0f;
}

float Lanczos3Filter(float t)
{
    const float a = std::fabs(t);
    if (a >= 3.0f)
        return 0.0f;
    return float((long double)Sinc(a) * Sinc(a / 3.0f));
}

float MitchellFilter(float t)
{
    // Mitchell-Netravali with B = C = 1/3.
    const float a = std::fabs(t);
    const float a2 = float((long double)a * a);
    if (a < 1.0f)
        return float((7.0L * ((long double)a * a2) - 12.0L * a2 + 16.0L / 3.0L) / 6.0L);
    if (a < 2.0f)
        return float((-7.0L / 3.0L * ((long double)a * a2) + 12.0L * a2 - 20.0L * a + 32.0L / 3.0L) / 6.0L);
    return 0.0f;
}

const std::array<ResampleFilter, 7> ResampleFilters = {{
    {"Box", BoxFilter, 0.5f},
    {"Triangle", TriangleFilter, 0.5f},
    {"Hermite", HermiteFilter, 1.0f},
    {"Bell", BellFilter, 1.5f},
    {"B-Spline", SplineFilter, 2.0f},
    {"Lanczos3", Lanczos3Filter, 3.0f},
    {"Mitchell", MitchellFilter, 2.0f},
}};
