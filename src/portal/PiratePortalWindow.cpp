#include "portal/PiratePortalWindow.h"

#include "hud/UICriticalAlert.h"
#include "scene/Game.h"
#include "scene/PlayerController.h"
#include "ui/InlineStyle.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::UIFactory;

namespace {

constexpr float kMaxWidth = 1200;
constexpr float kBannerHeight = 250;

std::shared_ptr<ui::Element> BuildTabBar(const std::vector<std::shared_ptr<ui::Button>>& tabButtons) {
    auto bar = std::make_shared<ui::Element>();
    auto& s = bar->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetBottom(ui::Length::Px(10));
    s.SetMinHeight(ui::Length::Px(55));
    s.SetMaxHeight(ui::Length::Px(55));
    s.SetWidth(ui::Length::Percent(100));
    s.SetPaddingLeft(ui::Length::Px(4));
    s.SetPaddingRight(ui::Length::Px(14));
    s.SetFlexDirection(ui::FlexDirection::Row);
    s.SetOpacity(0.9f);
    for (const auto& button : tabButtons)
        if (button) bar->Add(button);
    return bar;
}

}  // namespace

void PiratePortalWindow::Close() {
    if (closed.HasHandlers()) closed.Raise();
}

PiratePortalWindow::Listener PiratePortalWindow::AddOpenedListener(std::function<void()> handler) {
    return opened.Add(std::move(handler));
}

void PiratePortalWindow::RemoveOpenedListener(Listener id) { opened.Remove(id); }

PiratePortalWindow::Listener PiratePortalWindow::AddClosedListener(std::function<void()> handler) {
    return closed.Add(std::move(handler));
}

void PiratePortalWindow::RemoveClosedListener(Listener id) { closed.Remove(id); }

void PiratePortalWindow::OnDisable() { StopAllRoutines(); }

void PiratePortalWindow::Open() {
    StopAllRoutines();
    if (opened.HasHandlers()) opened.Raise();
}

void PiratePortalWindow::ShowAlert(const std::string& message) {
    if (uiCriticalAlert) uiCriticalAlert->Show(message, "Alert");
}

std::shared_ptr<ui::Element> PiratePortalWindow::BuildWindow(
    const std::string& title, const std::string& bannerSprite, std::function<void()> onOpened,
    std::function<void()> onClosed, const std::vector<std::shared_ptr<ui::Button>>& tabButtons) {
    auto* document = GetComponent<ui::UIDocument>();
    auto view = std::make_shared<WindowView>();
    view->root = document ? &document->RootVisualElement() : nullptr;
    view->page = this;
    view->onOpened = std::move(onOpened);
    view->onClosed = std::move(onClosed);

    view->backdrop = UIFactory::CreateBackdrop();
    view->backdrop->AddClass(kOverlayClass);

    auto layout = UIFactory::CreateDialogLayout();
    view->window = layout.dialog;
    view->window->Style().SetMaxWidth(ui::Length::Px(kMaxWidth));
    view->window->AddClass(kWindowClass);
    view->window->Remove(layout.buttonRow.get());

    auto& hs = layout.header->Style();
    hs.SetWidth(ui::Length::Percent(100));
    hs.SetMinHeight(ui::Length::Px(259));
    hs.SetFlexDirection(ui::FlexDirection::Column);
    UIFactory::SetPadding(layout.header.get(), 4);

    auto atlas = UIFactory::GetGuiAtlas();
    auto banner = UIFactory::CreateImage(atlas ? atlas->GetSprite(bannerSprite) : nullptr);
    banner->SetScaleMode(ui::ScaleMode::StretchToFill);
    banner->Style().SetWidth(ui::Length::Percent(100));
    banner->Style().SetMinHeight(ui::Length::Px(kBannerHeight));
    banner->Style().SetHeight(ui::Length::Px(kBannerHeight));
    layout.header->Add(banner);

    auto titleText = UIFactory::CreateText(uikit::TextUtils::ToUpper(title), 32, ui::FontStyle::Bold, false);
    auto& ts = titleText->Style();
    ts.SetColor(UIFactory::kGold);
    ts.SetPosition(ui::Position::Absolute);
    ts.SetBottom(ui::Length::Px(120));
    ts.SetWidth(ui::Length::Percent(100));
    ts.SetTextAlign(ui::TextAnchor::MiddleCenter);
    ts.SetTextShadow(UIFactory::GetTextShadow());
    layout.header->Add(titleText);

    auto close = UIFactory::CreateCloseButton([this] { Close(); });
    close->Style().SetPosition(ui::Position::Absolute);
    close->Style().SetTop(ui::Length::Px(24));
    close->Style().SetRight(ui::Length::Px(24));
    layout.header->Add(close);
    layout.header->Add(BuildTabBar(tabButtons));

    view->body = layout.body;
    UIFactory::SetPadding(view->body.get(), 10);
    view->body->Style().SetMinHeight(ui::Length::Px(500));

    if (view->root) {
        view->root->Add(view->backdrop);
        view->root->Add(view->window);
    }
    body = view->body;
    header = layout.header;
    opened.Add([view] { view->Show(); });
    closed.Add([view] { view->Hide(); });
    return header;
}

void PiratePortalWindow::WindowView::Show() {
    // another page's window that is still shown goes with it; that page is not told
    if (root)
        root->Visit([](ui::Element& e) {
            if (e.HasClass(kWindowClass) || e.HasClass(kOverlayClass)) e.Style().SetDisplay(ui::DisplayStyle::None);
            return true;
        });
    window->Style().SetDisplay(ui::DisplayStyle::Flex);
    backdrop->Style().SetDisplay(ui::DisplayStyle::Flex);
    body->Clear();
    scene::PlayerController::DisableAllInput();
    scene::Game::HideCursorPointer();
    if (onOpened) onOpened();
    window->Style().SetVisibility(ui::Visibility::Visible);
    backdrop->Style().SetDisplay(ui::DisplayStyle::Flex);
}

void PiratePortalWindow::WindowView::Hide() {
    scene::PlayerController::EnableMapInput();
    if (page && page->uiCriticalAlert) page->uiCriticalAlert->Close();
    if (onClosed) onClosed();
    body->Clear();
    window->Style().SetVisibility(ui::Visibility::Hidden);
    backdrop->Style().SetDisplay(ui::DisplayStyle::None);
}

}  // namespace portal
