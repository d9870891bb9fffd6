#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
class SettingsStore;
}  // namespace engine

namespace uikit {

// Makes the interface speak the player's language: at start it fetches the table of the saved language,
// installs the kit's translate hook and keeps the interface root inactive until the table is in (or the
// request has failed: the interface then shows the English texts).
class TranslationManager : public engine::Component {
public:
    using Table = std::unordered_map<std::string, std::string>;

    static constexpr const char* LANG_PREF_KEY = "language";
    static constexpr const char* LANG_DEFAULT = "en";
    // Language codes of the game (sent to the server as they are) and their labels, in menu order.
    static const std::vector<std::pair<std::string, std::string>> LangCodes;

    // The root of the whole interface; inactive in the scene until the service activates it.
    engine::SceneObject* uiGo = nullptr;

    static TranslationManager* instance;
    static Table translations;

    // The settings store the language is read from; Awake takes the scene's when none is set.
    static void SetSettings(engine::SettingsStore* settings);

    static std::string Translate(const std::string& text);
    static void SetLanguage(const std::string& code);
    static void ReportText(const std::string& text);
    static bool IsLanguageCode(const std::string& code);
    // First five and last five hex digits of the MD5 of the exact text.
    static std::string LookupKey(const std::string& text);
    static std::string StoredLanguage();

    void Awake() override;
    void OnDestroy() override;

    engine::Routine LoadTranslationsRoutine();
    engine::Routine ReportTextRoutine(std::string text);
    void OnTranslationsLoaded(std::vector<std::pair<std::string, std::string>> table, std::string tag);
    static void DiscardReply(std::string message, std::string tag);

private:
    void ActivateInterface();
    bool tableApplied = false;
};

}  // namespace uikit
