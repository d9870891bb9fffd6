#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Resources;

// Fonts by resource name ("GUI/Fonts/Roboto-Medium SDF") and pixel size, opened once for the process and
// closed at its end. A name with no file in the assets falls back to the system's DejaVu Sans, so text
// always shows.
class Fonts {
public:
    static TTF_Font* Get(Resources* resources, const std::string& name, int pixelSize);
    static std::string FallbackFile();
};

}  // namespace engine
