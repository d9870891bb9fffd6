#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

// A small live map for the program: the guest's ship, a few non-player ships sailing circles, a treasure,
// and chat lines echoed back. Packets come from PacketEncoder.
class ScriptedWorld {
public:
    static constexpr double kStepSeconds = 0.2;

    explicit ScriptedWorld(DevServer& server);

    // Greets every new connection with the whole map and moves the ships every step from then on.
    void Start();

    // Adds of every ship and the treasure.
    static std::vector<std::uint8_t> InitialState();
    // Position patches of the moving ships at a time in seconds.
    static std::vector<std::uint8_t> MovesAt(double seconds);
    // The chat packet answering a "chat" command's args, empty when the args are not a chat line.
    static std::vector<std::uint8_t> ChatEcho(const std::string& argsJson);

private:
    DevServer& server;
    double elapsed = 0;
    std::size_t commandsSeen = 0;
};

}  // namespace devserver
