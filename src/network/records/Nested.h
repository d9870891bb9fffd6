#pragma once
#include <memory>
#include <utility>

namespace network {

// An optional value kept on the heap, so records can hold the records that hold them (a player's map lists
// the map's players). Copy and destruction are captured when a value is set, so declaring a field needs only
// a forward declaration of T.
template <class T>
class Nested {
public:
    Nested() = default;
    Nested(const Nested& other) { CopyFrom(other); }
    Nested(Nested&& other) noexcept { Swap(other); }
    Nested& operator=(const Nested& other) {
        if (this != &other) {
            Nested copy(other);
            Swap(copy);
        }
        return *this;
    }
    Nested& operator=(Nested&& other) noexcept {
        if (this != &other) {
            reset();
            Swap(other);
        }
        return *this;
    }
    ~Nested() { reset(); }

    template <class... Args>
    T& emplace(Args&&... args) {
        reset();
        value = new T(std::forward<Args>(args)...);
        ops = &OpsOf<T>;
        return *value;
    }
    void reset() {
        if (value) ops->destroy(value);
        value = nullptr;
        ops = nullptr;
    }

    bool has_value() const { return value != nullptr; }
    explicit operator bool() const { return value != nullptr; }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return value; }
    const T* operator->() const { return value; }

private:
    struct Ops {
        void (*destroy)(T*);
        T* (*clone)(const T*);
    };
    template <class U>
    static constexpr Ops OpsOf{[](U* p) { delete p; }, [](const U* p) { return new U(*p); }};

    void CopyFrom(const Nested& other) {
        if (!other.value) return;
        value = other.ops->clone(other.value);
        ops = other.ops;
    }
    void Swap(Nested& other) noexcept {
        std::swap(value, other.value);
        std::swap(ops, other.ops);
    }

    T* value = nullptr;
    const Ops* ops = nullptr;
};

}  // namespace network
