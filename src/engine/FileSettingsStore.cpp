#include "engine/FileSettingsStore.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

FileSettingsStore::FileSettingsStore(fs::path file) : path(std::move(file)) { Load(); }

void FileSettingsStore::Load() {
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        auto doc = nlohmann::json::parse(buffer.str());
        if (!doc.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, v] : doc.items()) {
            // ints and floats are told apart by how they were written: a float always carries a decimal point
            if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)
                values.insert_or_assign(key, static_cast<int>(v.get<long long>()));
            else if (v.is_number())
                values.insert_or_assign(key, v.get<float>());
            else if (v.is_string())
                values.insert_or_assign(key, v.get<std::string>());
        }
    } catch (const std::exception& e) {
        values.clear();
        fs::path aside = path;
        aside += ".corrupt";
        fs::rename(path, aside, ec);
        Log::Warning("Settings file " + path.string() + " is unreadable (" + e.what() + "); using defaults, the old file is kept as " +
                     aside.string());
    }
}

bool FileSettingsStore::Save() const {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            doc[key] = *i;
        else if (auto* f = std::get_if<float>(&v))
            doc[key] = static_cast<double>(*f);
        else
            doc[key] = std::get<std::string>(v);
    }
    std::string text = doc.dump(2);
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        Log::Error("Cannot write settings file " + tmp.string());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) fs::rename(tmp, path, ec);
    if (!ok || ec) {
        Log::Error("Cannot write settings file " + path.string());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
