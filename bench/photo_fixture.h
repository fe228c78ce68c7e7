#pragma once

#include "platform/bitmap.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>

// A picture with the statistics of a photograph, made in code so every run
// and machine sees the same pixels: a sky gradient, a landscape of fractal
// value noise with soft and hard edges, a few sharp-edged objects, and a
// little sensor grain.
namespace bench_photo {

inline std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

inline double Lattice(int x, int y, std::uint32_t seed)
{
    return double(Hash(std::uint32_t(x), std::uint32_t(y), seed) & 0xFFFF) / 65535.0;
}

inline double ValueNoise(double x, double y, std::uint32_t seed)
{
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    double fx = x - xi, fy = y - yi;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const double a = Lattice(xi, yi, seed), b = Lattice(xi + 1, yi, seed);
    const double c = Lattice(xi, yi + 1, seed), d = Lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

inline double Fractal(double x, double y, std::uint32_t seed)
{
    double sum = 0, amplitude = 0.5, frequency = 1;
    for (int octave = 0; octave < 5; ++octave) {
        sum += amplitude * ValueNoise(x * frequency, y * frequency, seed + std::uint32_t(octave));
        amplitude *= 0.5;
        frequency *= 2.03;
    }
    return sum;
}

inline std::uint8_t Channel(double v)
{
    return std::uint8_t(std::clamp(int(std::lround(v)), 0, 255));
}

inline Bitmap Photo(int w, int h)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        const double v = double(y) / h;
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w;
            const double hills = 0.45 + 0.15 * std::sin(u * 6.0) + 0.2 * Fractal(u * 4, 0.5, 7);
            double r, g, bl;
            if (v < hills) {
                // Sky: blue to pale near the horizon, with clouds.
                const double cloud = std::max(0.0, Fractal(u * 6, v * 12, 11) - 0.45) * 2.2;
                r = 70 + 120 * v / hills + 160 * cloud;
                g = 120 + 90 * v / hills + 140 * cloud;
                bl = 210 + 35 * v / hills + 20 * cloud;
            } else {
                // Ground: greens and browns with texture.
                const double t = Fractal(u * 16, v * 16, 3);
                const double shade = 0.55 + 0.6 * (v - hills);
                r = (60 + 130 * t) * shade + 40 * Fractal(u * 50, v * 50, 5);
                g = (90 + 110 * (1 - t)) * shade + 30 * Fractal(u * 40, v * 40, 9);
                bl = (30 + 50 * t) * shade;
            }
            // A red roof and a white wall: hard edges.
            const double dx = u - 0.7, dy = v - 0.62;
            if (dx > -0.08 && dx < 0.08 && dy > 0 && dy < 0.1) {
                r = 235 - 30 * dy * 10;
                g = 230 - 20 * dx * 10;
                bl = 220;
            } else if (dy < 0 && dy > -0.06 + std::abs(dx) * 0.75 && std::abs(dx) < 0.1) {
                r = 170 + 40 * Fractal(u * 80, v * 80, 13);
                g = 40;
                bl = 30;
            }
            const double grain = double(Hash(std::uint32_t(x), std::uint32_t(y), 99) % 7) - 3;
            b.setPixel(x, y, RGBColor(Channel(r + grain), Channel(g + grain), Channel(bl + grain)));
        }
    }
    return b;
}

// The picture as a binary PPM file, for the peer programs.
inline QByteArray Ppm(const Bitmap& b)
{
    QByteArray out = "P6\n" + QByteArray::number(b.width()) + ' ' + QByteArray::number(b.height()) + "\n255\n";
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const TColor c = b.pixel(x, y);
            out.append(char(RedOf(c))).append(char(GreenOf(c))).append(char(BlueOf(c)));
        }
    return out;
}

} // namespace bench_photo
