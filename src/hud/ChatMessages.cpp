// Chat: the shown lines, the history per channel and following the newest line.
#include <limits>

#include "engine/Log.h"
#include "hud/Chat.h"
#include "network/web/WebRequest.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/UIFactory.h"

namespace hud {

using uikit::UIFactory;

bool Chat::ShowsChannel(const std::string& id) const {
    // another guild's channel, or the guild channel while the global one is shown
    if (id.rfind('g', 0) == 0 && id != channelId) return false;
    // a global line while the guild channel is shown
    if (channelId.rfind('g', 0) == 0 && id == kGlobalChannel) return false;
    return true;
}

void Chat::AppendMessage(const std::string& id, const std::string& text) {
    if (!messagesText || !ShowsChannel(id)) return;
    UIFactory::SetText(messagesText.get(), messagesText->Text() + text);
    for (char c : text)
        if (c == '\n') ++shownLines;
    TrimShownLines();
    Later(10, &Chat::ScrollToBottomIfFollowing);
}

void Chat::TrimShownLines() {
    if (shownLines <= kMaxShownLines) return;
    const std::string& text = messagesText->Text();
    std::size_t cut = 0;
    for (std::size_t drop = shownLines - kMaxShownLines; drop > 0; --drop) {
        std::size_t end = text.find('\n', cut);
        if (end == std::string::npos) break;
        cut = end + 1;
    }
    shownLines = kMaxShownLines;
    UIFactory::SetText(messagesText.get(), text.substr(cut));
}

void Chat::ClearMessages() {
    if (!messagesText) return;
    UIFactory::SetText(messagesText.get(), "");
    shownLines = 0;
}

void Chat::LoadHistory() {
    if (!IsActiveAndEnabled()) {
        historyWanted = true;
        return;
    }
    historyWanted = false;
    // only the newest request counts: a reply for a channel switched away from must not replace the shown one
    StopRoutine(historyRoutine);
    const std::string requested = channelId;
    auto onLoaded = [this, requested](std::string text, std::string tag) {
        if (requested == channelId) OnHistoryLoaded(text, tag);
    };
    // a failed request shows nothing rather than its error text as the history; the lines of a channel
    // switched away from do not stay to stand for this one's
    auto onFailed = [this, requested](std::string message) {
        engine::Log::Warning("[Chat] history of " + requested + " not loaded: " + message);
        if (requested != channelId || historyChannel == requested) return;
        ClearMessages();
        historyChannel = requested;
    };
    historyRoutine = StartRoutine(network::WebRequest::Get<std::string>(
        "/chat/history/?channelId=" + network::WebRequest::EncodeQueryValue(channelId), onLoaded, onFailed));
}

void Chat::OnHistoryLoaded(const std::string& text, const std::string& /*tag*/) {
    historyChannel = channelId;
    ClearMessages();
    AppendMessage(channelId, text + "\n");
}

void Chat::ScrollToBottomIfFollowing() {
    if (autoScroll && messagesScroll && messagesText)
        messagesScroll->SetScrollOffset({messagesScroll->ScrollOffset().x, messagesText->Layout().height});
}

void Chat::ScrollToEnd() {
    if (messagesScroll)
        messagesScroll->SetScrollOffset({messagesScroll->ScrollOffset().x, std::numeric_limits<float>::max()});
}

void Chat::OnScrollValueChanged(float value) {
    if (messagesScroll) autoScroll = value >= messagesScroll->VerticalScroller().HighValue() - 5;
}

void Chat::OnMessagesGeometryChanged() {
    if (autoScroll) Later(0, &Chat::ScrollToEnd);
}

}  // namespace hud
