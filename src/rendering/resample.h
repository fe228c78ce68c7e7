#pragma once

#include "platform/bitmap.h"
#include "platform/result.h"

#include <QRect>
#include <QString>

#include <array>

// A reconstruction kernel: the weight at distance t (in source pixels at
// unit scale) from the sample centre.
using TFilterProc = float (*)(float t);

struct ResampleFilter {
    const char* Name;
    TFilterProc Filter;
    float Width; // support radius used for sampling
};

// Box, Triangle, Hermite, Bell, B-Spline, Lanczos3, Mitchell, in this order.
extern const std::array<ResampleFilter, 7> ResampleFilters;
constexpr int kHermiteFilterIndex = 2;

float BoxFilter(float t);
float TriangleFilter(float t);
float HermiteFilter(float t);
float BellFilter(float t);
float SplineFilter(float t);
float Lanczos3Filter(float t);
float MitchellFilter(float t);

// Resamples the whole of src to dst's current size in two separable passes.
// Fails with "Source bitmap too small" when src is empty; dst is then
// unchanged.
Status Stretch(const Bitmap& src, Bitmap& dst, TFilterProc filter, float filterWidth);
// The same from the part srcRect of src, which must lie inside it (else
// "Source bitmap too small").
Status Stretch(const Bitmap& src, const QRect& srcRect, Bitmap& dst, TFilterProc filter, float filterWidth);
