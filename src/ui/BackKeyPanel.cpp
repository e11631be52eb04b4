#include "ui/BackKeyPanel.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "ui/Alert.h"

namespace {
uint64_t g_backPressFrame = UINT64_MAX;
const BackKeyPanel* g_topPanelAtPress = nullptr;
}  // namespace

const BackKeyPanel* BackKeyPanel::TopAtBackPress() {
    if (g_backPressFrame != Input::frameSerial()) {
        g_backPressFrame = Input::frameSerial();
        g_topPanelAtPress = _open.empty() ? nullptr : _open.back();
    }
    return g_topPanelAtPress;
}

void BackKeyPanel::OnEnable() {
    // Erasing first keeps a panel from being listed twice and moves it to the end.
    std::erase(_open, this);
    _open.push_back(this);
}
void BackKeyPanel::OnDisable() { std::erase(_open, this); }
void BackKeyPanel::OnDestroy() { std::erase(_open, this); }

void BackKeyPanel::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // A question shown over the panel takes the key first.
    if (Alert::TopAtBackPress() != nullptr) return;
    if (TopAtBackPress() == this) gameObject()->SetActive(false);
}
