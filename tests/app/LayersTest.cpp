// Every #include "..." under src/ must stay inside its own library or point at a library that src/layers.txt lets
// it use. The build checks the link lines against the same table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Layers = std::map<std::string, std::set<std::string>>;

Layers ParseLayers(std::istream& in) {
    Layers layers;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::set<std::string>& below = layers[line.substr(0, colon)];
        std::istringstream rest(line.substr(colon + 1));
        for (std::string name; rest >> name;) below.insert(name);
    }
    return layers;
}

struct Source {
    std::string path;  // relative to src/, for instance "scene/MapEntity.cpp"
    std::string text;
};

// One line per include that leaves the file's library for one it may not use, as "path:line: ...".
std::vector<std::string> Violations(const Layers& layers, const std::vector<Source>& sources) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    for (const Source& source : sources) {
        const std::string library = source.path.substr(0, source.path.find('/'));
        auto own = layers.find(library);
        std::istringstream lines(source.text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            const std::string where = source.path + ":" + std::to_string(number) + ": ";
            if (own == layers.end()) {
                found.push_back(where + "folder '" + library + "' is not in src/layers.txt");
                break;
            }
            if (target.find("..") != std::string::npos) {
                found.push_back(where + "\"" + target + "\" climbs out of its folder");
                continue;
            }
            const auto slash = target.find('/');
            if (slash == std::string::npos) {
                found.push_back(where + "\"" + target + "\" is not rooted at a library folder");
                continue;
            }
            const std::string to = target.substr(0, slash);
            if (to == library || own->second.count(to)) continue;
            if (!layers.count(to)) continue;  // not a library of src/ (for instance a generated header)
            found.push_back(where + library + " may not include " + to + " (\"" + target + "\")");
        }
    }
    return found;
}

TEST(LayersTest, EveryIncludeUnderSrcFollowsTheTable) {
    const fs::path src = fs::path(TDR_SOURCE_DIR) / "src";
    std::ifstream table(src / "layers.txt");
    ASSERT_TRUE(table) << "src/layers.txt is missing";
    const Layers layers = ParseLayers(table);
    ASSERT_TRUE(layers.count("engine") && layers.count("app"));

    std::vector<Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        sources.push_back({fs::relative(entry.path(), src).generic_string(), text.str()});
    }
    ASSERT_GT(sources.size(), 100u);

    std::string report;
    for (const std::string& v : Violations(layers, sources)) report += v + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

TEST(LayersTest, UpwardAndStrayIncludesAreReportedWithTheirLine) {
    std::istringstream table("engine:\nnetwork: engine\nscene: engine network\nhud: engine network scene\n");
    const Layers layers = ParseLayers(table);
    const std::vector<Source> sources = {
        {"scene/MapEntity.cpp", "#include \"scene/MapEntity.h\"\n#include <vector>\n#include \"hud/HpProgressBar.h\"\n"},
        {"network/Frame.cpp", "#include \"network/Frame.h\"\n  #  include \"scene/Camera.h\"\n"},
        {"hud/Bar.cpp", "#include \"engine/Log.h\"\n#include \"../scene/MapEntity.h\"\n#include \"Bar.h\"\n"},
        {"hud/Ok.cpp", "#include \"scene/MapEntity.h\"\n#include \"network/Frame.h\"\n#include \"hud/Ok.h\"\n"},
        {"tools/Thing.cpp", "#include \"engine/Log.h\"\n"},
    };
    const std::vector<std::string> expected = {
        "scene/MapEntity.cpp:3: scene may not include hud (\"hud/HpProgressBar.h\")",
        "network/Frame.cpp:2: network may not include scene (\"scene/Camera.h\")",
        "hud/Bar.cpp:2: \"../scene/MapEntity.h\" climbs out of its folder",
        "hud/Bar.cpp:3: \"Bar.h\" is not rooted at a library folder",
        "tools/Thing.cpp:1: folder 'tools' is not in src/layers.txt",
    };
    EXPECT_EQ(Violations(layers, sources), expected);
}

}  // namespace
