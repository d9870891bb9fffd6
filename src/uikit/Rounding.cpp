#include "uikit/Rounding.h"

#include <cmath>

namespace uikit {

double Rounding::HalfAwayFromZero(double value) {
    if (!std::isfinite(value)) return value;
    // std::round is exact and ignores the rounding mode
    double result = std::round(value);
    // keep the sign of a value that rounds to zero out of the digits: -0.4 shows as 0
    return result == 0.0 ? 0.0 : result;
}

}  // namespace uikit
