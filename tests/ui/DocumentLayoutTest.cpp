// A document in a scene lays itself out without being drawn: before the starts, and once per frame.
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Scene.h"
#include "ui/UIDocument.h"
#include "ui/ElementScheduler.h"

namespace ui {
namespace {

// A unit that builds its element when it wakes and reads the resolved layout when it starts, as HUD units do.
class LayoutReader : public engine::Component {
public:
    std::shared_ptr<Element> box = std::make_shared<Element>();
    Rect atStart{-1, -1, -1, -1};
    int geometryEvents = 0;

    void Awake() override {
        box->Style().SetWidth(Length::Percent(50));
        box->Style().SetHeight(100);
        box->RegisterCallback<GeometryChangedEvent>([this](GeometryChangedEvent&) { ++geometryEvents; });
        GetComponent<UIDocument>()->RootVisualElement().Add(box);
    }
    void Start() override { atStart = box->Layout(); }
};

struct SceneWithDocument {
    engine::FakeClock clock;
    engine::Scene scene;
    engine::SceneObject* root = nullptr;

    SceneWithDocument() {
        scene.clock = &clock;
        scene.app.screenWidth = 1000;
        scene.app.screenHeight = 600;
        root = &scene.CreateObject("UI");
        root->AddComponent<UIDocument>();
    }
    void Frame() {
        clock.Advance(0.016);
        scene.RunFrame(0.016);
    }
};

TEST(DocumentLayoutTest, AStartReadsRealSizesInTheLoadedScene) {
    SceneWithDocument s;
    auto& reader = s.root->AddComponent<LayoutReader>();
    s.scene.Load();
    EXPECT_EQ(reader.atStart, (Rect{0, 0, 500, 100}));
}

TEST(DocumentLayoutTest, AUnitAddedLaterAndAnObjectActivatedLaterStartLaidOutToo) {
    SceneWithDocument s;
    s.scene.Load();
    auto& late = s.root->AddComponent<LayoutReader>();
    auto& hidden = s.scene.CreateObject("Window");
    hidden.SetActive(false);
    hidden.AddComponent<UIDocument>();
    auto& window = hidden.AddComponent<LayoutReader>();
    s.Frame();
    EXPECT_EQ(late.atStart.width, 500);
    hidden.SetActive(true);
    s.Frame();
    EXPECT_EQ(window.atStart, (Rect{0, 0, 500, 100}));
}

TEST(DocumentLayoutTest, EachFrameUpdatesTheDocumentWithoutDrawing) {
    SceneWithDocument s;
    auto& reader = s.root->AddComponent<LayoutReader>();
    int ran = 0;
    reader.box->Schedule().Execute([&] { ++ran; })->StartingIn(30);
    s.scene.Load();
    s.Frame();
    EXPECT_EQ(reader.geometryEvents, 1);
    reader.box->Style().SetWidth(Length::Percent(25));
    s.scene.app.screenWidth = 800;
    s.Frame();
    EXPECT_EQ(reader.box->Layout().width, 200) << "a quarter of the new screen";
    EXPECT_EQ(reader.geometryEvents, 2);
    s.Frame();
    EXPECT_EQ(ran, 1) << "scheduled items run on the scene's clock";
}

}  // namespace
}  // namespace ui
