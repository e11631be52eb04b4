#include "scenes/LevelManager.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "gameplay/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/ImageOps.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/WebRequest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/SceneTransition.h"
#include "state/Keys.h"
#include "state/PlayState.h"

namespace {
// Children of a level button the selection uses.
constexpr int kLock = 3, kPassed = 6;

void Show(Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

// A preview larger than the button shows is kept at the shown size: a hundred of them stay small.
Image ShownSize(Image img) {
    const int side = GameManager::kPreviewSize;
    if (img.Width() <= side && img.Height() <= side) return img;
    int longest = std::max(img.Width(), img.Height());
    int w = std::max(1, img.Width() * side / longest), h = std::max(1, img.Height() * side / longest);
    return ImageOps::Scaled(img, w, h);
}
}  // namespace

void LevelManager::Start() {
    if (txtTotalStar) txtTotalStar->text = std::to_string(PlayerPrefs::GetInt(Keys::totalStar, 0));
    if (!btnLvContainer || !btnLvPrefab) {
        Debug::LogError("LevelManager: no level button template or container; the selection stays empty");
    } else {
        int levelOpen = PlayerPrefs::GetInt(Keys::LevelOpen, 1);
        DecodeStoredPreviews();
        for (int n = 1; n <= PlayState::totalLevel; ++n) MakeButton(n, levelOpen);
        _decoded.clear();
        ShowCurrentRow(levelOpen);
    }
    SceneTransition::Instance()->Out();
}

void LevelManager::MakeButton(int n, int levelOpen) {
    GameObject* b = Instantiate(btnLvPrefab, btnLvContainer->transform());
    Transform* t = b->transform();
    if (auto* txt = b->GetComponentInChildren<Text>(true)) txt->text = std::to_string(n);
    if (auto* img = b->GetComponent<UIImage>()) {
        img->sprite = LoadPreview(n);
        // Without a picture the window shows a soft empty pane.
        img->SetColor(img->sprite ? Color::white() : Color{0.86f, 0.94f, 0.98f, 1});
    }
    auto* button = b->GetComponent<Button>();
    if (n < levelOpen) {
        Show(t->GetChild(kLock), false);
    } else if (n == levelOpen) {
        Show(t->GetChild(kPassed), false);
        Show(t->GetChild(kLock), false);
    } else {
        if (button) button->SetInteractable(false);
        Show(t->GetChild(kPassed), false);
    }
    if (n <= levelOpen && button) button->onClick.AddListener([this, n] { btnLvClick(n); });
    int stars = PlayerPrefs::GetInt(Keys::StarLevel(n), 0);
    for (int k = 0; k < stars && k < 3; ++k)
        if (Transform* slot = t->GetChild(k)) Show(slot->GetChild(0), true);
}

void LevelManager::ShowCurrentRow(int levelOpen) {
    // The list opens on the level the player is at, not on level 1.
    ScrollRect* scroll = nullptr;
    for (Transform* t = btnLvContainer->transform(); t && !scroll; t = t->parent())
        scroll = t->gameObject()->GetComponent<ScrollRect>();
    Transform* button = btnLvContainer->transform()->GetChild(std::clamp(levelOpen, 1, GameManager::totalLevel) - 1);
    if (!scroll || !button) return;
    Canvas::ForceUpdateCanvases();
    scroll->ScrollToShow(button->gameObject()->GetComponent<RectTransform>());
}

void LevelManager::DecodeStoredPreviews() {
    // The pictures are still all made in the scene's first frame; the decoding is shared out between threads.
    std::string folder = Application::persistentDataPath();
    std::vector<int> levels;
    std::vector<std::vector<uint8_t>> files;
    for (int n = 1; n <= PlayState::totalLevel; ++n) {
        std::vector<uint8_t> bytes;
        std::string path = folder + "/" + std::to_string(n) + ".jpg";
        if (FileIO::Exists(path) && FileIO::ReadAllBytes(path, bytes)) {
            levels.push_back(n);
            files.push_back(std::move(bytes));
        }
    }
    std::vector<Image> images(levels.size());
    std::vector<char> ok(levels.size(), 0);
    std::atomic<size_t> next{0};
    unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < levels.size();) {
                ok[i] = ImageCodec::DecodeQuiet(files[i], images[i], ImageCodec::kPreviewMaxSide);
                if (ok[i]) images[i] = ShownSize(std::move(images[i]));
            }
            ImageCodec::ReleaseThreadState();
        });
    for (auto& th : pool) th.join();
    for (size_t i = 0; i < levels.size(); ++i)
        if (ok[i]) _decoded[levels[i]] = std::move(images[i]);  // a bad file is decoded again below, with its log line
}

std::shared_ptr<Sprite> LevelManager::LoadPreview(int lv) {
    if (auto it = _decoded.find(lv); it != _decoded.end()) return Sprite::FromImage(it->second, {0.5f, 0.5f}, 100);
    std::string path = Application::persistentDataPath() + "/" + std::to_string(lv) + ".jpg";
    if (!FileIO::Exists(path)) {
        WebRequest req = WebRequest::Get(AssetPackage::Address(std::to_string(lv) + ".jpg"));
        req.Send();
        while (!req.isDone) req.Poll();  // the scene start waits for the packaged copy
        if (req.error.empty()) FileIO::WriteAllBytes(path, req.bytes);
    }
    if (!FileIO::Exists(path)) return nullptr;
    std::vector<uint8_t> bytes;
    Image img;
    if (!FileIO::ReadAllBytes(path, bytes) || !ImageCodec::Decode(bytes, img, ImageCodec::kPreviewMaxSide)) {
        Debug::LogWarning("the preview of level " + std::to_string(lv) + " cannot be read");
        return nullptr;
    }
    return Sprite::FromImage(ShownSize(std::move(img)), {0.5f, 0.5f}, 100);
}

void LevelManager::btnLvClick(int lv) {
    if (auto* s = GetComponent<AudioSource>()) s->Play();
    PlayerPrefs::SetInt(Keys::curLevel, lv);
    SceneTransition::Instance()->LoadScene("MainGame", TransitionType::WaterLogo);
}

void LevelManager::homeClick() { SceneTransition::Instance()->LoadScene("Menu", TransitionType::WaterLogo); }

void LevelManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) homeClick();
}
