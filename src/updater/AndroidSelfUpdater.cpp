#include "updater/AndroidSelfUpdater.h"

#include <filesystem>

#include "engine/Check.h"
#include "engine/Log.h"
#include "platform/InstallBridge.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/ProgressBar.h"
#include "updater/UpdaterHost.h"

namespace updater {

namespace {

constexpr const char* kInstallUpdate = "INSTALL UPDATE";

// A plain light button that reads well on the dark panel; its text is set directly, never translated.
std::shared_ptr<ui::Button> CreateOverlayButton(float fontSize) {
    auto button = std::make_shared<ui::Button>();
    button->SetEnableRichText(false);
    auto& s = button->Style();
    s.SetWidth(ui::Pct(100));
    s.SetHeight(55);
    s.SetFontSize(fontSize);
    s.SetColor(ui::Color{0.09f, 0.09f, 0.09f, 1});
    s.SetBackgroundColor(ui::Color{0.89f, 0.89f, 0.89f, 1});
    s.SetBorderWidth(1);
    s.SetBorderColor(ui::Color{0.55f, 0.55f, 0.55f, 1});
    s.SetBorderRadius(3);
    return button;
}

}  // namespace

void AndroidSelfUpdater::Start() {
    TDR_CHECK(host && bridge, "the self-updater is placed with its host and install bridge");
    const std::string folder = host->PersistentDataPath();
    apkPath = folder.empty() ? std::string() : (std::filesystem::path(folder) / kApkFileName).string();
    BuildOverlay();
    StartRoutine(CheckForUpdate());
}

void AndroidSelfUpdater::Update() {
    if (installPending) PollInstall();
}

// The engine has already stopped the routines (a running request is released with them).
void AndroidSelfUpdater::OnDisable() {
    checkBusy = false;
    CloseOverlay();
}

// Back from the system's settings: the allow-installs screen offers the install again. A final screen (the
// installation done, or a failure with its "CONTINUE") is kept.
void AndroidSelfUpdater::OnApplicationFocus(bool focused) {
    if (!focused || !updateReady || installPending || !OverlayShown()) return;
    if (awaitingInstallPermission) ShowReady();
}

void AndroidSelfUpdater::BuildOverlay() {
    if (overlay) return;
    overlay = std::make_shared<ui::Element>();
    overlay->SetName("self-updater-overlay");
    auto& o = overlay->Style();
    o.SetAbsoluteInset(0);
    o.SetJustifyContent(ui::Justify::Center);
    o.SetAlignItems(ui::Align::Center);
    o.SetBackgroundColor(ui::Color{0.03f, 0.05f, 0.09f, 0.95f});

    auto panel = std::make_shared<ui::Element>();
    panel->SetName("self-updater-panel");
    auto& p = panel->Style();
    p.SetWidth(ui::Pct(85));
    p.SetMaxWidth(500);
    p.SetPadding(30);
    p.SetAlignItems(ui::Align::Center);
    p.SetBackgroundColor(ui::Color{0.12f, 0.16f, 0.22f, 1});

    // the status shows the server's and the package's texts as they are, never as markup
    statusLabel = std::make_shared<ui::Label>();
    statusLabel->SetEnableRichText(false);
    statusLabel->Style().SetFontSize(24);
    statusLabel->Style().SetColor(ui::Color{1, 1, 1, 1});
    statusLabel->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    statusLabel->Style().SetMarginBottom(20);

    progressBar = std::make_shared<ui::ProgressBar>();
    progressBar->SetLowValue(0);
    progressBar->SetHighValue(100);
    progressBar->Style().SetWidth(ui::Pct(100));
    progressBar->Style().SetHeight(25);
    progressBar->Style().SetMarginBottom(20);

    actionButton = CreateOverlayButton(22);
    actionButton->AddClickHandler([this] { OnAction(); });
    continueButton = CreateOverlayButton(20);
    continueButton->SetText("CONTINUE");
    continueButton->Style().SetMarginTop(10);
    continueButton->AddClickHandler([this] { CloseOverlay(); });

    panel->Add(statusLabel);
    panel->Add(progressBar);
    panel->Add(actionButton);
    panel->Add(continueButton);
    overlay->Add(panel);
    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(overlay);
    else engine::Log::Error("The self-updater's object has no UI document: its overlay is not shown");
    SetStatus("CHECKING FOR UPDATE", 0, std::nullopt);
}

void AndroidSelfUpdater::SetStatus(const std::string& text, float progress, std::optional<std::string> buttonText) {
    awaitingInstallPermission = false;
    statusLabel->SetText(text);
    progressBar->SetValue(progress);
    actionButton->Style().SetDisplay(buttonText ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
    actionButton->SetText(buttonText.value_or(""));
    continueButton->Style().SetDisplay(ui::DisplayStyle::None);
}

void AndroidSelfUpdater::ShowFailure(const std::string& text) {
    checkBusy = false;
    SetStatus(text, 0, updateReady ? kInstallUpdate : "RETRY");
    continueButton->Style().SetDisplay(ui::DisplayStyle::Flex);
}

void AndroidSelfUpdater::ShowReady() { SetStatus("UPDATE READY: " + serverVersion, 100, kInstallUpdate); }

void AndroidSelfUpdater::CloseOverlay() {
    if (overlay) overlay->RemoveFromHierarchy();
}

bool AndroidSelfUpdater::OverlayShown() const { return overlay && overlay->Parent() != nullptr; }

void AndroidSelfUpdater::OnAction() {
    if (checkBusy || installPending) return;
    if (!updateReady) {
        StartRoutine(CheckForUpdate());
        return;
    }
    try {
        if (bridge->CanInstall()) {
            bridge->InstallApk(apkPath);
            installPending = true;
            SetStatus("CONFIRM UPDATE IN ANDROID", 100, std::nullopt);
        } else {
            bridge->OpenInstallSettings();
            SetStatus("ALLOW INSTALLS FOR THIS APP, THEN RETURN", 100, kInstallUpdate);
            awaitingInstallPermission = true;
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        ShowFailure("INSTALL COULD NOT START");
    }
}

void AndroidSelfUpdater::PollInstall() {
    try {
        const int status = bridge->GetInstallStatus();
        if (status == platform::InstallBridge::kInstalled) {
            installPending = false;
            SetStatus("UPDATE INSTALLED. REOPEN THE GAME.", 100, std::nullopt);
        } else if (status == platform::InstallBridge::kFailed) {
            installPending = false;
            engine::Log::Error("Android update failed: " + bridge->GetInstallError());
            ShowFailure("INSTALL FAILED");
        }
    } catch (const std::exception& e) {
        installPending = false;
        engine::Log::Exception(e);
        ShowFailure("INSTALL FAILED");
    }
}

}  // namespace updater
