#pragma once
/// The play scene's winner board: the victory screen's behaviour inside the play scene, with its own differences.
#include "controllers/VictoryManager.h"

class WinnerManager : public VictoryManager {
public:
    /// The winner board's own star count; nothing assigns it, so it stays 0.
    static inline int numStar = 0;

    /// The first time the board shows, the first thirteen objects under its parent are hidden.
    void Awake() override;

protected:
    int Stars() const override { return numStar; }
    bool LiftsCover() const override { return false; }
    float EndScale() const override { return 3; }
    TransitionType ChooseLevelTransition() const override { return TransitionType::WaterLogo; }
    void Trace(const std::string& line) override;
};
