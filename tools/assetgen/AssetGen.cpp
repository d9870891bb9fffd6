// Writes the placeholder asset set: every resource path the client loads gets a labelled shape, a sheet of
// labelled frames, an atlas, a short tone, a text file or a copied font, as the manifests list them.
//
// Manifest entries (one JSON array per file):
//   {"type":"sprite","path":"Textures/deck","w":64,"h":64,"shape":"rect","color":"#3366cc","label":"deck"}
//   {"type":"sheet","path":"Textures/X","sprites":[{"name":"a","w":..,"h":..,"shape":..,"color":..,"label":..,
//                                                   "pivot":[0.5,0.5],"border":[l,t,r,b]}], "pixelsPerUnit":100}
//   {"type":"tone","path":"Sounds/x","freq":440,"ms":150}
//   {"type":"text","path":"Data/x","ext":".json","text":"..."}
//   {"type":"copy","path":"GUI/Fonts/Roboto-Medium SDF","ext":".ttf","from":["/usr/share/...ttf", ...]}
// Shapes: rect, frame (outlined), round (rounded rect), circle, ring, ship (hull pointing "dir" degrees,
// counter-clockwise from +x), arrow.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The defaults are the opaque light grey that ParseColor returns for text it does not take as a
// colour.
struct Rgba {
    uint8_t r = 200, g = 200, b = 200, a = 255;
};

// Takes "#rrggbb" with an optional "aa": "#3366cc" gives 51, 102, 204 and alpha 255. Text that is
// shorter or lacks the "#" keeps the default grey. A pair that does not start with a hex digit
// makes std::stoi throw, which main counts as a failure of that one entry.
Rgba ParseColor(const std::string& s) {
    Rgba c;
    if (s.size() >= 7 && s[0] == '#') {
        auto hex = [&](int i) { return static_cast<uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)); };
        c.r = hex(1);
        c.g = hex(3);
        c.b = hex(5);
        if (s.size() >= 9) c.a = hex(7);
    }
    return c;
}

// An RGBA image of 8 bits a channel, rows from the top, colour not multiplied by alpha. It starts
// fully transparent, so whatever no shape covers stays see-through in the PNG.
class Canvas {
public:
    Canvas(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * h * 4, 0) {}
    // Lays colour c over the pixel, with cover from 0 to 1 scaling its alpha. Pixels outside the
    // image are ignored.
    void Blend(int x, int y, Rgba c, float cover) {
        if (x < 0 || y < 0 || x >= w || y >= h || cover <= 0) return;
        uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        float a = c.a / 255.0f * std::min(cover, 1.0f);
        float da = p[3] / 255.0f;
        // The resulting alpha; mix divides by it because the stored colour is not premultiplied.
        // An opaque colour at cover 0.5 on an empty pixel gives oa 0.5, so the colour stays whole
        // and only alpha drops to 127. Without the division, smooth edges would turn dark.
        float oa = a + da * (1 - a);
        if (oa <= 0) return;
        auto mix = [&](uint8_t s, uint8_t d) { return static_cast<uint8_t>((s * a + d * da * (1 - a)) / oa); };
        p[0] = mix(c.r, p[0]);
        p[1] = mix(c.g, p[1]);
        p[2] = mix(c.b, p[2]);
        p[3] = static_cast<uint8_t>(oa * 255);
    }
    // Fills where inside(x, y) holds, 4x4 supersampled for smooth edges.
    template <class F>
    void Fill(Rgba c, F inside) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Counts how many of 16 points, at offsets 0.125, 0.375, 0.625 and 0.875 on both
                // axes, lie inside. A pixel with 8 hits is blended at cover 0.5.
                int n = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++n;
                Blend(x, y, c, n / 16.0f);
            }
    }
    int w, h;
    std::vector<uint8_t> px;
};

// Even-odd test: each edge that crosses the point's row to its right flips the answer, so an odd
// number of crossings means inside.
bool InPolygon(const std::vector<std::pair<float, float>>& poly, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        auto [xi, yi] = poly[i];
        auto [xj, yj] = poly[j];
        // The first condition holds only when the edge's ends lie on different sides of y, so yj -
        // yi is not zero when the division runs, and level edges are skipped.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

Rgba Darker(Rgba c) { return {static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2), static_cast<uint8_t>(c.b / 2), c.a}; }

// Draws the entry's shape to fill the canvas. A shape name that no branch knows draws nothing and
// leaves the canvas transparent.
void DrawShape(Canvas& cv, const json& e) {
    const std::string shape = e.value("shape", "rect");
    const Rgba c = ParseColor(e.value("color", "#c8c8c8"));
    const float w = static_cast<float>(cv.w), h = static_cast<float>(cv.h);
    const float cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    if (shape == "rect") {
        cv.Fill(c, [&](float, float) { return true; });
        // A second fill on top of the first leaves a darker border 2 pixels wide.
        cv.Fill(Darker(c), [&](float x, float y) { return x < 2 || y < 2 || x > w - 2 || y > h - 2; });
    } else if (shape == "frame") {
        float t = e.value("thickness", 4.0f);
        cv.Fill(c, [&](float x, float y) { return x < t || y < t || x > w - t || y > h - t; });
    } else if (shape == "round") {
        float rad = e.value("radius", std::min(w, h) / 4);
        auto inside = [&](float x, float y) {
            // dx and dy measure how far the point lies beyond the inner rectangle that is rad
            // smaller on each side; they are 0 within it, so only the corners are rounded. With a
            // 64 by 64 canvas and rad 16, the point (4, 4) gives 12 and 12, and 288 is more than
            // 256, so it is cut off.
            float dx = std::max({rad - x, 0.0f, x - (w - rad)}), dy = std::max({rad - y, 0.0f, y - (h - rad)});
            return dx * dx + dy * dy <= rad * rad;
        };
        // The dark shape goes first, and the fill after it starts 3 pixels in, which leaves the
        // dark rim.
        cv.Fill(Darker(c), inside);
        cv.Fill(c, [&](float x, float y) {
            float dx = std::max({rad - x, 2.0f - x + 0.0f, 0.0f, x - (w - rad)}), dy = std::max({rad - y, 0.0f, y - (h - rad)});
            return x > 3 && y > 3 && x < w - 3 && y < h - 3 && dx * dx + dy * dy <= rad * rad;
        });
    } else if (shape == "circle") {
        cv.Fill(c, [&](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
    } else if (shape == "ring") {
        // On a 64 by 64 canvas r is 32 and the default thickness 6.4, so the ring covers distances
        // 25.6 to 32 from the centre.
        float t = e.value("thickness", r / 5);
        cv.Fill(c, [&](float x, float y) {
            float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            return d <= r && d >= r - t;
        });
    } else if (shape == "ship" || shape == "arrow") {
        // hull along "dir" (degrees, counter-clockwise from +x, y up): a pointed bow and a square stern
        float dir = e.value("dir", 90.0f) * 3.14159265f / 180.0f;
        // (ux, uy) points to the bow and (vx, vy) across the hull. For dir 90 they are (0, -1) and
        // (1, 0), so the bow points to the top of the image.
        float ux = std::cos(dir), uy = -std::sin(dir);  // image y grows downwards
        float vx = -uy, vy = ux;
        float len = r * 0.95f, beam = shape == "ship" ? r * 0.38f : r * 0.5f;
        // The corners run round the outline in order, since InPolygon joins each point to the one
        // before it: bow, shoulder, two stern corners, other shoulder. For a ship on 64 by 64 with
        // dir 90, len is 30.4 and the bow lies at (32, 1.6).
        std::vector<std::pair<float, float>> hull = {
            {cx + ux * len, cy + uy * len},
            {cx + ux * len * 0.35f + vx * beam, cy + uy * len * 0.35f + vy * beam},
            {cx - ux * len * 0.8f + vx * beam * 0.8f, cy - uy * len * 0.8f + vy * beam * 0.8f},
            {cx - ux * len * 0.8f - vx * beam * 0.8f, cy - uy * len * 0.8f - vy * beam * 0.8f},
            {cx + ux * len * 0.35f - vx * beam, cy + uy * len * 0.35f - vy * beam},
        };
        cv.Fill(Darker(c), [&](float x, float y) { return InPolygon(hull, x, y); });
        std::vector<std::pair<float, float>> deck;
        // Shrinks the hull towards the canvas centre to 78 percent, so the darker hull shows as a
        // rim around the deck.
        for (auto [x, y] : hull) deck.push_back({cx + (x - cx) * 0.78f, cy + (y - cy) * 0.78f});
        cv.Fill(c, [&](float x, float y) { return InPolygon(deck, x, y); });
        if (shape == "ship") {
            // a white sail across the beam so the heading reads at a glance
            float sx = cx + ux * len * 0.15f, sy = cy + uy * len * 0.15f;
            cv.Fill({250, 250, 240, 255}, [&](float x, float y) {
                // Projects the point on the two hull axes, which makes the sail an upright
                // rectangle test whatever the heading.
                float along = (x - sx) * ux + (y - sy) * uy, across = (x - sx) * vx + (y - sy) * vy;
                return std::abs(along) < len * 0.08f && std::abs(across) < beam * 1.1f;
            });
        }
    }
}

// Label fonts by size, opened on first use and kept until main closes them. A size that could not
// be opened is kept as null, so it is not tried again.
std::vector<std::pair<int, TTF_Font*>> fonts;

TTF_Font* LabelFont(int size) {
    for (auto& [s, f] : fonts)
        if (s == size) return f;
    // The bold face is tried first, the regular one only if no font is open yet. Null when neither
    // can be used.
    TTF_Font* f = nullptr;
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        if (!f && fs::exists(p)) f = TTF_OpenFont(p, size);
    fonts.push_back({size, f});
    return f;
}

// Copies the canvas to a new surface that the caller must free.
SDL_Surface* ToSurface(const Canvas& cv) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, cv.w, cv.h, 32, SDL_PIXELFORMAT_RGBA32);
    // Goes row by row because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < cv.h; ++y) std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &cv.px[static_cast<size_t>(y) * cv.w * 4], cv.w * 4);
    return s;
}

// Centres the label on the surface. Images under 12 by 8 pixels stay unlabelled, as do all images
// when no font was found.
void DrawLabel(SDL_Surface* s, const std::string& label) {
    if (label.empty() || s->w < 12 || s->h < 8) return;
    // Takes a third of the height or a size that suits the label's length, whichever is smaller,
    // within 6 to 28. "deck" on 64 by 64 gives min(21, 128 / 5 = 25), so 21.
    int size = std::clamp(std::min(s->h / 3, s->w * 2 / std::max<int>(1, static_cast<int>(label.size()) + 1)), 6, 28);
    TTF_Font* f = LabelFont(size);
    if (!f) return;
    SDL_Surface* text = TTF_RenderUTF8_Blended(f, label.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* shadow = TTF_RenderUTF8_Blended(f, label.c_str(), SDL_Color{0, 0, 0, 200});
    if (text && shadow) {
        SDL_Rect d{(s->w - text->w) / 2, (s->h - text->h) / 2, text->w, text->h};
        // The shadow sits one pixel right and down and is drawn first, which keeps white text
        // readable on light shapes.
        SDL_Rect ds{d.x + 1, d.y + 1, d.w, d.h};
        SDL_BlitSurface(shadow, nullptr, s, &ds);
        SDL_BlitSurface(text, nullptr, s, &d);
    }
    if (text) SDL_FreeSurface(text);
    if (shadow) SDL_FreeSurface(shadow);
}

// Renders one sprite or sheet frame; the caller owns the surface. Sizes are forced into 1 to 4096,
// so a zero or negative width still yields an image.
SDL_Surface* MakeImage(const json& e) {
    Canvas cv(std::clamp(e.value("w", 64), 1, 4096), std::clamp(e.value("h", 64), 1, 4096));
    DrawShape(cv, e);
    SDL_Surface* s = ToSurface(cv);
    DrawLabel(s, e.value("label", std::string()));
    return s;
}

// Builds the output path and creates its folders. The extension is appended as text, so a dot
// within the resource path survives. An entry's own "ext" wins over the default, and a missing
// "path" throws.
fs::path Target(const fs::path& out, const json& e, const char* ext) {
    fs::path p = out / (e.at("path").get<std::string>() + e.value("ext", std::string(ext)));
    fs::create_directories(p.parent_path());
    return p;
}

void WriteSheet(const fs::path& out, const json& e) {
    // frames side by side in one row, index in manifest order
    std::vector<SDL_Surface*> frames;
    // The first pass renders all frames to learn the sheet's size: the sum of the widths and the
    // largest height.
    int total = 0, height = 0;
    for (auto& s : e.at("sprites")) {
        frames.push_back(MakeImage(s));
        total += frames.back()->w;
        height = std::max(height, frames.back()->h);
    }
    // An empty sprite list still gives a sheet of 1 by 1.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, std::max(total, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, 0);
    json index = {{"pixelsPerUnit", e.value("pixelsPerUnit", 100.0)}, {"sprites", json::array()}};
    int x = 0, i = 0;
    for (auto& s : e.at("sprites")) {
        SDL_Surface* f = frames[i++];
        // Without this the frame would be blended on the empty sheet, which darkens the colour of
        // half-covered edge pixels. With it the pixels and their alpha are copied as they are.
        SDL_SetSurfaceBlendMode(f, SDL_BLENDMODE_NONE);
        SDL_Rect d{x, 0, f->w, f->h};
        SDL_BlitSurface(f, nullptr, sheet, &d);
        // i has already moved on, hence i - 1: a nameless third frame is called "2". x is the
        // frame's left edge, so two frames 64 wide start at 0 and 64.
        json entry = {{"name", s.value("name", std::to_string(i - 1))}, {"x", x}, {"y", 0}, {"w", f->w}, {"h", f->h}};
        if (s.contains("pivot")) entry["pivot"] = s["pivot"];
        if (s.contains("border")) entry["border"] = s["border"];
        if (s.contains("pixelsPerUnit")) entry["pixelsPerUnit"] = s["pixelsPerUnit"];
        index["sprites"].push_back(entry);
        x += f->w;
        SDL_FreeSurface(f);
    }
    IMG_SavePNG(sheet, Target(out, e, ".png").c_str());
    SDL_FreeSurface(sheet);
    std::ofstream(Target(out, e, ".json")) << index.dump(1);
}

// 16-bit mono PCM WAV with a short fade so it does not click.
void WriteTone(const fs::path& out, const json& e) {
    const int rate = 22050;
    const int ms = std::clamp(e.value("ms", 150), 10, 5000);
    const double freq = e.value("freq", 440.0);
    // 150 ms gives 3307 samples, rounded down.
    const int n = rate * ms / 1000;
    std::vector<int16_t> pcm(n);
    for (int i = 0; i < n; ++i) {
        // Rises over the first 10 ms and falls over the last 30 ms; the smallest of the three
        // terms wins, so a tone too short for both never reaches full volume.
        double env = std::min({1.0, i / (rate * 0.01), (n - i) / (rate * 0.03)});
        pcm[i] = static_cast<int16_t>(std::sin(2 * 3.14159265358979 * freq * i / rate) * env * 9000);
    }
    std::ofstream f(Target(out, e, ".wav"), std::ios::binary);
    // The number's bytes are written as they lie in memory, which on a little-endian machine is
    // the order WAV uses.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // Counts everything after this field: 36 bytes of header and 2 per sample, so 6650 for 3307
    // samples.
    u32(36 + n * 2);
    f.write("WAVEfmt ", 8);
    // Format block of 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(n * 2);
    f.write(reinterpret_cast<const char*>(pcm.data()), n * 2);
}

// Writes one manifest entry. False and an exception both count as a failure in main, which then
// goes on with the next entry.
bool Generate(const fs::path& out, const json& e) {
    const std::string type = e.value("type", "sprite");
    if (type == "sprite") {
        SDL_Surface* s = MakeImage(e);
        bool ok = IMG_SavePNG(s, Target(out, e, ".png").c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }
    if (type == "sheet" || type == "atlas") {
        WriteSheet(out, e);
        return true;
    }
    if (type == "tone") {
        WriteTone(out, e);
        return true;
    }
    if (type == "text") {
        std::ofstream(Target(out, e, ".txt")) << e.value("text", std::string());
        return true;
    }
    if (type == "copy") {
        // The first source that exists decides: if copying it fails, the entry fails and later
        // sources are not tried.
        for (auto& from : e.at("from")) {
            std::error_code ec;
            if (fs::exists(from.get<std::string>())) {
                fs::copy_file(from.get<std::string>(), Target(out, e, ""), fs::copy_options::overwrite_existing, ec);
                return !ec;
            }
        }
        std::cerr << "assetgen: no source for " << e.at("path") << "\n";
        return true;  // the engine falls back to a system font
    }
    std::cerr << "assetgen: unknown type " << type << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out = "assets";
    std::vector<std::string> manifests;
    // Every argument other than "--out" and its value is a manifest. The folder applies to all of
    // them, wherever the option stands.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            manifests.push_back(a);
    }
    // No SDL subsystem is needed for surfaces and fonts, so this also runs without a display.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::cerr << "assetgen: cannot start SDL\n";
        return 1;
    }
    int failures = 0, count = 0;
    for (auto& m : manifests) {
        std::ifstream in(m);
        json list;
        // A manifest that cannot be parsed ends the whole run, and so does one that cannot be
        // opened, since it reads as empty input.
        try {
            list = json::parse(in);
        } catch (const std::exception& ex) {
            std::cerr << "assetgen: " << m << ": " << ex.what() << "\n";
            return 1;
        }
        for (auto& e : list) {
            try {
                if (!Generate(out, e)) ++failures;
                // Reached also when Generate returns false, but not when it throws.
                ++count;
            } catch (const std::exception& ex) {
                std::cerr << "assetgen: " << m << ": " << ex.what() << "\n";
                ++failures;
            }
        }
    }
    std::cout << "assetgen: " << count << " assets in " << out.string() << "\n";
    // Fonts must be closed while SDL_ttf is still running.
    for (auto& [s, f] : fonts)
        if (f) TTF_CloseFont(f);
    TTF_Quit();
    SDL_Quit();
    return failures ? 1 : 0;
}
