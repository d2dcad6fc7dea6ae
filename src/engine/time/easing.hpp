// Easing curves: each maps the share of the time gone, 0 to 1, to the share of the way gone.
#pragma once

using Easing = float (*)(float);

namespace easing {

float linear(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inCubic(float t);
float outCubic(float t);
float inQuart(float t);
float outQuart(float t);
float inSine(float t);
float outSine(float t);
float inOutSine(float t);
float inExpo(float t);
float outExpo(float t);
float inBack(float t);
float outBack(float t);
float outBounce(float t);
float outElastic(float t);

} // namespace easing
