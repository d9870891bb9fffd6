#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "network/records/DataMaps.h"
#include "network/records/DataPlayerBonusMaps.h"
#include "ui/ImageSource.h"
#include "uikit/UIFactory.h"
#include "world/SessionEvents.h"

namespace engine {
class Texture;
}
namespace ui {
class Element;
class ScrollView;
}  // namespace ui
namespace world {
class ActionsNetwork;
}

namespace hud {

class UICriticalAlert;

// The world-map window: every sea map as a tile, in rows by group level, the current map marked, the teleport
// scroll count, and a teleport by pressing a tile. A bonus map's tile opens its detail dialog instead: the
// collected pieces as an 8 x 8 picture, the claim once all are owned, and the entry while the player holds the
// map's item.
class Map : public engine::Component {
public:
    using DataMaps = network::DataMaps;
    using DataPlayerBonusMaps = network::DataPlayerBonusMaps;

    static constexpr const char* kPiecesSpritesPath = "Textures/trinity";
    static constexpr int kPiecesPerRow = 8;
    static constexpr int kPieceSize = 64;
    static constexpr int kPiecesTextureSize = kPiecesPerRow * kPieceSize;
    static constexpr int kMaxPieces = kPiecesPerRow * kPiecesPerRow;
    static constexpr const char* kTeleportScrollItem = "special_5";
    static constexpr float kTileSize = 90;

    // One build of the grid: its owner, the rows built and the current map's group level (0 when not listed).
    struct MapGridScope {
        engine::Handle<Map> owner;
        int rowCount = 0;
        float currentGroupLevel = 0;
        void ScrollToCurrentGroup() const;
    };
    struct MapTileScope {
        DataMaps map;
        std::shared_ptr<MapGridScope> grid;
        void OnTilePressed() const;
    };
    // One showing of the detail dialog. Its buttons hold it, so it holds the panel weakly.
    struct BonusMapDetailScope : std::enable_shared_from_this<BonusMapDetailScope> {
        std::weak_ptr<ui::Element> piecesPanel;
        int ownedPieces = 0;
        engine::Handle<Map> owner;
        DataMaps map;
        std::function<void()> reloadAction;
        void OnBonusMapsLoaded(const std::vector<DataPlayerBonusMaps>& list);
        void OnEnterMapClicked() const;
    };
    struct BonusMapClaimScope {
        DataPlayerBonusMaps record;
        std::shared_ptr<BonusMapDetailScope> detail;
        void OnClaimClicked() const;
    };

    std::shared_ptr<ui::Element> container;
    std::shared_ptr<ui::Element> mapGrid;
    uikit::UIFactory::ModalWindowParts detailDialog;
    uikit::UIFactory::LabelValueRowParts teleportScrollsRow;
    std::shared_ptr<ui::ScrollView> mapScroll;
    std::vector<DataMaps> maps;
    engine::Handle<world::ActionsNetwork> actionsNetwork;  // set in the scene
    // The alert for a failed claim: the first of the scene when the window wakes.
    engine::Handle<UICriticalAlert> uiCriticalAlert;

    static inline engine::Event<> refreshRequested;
    // Raised by RequestClose and by the session after every map join.
    static inline engine::Event<>& closeRequested = world::SessionEvents::worldMapCloseRequested;

    static void RequestClose() { closeRequested.Raise(); }
    static void RequestRefresh() { refreshRequested.Raise(); }
    static engine::Event<>::Id AddRefreshListener(std::function<void()> listener);
    static void RemoveRefreshListener(engine::Event<>::Id id);
    static engine::Event<>::Id AddCloseListener(std::function<void()> listener);
    static void RemoveCloseListener(engine::Event<>::Id id);

    void Open();
    void Close();
    bool IsOpen() const;

    // "/maps": a bare list, asked without the token and outside the request helper.
    engine::Routine LoadMaps();
    void BuildMapGrid();
    void ShowBonusMapDetail(const DataMaps& map);
    void FetchMyBonusMaps(const std::string& mapId, std::function<void(std::vector<DataPlayerBonusMaps>)> callback);
    void ClaimBonusMap(const std::string& mapId, std::function<void()> done);

    // Which of the record's pieces are owned: entry k of the "pieces" object (keys "1" to "N") is owned when
    // its value reads "1". None for a text that is not such an object.
    static std::vector<bool> ParseOwnedPieces(const std::string& pieces);
    // The 512 x 512 picture with piece i's sprite in block (i mod 8, i / 8) from the top left, for the owned
    // pieces that have a block and a sprite.
    static std::shared_ptr<engine::Texture> ComposePieces(const std::vector<bool>& owned,
                                                          const std::vector<std::shared_ptr<engine::Sprite>>& sprites);

    static void ResetState();

    void Awake() override;
    void OnDisable() override;

private:
    void OnRefreshRequested();
    std::shared_ptr<ui::Element> BuildTile(const DataMaps& map, const std::shared_ptr<MapGridScope>& grid,
                                           bool current, bool enabled);
};

}  // namespace hud
