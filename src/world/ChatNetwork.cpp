#include "world/ChatNetwork.h"

#include "world/ChatView.h"

namespace world {

using namespace network;

void ChatNetwork::ReceiveChatLine(const std::string& channelId, const std::string& text) {
    if (chat) chat->AppendMessage(channelId, text + "\n");
}

void ChatNetwork::ClearMessages() {
    if (chat) chat->ClearMessages();
}

void ChatNetwork::LoadHistory() {
    if (chat) chat->LoadHistory();
}

}  // namespace world
