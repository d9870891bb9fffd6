#include "engine/Collider2D.h"

#include <algorithm>

namespace engine {

void Collider2D::OnEnable() {
    if (std::find(enabledList.begin(), enabledList.end(), this) == enabledList.end()) enabledList.push_back(this);
}

void Collider2D::OnDisable() { std::erase(enabledList, this); }

}  // namespace engine
