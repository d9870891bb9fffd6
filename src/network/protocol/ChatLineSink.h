#pragma once
#include <string>

namespace network {

// Where the frame decoder sends the chat lines of the state stream; the world's chat relay implements it.
class ChatLineSink {
public:
    virtual ~ChatLineSink() = default;
    virtual void ReceiveChatLine(const std::string& channelId, const std::string& text) = 0;
};

}  // namespace network
