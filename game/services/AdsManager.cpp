/*
 * Answers advert requests by writing the name of the called method to the log and returning. The
 * six operations share no state and give no result, so they can be called in any order and
 * repeated.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
// The strings are separate from the C++ identifiers: renaming a method leaves its registered name
// as it was, and a new operation needs its own Op entry here.
const engine::Register<AdsManager> kRegister = engine::Register<AdsManager>("AdsManager")
                                                   .Op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
                                                   .Op("ShowBanner", &AdsManager::ShowBanner)
                                                   .Op("HideBanner", &AdsManager::HideBanner)
                                                   .Op("DestroyBanner", &AdsManager::DestroyBanner)
                                                   .Op("DestroyInterstitial", &AdsManager::DestroyInterstitial)
                                                   .Op("DestroyRewardedVideo", &AdsManager::DestroyRewardedVideo);
}

// Looks the component up through the engine on each call and keeps no pointer of its own.
AdsManager* AdsManager::Instance() { return engine::Instance<AdsManager>(); }

void AdsManager::ShowInterstitialAd() { engine::Log("AdsManager: ShowInterstitialAd"); }
void AdsManager::ShowBanner() { engine::Log("AdsManager: ShowBanner"); }
void AdsManager::HideBanner() { engine::Log("AdsManager: HideBanner"); }
void AdsManager::DestroyBanner() { engine::Log("AdsManager: DestroyBanner"); }
void AdsManager::DestroyInterstitial() { engine::Log("AdsManager: DestroyInterstitial"); }
void AdsManager::DestroyRewardedVideo() { engine::Log("AdsManager: DestroyRewardedVideo"); }

}  // namespace mokiri
