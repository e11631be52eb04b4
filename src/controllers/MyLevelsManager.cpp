#include "controllers/MyLevelsManager.h"

#include "gameplay/PlayedLevel.h"
#include "platform/bridge/Clipboard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/storage/FileIO.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "playerlevels/LevelImporter.h"
#include "playerlevels/LevelSharer.h"
#include "playerlevels/SharedLevelFile.h"
#include "transition/SceneTransition.h"
#include "ui/Alert.h"
#include "ui/Toast.h"
#include "ui/UiFactory.h"

namespace {
constexpr float kToastSeconds = 4;
// A row's title: this size while it fits, stepped down to the smaller one, then cut.
constexpr int kTitleFontSize = 50, kMinTitleFontSize = 28;

std::shared_ptr<Sprite> Preview(const std::string& id) {
    std::string path = PlayerLevelStore::PreviewPath(id);
    std::vector<uint8_t> bytes;
    Image img;
    if (!FileIO::Exists(path) || !FileIO::ReadAllBytes(path, bytes) ||
        !ImageCodec::DecodeQuiet(bytes, img, ImageCodec::kPreviewMaxSide))
        return nullptr;
    return Sprite::FromImage(img, {0.5f, 0.5f}, 100);
}

void Note(const std::string& message) { Toast::ShowMessage(message, Toast::Position::top, kToastSeconds); }

// A stored level that no longer reads is named in a note, and the press does nothing more.
bool LoadOrSayWhy(const std::string& id, PlayerLevel& level) {
    std::string why;
    if (PlayerLevelStore::Load(id, level, why)) return true;
    Note("This level cannot be opened: " + why);
    return false;
}
}  // namespace

void MyLevelsManager::Start() {
    _seenAdded = LevelImporter::addedCount();
    if (createButton) createButton->SetInteractable((bool)onEdit);
    List();
    SceneTransition::Instance()->Out();
}

void MyLevelsManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape) && !Alert::TopAtBackPress()) LevelsClick();
    // A level the importer added while the page is up joins the list.
    if (LevelImporter::addedCount() != _seenAdded) {
        _seenAdded = LevelImporter::addedCount();
        List();
    }
}

void MyLevelsManager::List() {
    _entries = PlayerLevelStore::List();
    if (!rowContainer || !rowPrefab) return;
    Transform* c = rowContainer->transform();
    while (c->childCount() > 0) DestroyImmediate(c->GetChild(c->childCount() - 1)->gameObject());
    for (const auto& e : _entries) MakeRow(e);
    if (emptyNote) emptyNote->SetActive(_entries.empty());
}

void MyLevelsManager::MakeRow(const PlayerLevelStore::Entry& e) {
    GameObject* row = Instantiate(rowPrefab, rowContainer->transform());
    row->name = "Row " + e.id;
    Transform* t = row->transform();
    if (Transform* title = t->Find("Title"))
        if (auto* text = title->gameObject()->GetComponent<Text>()) {
            // One line above the stars, however long the title.
            text->text = e.title;
            text->fontSize = kTitleFontSize;
            UiFactory::FitOnOneLineOrCut(text, text->rectTransform()->rect().width, kMinTitleFontSize);
        }
    if (Transform* preview = t->Find("Preview"))
        if (auto* img = preview->gameObject()->GetComponent<UIImage>())
            if (auto sprite = Preview(e.id)) {
                img->sprite = std::move(sprite);
                img->SetColor(Color::white());
                if (Transform* none = preview->Find("NoPicture")) none->gameObject()->SetActive(false);
            }
    int stars = PlayerLevelStore::BestStars(e.digest);
    if (Transform* slots = t->Find("Stars"))
        for (int k = 0; k < 3; ++k)
            if (Transform* slot = slots->GetChild(k))
                if (Transform* star = slot->GetChild(0)) star->gameObject()->SetActive(k < stars);
    if (Transform* draft = t->Find("Draft")) draft->gameObject()->SetActive(!e.proven);
    const std::string id = e.id;
    auto wire = [&](const char* name, std::function<void()> action, bool enabled = true) {
        Transform* b = t->Find(name);
        auto* button = b ? b->gameObject()->GetComponent<Button>() : nullptr;
        if (!button) return;
        button->onClick.AddListener(std::move(action));
        button->SetInteractable(enabled);
    };
    wire("PlayButton", [this, id] { Play(id); });
    wire(
        "EditButton", [this, id] { Edit(id); }, (bool)onEdit);
    // Only a level won in its test can be shared: its file carries the win that proves it.
    wire(
        "ShareButton", [this, id] { Share(id); }, e.proven);
    wire(
        "CodeButton", [this, id] { CopyCode(id); }, e.proven);
    wire("DeleteButton", [this, id] { AskDelete(id); });
}

void MyLevelsManager::Play(const std::string& id) {
    PlayerLevel level;
    if (!LoadOrSayWhy(id, level)) return;
    // A draft saved before it had its pump or its cup would start and never end.
    if (!PlayerLevel::Playable(level.level)) {
        Note(PlayerLevel::kUnplayable);
        return;
    }
    PlayedLevel::Request r = PlayerLevelStore::PlayRequest(id, level);
    r.hint = Solution::Lines(level.solution);
    PlayedLevel::Arm(r);
    SceneTransition::Instance()->LoadScene("MainGame", TransitionType::WaterLogo);
}

void MyLevelsManager::Edit(const std::string& id) {
    PlayerLevel level;
    if (!LoadOrSayWhy(id, level)) return;
    if (onEdit) onEdit(id, level);
}

void MyLevelsManager::CreateNew() {
    if (onEdit) onEdit("", PlayerLevel());
}

void MyLevelsManager::Share(const std::string& id) {
    PlayerLevel level;
    if (!LoadOrSayWhy(id, level)) return;
    Note(LevelSharer::Share(level));
}

void MyLevelsManager::CopyCode(const std::string& id) {
    PlayerLevel level;
    std::string why;
    if (!PlayerLevelStore::Load(id, level, why) || !level.proven) {
        Note("This level has no code: it is not won yet");
        return;
    }
    Note(Clipboard::SetText(SharedLevelFile::Code(level)) ? kCodeCopied : "The clipboard cannot take the code");
}

void MyLevelsManager::AskDelete(const std::string& id) {
    std::string title;
    for (auto& e : _entries)
        if (e.id == id) title = e.title;
    Ref<MyLevelsManager> self(this);
    Alert::Show(kDeleteTitle, "\"" + title + "\" and its stars will be gone for good.", 1, nullptr,
                {{"Yes",
                  [self, id] {
                      if (MyLevelsManager* m = self.get()) m->Delete(id);
                  }},
                 {"No", nullptr}},
                AlertDirection::Left);
}

void MyLevelsManager::Delete(const std::string& id) {
    if (!PlayerLevelStore::Delete(id)) Note("The level could not be deleted");
    List();
}

void MyLevelsManager::PasteCode() {
    std::string code = Clipboard::GetText(SharedLevelFile::kMaxCodeBytes);
    if (code.find(SharedLevelFile::kCodePrefix) == std::string::npos) {
        Note(kNoCode);
        return;
    }
    if (LevelImporter* importer = LevelImporter::Instance())
        importer->ImportCode(code.substr(code.find(SharedLevelFile::kCodePrefix)));
}

void MyLevelsManager::HomeClick() { SceneTransition::Instance()->LoadScene("Menu", TransitionType::WaterLogo); }
void MyLevelsManager::LevelsClick() {
    SceneTransition::Instance()->LoadScene("ChooseLevel", TransitionType::WaterLogo);
}
