#pragma once
/// What the simulated ad networks put on screen: a banner strip at one edge, and full-screen interstitials and
/// rewarded videos over the whole frame, each marked as a sample ad. Main thread only.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace AdOverlay {
enum class Kind { Interstitial, Rewarded };

/// Banner height as a share of the frame's width (a standard 320 × 50 banner across a phone).
constexpr float kBannerHeight = 150.0f / 1080.0f;
/// The close button: centre as shares of the frame from its top-left corner, side as a share of its width.
constexpr float kCloseX = 0.9f, kCloseY = 0.07f, kCloseSide = 0.12f;
/// The skip button of a rewarded video: centre from the top-left, size as shares of width and height.
constexpr float kSkipX = 0.5f, kSkipY = 0.87f, kSkipWidth = 0.42f, kSkipHeight = 0.075f;

/// Shows the banner strip of a network at the top or bottom edge (replacing one shown).
void ShowBanner(const std::string& network, bool top);
/// Hides the banner when it is that network's.
void HideBanner(const std::string& network);
bool bannerShown();
bool bannerTop();

/// Shows a full-screen ad. seconds is the interstitial's delay before it can be closed, or the rewarded video's
/// length. onClosed(watched) runs when the player leaves it: watched is false for a skipped video. False (and
/// nothing shown) while another full-screen ad is up.
bool ShowFullscreen(Kind kind, const std::string& network, float seconds, std::function<void(bool watched)> onClosed);
bool fullscreenShown();

/// Each frame, before the canvas: timers, the player's presses on the shown ad and the back key (it closes the ad
/// once its close button shows); a full-screen ad keeps every press and key from the game.
void Poll();
/// Draws what is shown over the frame.
void Draw();
/// Removes everything shown, without reports.
void Clear();
/// Frees the drawn labels (before the renderer goes).
void ReleaseTextures();

/// Where the buttons sit on a frame of w × h pixels, origin top-left (as scripts and screenshots count).
Vector2 ClosePoint(int w, int h);
Vector2 SkipPoint(int w, int h);
}  // namespace AdOverlay
