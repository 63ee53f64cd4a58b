#pragma once
// Adverts. So far the requests are only logged: the advert service behind them comes later.
#include "engine/core/Component.h"

namespace mokiri {

class AdsManager : public engine::Component {
public:
    static AdsManager* Instance();
    void ShowInterstitialAd();
    void ShowBanner();
    void HideBanner();
    /// Whether a rewarded video is loaded and can be shown now. Nothing loads one until the
    /// advert service exists, so the continue offer shows no video button.
    bool RewardedVideoReady() const { return false; }
    void DestroyBanner();
    void DestroyInterstitial();
    void DestroyRewardedVideo();
};

}  // namespace mokiri
