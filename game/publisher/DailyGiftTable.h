#pragma once
// The table as the advert manager finds it in the scene: the daily gift's popup shows there
// before the start interstitial.
#include <functional>

class DailyGiftTable {
public:
    virtual void ShowDailyGift(std::function<void()> onRewarded) = 0;

protected:
    ~DailyGiftTable() = default;
};
