#include "game/services/AdsManager.h"

#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
const engine::Register<AdsManager> kRegister =
    engine::Register<AdsManager>("AdsManager").Op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd);
}

AdsManager* AdsManager::Instance() { return engine::Instance<AdsManager>(); }

void AdsManager::ShowInterstitialAd() { engine::Log("AdsManager: ShowInterstitialAd"); }

}  // namespace mokiri
