#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace hud {

// The map's grid rulers. The row codes name grid rows counted from the top edge: two capital letters,
// 'A' + n / 26 then 'A' + n mod 26 ("AA" is row 0, "AB" row 1, "BA" row 26).
class MapScroll : public engine::Component {
public:
    static std::string FormatRowCode(int row);
    // The row of a two-character code, either case; -1 for any other text.
    static int ParseRowCode(std::string_view code);
};

}  // namespace hud
