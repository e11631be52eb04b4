#pragma once
/// The ink meter: a filled bar that empties as lines are drawn, and three stars that fade out one by one.
#include "platform/core/Component.h"

class UIImage;

class StarSlider : public Component {
public:
    /// World units; the full meter holds three times this.
    float threeStarLength = 5;
    /// Total length of every accepted segment in this scene.
    float lengthDrawed = 0;
    /// Stars still held, 3 down to 0.
    int starNum = 3;

    void setThreeStarLength(float tsl) { threeStarLength = tsl; }
    /// Adds an accepted segment's length and updates the meter.
    void Drawed(float length);
    /// Fill amount of the bar (the remaining fraction of ink, 0..1).
    float fill() const;

private:
    UIImage* bar() const;
};
