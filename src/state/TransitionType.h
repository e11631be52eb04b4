#pragma once
/// The cover of a scene change; the value is the cover's child index under the transition object.
enum class TransitionType { WaterLogo = 0, FadeToBlack = 1, FadeToWhite = 2 };
