#pragma once
#include <cstdint>
#include <cstring>

#include "ui/Types.h"

namespace ui {

enum class MeasureMode : unsigned char { Undefined, Exactly, AtMost };

// What a self-measuring element (text, image) is asked: the content-box space it may take. Layout asks
// for the unconstrained size (both modes Undefined), for the height at an exact width and for the width at
// an exact height.
struct MeasureRequest {
    float width = 0;
    MeasureMode widthMode = MeasureMode::Undefined;
    float height = 0;
    MeasureMode heightMode = MeasureMode::Undefined;
};

// Inputs of one measurement of an element's content-based border-box height (before its own min and max
// heights) at a definite border-box width;
// NaN means "not given". Inputs the element does not depend on are left NaN, so requests that differ only
// there share one cache entry.
struct MeasureKey {
    float width;             // border-box width
    float percentBaseWidth;  // containing block width, for percentage paddings
    float lineLimit;         // border-box height where a wrapping column breaks its lines (else infinite)
    bool operator==(const MeasureKey& o) const { return std::memcmp(this, &o, sizeof(MeasureKey)) == 0; }
};

// Min-content and max-content widths of an element's content box (percentages of unknown sizes resolved
// as auto or 0, so they depend on the subtree only).
struct ContentWidths {
    float minContent = 0, maxContent = 0;
};

// Computed layout of one element, kept apart from its style.
struct LayoutState {
    Rect rect{};  // border box, in the parent's coordinates (before the element's transform)
    Edges padding{}, border{};  // resolved in pixels at the last layout
    bool dirty = true;
    float laidOutWidth = -1, laidOutHeight = -1;  // sizes the last layout ran with
    float laidOutBaseWidth = -1, laidOutBaseHeight = -1;
    bool laidOutHeightDefinite = false;

    static constexpr int kCacheSize = 4;
    MeasureKey keys[kCacheSize]{};
    float heights[kCacheSize]{};
    int cacheCount = 0, nextSlot = 0;
    ContentWidths contentWidths{};
    bool contentWidthsValid = false;
    bool contentWidthsDependOnHeight = false;  // they change with a height the container knows

    // Geometry-changed reporting.
    Rect reportedRect{};
    bool queued = false;
    bool displayToggled = false;
    bool reparented = false;  // moved under another parent in the same panel: laid out anew there
    uint64_t raisedFrame = 0;

    void ClearCache() {
        cacheCount = 0;
        nextSlot = 0;
        contentWidthsValid = false;
    }
};

}  // namespace ui
