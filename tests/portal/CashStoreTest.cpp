#include <gtest/gtest.h>

#include "PortalTestScene.h"
#include "engine/Resources.h"
#include "network/records/DataPlayers.h"
#include "portal/PiratePortalCashStore.h"
#include "platform/Browser.h"
#include "platform/RecordingBrowser.h"
#include "support/LogCapture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "uikit/SpriteImageSource.h"
#include "world/WebSocketConnection.h"

namespace {

using nlohmann::json;
using portal::PiratePortalCashStore;

json Offer(const std::string& id, const json& price, const std::string& name) {
    return {{"id", id}, {"name", name}, {"price", price}, {"description", name + " for you"}};
}

class CashStoreTest : public portaltest::PortalTest {
protected:
    PiratePortalCashStore& OpenLoaded() {
        auto& page = Get<PiratePortalCashStore>();
        PiratePortalCashStore::Open();
        EXPECT_TRUE(RunUntil([&] { return page.body->ChildCount() == 1; }));
        return page;
    }
    ui::ScrollView& Grid(PiratePortalCashStore& page) { return *page.body->Q<ui::ScrollView>(); }
    ui::Element* Tile(PiratePortalCashStore& page, int index) {
        ui::Element& content = Grid(page).ContentContainerElement();
        return content.ChildAt(index / 2)->ChildAt(index % 2);
    }
    std::vector<std::string> DetailIds() {
        std::vector<std::string> ids;
        for (auto& r : Requests("/cash-store/detail")) ids.push_back(r["form"].value("id", ""));
        return ids;
    }
    // The detail panel's title, description and price.
    std::vector<std::string> Detail(PiratePortalCashStore& page) {
        ui::Element* panel = page.body->ChildAt(0)->ChildAt(1);
        auto labels = panel->QueryAll<ui::Label>();
        return {labels[0]->Text(), labels[1]->Text(), labels[2]->Text()};
    }
};

TEST_F(CashStoreTest, OffersComeTwoARowAndEveryOfferLookedAtIsReported) {
    auto& page = OpenLoaded();
    EXPECT_EQ(Rows(Grid(page)), (std::vector<RowShape>{{2, 0}, {1, 1}}));
    // the first offer is chosen and reported on load
    ASSERT_TRUE(RunUntil([&] { return DetailIds().size() == 1; }));
    EXPECT_EQ(DetailIds()[0], "tdr_starter_pack");
    EXPECT_EQ(Detail(page), (std::vector<std::string>{"Starter pack",
                                                      "1000 gold, 100 pearls and 50 chain shots, for new captains.",
                                                      "2.99 \u20ac"}));
    // the price keeps the digits the server wrote
    EXPECT_NE(FindText(*Tile(page, 2), "19.90 \u20ac"), nullptr);
    Shot("portal_cash_store");

    Click(Pages(), *Tile(page, 1));
    EXPECT_EQ(Detail(page)[2], "4.99 \u20ac");
    Click(Pages(), *Tile(page, 1));  // chosen already: reported again
    ASSERT_TRUE(RunUntil([&] { return DetailIds().size() == 3; }));
    EXPECT_EQ(DetailIds(), (std::vector<std::string>{"tdr_starter_pack", "pearls_s", "pearls_s"}));
}

TEST_F(CashStoreTest, GridsOfAnyLengthKeepTwoColumns) {
    struct Case {
        int offers;
        std::vector<RowShape> rows;
    };
    const Case cases[] = {{1, {{1, 1}}}, {2, {{2, 0}}}, {5, {{2, 0}, {2, 0}, {1, 1}}}, {0, {}}};
    std::size_t reported = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offers);
        json offers = json::array();
        // ids with pictures, so the grid is all this test logs
        for (int i = 0; i < c.offers; ++i) offers.push_back(Offer("pearls_s", 1, "Offer"));
        server.SetReply("/cash-store/items", Reply(offers));
        auto& page = OpenLoaded();
        EXPECT_EQ(Rows(Grid(page)), c.rows);
        if (c.offers > 0) {
            ++reported;
            EXPECT_TRUE(RunUntil([&] { return DetailIds().size() == reported; }));
            page.Close();
        }
    }
    // no offer: nothing reported, an empty panel, and BUY does nothing
    auto& page = Get<PiratePortalCashStore>();
    Click(Pages(), *page.body->ChildAt(0)->ChildAt(1)->Q<ui::Button>());
    RunFor(0.2);
    EXPECT_TRUE(Requests("/cash-store/buy").empty());
    EXPECT_EQ(DetailIds().size(), reported);
    EXPECT_EQ(Detail(page), (std::vector<std::string>{"", "", ""}));
}

TEST_F(CashStoreTest, TheStarterPackNoticeShowsUpToLevelFourAndNeverStopsTheSale) {
    struct Case {
        int level;
        const char* offer;
        bool notice;
    };
    const Case cases[] = {{0, "tdr_starter_pack", true},
                          {4, "tdr_starter_pack", true},
                          {5, "tdr_starter_pack", false},
                          {1, "pearls_s", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.offer);
        world::WebSocketConnection::me.level = c.level;
        server.SetReply("/cash-store/items", Reply(json::array({Offer(c.offer, 2.99, "Pack")})));
        auto& page = OpenLoaded();
        EXPECT_EQ(page.starterPackNotice->Style().GetDisplay(),
                  c.notice ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
        EXPECT_TRUE(page.body->Q<ui::Button>()->EnabledSelf());
        page.Close();
    }
}

TEST_F(CashStoreTest, AFreeOfferHasNoBadgeButItsDetailSaysZero) {
    server.SetReply("/cash-store/items",
                    Reply(json::array({Offer("pearls_s", 0, "Gift"), Offer("ship_pack", -1, "Odd")})));
    auto& page = OpenLoaded();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Tile(page, i)->QueryAll<ui::Label>().size(), 1u) << "only the caption";
    EXPECT_EQ(Detail(page)[2], "0 \u20ac");
}

TEST_F(CashStoreTest, PicturePathsFromTheServerPassThePathCheck) {
    testsupport::LogCapture log;
    json offers = json::array({Offer("a", 1, "Named path"), Offer("../../GUI/gui_v2_atlas", 1, "Bad id"),
                               Offer("c", 1, "Bad path"), Offer("pearls_s", 1, "Default path")});
    offers[0]["mainAssetPath"] = "CashStore/ship_pack";
    offers[2]["mainAssetPath"] = "../Textures/CashStore/pearls_s";
    offers[2]["frameAssetPath"] = "/etc/frame";
    server.SetReply("/cash-store/items", Reply(offers));
    auto& page = OpenLoaded();
    auto picture = [&](int i) {
        auto images = Tile(page, i)->QueryAll<ui::Image>();
        auto* source = dynamic_cast<const uikit::SpriteImageSource*>(images[1]->GetImage().get());
        return source ? source->GetSprite() : nullptr;
    };
    engine::Resources& assets = view.Assets();
    EXPECT_EQ(picture(0), assets.LoadSprite("Textures/CashStore/ship_pack"));
    EXPECT_EQ(picture(1), assets.LoadSprite("Textures/Previews/pd_empty"));
    EXPECT_EQ(picture(2), assets.LoadSprite("Textures/Previews/pd_empty"));
    EXPECT_EQ(picture(3), assets.LoadSprite("Textures/CashStore/pearls_s"));
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_FALSE(log.Contains("etc/frame"));
}

}  // namespace

namespace {

class CashStoreBuyTest : public CashStoreTest {};

TEST_F(CashStoreBuyTest, BuyOpensThePaymentPageTheServerNamesOnlyWhenItIsHttps) {
    auto& browser = dynamic_cast<platform::RecordingBrowser&>(platform::Browser::Current());
    auto& page = OpenLoaded();
    ui::Button& buy = *page.body->ChildAt(0)->ChildAt(1)->Q<ui::Button>();
    Click(Pages(), buy);
    ASSERT_TRUE(RunUntil([&] { return browser.opened.size() == 1; }));
    EXPECT_EQ(browser.opened[0], "https://pay.local.invalid/checkout?offer=tdr_starter_pack");
    EXPECT_EQ(Requests("/cash-store/buy")[0]["form"], (json{{"id", "tdr_starter_pack"}}));

    struct Case {
        const char* link;
        bool opened;
    };
    const Case cases[] = {
        {"HTTPS://pay.example.invalid/x", true},  {"http://pay.example.invalid/x", false},
        {"javascript:alert(1)", false},           {"file:///etc/passwd", false},
        {"https:pay.example.invalid", false},     {"", false},
    };
    testsupport::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        browser.opened.clear();
        server.SetReply("/cash-store/buy", Reply(c.link));
        const auto before = Requests("/cash-store/buy").size();
        Click(Pages(), buy);
        ASSERT_TRUE(RunUntil([&] { return Requests("/cash-store/buy").size() == before + 1; }));
        RunFor(0.15);
        EXPECT_EQ(browser.opened.size(), c.opened ? 1u : 0u);
    }
    EXPECT_FALSE(log.Contains("pay.example")) << "an address never reaches the log";
    EXPECT_FALSE(AlertShown());
}

}  // namespace
