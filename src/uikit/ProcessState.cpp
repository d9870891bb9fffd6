#include "uikit/ProcessState.h"

#include "network/ProcessState.h"
#include "ui/ProcessState.h"
#include "uikit/TextCulture.h"
#include "uikit/TextUtils.h"
#include "uikit/TimeZone.h"
#include "uikit/TranslationManager.h"
#include "uikit/UIFactory.h"

namespace uikit {

void ResetProcessState() {
    network::ResetProcessState();
    ui::ResetProcessState();
    UIFactory::iconsAtlas.reset();
    UIFactory::socialIconsAtlas.reset();
    UIFactory::guiAtlas.reset();
    UIFactory::defaultFont.reset();
    UIFactory::condensedFont.reset();
    UIFactory::separator.reset();
    UIFactory::translateText = nullptr;
    UIFactory::reportText = nullptr;
    UIFactory::SetResources(nullptr);
    TranslationManager::instance = nullptr;
    TranslationManager::translations.clear();
    TranslationManager::SetSettings(nullptr);
    TextCulture::ResetCurrent();
    TimeZone::SetLocal(nullptr);
    TextUtils::SetClock(nullptr);
}

}  // namespace uikit
