#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/RoutineScheduler.h"
#include "scene/LocalShipEvents.h"
#include "world/ChatView.h"

namespace ui {
class Button;
class Element;
class Label;
class ScrollView;
class TextField;
}  // namespace ui
namespace world {
class ChatNetwork;
class PlayersNetwork;
}  // namespace world

namespace hud {

class UICriticalAlert;

// The chat window at the lower left: the global and guild channel tabs, the received lines of the shown
// channel, and the input with its last sent lines. Lines arrive through the chat relay and, after every
// channel switch and map join, from the chat history; typed lines go out as the "chat" command, and a few
// typed words open hub pages instead.
class Chat : public engine::Component, public world::ChatView {
public:
    static constexpr const char* kGlobalChannel = "s0";
    static constexpr std::size_t kMaxSentHistory = 10;
    static constexpr std::size_t kMaxMessageCharacters = 256;
    // Lines kept on screen; older ones go so a long session does not grow the text without end.
    static constexpr std::size_t kMaxShownLines = 2000;
    static constexpr const char* kTooLongMessage = "Messages can contain a maximum of 256 characters.";
    static constexpr const char* kNotSentNotice = "<b>Not connected, the message was not sent.</b>";

    // The header's tabs and collapse button with their click handlers.
    struct HeaderScope {
        Chat* chat = nullptr;
        ui::Button* globalTab = nullptr;
        ui::Button* guildTab = nullptr;
        ui::Button* collapseButton = nullptr;
        void OnGlobalTabClicked() const;
        void OnGuildTabClicked() const;
        void OnCollapseClicked() const;
        // Gold on the tab of the shown channel, white on the other.
        void MarkTab(bool guild) const;
    };
    struct CollapseScope {
        // A folded window is as wide as its header's contents.
        static void FitWidthToHeader(Chat& chat);
    };

    Chat();
    ~Chat() override;

    UICriticalAlert* uiCriticalAlert = nullptr;  // set in the scene
    std::shared_ptr<ui::Element> chatWindow;
    std::shared_ptr<ui::Element> chatBody;
    std::shared_ptr<ui::Element> chatHeader;
    std::shared_ptr<ui::Button> guildChannelButton;
    std::shared_ptr<ui::Label> messagesText;
    std::shared_ptr<ui::TextField> inputField;
    std::shared_ptr<ui::ScrollView> messagesScroll;
    std::vector<std::string> sentHistory;  // newest first
    std::string channelId = kGlobalChannel;
    int historyIndex = -1;
    bool autoScroll = true;
    bool collapsed = false;
    engine::Handle<world::ChatNetwork> chatNetwork;        // set in the scene
    engine::Handle<world::PlayersNetwork> playersNetwork;  // set in the scene

    // Raised by the ship entity when the local player's guild tag changes.
    static inline engine::Event<>& OnButtonGuildChange = scene::LocalShipEvents::guildTagChanged;

    // world::ChatView: the relay's lines and the session's history reload.
    void AppendMessage(const std::string& channelId, const std::string& text) override;
    void ClearMessages() override;
    void LoadHistory() override;

    // Whether a line of that channel shows while the current channel does.
    bool ShowsChannel(const std::string& id) const;
    void SwitchChannel(const std::string& id);
    void OnGuildChanged();
    void OnHistoryLoaded(const std::string& text, const std::string& tag);
    void ScrollToBottomIfFollowing();
    void ScrollToEnd();
    void OnScrollValueChanged(float value);
    void OnMessagesGeometryChanged();

    void SubmitInput();
    void OnSubmitAction();
    void OnHistoryUp();
    void OnHistoryDown();
    void RememberSentLine(const std::string& line);
    void FocusInput();
    void MoveCaretToEnd();

    void SetExpanded(bool expanded);
    void ApplyOrientationLayout(bool portrait);
    void OnOrientationChanged(bool portrait) { ApplyOrientationLayout(portrait); }

    const HeaderScope& Header() const { return *header; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ui::Element> BuildHeader();
    void BuildBody();
    void BindInputActions();
    // Runs a step on the UI's clock after ms (0: the next UI tick), unless this window is gone by then.
    void Later(double ms, void (Chat::*step)());
    void FitWidthToHeader();
    std::string LocalGuildTag() const;
    // Sends the line as the "chat" command; false when the socket is not open.
    bool SendLine(const std::string& line);
    void TrimShownLines();
    void ShowSentLine();

    std::shared_ptr<HeaderScope> header;
    std::shared_ptr<ui::Button> collapseButton;
    engine::RoutineScheduler::Id historyRoutine = 0;
    bool historyWanted = false;  // asked for while the window could not run the request
    std::string historyChannel = kGlobalChannel;  // the channel whose lines are shown
    std::size_t shownLines = 0;
};

}  // namespace hud
