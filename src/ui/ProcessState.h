#pragma once

namespace ui {

// The engine's reset, then the toolkit's: no host engine for documents and the default font mapping. Open font
// faces and glyph pages are caches and stay.
void ResetProcessState();

}  // namespace ui
