#pragma once
/// The scene's popups: opens and closes them by identifier, keeps the stack of open ones, and answers the
/// back key by closing the top popup or running the scene's back action (a popup, a scene, the quit question).
#include <map>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "ui/Popup.h"

class PopupManager : public Singleton<PopupManager> {
public:
    /// Every popup of the scene; only these are prepared at scene start and can be opened by identifier.
    std::vector<Ref<Popup>> _popups;
    /// The back key with no popup open: open this popup, else load this scene, else ask whether to quit.
    PopupID _onBackPressOpenPopup = PopupID::None;
    std::string _onBackPressSceneChange;
    bool _onBackPressQuitGame = false;
    /// The open popups under keys 0, 1, 2, … in opening order; the highest key is the top.
    std::map<int, Ref<Popup>> _openStack;

    /// The quit question.
    static constexpr const char* kQuitTitle = "Quit?";
    static constexpr const char* kQuitDescription = "Do you want to Quit?";

    void Awake() override;
    void Start() override;
    void Update() override;

    /// The first listed popup with this identifier, or none.
    Popup* GetPopup(PopupID popupID) const;
    /// Opens by identifier; with isDelay the popup opens on the next frame.
    void PopupOpen(PopupID popupID, bool isDelay);
    /// Opens this popup and puts it on top of the stack.
    void PopupOpen(Popup* popup);
    /// Closes every listed popup with this identifier.
    void PopupClose(PopupID popupID);
    /// Takes the top entry off the stack and closes this popup.
    void PopupClose(Popup* popup);
    /// Closes the top popup, if it still exists.
    void PopupCloseLast();
    /// True when no open popup holds the game paused.
    bool CheckIfAllPopupClosed() const;

private:
    /// The top entry's popup, or none with an empty stack or a popup that no longer exists.
    Popup* Top() const;
    Routine OpenNextFrame(Ref<Popup> popup);
    static void ShowQuitAlert();
};
