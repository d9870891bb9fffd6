#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace enginetest {

// The hooks the scene called, in order, as "id.Hook".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& id, const char* hook) { lines.push_back(id + "." + hook); }
    // Only the entries of one hook, e.g. Of("Update") -> {"a.Update", "b.Update"}.
    std::vector<std::string> Of(std::string_view hook) const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.size() > hook.size() && l.ends_with(hook) && l[l.size() - hook.size() - 1] == '.') out.push_back(l);
        return out;
    }
    void Clear() { lines.clear(); }
};

// Records every lifecycle hook; optional actions run inside Update and OnDestroy.
class Probe : public engine::Component {
public:
    Probe(Journal& journal, std::string id, int order = 0) : journal(journal), id(std::move(id)), order(order) {}

    int ExecutionOrder() const override { return order; }
    void Awake() override { journal.Add(id, "Awake"); }
    void OnEnable() override { journal.Add(id, "OnEnable"); }
    void Start() override { journal.Add(id, "Start"); }
    void Update() override {
        journal.Add(id, "Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { journal.Add(id, "FixedUpdate"); }
    void LateUpdate() override { journal.Add(id, "LateUpdate"); }
    void OnDisable() override { journal.Add(id, "OnDisable"); }
    void OnDestroy() override {
        journal.Add(id, "OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationQuit() override { journal.Add(id, "OnApplicationQuit"); }

    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

private:
    Journal& journal;
    std::string id;
    int order;
};

}  // namespace enginetest
