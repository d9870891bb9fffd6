#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "network/web/WebRequest.h"

namespace ui {
class Button;
class Element;
}  // namespace ui
namespace hud {
class UICriticalAlert;
class UIConfirmAlert;
}  // namespace hud

namespace portal {

// The base of every hub page: builds the page's window once under its document's root, shows it over a
// dimming backdrop when the page opens, hides it when the page closes, takes the map's input away while a
// page is open and holds the dialog the page reports through. A page supplies its title, banner, the
// handlers that fill and empty its body and its tab buttons.
class PiratePortalWindow : public engine::Component {
public:
    using Listener = engine::Event<>::Id;

    engine::Event<> opened;
    engine::Event<> closed;
    hud::UICriticalAlert* uiCriticalAlert = nullptr;  // set by the assembly
    hud::UIConfirmAlert* uiConfirmAlert = nullptr;    // set by the assembly
    std::shared_ptr<ui::Element> body;
    std::shared_ptr<ui::Element> header;

    // One built window: it lives in the handlers of opened and closed.
    struct WindowView {
        ui::Element* root = nullptr;
        std::shared_ptr<ui::Element> window;
        std::shared_ptr<ui::Element> backdrop;
        std::shared_ptr<ui::Element> body;
        std::function<void()> onOpened;
        PiratePortalWindow* page = nullptr;
        std::function<void()> onClosed;

        void Show();
        void Hide();
    };

    static constexpr const char* kWindowClass = "pirate-portal-window";
    static constexpr const char* kOverlayClass = "pirate-portal-window-overlay";

    // Raises closed: the close button's action.
    void Close();
    Listener AddOpenedListener(std::function<void()> handler);
    void RemoveOpenedListener(Listener id);
    Listener AddClosedListener(std::function<void()> handler);
    void RemoveClosedListener(Listener id);

    void OnDisable() override;

protected:
    // Builds the hidden window and its backdrop, stores body and header and returns the header.
    std::shared_ptr<ui::Element> BuildWindow(const std::string& title, const std::string& bannerSprite,
                                             std::function<void()> onOpened, std::function<void()> onClosed,
                                             const std::vector<std::shared_ptr<ui::Button>>& tabButtons);
    // Drops the page's pending requests, then raises opened.
    void Open();
    // The dialog with the title "Alert".
    void ShowAlert(const std::string& message);

    // A request of the page as one of its routines: the reply reaches onSuccess on the main thread (none: the
    // reply is not read), a failure shows the server's message, then runs onFailure. Closing or reopening the
    // page drops it.
    template <class T>
    engine::RoutineScheduler::Id Request(std::string path, std::optional<network::WebRequest::Form> form,
                                         std::function<void(T)> onSuccess, std::function<void()> onFailure = {});
};

template <class T>
engine::RoutineScheduler::Id PiratePortalWindow::Request(std::string path,
                                                         std::optional<network::WebRequest::Form> form,
                                                         std::function<void(T)> onSuccess,
                                                         std::function<void()> onFailure) {
    network::WebRequest::Success<T> success;
    if (onSuccess)
        success = [onSuccess = std::move(onSuccess)](T message, std::string) { onSuccess(std::move(message)); };
    network::WebRequest::Failure failure = [this, onFailure = std::move(onFailure)](std::string message) {
        ShowAlert(message);
        if (onFailure) onFailure();
    };
    if (form)
        return StartRoutine(
            network::WebRequest::Post<T>(std::move(path), std::move(*form), std::move(success), std::move(failure)));
    return StartRoutine(network::WebRequest::Get<T>(std::move(path), std::move(success), std::move(failure)));
}

// The page protocol's static half, one per page class: the open request that the button bar, the market's
// cash-store button and the chat's commands raise through Open.
template <class Page>
class PortalOpenRequest {
public:
    static inline engine::Event<> openRequested;

    static void Open() {
        if (openRequested.HasHandlers()) openRequested.Raise();
    }
    static engine::Event<>::Id AddOpenRequestedListener(std::function<void()> handler) {
        return openRequested.Add(std::move(handler));
    }
    static void RemoveOpenRequestedListener(engine::Event<>::Id id) { openRequested.Remove(id); }
    static void ResetState() { openRequested.Clear(); }
};

// A hub page: a window base that opens on its class's open request. It starts disabled; enabling it the first
// time builds its window (BuildPage), and closing it disables it again, which stops its requests.
template <class Page>
class PiratePortalPage : public PiratePortalWindow, public PortalOpenRequest<Page> {
public:
    using PortalOpenRequest<Page>::Open;
    using PortalOpenRequest<Page>::openRequested;

    bool built = false;

    void Awake() override {
        openRequested.Add(this, [this] { OnOpenRequested(); });
    }
    void OnEnable() override {
        if (built) return;
        built = true;
        BuildPage();
    }

protected:
    // Enabling runs the enable code at once, so the window exists before opened is raised.
    void OnOpenRequested() {
        SetEnabled(true);
        PiratePortalWindow::Open();
    }
    // BuildWindow with the page's title, banner, handlers and tab buttons, and whatever the page adds to it.
    virtual void BuildPage() = 0;
    // The closed handler of every page.
    void OnPageClosed() { SetEnabled(false); }
};

}  // namespace portal
