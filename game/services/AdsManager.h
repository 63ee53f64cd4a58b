#pragma once
// Adverts. So far: the interstitial request the back key makes when a flight ends.
#include "engine/core/Component.h"

namespace mokiri {

class AdsManager : public engine::Component {
public:
    static AdsManager* Instance();
    void ShowInterstitialAd();
};

}  // namespace mokiri
