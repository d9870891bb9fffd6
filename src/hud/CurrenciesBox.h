#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Stub until the currencies box is built: the ship entity calls it.
class CurrenciesBox : public engine::Component {
public:
    static void SetCurrencies(std::uint64_t /*gold*/, std::uint32_t /*pearls*/) {}
};

}  // namespace hud
