#include "network/protocol/CmdMessage.h"
#include "network/socket/GameSocket.h"
#include "world/WebSocketConnection.h"

namespace world {

using namespace network;

void WebSocketConnection::SendCommand(const std::string& name) { SendCommand(name, nlohmann::ordered_json()); }

void WebSocketConnection::SendCommand(const std::string& name, const nlohmann::ordered_json& args) {
    const std::string text = CmdMessage{name, args}.ToText();
    if (sendText) {
        sendText(text);
        return;
    }
    // the socket drops the text unless it is open: commands are neither queued nor retried
    if (GameSocket* socket = ws.Get()) socket->SendText(text);
}

}  // namespace world
