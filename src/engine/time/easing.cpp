/*
 * Computes each curve in closed form from its argument alone; the `out` curves that go through
 * `reversed` change whenever their `in` curve does.
 */
#include "engine/time/easing.hpp"

#include <cmath>
#include <numbers>

namespace easing {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Turns a curve half round about its centre: `outQuad(0.25)` is 1 - 0.75² = 0.4375.
float reversed(Easing curve, float t)
{
    return 1 - curve(1 - t);
}

} // namespace

// clang-format off
float linear(float t) { return t; }
float inQuad(float t) { return t * t; }
float outQuad(float t) { return reversed(inQuad, t); }
float inOutQuad(float t) { return t < 0.5f ? inQuad(2 * t) / 2 : 0.5f + outQuad(2 * t - 1) / 2; }
float inCubic(float t) { return t * t * t; }
float outCubic(float t) { return reversed(inCubic, t); }
float inQuart(float t) { return t * t * t * t; }
float outQuart(float t) { return reversed(inQuart, t); }
float inSine(float t) { return 1 - std::cos(t * pi / 2); }
float outSine(float t) { return reversed(inSine, t); }
float inOutSine(float t) { return (1 - std::cos(t * pi)) / 2; }
// The power alone would give 2^-10 at 0; the guard makes the start exactly 0, and so the end of
// `outExpo` exactly 1.
float inExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float outExpo(float t) { return reversed(inExpo, t); }
float outBack(float t) { return reversed(inBack, t); }
// clang-format on

float inBack(float t)
{
    // With this value the curve dips to about -0.1 near t = 0.42 and is back at 0 near 0.63.
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

float outBounce(float t)
{
    // A fall and three rebounds, each a parabola a quarter as high as the one before.
    const float x = t * 2.75f;
    // Lowest at `middle`, where it is 1 - `height`. Neighbours meet at 1: at x = 2 both give 0.75
    // + 0.25 and 0.9375 + 0.0625.
    const auto arc = [x](float middle, float height) { return 1 - height + (x - middle) * (x - middle); };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 0.25f);
    return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

float outElastic(float t)
{
    constexpr float period = 0.3f;
    // At 1 the swing has not quite died away, so the end is set outright.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / period);
}

} // namespace easing
