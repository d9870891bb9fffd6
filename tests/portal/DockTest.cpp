#include <gtest/gtest.h>

#include "PortalTestScene.h"
#include "portal/PiratePortalDock.h"
#include "scene/LocalShipEvents.h"
#include "scene/MapEntity.h"
#include "scene/ShipRegistry.h"
#include "uikit/TextUtils.h"

namespace {

using nlohmann::json;
using portal::PiratePortalDock;

json Owned(const std::string& id, const std::string& name) {
    return {{"createdAt", 1}, {"playerId", 1}, {"designId", id}, {"Design", {{"id", id}, {"name", name}}}};
}

class DockTest : public portaltest::PortalTest {
protected:
    scene::MapEntity& LocalShip(const std::string& skin, std::uint32_t points = 0) {
        auto& ship = scene.CreateObject("Me").AddComponent<scene::MapEntity>();
        ship.skinName = skin;
        ship.pvpPoints = points;
        scene::ShipRegistry::myLocalMapEntity = &ship;
        return ship;
    }
    PiratePortalDock& OpenLoaded() {
        auto& page = Get<PiratePortalDock>();
        PiratePortalDock::Open();
        EXPECT_TRUE(RunUntil([&] { return page.body->ChildCount() == 1; }));
        return page;
    }
    ui::ScrollView& Grid(PiratePortalDock& page) { return *page.body->Q<ui::ScrollView>(); }
    ui::Element* Tile(PiratePortalDock& page, int index) {
        return Grid(page).ContentContainerElement().ChildAt(index / 3)->ChildAt(index % 3);
    }
    // Which tiles show their highlight.
    std::vector<bool> Highlights(PiratePortalDock& page, int count) {
        std::vector<bool> shown;
        // a tile's highlight is its second child, shown by opacity
        for (int i = 0; i < count; ++i) shown.push_back(Tile(page, i)->ChildAt(1)->Style().GetOpacity() == 1.0f);
        return shown;
    }
    std::vector<std::string> Posted() {
        std::vector<std::string> ids;
        for (auto& r : Requests("/dock"))
            if (r["method"] == "POST") ids.push_back(r["form"].value("designId", ""));
        return ids;
    }
};

TEST_F(DockTest, OwnedDesignsComeThreeARowAndTheOneWornIsMarked) {
    server.SetReply("/dock", Reply(json::array({Owned("sloop", "Sloop"), Owned("cog", "Cog"), Owned("brig", "Brig"),
                                                Owned("galleon", "Galleon")})));
    struct Case {
        const char* skin;
        std::vector<bool> highlighted;
    };
    const Case cases[] = {
        {"brig", {false, false, true, false}},
        {"galleon", {false, false, false, true}},
        {"raft", {false, false, false, false}},  // no owned design matches: nothing marked until a tap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        LocalShip(c.skin);
        auto& page = OpenLoaded();
        EXPECT_EQ(Rows(Grid(page)), (std::vector<RowShape>{{3, 0}, {1, 2}}));
        EXPECT_EQ(Highlights(page, 4), c.highlighted);
        if (std::string(c.skin) == "brig") Shot("portal_dock");
        page.Close();
    }
}

TEST_F(DockTest, NoDesignShowsOnlyTheNotice) {
    server.SetReply("/dock", Reply(json::array()));
    auto& page = OpenLoaded();
    ui::Element& content = Grid(page).ContentContainerElement();
    ASSERT_EQ(content.ChildCount(), 1);
    EXPECT_NE(FindText(content, "You don't have a dockable ship yet."), nullptr);
}

TEST_F(DockTest, ATapDocksTheDesignAndARefusalPutsTheHighlightBack) {
    // the world's player owns the sloop it sails and buys a cog
    world->Inspect([](devserver::World& w) { w.HubRequest("POST", "/market/ships/buy", {{"id", "cog"}}); });
    LocalShip("sloop");
    auto& page = OpenLoaded();
    ASSERT_EQ(Rows(Grid(page)), (std::vector<RowShape>{{2, 1}}));
    EXPECT_EQ(Highlights(page, 2), (std::vector<bool>{true, false}));

    Click(Pages(), *Tile(page, 1));
    EXPECT_EQ(Highlights(page, 2), (std::vector<bool>{false, true}));
    ASSERT_TRUE(RunUntil([&] { return Posted().size() == 1; }));
    std::string skin;
    ASSERT_TRUE(RunUntil([&] {
        world->Inspect([&](devserver::World& w) { skin = w.Player().skinName; });
        return skin == "cog";
    }));
    RunFor(0.1);  // the answer is in: the cog is what the server holds

    // late, so the tapped tile's highlight can be seen before the refusal
    server.SetReply("/dock", {400, R"({"tag":"error","message":"The harbour master is asleep"})"});
    server.SetDelay("/dock", 0.2);
    Click(Pages(), *Tile(page, 0));
    EXPECT_EQ(Highlights(page, 2), (std::vector<bool>{true, false}));
    ASSERT_TRUE(RunUntil([&] { return AlertMessage() == "The harbour master is asleep"; }));
    EXPECT_EQ(Highlights(page, 2), (std::vector<bool>{false, true})) << "back on the design the server holds";

    // the marked tile again: the same choice is posted again
    server.ClearReplies();
    Click(Pages(), *Tile(page, 1));
    ASSERT_TRUE(RunUntil([&] { return Posted().size() == 3; }));
    EXPECT_EQ(Posted(), (std::vector<std::string>{"cog", "sloop", "cog"}));
}

TEST_F(DockTest, PointsShowGroupedAndTheBoxJoinsTheHeaderOnceTheWindowExists) {
    auto& page = Get<PiratePortalDock>();
    scene::LocalShipEvents::pvpPointsChanged.Raise(1234);
    EXPECT_EQ(page.pvpValue->Text(), "1\u00a0234");
    EXPECT_EQ(page.pvpBox->Parent(), nullptr) << "no window yet";

    // opened without a local ship: the window exists, the box waits for points
    PiratePortalDock::Open();
    EXPECT_EQ(page.pvpBox->Parent(), nullptr);
    scene::LocalShipEvents::pvpPointsChanged.Raise(7);
    EXPECT_EQ(page.pvpBox->Parent(), page.header.get());
    EXPECT_EQ(page.pvpValue->Text(), "7");
    page.Close();

    // opening with a local ship shows its points at once
    LocalShip("sloop", 2'500'000);
    PiratePortalDock::Open();
    EXPECT_EQ(page.pvpValue->Text(), "2\u00a0500\u00a0000");
    EXPECT_EQ(page.pvpBox->Parent(), page.header.get());
}

}  // namespace
