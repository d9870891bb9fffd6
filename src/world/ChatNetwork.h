#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "network/protocol/ChatLineSink.h"

namespace world {

class ChatView;
class WebSocketConnection;

// Relays chat lines that arrive in the state stream (and the session's own notices) to the chat window.
class ChatNetwork : public engine::Component, public network::ChatLineSink {
public:
    ChatView* chat = nullptr;  // set in the scene
    engine::Handle<WebSocketConnection> client;

    // The text with a line break appended goes to the chat window's channel.
    void ReceiveChatLine(const std::string& channelId, const std::string& text) override;
    void ClearMessages();
    void LoadHistory();
};

}  // namespace world
