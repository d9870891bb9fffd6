#include "uikit/TranslationManager.h"

#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "network/web/WebRequest.h"

namespace uikit {

namespace {

engine::SettingsStore* languageSettings = nullptr;

}  // namespace

const std::vector<std::pair<std::string, std::string>> TranslationManager::LangCodes = {
    {"en", "English (original)"}, {"br", "Brazilian Portuguese"}, {"cz", "Czech"},   {"fr", "French"},
    {"ge", "German"},             {"it", "Italian"},              {"pl", "Polish"}, {"tr", "Turkish"},
};

TranslationManager* TranslationManager::instance = nullptr;
TranslationManager::Table TranslationManager::translations;

void TranslationManager::SetSettings(engine::SettingsStore* settings) {
    languageSettings = settings;
}

std::string TranslationManager::StoredLanguage() {
    if (!languageSettings) return LANG_DEFAULT;
    return languageSettings->GetString(LANG_PREF_KEY, LANG_DEFAULT);
}

bool TranslationManager::IsLanguageCode(const std::string& code) {
    for (const auto& [known, label] : LangCodes)
        if (known == code) return true;
    return false;
}

std::string TranslationManager::LookupKey(const std::string& text) {
    std::string digest = TextUtils::Md5Hex(text);
    if (digest.size() < 10) return digest;
    return digest.substr(0, 5) + digest.substr(digest.size() - 5);
}

std::string TranslationManager::Translate(const std::string& text) {
    if (StoredLanguage() == LANG_DEFAULT) return text;
    auto it = translations.find(LookupKey(text));
    return it == translations.end() ? text : it->second;
}

void TranslationManager::SetLanguage(const std::string& code) {
    if (!languageSettings) {
        engine::Log::Error("TranslationManager::SetLanguage without a settings store");
        return;
    }
    languageSettings->SetString(LANG_PREF_KEY, IsLanguageCode(code) ? code : std::string(LANG_DEFAULT));
    languageSettings->Save();  // the player is told to restart: the choice must be on disk by then
}

void TranslationManager::ReportText(const std::string& text) {
    if (text.empty() || !instance) return;
    instance->StartRoutine(instance->ReportTextRoutine(text));
}

void TranslationManager::Awake() {
    instance = this;
    if (!languageSettings) languageSettings = GetScene().settings;
    UIFactory::translateText = &TranslationManager::Translate;
    UIFactory::reportText = &TranslationManager::ReportText;
    StartRoutine(LoadTranslationsRoutine());
}

void TranslationManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Routine TranslationManager::LoadTranslationsRoutine() {
    const std::string lang = StoredLanguage();
    if (lang == LANG_DEFAULT) {
        ActivateInterface();
        co_return;
    }
    using Reply = std::vector<std::pair<std::string, std::string>>;
    co_await network::WebRequest::Get<Reply>(
        "/translations?lang=" + network::WebRequest::EncodeQueryValue(lang),
        [this](Reply table, std::string tag) { OnTranslationsLoaded(std::move(table), std::move(tag)); });
    if (!tableApplied) {
        // a failed or unreadable reply must not leave the screen blank: show the English texts
        engine::Log::Warning("[Translations] no table for \"" + lang + "\"; showing English texts");
        OnTranslationsLoaded({}, std::string());
    }
}

engine::Routine TranslationManager::ReportTextRoutine(std::string text) {
    if (StoredLanguage() != LANG_DEFAULT) co_return;
    network::WebRequest::Form form;
    form.emplace_back("text", std::move(text));
    co_await network::WebRequest::Post<std::string>("/translations", std::move(form), &TranslationManager::DiscardReply);
}

void TranslationManager::OnTranslationsLoaded(std::vector<std::pair<std::string, std::string>> table,
                                              std::string /*tag*/) {
    tableApplied = true;
    translations.clear();
    for (auto& [key, value] : table) translations.emplace(std::move(key), std::move(value));
    ActivateInterface();
}

void TranslationManager::DiscardReply(std::string, std::string) {}

void TranslationManager::ActivateInterface() {
    if (!uiGo) {
        engine::Log::Warning("[Translations] no interface root to activate");
        return;
    }
    uiGo->SetActive(true);
}

}  // namespace uikit
