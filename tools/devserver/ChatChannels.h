#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

// The chat of the local server: the lines of each channel, from the fixture ({"s0": [lines], "gTDR": [...]})
// and from the players since, the newest kept up to a limit.
class ChatChannels {
public:
    static constexpr std::size_t kKeptLines = 50;
    static constexpr std::size_t kMaxMessage = 256;  // characters the chat window lets through

    void Load(const nlohmann::json& fixture);
    // The line as the channel shows it, or empty when the args are no chat line or name another guild's
    // channel. The channel id becomes "s0" unless it is "s0" or the speaker's guild channel ("g" and the
    // tag). The name and the words are the players' own: escaped, so they show as written in the markup.
    std::string Say(const std::string& username, const std::string& guildTag, const nlohmann::json& args,
                    std::string& channelId);
    // Text shown literally inside the chat's rich text: every "<" in a no-parse span of its own.
    static std::string EscapeMarkup(const std::string& text);
    // The history reply's text: the channel's lines, oldest first, one per line.
    std::string History(const std::string& channelId) const;

private:
    std::map<std::string, std::deque<std::string>> lines;
};

}  // namespace devserver
