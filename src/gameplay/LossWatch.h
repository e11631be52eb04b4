#pragma once
/// Watches a level in play and tells when its cups can no longer fill: too little water is left for them, or every
/// body has come to rest. The headless replays of a solution stop a lost run early with it.
#include <string>
#include <vector>

#include "platform/core/Object.h"

class GameManager;
class Pump;
class Cup;

class LossWatch {
public:
    explicit LossWatch(GameManager* gm);

    /// Droplets the cups hold now, at most a full cup's worth each.
    int Water() const;
    /// Non-empty reason once the level cannot be won any more (or, with stall seconds, is not being won); now is
    /// game time in seconds.
    std::string Lost(double now, float stall);

private:
    bool AllAtRest() const;

    Ref<GameManager> _gm;
    std::vector<Ref<Pump>> _pumps;
    std::vector<Ref<Cup>> _cups;
    int _still = 0;
    std::vector<double> _releaseStart;  // per pump: when its current release began
    std::vector<bool> _hadChildren;
    int _bestWater = 0;
    double _lastGain = 0;
};
