#include "controllers/LevelManager.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <utility>

#include "controllers/LevelListCells.h"
#include "gameplay/Chapters.h"
#include "gameplay/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/ImageOps.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/storage/ApplicationPaths.h"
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
#include "state/Keys.h"
#include "state/PlayState.h"
#include "state/StarBalance.h"
#include "transition/SceneTransition.h"
#include "ui/Toast.h"
#include "ui/UiFactory.h"

namespace {
// Children of a level button the selection uses.
constexpr int kLock = 3, kPassed = 6;
// Previews out of view shown in each frame after the first, and how far outside the visible rows a button counts as
// near (canvas units: a row of tiles).
constexpr int kPreviewsPerFrame = 4;
constexpr int kCopiesPerFrame = 2;  // packaged previews written into the data folder each frame
constexpr float kNearViewUnits = 300;
const Color kEmptyPane{0.86f, 0.94f, 0.98f, 1};

// The pictures the list opened with last time, with the file each came from: the next visit shows them again
// without decoding when the file is the same byte for byte (a new best run's picture is a new file) and their
// texture still lives (a new renderer takes them away). Only the opening rows are kept: a few megabytes, not the
// whole list. Never destroyed: the textures may outlive the renderer's own store at exit.
struct KeptPreview {
    std::vector<uint8_t> file;
    int width = 0, height = 0;
    std::shared_ptr<Sprite> sprite;
};
std::map<int, KeptPreview>& Kept() {
    static auto* kept = new std::map<int, KeptPreview>;
    return *kept;
}

bool StillShows(const KeptPreview& k, const std::vector<uint8_t>& file, int width, int height) {
    return k.sprite && k.sprite->texture() && k.sprite->texture()->native() && k.width == width && k.height == height &&
           k.file == file;
}

// The packaged preview of level n; false when the package has none.
bool ReadPackaged(int n, std::vector<uint8_t>& bytes) {
    WebRequest req = WebRequest::Get(AssetPackage::Address(std::to_string(n) + ".jpg"));
    req.Send();
    while (!req.isDone) req.Poll();
    if (!req.error.empty()) return false;
    bytes = std::move(req.bytes);
    return true;
}

// The packaged preview of level n into the data folder (written whole or not at all).
void CopyFromPackage(int n, const std::string& path) {
    std::vector<uint8_t> bytes;
    if (ReadPackaged(n, bytes)) FileIO::WriteAllBytes(path, bytes);
}

void Show(Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

// A preview larger than the button shows is kept at the shown size: a hundred of them stay small, and a picture
// drawn at its own size is a plain copy where a larger one would be stretched again at every draw (most of the
// list's drawing time in software). Pictures beyond a preview's size are brought down to it first, as they always
// were, so the window shows the same pixels.
Image ShownSize(Image img, int shownWidth, int shownHeight) {
    const int side = GameManager::kPreviewSize;
    if (img.Width() > side || img.Height() > side) {
        int longest = std::max(img.Width(), img.Height());
        int w = std::max(1, img.Width() * side / longest), h = std::max(1, img.Height() * side / longest);
        img = ImageOps::Scaled(img, w, h);
    }
    if (shownWidth <= 0 || shownHeight <= 0 || (img.Width() <= shownWidth && img.Height() <= shownHeight)) return img;
    return ImageOps::StretchedAsDrawn(img, shownWidth, shownHeight);
}
}  // namespace

void LevelManager::Start() {
    if (txtTotalStar) txtTotalStar->text = std::to_string(StarBalance::Get());
    if (!btnLvContainer || !btnLvPrefab) {
        Debug::LogError("LevelManager: no level button template or container; the selection stays empty");
    } else {
        int levelOpen = PlayerPrefs::GetInt(Keys::LevelOpen, 1);
        const ChapterBook& book = ChapterBook::Packaged();
        _buttons.assign(PlayState::totalLevel, nullptr);
        for (const LevelListCell& cell : LevelListCells::Of(book, PlayState::totalLevel, kColumns)) {
            if (cell.kind == LevelListCell::Level)
                MakeButton(cell.value, levelOpen);
            else if (cell.kind == LevelListCell::Header)
                MakeHeader(book.chapters[cell.value]);
            else
                UiFactory::MakeObject(btnLvContainer->transform(), "Empty");
        }
        ShowCurrentRow(levelOpen);
        // The first frame shows the pictures in view; the others follow over the next frames, the rows just
        // outside the view first, long before a finger can scroll them in.
        std::vector<int> now;
        for (int n = 1; n <= PlayState::totalLevel; ++n) (NearView(n, 0) ? now : _pending).push_back(n);
        std::stable_sort(_pending.begin(), _pending.end(),
                         [levelOpen](int a, int b) { return std::abs(a - levelOpen) < std::abs(b - levelOpen); });
        ShowPreviews(now, true);
        _firstFrame = true;
    }
    SceneTransition::Instance()->Out();
}

std::string LevelManager::LockedMessage(int level) {
    return "Win level " + std::to_string(level - 1) + " to open level " + std::to_string(level);
}

Transform* LevelManager::ButtonOf(int n) const {
    return n >= 1 && n <= (int)_buttons.size() && _buttons[n - 1] ? _buttons[n - 1]->transform() : nullptr;
}

void LevelManager::MakeHeader(const Chapter& chapter) {
    GameObject* h = chapterHeaderPrefab ? Instantiate(chapterHeaderPrefab, btnLvContainer->transform())
                                        : UiFactory::MakeObject(btnLvContainer->transform(), "ChapterHeader");
    const std::pair<const char*, std::string> texts[] = {{"Number", "CHAPTER " + std::to_string(chapter.number)},
                                                         {"Name", chapter.name},
                                                         {"Mechanic", chapter.mechanic}};
    // A long name or mechanic steps its glyphs down to stay on its one line of the band.
    for (Text* txt : h->GetComponentsInChildren<Text>(true))
        for (auto& [name, text] : texts)
            if (txt->gameObject()->name == name) {
                txt->text = text;
                UiFactory::FitOnOneLine(txt, txt->rectTransform()->rect().width, txt->fontSize / 2);
            }
}

void LevelManager::MakeButton(int n, int levelOpen) {
    GameObject* b = Instantiate(btnLvPrefab, btnLvContainer->transform());
    b->name = "LevelButton" + std::to_string(n);  // a script presses a level by name
    _buttons[n - 1] = b;
    Transform* t = b->transform();
    if (auto* txt = b->GetComponentInChildren<Text>(true)) txt->text = std::to_string(n);
    // Without a picture (yet) the window shows a soft empty pane.
    if (auto* img = b->GetComponent<UIImage>()) img->SetColor(kEmptyPane);
    auto* button = b->GetComponent<Button>();
    if (n < levelOpen) {
        Show(t->GetChild(kLock), false);
    } else if (n == levelOpen) {
        Show(t->GetChild(kPassed), false);
        Show(t->GetChild(kLock), false);
    } else {
        if (button) button->SetInteractable(false);
        Show(t->GetChild(kPassed), false);
        // A locked level says what opens it.
        if (button)
            button->onRefusedClick.AddListener(
                [n] { Toast::ShowMessage(LockedMessage(n), Toast::Position::bottom, kLockedSeconds); });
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
    Transform* button = ButtonOf(std::clamp(levelOpen, 1, GameManager::totalLevel));
    if (!scroll || !button) return;
    Canvas::ForceUpdateCanvases();
    scroll->ScrollToShow(button->gameObject()->GetComponent<RectTransform>());
}

bool LevelManager::NearView(int n, float margin) const {
    ScrollRect* scroll = nullptr;
    for (Transform* t = btnLvContainer->transform(); t && !scroll; t = t->parent())
        scroll = t->gameObject()->GetComponent<ScrollRect>();
    Transform* button = ButtonOf(n);
    auto* br = button ? button->gameObject()->GetComponent<RectTransform>() : nullptr;
    auto* vr = scroll ? scroll->GetComponent<RectTransform>() : nullptr;
    if (!br || !vr) return true;
    Rect b = br->GetWorldRect(), v = vr->GetWorldRect();
    const float near = margin * vr->pixelsPerUnit();
    return b.y < v.y + v.height + near && b.y + b.height > v.y - near;
}

void LevelManager::ShowPreviews(const std::vector<int>& wanted, bool opening) {
    // Read from the data folder, or from the package with the copy into the folder left for a later frame;
    // the decoding is shared out between threads.
    std::string folder = Application::persistentDataPath();
    std::vector<int> levels;
    std::vector<std::vector<uint8_t>> files;
    // Every button's window is the same size: the pixels it covers on screen are the size to keep.
    int shownWidth = 0, shownHeight = 0;
    if (!wanted.empty())
        if (Transform* t = ButtonOf(wanted.front()))
            if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) {
                Rect r = rt->GetWorldRect();
                shownWidth = (int)std::lround(r.width);
                shownHeight = (int)std::lround(r.height);
            }
    std::map<int, KeptPreview> kept;
    auto show = [this](int n, std::shared_ptr<Sprite> sprite) {
        Transform* button = ButtonOf(n);
        auto* img = button ? button->gameObject()->GetComponent<UIImage>() : nullptr;
        if (!img) return;
        img->sprite = std::move(sprite);
        if (img->sprite) img->SetColor(Color::white());
    };
    for (int n : wanted) {
        std::vector<uint8_t> bytes;
        std::string path = folder + "/" + std::to_string(n) + ".jpg";
        const bool stored = FileIO::Exists(path);
        if (stored ? FileIO::ReadAllBytes(path, bytes) : ReadPackaged(n, bytes)) {
            if (!stored) _copies.push_back({n, bytes});
            auto k = Kept().find(n);
            if (opening && k != Kept().end() && StillShows(k->second, bytes, shownWidth, shownHeight)) {
                show(n, k->second.sprite);
                kept[n] = std::move(k->second);
                continue;
            }
            levels.push_back(n);
            files.push_back(std::move(bytes));
        }
    }
    std::vector<Image> images(levels.size());
    std::vector<char> ok(levels.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < levels.size();) {
            ok[i] = ImageCodec::DecodeQuiet(files[i], images[i], ImageCodec::kPreviewMaxSide);
            if (ok[i]) images[i] = ShownSize(std::move(images[i]), shownWidth, shownHeight);
        }
    };
    unsigned threads = std::max(1u, std::min({8u, std::thread::hardware_concurrency(), (unsigned)levels.size()}));
    if (threads == 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                work();
                ImageCodec::ReleaseThreadState();
            });
        for (auto& th : pool) th.join();
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!ok[i]) {
            // Decoded again on this thread for its log line.
            Image bad;
            ImageCodec::Decode(files[i], bad, ImageCodec::kPreviewMaxSide);
            Debug::LogWarning("the preview of level " + std::to_string(levels[i]) + " cannot be read");
            continue;
        }
        auto sprite = Sprite::FromImage(images[i], {0.5f, 0.5f}, 100);
        show(levels[i], sprite);
        if (opening && sprite) kept[levels[i]] = {std::move(files[i]), shownWidth, shownHeight, sprite};
    }
    if (opening) Kept() = std::move(kept);
}

std::shared_ptr<Sprite> LevelManager::LoadPreview(int lv) {
    std::string path = Application::persistentDataPath() + "/" + std::to_string(lv) + ".jpg";
    if (!FileIO::Exists(path)) CopyFromPackage(lv, path);
    if (!FileIO::Exists(path)) return nullptr;
    std::vector<uint8_t> bytes;
    Image img;
    if (!FileIO::ReadAllBytes(path, bytes) || !ImageCodec::Decode(bytes, img, ImageCodec::kPreviewMaxSide)) {
        Debug::LogWarning("the preview of level " + std::to_string(lv) + " cannot be read");
        return nullptr;
    }
    return Sprite::FromImage(ShownSize(std::move(img), 0, 0), {0.5f, 0.5f}, 100);
}

void LevelManager::btnLvClick(int lv) {
    if (auto* s = GetComponent<AudioSource>()) s->Play();
    PlayerPrefs::SetInt(Keys::curLevel, lv);
    SceneTransition::Instance()->LoadScene("MainGame", TransitionType::WaterLogo);
}

void LevelManager::homeClick() { SceneTransition::Instance()->LoadScene("Menu", TransitionType::WaterLogo); }

void LevelManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) homeClick();
    // The frame that built the list draws it with what it has: the rest waits for the frames after it.
    if (std::exchange(_firstFrame, false)) return;
    // Copies into the data folder wait for the frames after the pictures are up, a few at a time.
    for (int k = 0; k < kCopiesPerFrame && !_copies.empty(); ++k) {
        auto& [n, bytes] = _copies.front();
        std::string path = Application::persistentDataPath() + "/" + std::to_string(n) + ".jpg";
        if (!FileIO::Exists(path)) FileIO::WriteAllBytes(path, bytes);
        _copies.pop_front();
    }
    if (_pending.empty() || !btnLvContainer) return;
    // Rows scrolled near the view are shown at once, then a few of the nearest of the rest.
    std::vector<int> batch;
    for (int n : _pending)
        if (NearView(n, kNearViewUnits)) batch.push_back(n);
    for (int n : _pending)
        if ((int)batch.size() < kPreviewsPerFrame && std::find(batch.begin(), batch.end(), n) == batch.end())
            batch.push_back(n);
    std::erase_if(_pending, [&](int n) { return std::find(batch.begin(), batch.end(), n) != batch.end(); });
    ShowPreviews(batch, false);
}
