#pragma once
#include <memory>

namespace engine {

// Base of everything a Handle can point at: holds a token that dies with the object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() = default;

    std::weak_ptr<const void> LifeToken() const { return token; }
    bool IsAlive() const { return token != nullptr; }

protected:
    // Called once the object is destroyed (or being torn down): every handle reads as none from then on.
    void EndLife() { token.reset(); }

private:
    std::shared_ptr<const int> token = std::make_shared<const int>(0);
};

}  // namespace engine
