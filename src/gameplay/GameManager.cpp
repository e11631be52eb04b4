#include "gameplay/GameManager.h"

#include <algorithm>

#include "debug/DConsole.h"
#include "gameplay/AuthoringHook.h"
#include "gameplay/Chapters.h"
#include "gameplay/Cup.h"
#include "gameplay/DrawingHand.h"
#include "gameplay/HintFile.h"
#include "gameplay/HudNote.h"
#include "gameplay/LevelInfo.h"
#include "gameplay/LevelLibrary.h"
#include "gameplay/LineCreator.h"
#include "gameplay/Prefabs.h"
#include "gameplay/StarSlider.h"
#include "gameplay/StoredPicture.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/image/ColorText.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/ImageOps.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/WebRequest.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Keys.h"
#include "state/StarBalance.h"
#include "transition/SceneTransition.h"
#include "ui/Alert.h"
#include "ui/PopupManager.h"

void GameManager::Awake() {
    InitSingleton();
    gameObject()->tag = "GameController";
}

// Sources are picked by component order on this object: 0 is the water sound, 1 the full-cup
// sound. A missing one gives null, so callers test the result before playing.
AudioSource* GameManager::Source(int i) const {
    auto s = gameObject()->GetComponents<AudioSource>();
    return i < (int)s.size() ? s[i] : nullptr;
}

void GameManager::Start() {
    GameStatus = ::GameStatus::WAITING;
    if (txtTotalStar) txtTotalStar->text = std::to_string(StarBalance::Get());
    _played = PlayedLevel::Take();
    bool gift = false;
    if (_played) {
        // A level given by its content: built as the stock ones are, with its title where the number goes.
        _builtLevel = 0;
        PlayedLevel::Last().played = true;
        if (txtLevel) ShowTitle(txtLevel, _played->title);
        Instantiate(LevelFormat::MakeTemplate(_played->level), transform());
        if (!_played->previewPath.empty()) StartRoutine(PlayedPreview(_played->previewPath));
        // A level tested before its first win has no solution to draw: a use would take hints and show nothing.
        if (_played->hint.empty() && HintButton) HintButton->SetActive(false);
    } else {
        // The gift box is offered after every second improving win, and again while an opened one is not picked
        // (on the stock levels: a player's own pay nothing).
        gift = PlayerPrefs::GetInt(Keys::countForGift, 0) == 2 || PlayerPrefs::GetInt(Keys::giftOpen, 0) == 1;
        if (gift && GiftBoxPanel) GiftBoxPanel->SetActive(true);
        int cur = PlayerPrefs::GetInt(Keys::curLevel, 1);
        if (txtLevel) txtLevel->text = std::to_string(cur);
        // A stored level outside the list, or one that failed to load, falls back to level 1.
        int index = cur >= 1 && cur <= (int)listLevel.size() ? cur - 1 : -1;
        if (index < 0 || !listLevel[index]) {
            Debug::LogError("level " + std::to_string(cur) + " cannot be built; playing level 1");
            index = 0;
        }
        _builtLevel = index + 1;
        // Every later use (the win, the hint, the preview, the next level) follows the level on screen.
        if (_builtLevel != cur) {
            PlayerPrefs::SetInt(Keys::curLevel, _builtLevel);
            if (txtLevel) txtLevel->text = std::to_string(_builtLevel);
        }
        if (index < (int)listLevel.size() && listLevel[index]) Instantiate(listLevel[index], transform());
    }
    if (auto* info = GetComponentInChildren<LevelInfo>(); info && starSlider)
        starSlider->setThreeStarLength(info->ThreeStarLength);
    if (showHint) {
        showHint = false;
        DrawHintLines();
    }
    SceneTransition::Instance()->Out();
    // The hint balance starts at 150.
    if (!PlayerPrefs::HasKey(Keys::hintNum)) PlayerPrefs::SetInt(Keys::hintNum, 150);
    RefreshHintBoard();  // the hint button's count, and its tag while this level's hint is paid
    // The pencil and the water as the shop chose them.
    if (Pencil)
        if (auto s = StoredPicture::Load(Keys::pen, {0.5f, 0.0f},
                                         "the chosen pencil picture could not be read; keeping the default pencil"))
            Pencil->sprite = std::move(s);
    if (lineCreator && PlayerPrefs::HasKey(Keys::penColor) &&
        !ColorText::TryParseHtmlString(PlayerPrefs::GetString(Keys::penColor), lineCreator->lineColor))
        Debug::LogWarning("the chosen pencil's ink does not read; drawing in the default ink");
    std::string hex = PlayerPrefs::HasKey(Keys::color) ? PlayerPrefs::GetString(Keys::color) : Keys::kDefaultColor;
    if (WaterColor) WaterColor->color = ColorFromHex_color(hex);
    ShowLastAttempt();
    Teach();
    // After the notes: a box low on the screen would sit under the note showing.
    if (gift) PlaceGiftBox();
}

std::vector<Vector3> GameManager::Gesture() {
    std::vector<Vector3> pts;
    const Vector2 a{-4.0f, -2.4f}, bend{-2.4f, -3.9f}, b{-0.6f, -2.9f};
    for (int i = 0; i <= 12; ++i) {
        float t = (float)i / 12;
        Vector2 p = a * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + b * (t * t);
        pts.push_back({p.x, p.y, 0});
    }
    return pts;
}

void GameManager::Teach() {
    if (_builtLevel == 1 && !PlayerPrefs::HasKey(Keys::StarLevel(1))) DrawingHand::Make(transform(), Gesture());
    std::string tip = ChapterBook::Packaged().TipFor(_builtLevel);
    if (tip.empty() || PlayerPrefs::HasKey(Keys::TipSeen(_builtLevel))) return;
    PlayerPrefs::SetInt(Keys::TipSeen(_builtLevel), 1);
    if (note) note->Show(tip, kTipSeconds);
}

void GameManager::ShowTitle(Text* t, const std::string& title) {
    // A title takes the place of the number and its caption, in letters small enough for its length.
    if (Transform* parent = t->transform()->parent())
        if (Transform* caption = parent->Find("LevelLabel")) caption->gameObject()->SetActive(false);
    t->text = title;
    // The band between the levels button and the hint button: one line for most titles, two for the longest.
    if (auto* rt = t->GetComponent<RectTransform>()) rt->sizeDelta = {kTitleWidth, rt->sizeDelta.y};
    const size_t n = title.size();
    t->fontSize = n <= 10 ? 48 : n <= 16 ? 38 : n <= 24 ? 30 : 24;
}

void GameManager::DrawHintLines() {
    if (_played) {
        for (auto& l : _played->hint) {
            GameObject* g = Instantiate(HintLine, Vector3{0, 0, 0}, 0);
            auto* lr = g->GetComponent<LineRenderer>();
            if (!lr) continue;
            listHintLine.push_back(lr);
            for (auto& p : l) lr->AddPosition(p);
        }
        return;
    }
    int level = _builtLevel;
    _hintDrawn = true;
    WebRequest req = WebRequest::Get(AssetPackage::Address(HintFile::FileName(level)));
    req.Send();
    while (!req.isDone) req.Poll();  // the scene start waits for the packaged file
    if (!req.error.empty()) {
        Debug::LogWarning("no hint for level " + std::to_string(level) + ": " + req.error);
        return;
    }
    std::string problems;
    auto lines = HintFile::Parse(req.text(), &problems);
    if (!problems.empty()) Debug::LogWarning("hint file of level " + std::to_string(level) + ": " + problems);
    for (auto& l : lines) {
        GameObject* g = Instantiate(HintLine, Vector3{0, 0, 0}, 0);
        auto* lr = g->GetComponent<LineRenderer>();
        if (!lr) continue;
        listHintLine.push_back(lr);
        for (auto& p : l) lr->AddPosition(p);
    }
}

void GameManager::Update() {
    if (Time::timeScale() == 1.0f) ++_playFrame;
    KeepBackKeyInStep();
    // Game time stands still under the hint board, so the back key closes what is on it instead of pausing;
    // a popup or an alert over the board takes the key itself.
    bool popupOpen = PopupManager::HasInstance() && !PopupManager::Instance()->_openStack.empty();
    if (_hintBoardOpen && Input::GetKeyDown(KeyCode::Escape) && !popupOpen && !Alert::TopAtBackPress()) HintBoardBack();
    AuthoringHook::OnFrame(*this);
    if (GameStatus == ::GameStatus::PLAYING) {
        FadeOut(listHintLine);
        FadeOut(listGhostLine);
    }
}

void GameManager::FadeOut(std::vector<Ref<LineRenderer>>& lines) {
    if (lines.empty()) return;
    LineRenderer* first = lines.front().get();
    if (first && Tweens::IsTweening(first)) return;
    for (auto& r : lines) {
        LineRenderer* lr = r.get();
        if (!lr) continue;
        Color start = lr->startColor(), end = lr->endColor();
        Tweens::To<Color>(
            lr, lr, [lr] { return lr->startColor(); }, [lr](Color c) { lr->SetStartColor(c); },
            Color{start.r, start.g, start.b, 0}, 0.5f);
        Tweens::To<Color>(
            lr, lr, [lr] { return lr->endColor(); }, [lr](Color c) { lr->SetEndColor(c); },
            Color{end.r, end.g, end.b, 0}, 0.5f);
        Destroy(lr->gameObject(), 0.5f);
    }
    lines.clear();
}

const char* GameManager::FailureReason(int shortfall, int steamed) {
    return steamed > 0 && steamed >= shortfall ? kTurnedToSteam : kShortOfWater;
}

int GameManager::Shortfall() const {
    int lack = 0;
    for (Cup* c : GetComponentsInChildren<Cup>())
        if (c->face() != 2) lack += std::max(0, Cup::kFullCount - c->lastCount());
    return lack;
}

void GameManager::KeepLastAttempt() {
    // A player's level is built as level 0, the number of no attempt: its attempts go by -1.
    PlayState::lastAttempt = {_played ? -1 : _builtLevel, FailureReason(Shortfall(), steamed), {}};
    if (lineCreator) PlayState::lastAttempt.strokes = lineCreator->drawnStrokes;
}

void GameManager::ShowLastAttempt() {
    PlayState::LastAttempt last = std::move(PlayState::lastAttempt);
    PlayState::lastAttempt = {};
    if (last.level != (_played ? -1 : _builtLevel)) return;
    if (note) note->Show(last.reason, kReasonSeconds);
    Color ink = lineCreator ? lineCreator->lineColor : Color{0.14f, 0.2f, 0.29f, 1};
    ink.a = kGhostAlpha;
    for (auto& points : last.strokes) {
        GameObject* g = GameObject::Create("GhostLine", transform());
        auto* lr = g->AddComponent<LineRenderer>();
        lr->SetWidth(0.1f);
        lr->SetColor(ink);
        lr->sortingOrder = Prefabs::HintOrder - 1;
        lr->SetPositions(points);
        listGhostLine.push_back(lr);
    }
}

// Relies on each cup reporting once, since numCup is a plain count compared by equality. With two
// cups the first report makes it 1 and the second makes it 2, which starts the win routine.
void GameManager::DayNuoc(Vector2 cupPosition) {
    if (auto* s = Source(1)) s->Play();
    GameObject* fx = Instantiate(FullWaterEffect, Vector3{cupPosition.x, cupPosition.y + 0.5f, 0}, 0);
    Destroy(fx, kEffectSeconds);
    ++numCup;
    if (numCup == (int)GetComponentsInChildren<Cup>().size()) StartRoutine(VictoryIEnumerator());
}

void GameManager::waterFall() {
    if (auto* s = Source(0)) s->Play();
}

void GameManager::CountDown() { StartCountDown(); }
void GameManager::StartCountDown() { StartRoutine(CountDownIEnumerator()); }

Routine GameManager::VictoryIEnumerator() {
    int cur = _builtLevel;
    int s = starSlider ? starSlider->starNum : 0;
    if (_played) {
        StartRoutine(PlayedVictory(s));
        co_return;
    }
    {
        // A win lands whole or not at all: a kill half-way must not unlock without paying, or pay twice.
        PlayerPrefs::Transaction win;
        // Only a win of the highest unlocked level unlocks the next one.
        int open = PlayerPrefs::GetInt(Keys::LevelOpen, 1);
        if (cur == open) PlayerPrefs::SetInt(Keys::LevelOpen, SaturatingAdd(open, 1));
        std::string k = Keys::StarLevel(cur);
        int best = PlayerPrefs::GetInt(k, 0);
        if (best < s) {
            // The balance grows only by the improvement over the level's best.
            int total = StarBalance::Add(int64_t{s} - best);
            if (txtTotalStar) txtTotalStar->text = std::to_string(total);
            PlayerPrefs::SetInt(k, s);
            int gift = PlayerPrefs::GetInt(Keys::countForGift, 0);
            if (gift <= 1) PlayerPrefs::SetInt(Keys::countForGift, gift + 1);
        }
        // A paid hint is free to show again until its level is won.
        if (PlayerPrefs::GetInt(Keys::hintPaidLevel, 0) == cur) PlayerPrefs::DeleteKey(Keys::hintPaidLevel);
        win.Commit();
    }
    PlayState::numStar = s;  // the victory screen reads it as VictoryManager::numStar
    GameStatus = ::GameStatus::VICTORY;
    if (txtCountDown) {
        DOKill(txtCountDown);
        DOFade(txtCountDown, 0.0f, 0.3f);
    }
    co_await WaitForSeconds(0.12f);
    StartRoutine(TakeScreenShot(Application::persistentDataPath()));
    co_await WaitForSeconds(3.5f);
    SceneTransition::Instance()->LoadScene("Victory", TransitionType::FadeToBlack);
}

Routine GameManager::CountDownIEnumerator() {
    int i = 7;
    if (txtCountDown) txtCountDown->text = std::to_string(i);
    co_await WaitForSeconds(1);
    while (true) {
        --i;
        if (i <= 0) break;
        if (txtCountDown) txtCountDown->text = std::to_string(i);
        if (i == 3 && GameStatus != ::GameStatus::VICTORY && txtCountDown) DOFade(txtCountDown, 0.7f, 0.1f);
        // Each number the player sees comes with a soft tick (on the text's own sound source).
        if (i <= 3 && GameStatus != ::GameStatus::VICTORY && txtCountDown)
            if (auto* tick = txtCountDown->gameObject()->GetComponent<AudioSource>()) tick->Play();
        co_await WaitForSeconds(1);
    }
    if (txtCountDown) DOFade(txtCountDown, 0.0f, 0.3f);
    co_await WaitForSeconds(1);
    // The restart keeps what the attempt left for the next one (a paused or won level is not restarted).
    if (GameStatus == ::GameStatus::PLAYING || GameStatus == ::GameStatus::WAITING) {
        KeepLastAttempt();
        ReplayClick();
    }
}

void GameManager::RecordStroke(SolutionStroke stroke) {
    if (_played && _played->record && !stroke.empty()) _recorded.push_back(std::move(stroke));
}

Routine GameManager::PlayedVictory(int stars) {
    PlayedLevel::Outcome& out = PlayedLevel::Last();
    out.won = true;
    out.stars = stars;
    out.ink = starSlider ? starSlider->lengthDrawed : 0;
    out.strokes = _recorded;
    // Stars won here are the level's own record: the balance, the unlocks and the gift count stay as they are.
    if (!_played->starsKey.empty() && PlayerPrefs::GetInt(_played->starsKey, 0) < stars)
        PlayerPrefs::SetInt(_played->starsKey, stars);
    GameStatus = ::GameStatus::VICTORY;
    if (txtCountDown) {
        DOKill(txtCountDown);
        DOFade(txtCountDown, 0.0f, 0.3f);
    }
    std::string back = _played->backScene;
    co_await WaitForSeconds(2.5f);
    SceneTransition::Instance()->LoadScene(back, TransitionType::FadeToBlack);
}

Routine GameManager::PlayedPreview(std::string file) {
    // As the stock pictures are taken: the level as the player first sees it, the cover gone, nothing drawn.
    co_await WaitForSeconds(1.5f);
    if (GameStatus == ::GameStatus::WAITING) StartRoutine(CapturePreview(file));
}

void GameManager::PreviewRegion(int w, int h, int& y, int& side) { ImageOps::CentredSquare(w, h, y, side); }

Routine GameManager::TakeScreenShot(std::string path) {
    // A player's level keeps the picture of its start: a win's picture would give its solution away.
    if (_played) co_return;
    // The count-down's digit stays out of the picture (a win may come while it counts).
    if (txtCountDown) {
        DOKill(txtCountDown);
        Color c = txtCountDown->color();
        txtCountDown->SetColor(Color{c.r, c.g, c.b, 0});
    }
    StartRoutine(CapturePreview(path + "/" + std::to_string(_builtLevel) + ".jpg"));
    DConsole::Log("Save to:" + path);
}

Routine GameManager::CapturePreview(std::string file) {
    // The picture shows the level, not what is laid over it: the note and the first level's hand stay out of it.
    std::vector<Ref<GameObject>> hidden;
    for (DrawingHand* d : GetComponentsInChildren<DrawingHand>()) hidden.push_back(d->gameObject());
    if (note && note->gameObject()->activeSelf()) hidden.push_back(note->gameObject());
    for (auto& g : hidden) g->SetActive(false);
    co_await WaitForEndOfFrame();
    int w = Screen::width(), h = Screen::height(), y, side;
    PreviewRegion(w, h, y, side);
    Image shot;
    const bool read = RenderSystem::ReadPixels(0, y, side, side, shot);
    for (auto& g : hidden)
        if (g) g->SetActive(true);
    if (!read) {
        Debug::LogError("the preview could not be captured");
        co_return;
    }
    Image small = ScaleTexture(shot, kPreviewSize, kPreviewSize);
    // A folder that cannot be written leaves no file; play goes on.
    FileIO::WriteAllBytes(file, ImageCodec::EncodeJPG(small, 90));
}

Image GameManager::ScaleTexture(const Image& source, int tw, int th) { return ImageOps::Scaled(source, tw, th); }

Color GameManager::ColorFromHex_color(const std::string& hex) { return ColorText::FromHex(hex); }

void GameManager::ReplayClick() {
    if (GameStatus != ::GameStatus::PLAYING && GameStatus != ::GameStatus::WAITING) return;
    if (SceneTransition::Instance()->isTransition) return;
    // An attempt that began with the paid hint drawn begins again with it.
    if (_hintDrawn && HintPaidHere()) showHint = true;
    // The same player's level is built again.
    if (_played) PlayedLevel::Arm(_played);
    SceneTransition::Instance()->LoadScene("MainGame", TransitionType::WaterLogo);
}

void GameManager::HomeClick() {
    if (GameStatus != ::GameStatus::PLAYING && GameStatus != ::GameStatus::WAITING) return;
    bool back = _played && _played->homeGoesBack;
    SceneTransition::Instance()->LoadScene(back ? _played->backScene : "Menu", TransitionType::WaterLogo);
}

// The board flag and the time scale are both tested, so time held by something other than the hint
// board also counts as not running.
bool GameManager::PlayRuns() const {
    return (GameStatus == ::GameStatus::PLAYING || GameStatus == ::GameStatus::WAITING) && !_hintBoardOpen &&
           Time::timeScale() > 0;
}

// The popup manager answers the key; this controller is built before it, so the action is set for this
// frame's press. In PAUSE and VICTORY the key does nothing.
void GameManager::KeepBackKeyInStep() {
    // None is written as well as GamePause, so a pause action set in an earlier frame does not
    // linger into a win or the hint board.
    if (PopupManager::HasInstance())
        PopupManager::Instance()->_onBackPressOpenPopup = PlayRuns() ? PopupID::GamePause : PopupID::None;
}

void GameManager::PauseClick() {
    if (PlayRuns()) PopupManager::Instance()->PopupOpen(PopupID::GamePause, false);
}

void GameManager::ChooseLevel() {
    SceneTransition::Instance()->LoadScene(_played ? _played->backScene : "ChooseLevel", TransitionType::WaterLogo);
}

void GameManager::NextLevel() {
    if (_played) {
        ChooseLevel();
        return;
    }
    int cur = _builtLevel;
    if (cur >= totalLevel) {
        ChooseLevel();
        return;
    }
    PlayerPrefs::SetInt(Keys::curLevel, cur + 1);
    SceneManager::LoadScene("MainGame");
}

void GameManager::winnerFunction() {
    if (winnerBoard) winnerBoard->SetActive(true);
}

void GameManager::SavePeviewClick() {
    std::string dir = AuthoringHook::AssetsDir();
    if (!dir.empty()) StartRoutine(TakeScreenShot(dir + "/previews"));
}
