#pragma once

namespace uikit {

// The one rounding rule of the interface's number texts: ties go to the even neighbour.
// Written out so no caller depends on the floating-point environment's rounding mode.
class Rounding {
public:
    static double HalfToEven(double value);
};

}  // namespace uikit
