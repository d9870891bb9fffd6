#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Resources;

// The process's open fonts: each file, pixel size and style is opened once and closed at the process's end.
// The text mesh and the interface's font library both take their fonts from here.
class Fonts {
public:
    // A font file at a pixel size (clamped to 1..512) and a TTF style (bold, italic bits); a file that does not
    // open gives the fallback, with one warning; none at all gives null.
    static TTF_Font* Open(const std::string& file, int pixelSize, int style = 0);
    // By resource name ("GUI/Fonts/Roboto-Medium SDF"): the assets' file, or the fallback.
    static TTF_Font* Get(Resources* resources, const std::string& name, int pixelSize);
    // The system's DejaVu Sans (empty when it is not installed), so text always shows.
    static std::string FallbackFile();
};

}  // namespace engine
