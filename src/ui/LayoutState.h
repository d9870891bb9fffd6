#pragma once
#include <cstdint>
#include <cstring>

#include "ui/Types.h"

namespace ui {

enum class MeasureMode : unsigned char { Undefined, Exactly, AtMost };

// What a self-measuring element (text, image) is asked: the content-box space it may take.
struct MeasureRequest {
    float width = 0;
    MeasureMode widthMode = MeasureMode::Undefined;
    float height = 0;
    MeasureMode heightMode = MeasureMode::Undefined;
};

// Inputs of one measurement of an element's border box; NaN means "not given".
struct MeasureKey {
    float width, height;                    // definite border-box sizes
    float availableWidth, availableHeight;  // space to fit into
    float percentBaseWidth, percentBaseHeight;  // containing block (for padding percentages)
    bool operator==(const MeasureKey& o) const { return std::memcmp(this, &o, sizeof(MeasureKey)) == 0; }
};

// Computed layout of one element, kept apart from its style.
struct LayoutState {
    Rect rect{};  // border box, in the parent's coordinates (before the element's transform)
    Edges padding{}, border{};  // resolved in pixels at the last layout
    bool dirty = true;
    float laidOutWidth = -1, laidOutHeight = -1;  // sizes the last layout ran with
    float laidOutBaseWidth = -1, laidOutBaseHeight = -1;

    static constexpr int kCacheSize = 4;
    MeasureKey keys[kCacheSize]{};
    Vec2 sizes[kCacheSize]{};
    int cacheCount = 0, nextSlot = 0;

    // Geometry-changed reporting.
    Rect reportedRect{};
    bool queued = false;
    bool displayToggled = false;
    bool reparented = false;  // moved under another parent in the same panel: laid out anew there
    uint64_t raisedFrame = 0;

    void ClearCache() { cacheCount = 0; nextSlot = 0; }
};

}  // namespace ui
