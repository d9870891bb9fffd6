#pragma once

namespace uikit {

// The rounding of the interface's whole-number texts ("N0"): ties go away from zero, 2.5 to 3 and -2.5 to -3,
// whatever the floating-point environment's rounding mode. (The slider's value label rounds ties to even, as
// its builder says.)
class Rounding {
public:
    static double HalfAwayFromZero(double value);
};

}  // namespace uikit
