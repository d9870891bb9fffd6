// Chat: the window, its header and tabs, folding and the orientation layout.
#include "hud/Chat.h"

#include "engine/InputActions.h"
#include "hud/LocalShip.h"
#include "hud/WhileAlive.h"
#include "scene/Game.h"
#include "scene/MapEntity.h"
#include "scene/PlayerController.h"
#include "ui/ElementScheduler.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "ui/controls/TextField.h"
#include "uikit/UIFactory.h"

namespace hud {

using uikit::UIFactory;

namespace {

constexpr float kExpandedWidth = 620, kExpandedHeight = 360, kHeaderHeight = 52;
constexpr float kPadding = 12, kPaddingTop = 54;
constexpr float kLandscapeBottom = 140, kPortraitBottom = 500, kLeft = 120;
constexpr ui::Color kHeaderBackground{0, 0, 0, 0.1f};
constexpr ui::Color kHeaderBorder{0, 0, 0, 0.12f};
constexpr ui::Color kCollapseText{0.66f, 0.66f, 0.66f, 1};
constexpr const char* kPlaceholder = "Type something or try commands: /logs /rank /w.";

}  // namespace

std::string Chat::LocalGuildTag() const {
    const scene::MapEntity* me = LocalShip::Through(playersNetwork);
    return me ? me->guildTag : std::string();
}

Chat::Chat() = default;
Chat::~Chat() = default;

void Chat::HeaderScope::MarkTab(bool guild) const {
    if (globalTab) globalTab->Style().SetColor(guild ? UIFactory::kTextWhite : UIFactory::kGold);
    if (guildTab) guildTab->Style().SetColor(guild ? UIFactory::kGold : UIFactory::kTextWhite);
}

void Chat::HeaderScope::OnGlobalTabClicked() const {
    if (chat->collapsed) chat->SetExpanded(true);
    chat->SwitchChannel(kGlobalChannel);
    MarkTab(false);
}

void Chat::HeaderScope::OnGuildTabClicked() const {
    const std::string tag = chat->LocalGuildTag();
    // the tab is enabled only with a guild; a click that races the tag's loss stays on the global channel
    if (tag.empty()) return;
    if (chat->collapsed) chat->SetExpanded(true);
    chat->SwitchChannel("g" + tag);
    MarkTab(true);
}

void Chat::HeaderScope::OnCollapseClicked() const { chat->SetExpanded(false); }

std::shared_ptr<ui::Element> Chat::BuildHeader() {
    auto row = std::make_shared<ui::Element>();
    auto& s = row->Style();
    s.SetWidth(ui::Length::Percent(100));
    s.SetBackgroundColor(kHeaderBackground);
    s.SetPosition(ui::Position::Absolute);
    s.SetTop(ui::Length::Px(0));
    s.SetLeft(ui::Length::Px(0));
    s.SetFlexDirection(ui::FlexDirection::Row);
    s.SetHeight(ui::Length::Px(kHeaderHeight));
    s.SetBorderBottomWidth(1);
    s.SetBorderBottomColor(kHeaderBorder);
    s.SetBorderTopLeftRadius(ui::Length::Px(12));
    s.SetBorderTopRightRadius(ui::Length::Px(12));
    s.SetPaddingLeft(ui::Length::Px(12));
    s.SetPaddingRight(ui::Length::Px(12));
    s.SetPaddingTop(ui::Length::Px(7));
    s.SetPaddingBottom(ui::Length::Px(8));

    auto global = UIFactory::CreateSmallButtonV2("Chat (Global)", 16, false);
    global->Style().SetColor(UIFactory::kGold);
    global->Style().SetMarginRight(ui::Length::Px(6));
    global->Style().SetFlexGrow(0);

    guildChannelButton = UIFactory::CreateSmallButtonV2("Chat (Guild)", 16, false);
    guildChannelButton->SetEnabled(false);
    guildChannelButton->Style().SetFlexGrow(0);

    collapseButton = UIFactory::CreateButton("-", 24, true).button;
    auto& cs = collapseButton->Style();
    cs.SetFlexGrow(0);
    cs.SetWidth(ui::Length::Px(36));
    cs.SetHeight(ui::Length::Px(36));
    cs.SetMarginLeft(ui::Length::Auto());
    cs.SetColor(kCollapseText);

    header = std::make_shared<HeaderScope>(HeaderScope{this, global.get(), guildChannelButton.get(), collapseButton.get()});
    std::weak_ptr<HeaderScope> scope = header;
    global->AddClickHandler([scope] {
        if (auto h = scope.lock()) h->OnGlobalTabClicked();
    });
    guildChannelButton->AddClickHandler([scope] {
        if (auto h = scope.lock()) h->OnGuildTabClicked();
    });
    collapseButton->AddClickHandler([scope] {
        if (auto h = scope.lock()) h->OnCollapseClicked();
    });

    row->Add(global);
    row->Add(guildChannelButton);
    row->Add(collapseButton);
    return row;
}

void Chat::BuildBody() {
    chatBody = std::make_shared<ui::Element>();
    auto& bs = chatBody->Style();
    bs.SetFlexDirection(ui::FlexDirection::Column);
    bs.SetJustifyContent(ui::Justify::SpaceBetween);
    bs.SetWidth(ui::Length::Percent(100));
    bs.SetHeight(ui::Length::Percent(100));

    messagesScroll = UIFactory::CreateScrollView(550);
    messagesScroll->Style().SetMarginBottom(ui::Length::Px(4));
    messagesScroll->VerticalScroller().RegisterCallback<ui::ChangeEvent<float>>(
        [this](ui::ChangeEvent<float>& e) { OnScrollValueChanged(e.newValue); });
    messagesScroll->RegisterCallback<ui::GeometryChangedEvent>(
        [this](ui::GeometryChangedEvent&) { OnMessagesGeometryChanged(); });

    messagesText = UIFactory::CreateText("", 22, ui::FontStyle::Normal, true);
    messagesText->Style().SetFontSize(21);
    messagesText->Style().SetColor(UIFactory::kGold);
    messagesText->SetPickingMode(ui::PickingMode::Position);
    messagesText->SetSelectable(true);
    messagesScroll->Add(messagesText);

    auto inputRow = std::make_shared<ui::Element>();
    auto& rs = inputRow->Style();
    rs.SetHeight(ui::Length::Px(62));
    rs.SetFlexDirection(ui::FlexDirection::Row);
    rs.SetFlexShrink(0);
    rs.SetWidth(ui::Length::Percent(100));

    inputField = UIFactory::CreateTextField("", "", "");
    inputField->SetPlaceholder(UIFactory::TranslateOrKeep(kPlaceholder));
    inputField->Style().SetWidth(ui::Length::Percent(90));
    inputField->Style().SetHeight(ui::Length::Percent(100));
    inputField->Style().SetBorderBottomLeftRadius(ui::Length::Percent(50));
    inputField->RegisterCallback<ui::FocusEvent>([](ui::FocusEvent&) { scene::PlayerController::EnableChatInput(); });
    inputField->RegisterCallback<ui::BlurEvent>([](ui::BlurEvent&) { scene::PlayerController::EnableMapInput(); });

    auto send = UIFactory::CreateActionTextButton("", 24);
    auto& ss = send.button->Style();
    ss.SetWidth(ui::Length::Percent(10));
    ss.SetHeight(ui::Length::Percent(100));
    ss.SetMarginLeft(ui::Length::Px(-6));
    send.icon->Style().SetBackgroundImage(UIFactory::GuiBackground("gui_v2_arrow_right"));
    send.icon->Style().SetWidth(ui::Length::Percent(60));
    send.icon->Style().SetHeight(ui::Length::Percent(60));
    send.button->AddClickHandler([this] { SubmitInput(); });

    inputRow->Add(inputField);
    inputRow->Add(send.button);
    chatBody->Add(messagesScroll);
    chatBody->Add(inputRow);
}

void Chat::BindInputActions() {
    auto& actions = engine::InputActions::Current();
    auto bind = [&](const char* path, void (Chat::*handler)()) {
        if (engine::InputAction* action = actions.FindAction(path))
            action->performed.Add(this, [this, handler](const engine::InputAction::CallbackContext&) { (this->*handler)(); });
    };
    bind("Chat/Submit", &Chat::OnSubmitAction);
    bind("Chat/ChatArrowUp", &Chat::OnHistoryUp);
    bind("Chat/ChatArrowDown", &Chat::OnHistoryDown);
}

void Chat::Awake() {
    OnButtonGuildChange.Add(this, [this] { OnGuildChanged(); });

    chatWindow = std::make_shared<ui::Element>();
    auto& ws = chatWindow->Style();
    ws.SetPosition(ui::Position::Absolute);
    ws.SetWidth(ui::Length::Px(kExpandedWidth));
    ws.SetHeight(ui::Length::Px(kExpandedHeight));
    ws.SetBottom(ui::Length::Px(kLandscapeBottom));
    ws.SetLeft(ui::Length::Px(kLeft));
    ws.SetBackgroundImage(UIFactory::GuiBackground("gui_v2_window_glass"));
    UIFactory::SetPadding(chatWindow.get(), kPadding);
    ws.SetPaddingTop(ui::Length::Px(kPaddingTop));

    chatHeader = BuildHeader();
    BuildBody();
    chatWindow->Add(chatHeader);
    chatWindow->Add(chatBody);
    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(chatWindow);

    BindInputActions();
    scene::Game::orientationChanged.Add(this, [this](bool portrait) { OnOrientationChanged(portrait); });
    ApplyOrientationLayout(scene::Game::IsPortrait());
}

void Chat::OnEnable() {
    if (historyWanted) LoadHistory();
}

void Chat::OnDestroy() {
    if (chatWindow) chatWindow->RemoveFromHierarchy();
}

void Chat::OnGuildChanged() {
    const std::string tag = LocalGuildTag();
    if (guildChannelButton) guildChannelButton->SetEnabled(!tag.empty());
    const bool onGuild = channelId.rfind('g', 0) == 0;
    if (tag.empty()) {
        SwitchChannel(kGlobalChannel);
        if (header) header->MarkTab(false);
    } else if (onGuild && channelId != "g" + tag) {
        // another guild: its channel replaces the old one's
        SwitchChannel("g" + tag);
    }
}

void Chat::SwitchChannel(const std::string& id) {
    if (id == channelId) return;
    channelId = id;
    LoadHistory();
}

void Chat::SetExpanded(bool expanded) {
    if (!chatWindow || !chatBody || !chatHeader) return;
    chatBody->Style().SetVisibility(expanded ? ui::Visibility::Visible : ui::Visibility::Hidden);
    if (collapseButton) collapseButton->Style().SetDisplay(expanded ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);

    auto& ws = chatWindow->Style();
    ws.SetHeight(ui::Length::Px(expanded ? kExpandedHeight : kHeaderHeight));
    UIFactory::SetPadding(chatWindow.get(), expanded ? kPadding : 0);
    ws.SetPaddingTop(ui::Length::Px(expanded ? kPaddingTop : 0));

    auto& hs = chatHeader->Style();
    hs.SetBorderBottomWidth(expanded ? 1.0f : 0.0f);
    hs.SetBackgroundColor(expanded ? kHeaderBackground : ui::Color{0, 0, 0, 0});

    collapsed = !expanded;
    if (expanded) {
        ws.SetWidth(ui::Length::Px(kExpandedWidth));
    } else {
        Later(100, &Chat::FitWidthToHeader);
    }
    ApplyOrientationLayout(scene::Game::IsPortrait());
}

void Chat::FitWidthToHeader() { CollapseScope::FitWidthToHeader(*this); }

void Chat::CollapseScope::FitWidthToHeader(Chat& chat) {
    // unfolded again within the delay: the full width stays
    if (!chat.collapsed || !chat.chatHeader || !chat.chatWindow) return;
    float width = 30;
    for (int i = 0; i < chat.chatHeader->ChildCount(); ++i) width += chat.chatHeader->ChildAt(i)->Layout().width;
    chat.chatWindow->Style().SetWidth(ui::Length::Px(width));
}

void Chat::ApplyOrientationLayout(bool portrait) {
    if (!chatWindow) return;
    auto& ws = chatWindow->Style();
    ws.SetBottom(ui::Length::Px(portrait && !collapsed ? kPortraitBottom : kLandscapeBottom));
    if (collapsed || !portrait) {
        ws.SetLeft(ui::Length::Px(kLeft));
        ws.SetTranslate(std::nullopt);
    } else {
        ws.SetLeft(ui::Length::Percent(50));
        ws.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Px(0)});
    }
}

void Chat::Later(double ms, void (Chat::*step)()) {
    if (!chatWindow) return;
    auto item = chatWindow->Schedule().Execute(WhileAlive(this, step));
    if (ms > 0) item->StartingIn(ms);
}

}  // namespace hud
