#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Resources;

// Fonts by resource name ("Roboto-Medium") and pixel size, opened once. A name with no file in the assets
// falls back to the system's DejaVu Sans, so text always shows.
class Fonts {
public:
    explicit Fonts(Resources* resources) : resources(resources) {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    TTF_Font* Get(const std::string& name, int pixelSize);
    static std::string FallbackFile();

private:
    std::string FileFor(const std::string& name);
    Resources* resources;
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::map<std::string, std::string> files;
};

}  // namespace engine
