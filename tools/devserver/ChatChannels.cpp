#include "devserver/ChatChannels.h"

#include <cctype>

namespace devserver {

namespace {

bool ValidChannel(const std::string& id) {
    if (id == "s0") return true;
    if (id.size() < 2 || id.size() > 9 || id[0] != 'g') return false;
    for (char c : id.substr(1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

void ChatChannels::Load(const nlohmann::json& fixture) {
    lines.clear();
    if (!fixture.is_object()) return;
    for (const auto& [channel, list] : fixture.items()) {
        if (!list.is_array()) continue;
        for (const auto& line : list)
            if (line.is_string()) lines[channel].push_back(line.get<std::string>());
    }
}

std::string ChatChannels::EscapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') out += "<noparse><</noparse>";
        else out += c;
    }
    return out;
}

std::string ChatChannels::Say(const std::string& username, const std::string& guildTag, const nlohmann::json& args,
                              std::string& channelId) {
    if (!args.is_object() || !args.contains("message") || !args["message"].is_string()) return {};
    std::string message = args["message"].get<std::string>();
    if (message.empty()) return {};
    if (message.size() > kMaxMessage * 4) {
        // 256 characters of up to 4 bytes each; the cut falls between two characters
        std::size_t cut = kMaxMessage * 4;
        while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
        message.resize(cut);
    }
    channelId = args.contains("channelId") && args["channelId"].is_string() ? args["channelId"].get<std::string>() : "";
    if (!ValidChannel(channelId)) channelId = "s0";
    if (channelId != "s0" && (guildTag.empty() || channelId != "g" + guildTag)) return {};
    std::string line = "<b>" + EscapeMarkup(username) + ":</b> " + EscapeMarkup(message);
    auto& kept = lines[channelId];
    kept.push_back(line);
    while (kept.size() > kKeptLines) kept.pop_front();
    return line;
}

std::string ChatChannels::History(const std::string& channelId) const {
    std::string text;
    auto it = lines.find(channelId);
    if (it == lines.end()) return text;
    for (const auto& line : it->second) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace devserver
