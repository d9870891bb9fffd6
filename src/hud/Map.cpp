#include "hud/Map.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ResourcePath.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "hud/Displayed.h"
#include "hud/UICriticalAlert.h"
#include "hud/WhileAlive.h"
#include "network/ServerEndpoints.h"
#include "network/records/DataGuilds.h"
#include "network/records/RecordJson.h"
#include "network/web/WebRequest.h"
#include "platform/HttpClient.h"
#include "scene/Game.h"
#include "scene/MapEntity.h"
#include "scene/ShipRegistry.h"
#include "ui/ElementScheduler.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/SpriteImage.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/SpriteImageSource.h"
#include "uikit/TextUtils.h"
#include "world/ActionsNetwork.h"
#include "world/MapNetwork.h"

namespace hud {

using uikit::UIFactory;

namespace {

constexpr const char* kPveColor = "#1ed51e";
constexpr ui::Color kGuildTagColor{1, 0.9803922f, 0.9803922f, 1};
constexpr double kScrollDelayMs = 100;

scene::MapEntity* LocalShip() { return scene::ShipRegistry::myLocalMapEntity.Get(); }

std::int64_t LocalItemCount(const std::string& itemId) {
    scene::MapEntity* ship = LocalShip();
    if (!ship) return 0;
    const std::int64_t* count = ship->items.Find(itemId);
    return count ? *count : 0;
}

std::shared_ptr<ui::Label> TileLabel(const std::string& text, float fontSize, ui::Color color) {
    auto label = std::make_shared<ui::Label>(text);
    label->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = label->Style();
    s.SetFontSize(fontSize);
    s.SetFont(UIFactory::GetDefaultFont());
    s.SetColor(color);
    s.SetPaddingTop(ui::Length::Px(0));
    s.SetPaddingBottom(ui::Length::Px(0));
    return label;
}

std::shared_ptr<ui::Element> Spacer(float height) {
    auto spacer = std::make_shared<ui::Element>();
    spacer->Style().SetHeight(ui::Length::Px(height));
    return spacer;
}

}  // namespace

engine::Event<>::Id Map::AddRefreshListener(std::function<void()> listener) {
    return refreshRequested.Add(std::move(listener));
}
void Map::RemoveRefreshListener(engine::Event<>::Id id) { refreshRequested.Remove(id); }
engine::Event<>::Id Map::AddCloseListener(std::function<void()> listener) {
    return closeRequested.Add(std::move(listener));
}
void Map::RemoveCloseListener(engine::Event<>::Id id) { closeRequested.Remove(id); }

void Map::ResetState() { refreshRequested.Clear(); }

void Map::Awake() {
    uiCriticalAlert = GetScene().FindObjectOfType<UICriticalAlert>(true);

    container = std::make_shared<ui::Element>();
    auto& s = container->Style();
    s.SetDisplay(ui::DisplayStyle::None);
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Percent(50));
    s.SetTop(ui::Length::Percent(5));
    s.SetWidth(ui::Length::Px(550));
    s.SetHeight(ui::Length::Px(650));
    s.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Px(0)});
    s.SetBackgroundImage(UIFactory::GuiBackground("gui_map"));

    teleportScrollsRow = UIFactory::CreateLabelValueRow("<u>Teleport scrolls:</u> ", "0", std::nullopt, true);
    auto& ts = teleportScrollsRow.row->Style();
    ts.SetPosition(ui::Position::Absolute);
    ts.SetLeft(ui::Length::Px(70));
    ts.SetBottom(ui::Length::Px(46));

    mapScroll = UIFactory::CreateScrollView(550);
    auto& ms = mapScroll->Style();
    ms.SetPosition(ui::Position::Absolute);
    ms.SetTop(ui::Length::Px(100));
    ms.SetBottom(ui::Length::Px(110));
    ms.SetLeft(ui::Length::Px(65));
    ms.SetRight(ui::Length::Px(65));
    mapScroll->SetHorizontalScrollerVisibility(ui::ScrollerVisibility::Hidden);

    mapGrid = std::make_shared<ui::Element>();
    mapGrid->Style().SetFlexDirection(ui::FlexDirection::ColumnReverse);
    mapScroll->Add(mapGrid);

    auto close = UIFactory::CreateCloseButton(WhileAlive(this, [](Map& unit) { unit.Close(); }));
    close->Style().SetPosition(ui::Position::Absolute);
    close->Style().SetTop(ui::Length::Px(20));
    close->Style().SetRight(ui::Length::Px(45));

    container->Add(close);
    container->Add(mapScroll);
    container->Add(teleportScrollsRow.row);
    detailDialog = UIFactory::CreateModalWindow("", 450);
    if (auto* document = GetComponent<ui::UIDocument>()) {
        document->RootVisualElement().Add(container);
        document->RootVisualElement().Add(detailDialog.window);
    }

    refreshRequested.Add(this, [this] { OnRefreshRequested(); });
    closeRequested.Add(this, [this] { Close(); });
}

void Map::OnDisable() { StopAllRoutines(); }

bool Map::IsOpen() const { return container && container->Style().GetDisplay() != ui::DisplayStyle::None; }

void Map::Open() {
    StartRoutine(LoadMaps());
    SetDisplayed(container.get(), true);
    // over the HUD units that joined the document after it
    container->BringToFront();
    scene::Game::HideCursorPointer();
}

void Map::Close() {
    StopAllRoutines();
    SetDisplayed(container.get(), false);
    SetDisplayed(detailDialog.window.get(), false);
}

void Map::OnRefreshRequested() {
    if (!IsOpen()) return;
    StopAllRoutines();
    StartRoutine(LoadMaps());
}

engine::Routine Map::LoadMaps() {
    const network::WebRequestOptions& options = network::WebRequest::CurrentOptions();
    const network::ServerEndpoints& endpoints = network::ServerEndpoints::Current();
    platform::HttpClient* client = options.client ? options.client : &platform::HttpClient::Current();
    platform::HttpRequest request;
    request.url = (options.apiBase.empty() ? endpoints.ApiBase() : options.apiBase) + "/maps";
    request.timeoutSeconds = options.timeoutSeconds.value_or(endpoints.timeoutSeconds);
    // the map list is public: no token goes with it
    std::shared_ptr<platform::HttpTransfer> transfer = client->Send(std::move(request));
    struct Disposal {
        std::shared_ptr<platform::HttpTransfer>& transfer;
        ~Disposal() {
            if (transfer && !transfer->IsDone()) transfer->Abandon();
        }
    } disposal{transfer};
    for (;;) {
        client->Poll();
        if (transfer->IsDone()) break;
        co_await engine::NextFrame{};
    }
    if (!transfer->HasReply() || transfer->Status() < 200 || transfer->Status() >= 300) {
        const std::string error =
            transfer->HasReply() ? "HTTP " + std::to_string(transfer->Status()) : transfer->Error();
        engine::Log::Error("Map list failed: " + error);
        co_return;
    }
    std::vector<DataMaps> parsed;
    std::string error;
    if (!network::ParseJson(transfer->Body(), parsed, error)) {
        engine::Log::Error("Map list unreadable: " + error);
        co_return;
    }
    maps = std::move(parsed);
    BuildMapGrid();
}

std::shared_ptr<ui::Element> Map::BuildTile(const DataMaps& m, const std::shared_ptr<MapGridScope>& grid,
                                            bool current, bool enabled) {
    auto tile = std::make_shared<ui::Element>();
    auto& s = tile->Style();
    s.SetFlexDirection(ui::FlexDirection::Column);
    s.SetAlignItems(ui::Align::Center);
    s.SetJustifyContent(ui::Justify::Center);
    s.SetWidth(ui::Length::Px(kTileSize));
    s.SetHeight(ui::Length::Px(kTileSize));
    s.SetBackgroundImage(UIFactory::GuiBackground("gui_input_button"));
    s.SetMarginRight(ui::Length::Px(4));
    auto scope = std::make_shared<MapTileScope>(MapTileScope{m, grid});
    tile->RegisterCallback<ui::PointerDownEvent>([scope](ui::PointerDownEvent&) { scope->OnTilePressed(); });
    tile->SetEnabled(enabled);

    const std::string icon = m.iconAssetPath.value_or("");
    const bool iconSafe = !icon.empty() && engine::ResourcePath::IsSafe(icon);
    if (!icon.empty() && !iconSafe) engine::Log::Warning("Map icon path refused: " + icon);
    engine::Resources* resources = UIFactory::GetResources();
    if (iconSafe && resources) {
        auto image = UIFactory::CreateImage(resources->LoadSpriteOrPlaceholder(icon));
        image->SetPickingMode(ui::PickingMode::Ignore);
        image->Style().SetWidth(ui::Length::Px(58));
        image->Style().SetHeight(ui::Length::Px(58));
        tile->Add(image);
    } else {
        auto name = TileLabel(m.name.value_or(""), 28, UIFactory::kGold);
        name->Style().SetWidth(ui::Length::Px(96));
        name->Style().SetFontStyle(current ? ui::FontStyle::Bold : ui::FontStyle::Normal);
        name->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
        tile->Add(name);
    }
    if (!m.pvp && m.isCustom == 0) {
        ui::Color green{0, 1, 0, 1};
        world::MapNetwork::ParseHtmlColor(kPveColor, green);
        auto pve = TileLabel("PvE", 16, green);
        pve->Style().SetMarginBottom(ui::Length::Px(2));
        tile->Add(pve);
    }
    if (m.id >= 61 && m.isCustom == 0) {
        const std::string tag = m.guildId != 0 ? (m.Guild ? m.Guild->tag.value_or("") : std::string()) : "-";
        auto guild = TileLabel(tag, 15, kGuildTagColor);
        guild->Style().SetMarginBottom(ui::Length::Px(2));
        tile->Add(guild);
    }
    if (current) {
        auto ring = std::make_shared<ui::Image>();
        ring->SetPickingMode(ui::PickingMode::Ignore);
        auto& rs = ring->Style();
        rs.SetBackgroundImage(UIFactory::GuiBackground("gui_green_circling"));
        rs.SetPosition(ui::Position::Absolute);
        rs.SetWidth(ui::Length::Percent(90));
        rs.SetHeight(ui::Length::Percent(90));
        rs.SetLeft(ui::Length::Percent(5));
        rs.SetTop(ui::Length::Percent(5));
        tile->Add(ring);
    }
    return tile;
}

void Map::BuildMapGrid() {
    mapGrid->Clear();
    auto grid = std::make_shared<MapGridScope>();
    grid->owner = this;
    scene::MapEntity* ship = LocalShip();
    // without a local ship no map is the current one and only level-0 maps can be pressed
    const float shipLevel = ship ? static_cast<float>(ship->level) : 0.0f;
    float previousGroupLevel = 0;
    std::shared_ptr<ui::Element> row;
    for (const DataMaps& m : maps) {
        const bool current = ship && ship->mapId == static_cast<std::uint32_t>(m.id);
        if (current) grid->currentGroupLevel = m.groupLevel;
        if (!row || m.groupLevel != previousGroupLevel) {
            row = std::make_shared<ui::Element>();
            row->Style().SetFlexDirection(ui::FlexDirection::Row);
            row->Style().SetMarginBottom(ui::Length::Px(grid->rowCount == 0 ? 0.0f : 6.0f));
            mapGrid->Add(row);
            ++grid->rowCount;
            previousGroupLevel = m.groupLevel;
        }
        row->Add(BuildTile(m, grid, current, m.level <= shipLevel));
        teleportScrollsRow.value->SetText("<b>" + std::to_string(LocalItemCount(kTeleportScrollItem)) + "</b>");
    }
    mapScroll->Schedule().Execute([grid] { grid->ScrollToCurrentGroup(); })->StartingIn(kScrollDelayMs);
}

void Map::MapGridScope::ScrollToCurrentGroup() const {
    Map* map = owner.Get();
    if (!map || !map->mapScroll) return;
    map->mapScroll->SetScrollOffset({0, (static_cast<float>(rowCount) - currentGroupLevel) * kTileSize});
}

void Map::MapTileScope::OnTilePressed() const {
    Map* window = grid ? grid->owner.Get() : nullptr;
    if (!window) return;
    if (map.isCustom == 1) {
        window->ShowBonusMapDetail(map);
        return;
    }
    if (world::ActionsNetwork* actions = window->actionsNetwork.Get()) actions->StartTeleportToMap(std::to_string(map.id));
    RequestClose();
}

void Map::ShowBonusMapDetail(const DataMaps& m) {
    auto scope = std::make_shared<BonusMapDetailScope>();
    scope->owner = this;
    scope->map = m;
    detailDialog.content->Clear();
    detailDialog.title->SetText(m.name.value_or(""));
    SetDisplayed(detailDialog.window.get(), true);
    detailDialog.window->Style().SetAlignItems(ui::Align::Center);
    detailDialog.content->Style().SetPaddingBottom(ui::Length::Px(16));
    detailDialog.content->Style().SetPaddingTop(ui::Length::Px(8));

    auto piecesPanel = UIFactory::CreateGlassPanel();
    piecesPanel->Style().SetFlexDirection(ui::FlexDirection::Column);
    scope->piecesPanel = piecesPanel;
    auto itemPanel = UIFactory::CreateGlassPanel();
    itemPanel->Style().SetFlexDirection(ui::FlexDirection::Column);

    FetchMyBonusMaps(std::to_string(m.id),
                     [weak = std::weak_ptr<BonusMapDetailScope>(scope)](std::vector<DataPlayerBonusMaps> list) {
                         if (auto s = weak.lock()) s->OnBonusMapsLoaded(list);
                     });

    const std::int64_t count = LocalItemCount(m.itemId.value_or(""));
    auto items = UIFactory::CreateLabelValueRow("bonus maps:", " " + std::to_string(count) + "x", std::nullopt, true);
    items.row->Style().SetAlignItems(ui::Align::Center);
    items.row->Style().SetMarginBottom(ui::Length::Px(6));
    auto enter = UIFactory::CreateLongButton("Enter Map", 24).button;
    enter->AddClickHandler([scope] { scope->OnEnterMapClicked(); });
    enter->SetEnabled(count > 0);
    itemPanel->Add(items.row);
    itemPanel->Add(enter);

    detailDialog.content->Add(piecesPanel);
    detailDialog.content->Add(Spacer(6));
    detailDialog.content->Add(UIFactory::GetSeparator());
    detailDialog.content->Add(Spacer(6));
    detailDialog.content->Add(itemPanel);
}

void Map::FetchMyBonusMaps(const std::string& mapId,
                           std::function<void(std::vector<DataPlayerBonusMaps>)> callback) {
    StartRoutine(network::WebRequest::Get<std::vector<DataPlayerBonusMaps>>(
        "/bonus-maps/my-list?mapId=" + network::WebRequest::EncodeQueryValue(mapId),
        [callback = std::move(callback)](std::vector<DataPlayerBonusMaps> list, std::string) { callback(std::move(list)); }));
}

void Map::ClaimBonusMap(const std::string& mapId, std::function<void()> done) {
    // a refused claim is the server's message in the alert, not a reload as if it had worked
    StartRoutine(network::WebRequest::Post<std::string>(
        "/bonus-maps/claim", {{"mapId", mapId}}, [done = std::move(done)](std::string, std::string) { done(); },
        WhileAlive(this, [](Map& unit, std::string message) {
            if (UICriticalAlert* alert = unit.uiCriticalAlert.Get()) alert->Show(message, "Alert");
        })));
}

std::vector<bool> Map::ParseOwnedPieces(const std::string& pieces) {
    auto parsed = uikit::TextUtils::ParseJsonObject(pieces);
    if (!parsed) {
        engine::Log::Warning("Bonus map pieces unreadable: " + parsed.Error());
        return {};
    }
    const auto& table = parsed.Value();
    std::vector<bool> owned(table.size(), false);
    for (std::size_t k = 1; k <= table.size(); ++k) {
        auto it = table.find(std::to_string(k));
        if (it == table.end()) continue;
        const std::string text = it->second.is_string() ? it->second.get<std::string>() : it->second.dump();
        owned[k - 1] = text == "1";
    }
    return owned;
}

std::shared_ptr<engine::Texture> Map::ComposePieces(const std::vector<bool>& owned,
                                                    const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    auto picture = engine::Texture::Create(kPiecesTextureSize, kPiecesTextureSize, "bonus-map-pieces");
    if (!picture) return nullptr;
    // only pieces with a block of the picture and a sprite of their own are drawn
    const std::size_t drawable = std::min({owned.size(), sprites.size(), static_cast<std::size_t>(kMaxPieces)});
    for (std::size_t i = 0; i < drawable; ++i) {
        const engine::Sprite* sprite = sprites[i].get();
        if (!owned[i] || !sprite || !sprite->texture) continue;
        const int w = std::min(static_cast<int>(sprite->rect.width), kPieceSize);
        const int h = std::min(static_cast<int>(sprite->rect.height), kPieceSize);
        if (w <= 0 || h <= 0) continue;
        const auto pixels =
            sprite->texture->GetPixels(static_cast<int>(sprite->rect.x), static_cast<int>(sprite->rect.y), w, h);
        // piece 1 is the top-left block; pieces run left to right, then top to bottom
        const int x = static_cast<int>(i % kPiecesPerRow) * kPieceSize;
        const int y = static_cast<int>(i / kPiecesPerRow) * kPieceSize;
        picture->SetPixels(x, y, w, h, pixels);
    }
    picture->Apply();
    return picture;
}

void Map::BonusMapDetailScope::OnBonusMapsLoaded(const std::vector<DataPlayerBonusMaps>& list) {
    auto panel = piecesPanel.lock();
    if (!owner || !panel) return;
    if (list.empty()) {
        panel->Add(UIFactory::CreateNotice("You don't have any bonus map pieces yet."));
        return;
    }
    const DataPlayerBonusMaps& record = list.front();
    const std::vector<bool> owned = ParseOwnedPieces(record.pieces.value_or(""));
    const int total = static_cast<int>(owned.size());
    ownedPieces = static_cast<int>(std::count(owned.begin(), owned.end(), true));
    engine::Resources* resources = UIFactory::GetResources();
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    if (resources) sprites = resources->LoadAllSprites(kPiecesSpritesPath);

    auto counter = UIFactory::CreateText(std::to_string(ownedPieces) + " / " + std::to_string(total), 18,
                                         ui::FontStyle::Normal, false);
    counter->Style().SetMarginBottom(ui::Length::Px(6));
    counter->Style().SetTextAlign(ui::TextAnchor::MiddleRight);

    auto holder = std::make_shared<ui::Element>();
    holder->Style().SetAlignItems(ui::Align::Center);
    holder->Style().SetJustifyContent(ui::Justify::Center);
    auto picture = std::make_shared<ui::Image>();
    if (auto pieces = ComposePieces(owned, sprites)) picture->SetImage(ui::TextureImage::Of(pieces));
    picture->Style().SetWidth(ui::Length::Px(384));
    picture->Style().SetHeight(ui::Length::Px(384));
    holder->Add(picture);

    // a record without pieces has nothing to claim
    const bool complete = total > 0 && ownedPieces == total;
    auto claim = UIFactory::CreateLongButton("", 24).button;
    auto& cs = claim->Style();
    cs.SetMarginTop(ui::Length::Px(12));
    cs.SetMaxWidth(ui::Length::Px(512));
    cs.SetWidth(ui::Length::Percent(100));
    cs.SetAlignItems(ui::Align::Center);
    cs.SetJustifyContent(ui::Justify::Center);
    auto claimScope = std::make_shared<BonusMapClaimScope>(BonusMapClaimScope{record, shared_from_this()});
    claim->AddClickHandler([claimScope] { claimScope->OnClaimClicked(); });
    std::shared_ptr<ui::Label> caption;
    if (complete) {
        caption = UIFactory::CreateBlinkingText();
        UIFactory::SetText(caption.get(), "Claim Map");
    } else {
        caption = UIFactory::CreateText("Claim Map", 22, ui::FontStyle::Normal, false);
    }
    claim->Add(caption);
    claim->SetEnabled(complete);

    panel->Add(counter);
    panel->Add(holder);
    panel->Add(claim);
}

void Map::BonusMapDetailScope::OnEnterMapClicked() const {
    Map* window = owner.Get();
    if (!window) return;
    if (world::ActionsNetwork* actions = window->actionsNetwork.Get()) actions->StartTeleportToMap(std::to_string(map.id));
    RequestClose();
}

void Map::BonusMapClaimScope::OnClaimClicked() const {
    Map* window = detail ? detail->owner.Get() : nullptr;
    if (!window) return;
    if (!detail->reloadAction) {
        detail->reloadAction = [owner = detail->owner, map = detail->map] {
            if (Map* w = owner.Get()) w->ShowBonusMapDetail(map);
        };
    }
    window->ClaimBonusMap(std::to_string(record.mapId), detail->reloadAction);
}

}  // namespace hud
