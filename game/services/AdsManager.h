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
};

}  // namespace mokiri
