/*
 * Gain conversions where NaN ends as silence: 0.5 is about -6 dB, and -20 dB gives 0.1.
 */
#include "engine/audio/AudioMath.h"

#include <cmath>
#include <limits>

namespace engine {

float linearToDb(float linear) {
    // The negated test also catches NaN and negative gains.
    if (!(linear > 0.0f)) return -std::numeric_limits<float>::infinity();
    return 20.0f * std::log10(linear);
}

float dbToLinear(float db) {
    if (std::isnan(db)) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace engine
