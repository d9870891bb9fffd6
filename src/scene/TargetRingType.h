#pragma once
#include <cstdint>

namespace scene {

enum class TargetRingType : std::int32_t { Me = 0, Enemy = 1, Selection = 2 };

}  // namespace scene
