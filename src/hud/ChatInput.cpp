// Chat: sending typed lines, the chat commands and the sent lines under the arrow keys.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "hud/Chat.h"
#include "hud/PortalPageRequests.h"
#include "hud/UICriticalAlert.h"
#include "network/socket/GameSocket.h"
#include "ui/controls/TextField.h"
#include "world/ChatNetwork.h"
#include "world/WebSocketConnection.h"

namespace hud {

namespace {

// Characters as the text field counts them: UTF-8 sequences, not bytes.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

bool Chat::SendLine(const std::string& line) {
    world::WebSocketConnection* session = chatNetwork ? chatNetwork->client.Get() : nullptr;
    network::GameSocket* socket = session ? session->ws.Get() : nullptr;
    if (!session || !socket || socket->ReadyState() != 1) return false;
    session->SendCommand("chat", nlohmann::ordered_json{{"channelId", channelId}, {"message", line}});
    return true;
}

void Chat::SubmitInput() {
    if (!inputField) return;
    const std::string line = inputField->Value();
    if (line.empty()) return;
    if (CharacterCount(line) > kMaxMessageCharacters) {
        if (uiCriticalAlert) uiCriticalAlert->Show(kTooLongMessage, "Alert");
        return;
    }
    if (line == "/logs" || line == "/diary") {
        PortalPageRequests::diaryOpenRequested.Raise();
    } else if (line == "/rank") {
        PortalPageRequests::rankOpenRequested.Raise();
    } else if (!SendLine(line)) {
        // commands are not queued while the socket is closed: the line stays for the player to send again
        AppendMessage(channelId, std::string(kNotSentNotice) + "\n");
        Later(0, &Chat::FocusInput);
        return;
    }
    RememberSentLine(line);
    Later(0, &Chat::FocusInput);
    historyIndex = -1;
    inputField->SetValue("");
}

void Chat::OnSubmitAction() {
    if (inputField && inputField->IsFocused()) SubmitInput();
}

void Chat::RememberSentLine(const std::string& line) {
    if (sentHistory.size() >= kMaxSentHistory) sentHistory.pop_back();
    sentHistory.insert(sentHistory.begin(), line);
}

void Chat::FocusInput() {
    if (inputField) inputField->Focus();
}

void Chat::MoveCaretToEnd() {
    if (!inputField) return;
    const int end = static_cast<int>(CharacterCount(inputField->Value()));
    inputField->SelectRange(end, end);
}

void Chat::ShowSentLine() {
    inputField->SetValue(sentHistory[static_cast<std::size_t>(historyIndex)]);
    Later(0, &Chat::MoveCaretToEnd);
}

void Chat::OnHistoryUp() {
    if (!inputField) return;
    historyIndex = std::clamp(historyIndex + 1, -1, static_cast<int>(sentHistory.size()) - 1);
    if (historyIndex >= 0) ShowSentLine();
}

void Chat::OnHistoryDown() {
    if (!inputField) return;
    historyIndex = std::clamp(historyIndex - 1, -1, static_cast<int>(sentHistory.size()) - 1);
    if (historyIndex < 0) {
        inputField->SetValue("");
    } else {
        ShowSentLine();
    }
}

}  // namespace hud
