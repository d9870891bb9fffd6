#include "engine/FileSettingsStore.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// Reads the top level of the file into typed values: ints and floats are told apart by how they were written
// (a float always carries a decimal point); nested values, booleans and nulls are skipped. A number that
// overflows stops nlohmann's parser: the handler notes where, so the caller can take that one value out.
class TopLevelReader {
public:
    explicit TopLevelReader(std::map<std::string, MemorySettingsStore::Value, std::less<>>& values) : values(values) {}

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t v) {
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return Put(static_cast<int>(v));
        return PutFloat(static_cast<double>(v));
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        if (v <= static_cast<Json::number_unsigned_t>(std::numeric_limits<int>::max()))
            return Put(static_cast<int>(v));
        return PutFloat(static_cast<double>(v));
    }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return PutFloat(v); }
    bool string(Json::string_t& v) { return Put(std::move(v)); }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) {
        if (depth == 0) topIsObject = true;
        ++depth;
        return true;
    }
    bool key(Json::string_t& k) {
        if (depth == 1) currentKey = std::move(k);
        return true;
    }
    bool end_object() {
        --depth;
        return true;
    }
    bool start_array(std::size_t) {
        ++depth;
        return true;
    }
    bool end_array() {
        --depth;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        if (e.id == 406) {
            overflowEnd = position;
            overflowToken = token;
            overflowKey = depth == 1 ? currentKey : std::string();
        }
        error = e.id == 406 ? "number out of range at byte " + std::to_string(position)
                            : "not JSON at byte " + std::to_string(position);
        return false;
    }

    bool topIsObject = false;
    std::string error;
    std::vector<std::string> dropped;  // keys whose value cannot be held
    // the last overflow: where its number ends in the text, the number and its key
    std::size_t overflowEnd = 0;
    std::string overflowToken;
    std::string overflowKey;

private:
    template <class V>
    bool Put(V&& v) {
        if (depth == 1) values.insert_or_assign(currentKey, std::forward<V>(v));
        return true;
    }
    bool PutFloat(double v) {
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) return Put(static_cast<float>(v));
        if (depth == 1) {
            values.erase(currentKey);
            dropped.push_back(currentKey);
        }
        return true;
    }

    std::map<std::string, MemorySettingsStore::Value, std::less<>>& values;
    std::string currentKey;
    int depth = 0;
};

// The first of settings.json.corrupt, settings.json.corrupt.1, ... that does not exist yet.
fs::path FreeAsideName(const fs::path& file) {
    std::error_code ec;
    for (int n = 0; n < 10000; ++n) {
        fs::path aside = file;
        aside += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        if (!fs::exists(aside, ec) && !ec) return aside;
    }
    return {};
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path file, double saveDelaySeconds)
    : path(std::move(file)), saveDelay(saveDelaySeconds) {
    Load();
}

FileSettingsStore::~FileSettingsStore() { Save(); }

void FileSettingsStore::Load() {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return;  // a first start
    std::string text;
    int reason = fd < 0 ? errno : 0;
    if (fd >= 0) {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n > 0) {
                text.append(chunk, static_cast<std::size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                reason = errno;
                break;
            }
        }
        ::close(fd);
    }
    if (reason != 0) {
        // unreadable is not corrupt: the file may be fine once its permissions are
        writable = false;
        Log::Warning("Settings file " + path.string() + " cannot be read (" + std::strerror(reason) +
                     "); using defaults, and this run writes nothing over it");
        return;
    }
    Parse(std::move(text));
}

void FileSettingsStore::Parse(std::string text) {
    constexpr int kMaxOverflows = 64;
    std::vector<std::string> dropped;
    for (int attempt = 0; attempt <= kMaxOverflows; ++attempt) {
        values.clear();
        TopLevelReader reader(values);
        const bool ok = Json::sax_parse(text, &reader);
        dropped.insert(dropped.end(), reader.dropped.begin(), reader.dropped.end());
        if (ok && reader.topIsObject) {
            for (const std::string& key : dropped)
                Log::Warning("Settings file " + path.string() + ": the value of \"" + key +
                             "\" is out of range; that setting is back to its default");
            return;
        }
        if (ok) return KeepAside("not an object");
        // a number too large for any type: take that one value out and read the file again
        const std::size_t length = reader.overflowToken.size();
        if (reader.overflowToken.empty() || reader.overflowEnd < length ||
            text.compare(reader.overflowEnd - length, length, reader.overflowToken) != 0)
            return KeepAside(reader.error);
        text.replace(reader.overflowEnd - length, length, "null");
        if (!reader.overflowKey.empty()) dropped.push_back(reader.overflowKey);
    }
    KeepAside("too many numbers out of range");
}

void FileSettingsStore::KeepAside(const std::string& reason) {
    values.clear();
    std::error_code ec;
    fs::path aside = FreeAsideName(path);
    if (!aside.empty()) fs::rename(path, aside, ec);
    if (aside.empty() || ec) {
        writable = false;
        Log::Warning("Settings file " + path.string() + " is unreadable (" + reason +
                     ") and cannot be moved aside; using defaults, and this run writes nothing over it");
        return;
    }
    Log::Warning("Settings file " + path.string() + " is unreadable (" + reason +
                 "); using defaults, the old file is kept as " + aside.string());
}

void FileSettingsStore::Changed() {
    dirty = true;
}

void FileSettingsStore::Update(double nowSeconds) {
    if (!dirty) return;
    if (pendingSince < 0) pendingSince = nowSeconds;
    if (nowSeconds - pendingSince >= saveDelay) Save();
}

void FileSettingsStore::Save() {
    if (!dirty || !writable) return;
    pendingSince = -1;  // a failed write is tried again one delay later
    if (WriteFile()) dirty = false;
}

bool FileSettingsStore::WriteFile() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            doc[key] = *i;
        else if (auto* f = std::get_if<float>(&v))
            doc[key] = static_cast<double>(*f);
        else
            doc[key] = std::get<std::string>(v);
    }
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = f != nullptr;
    if (f) {
        ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        ok = std::fflush(f) == 0 && ok;
        ok = ::fsync(fileno(f)) == 0 && ok;
        ok = std::fclose(f) == 0 && ok;
    }
    if (ok) fs::rename(tmp, path, ec);
    if (!ok || ec) {
        // a disk that stays full or read-only would otherwise log twice a second
        if (!writeFailureLogged) Log::Error("Cannot write settings file " + path.string());
        writeFailureLogged = true;
        fs::remove(tmp, ec);
        return false;
    }
    writeFailureLogged = false;
    ++writes;
    return true;
}

}  // namespace engine
