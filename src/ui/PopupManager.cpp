#include "ui/PopupManager.h"

#include <algorithm>
#include <cctype>

#include "debug/DConsole.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "ui/Alert.h"
#include "ui/BackKeyPanel.h"

// The scene's first frame reads the pointer before any Start runs: a popup still showing then would take
// a press meant for the level (or click a button nobody sees), so the popups go out of sight at once.
void PopupManager::Awake() {
    if (!InitSingleton()) return;
    for (auto& ref : _popups)
        if (Popup* p = ref.get()) p->gameObject()->SetActive(false);
}

void PopupManager::Start() {
    for (auto& ref : _popups)
        if (Popup* p = ref.get()) p->OnStart();
}

Popup* PopupManager::GetPopup(PopupID popupID) const {
    for (auto& ref : _popups)
        if (Popup* p = ref.get(); p && p->popupID() == popupID) return p;
    return nullptr;
}

void PopupManager::PopupOpen(PopupID popupID, bool isDelay) {
    Popup* p = GetPopup(popupID);
    if (!p) {
        DConsole::LogWarning("Popup not found! Popup: " + PopupIDName(popupID));
        return;
    }
    if (isDelay)
        StartRoutine(OpenNextFrame(p));
    else
        PopupOpen(p);
}

Routine PopupManager::OpenNextFrame(Ref<Popup> popup) {
    co_await WaitForFrame();
    if (Popup* p = popup.get()) PopupOpen(p);
}

void PopupManager::PopupOpen(Popup* popup) {
    if (!popup) return;
    popup->Open();
    int key = (int)_openStack.size();
    _openStack[key] = popup;
}

void PopupManager::PopupClose(PopupID popupID) {
    for (auto& ref : std::vector<Ref<Popup>>(_popups))
        if (Popup* p = ref.get(); p && p->popupID() == popupID) PopupClose(p);
}

void PopupManager::PopupClose(Popup* popup) {
    if (!popup) return;
    // The top entry goes, whichever popup closes; it goes before Close so the resume check sees the rest.
    _openStack.erase((int)_openStack.size() - 1);
    popup->Close();
}

Popup* PopupManager::Top() const {
    if (_openStack.empty()) return nullptr;
    return _openStack.rbegin()->second.get();
}

void PopupManager::PopupCloseLast() {
    if (Popup* top = Top()) PopupClose(top);
}

bool PopupManager::CheckIfAllPopupClosed() const {
    return std::none_of(_openStack.begin(), _openStack.end(), [](const auto& e) {
        Popup* p = e.second.get();
        return p && p->setGamePause();
    });
}

void PopupManager::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // An alert stands over every popup: one press closes only it, not the popup under it too.
    if (Alert::TopAtBackPress() != nullptr) return;
    if (Popup* top = Top()) {
        if (top->onBackPressClose()) PopupClose(top);
        return;
    }
    // An open panel of the scene closes itself first.
    if (BackKeyPanel::TopAtBackPress() != nullptr) return;
    bool blankScene = std::all_of(_onBackPressSceneChange.begin(), _onBackPressSceneChange.end(),
                                  [](unsigned char c) { return std::isspace(c); });
    if (_onBackPressOpenPopup != PopupID::None) {
        PopupOpen(_onBackPressOpenPopup, false);
    } else if (!blankScene) {
        SceneManager::LoadScene(_onBackPressSceneChange);
    } else if (_onBackPressQuitGame) {
        ShowQuitAlert();
    }
}

void PopupManager::ShowQuitAlert() {
    Alert::Show(kQuitTitle, kQuitDescription, 1, nullptr, {{"Yes", [] { Application::Quit(); }}, {"No", nullptr}},
                AlertDirection::Left);
}
