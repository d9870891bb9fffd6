#include "uikit/Rounding.h"

#include <cmath>

namespace uikit {

double Rounding::HalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    // floor and the subtraction are exact for doubles, so the tie test sees the true fraction.
    double lower = std::floor(value);
    double fraction = value - lower;
    double result;
    if (fraction > 0.5) {
        result = lower + 1.0;
    } else if (fraction < 0.5) {
        result = lower;
    } else {
        result = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    // keep the sign of a value that rounds to zero out of the digits: -0.4 shows as 0
    return result == 0.0 ? 0.0 : result;
}

}  // namespace uikit
