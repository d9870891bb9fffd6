#include "scene/ProcessState.h"

#include "network/ProcessState.h"
#include "scene/CameraControl.h"
#include "scene/CordsTarget.h"
#include "scene/FixedWorldCamera.h"
#include "scene/Game.h"
#include "scene/LocalShipEvents.h"
#include "scene/MapEvents.h"
#include "scene/MapGrid.h"
#include "scene/MapState.h"
#include "scene/PlayerController.h"
#include "scene/ShipRegistry.h"
#include "scene/SoundManager.h"
#include "ui/ProcessState.h"

namespace scene {

void ResetProcessState() {
    network::ResetProcessState();
    ui::ResetProcessState();
    ShipRegistry::ResetState();
    MapState::ResetState();
    LocalShipEvents::ResetState();
    MapEvents::ResetState();
    MapGrid::ResetState();
    CameraControl::followPositionEnabled = true;
    FixedWorldCamera::targetWorldUnits = 15.0f;
    Game::orientationChanged.Clear();
    Game::isPortraitState = false;
    Game::cursorPointerInstance.Reset();
    CordsTarget::instance.Reset();
    PlayerController::isMobilePlatform = false;
    PlayerController::isPointerOverUI = nullptr;
    SoundManager::Instance = nullptr;
}

}  // namespace scene
