#pragma once
#include <string>

namespace world {

// The chat window as the chat relay sees it; the HUD's chat window implements it.
class ChatView {
public:
    virtual ~ChatView() = default;
    virtual void AppendMessage(const std::string& channelId, const std::string& text) = 0;
    virtual void ClearMessages() = 0;
    virtual void LoadHistory() = 0;
};

}  // namespace world
