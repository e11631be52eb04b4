#pragma once
/// The level selection's controller ("ChooseLevel"): one button per level with its preview, stars and state.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/image/Image.h"

class Text;
class Sprite;
class GameObject;

class LevelManager : public Component {
public:
    Ref<Text> txtTotalStar;
    /// One level button: root Button + UIImage (the preview); children 0..2 star slots (child 0 the filled
    /// star), 3 the lock mark, 4 and 5 free, 6 the passed mark.
    Template btnLvPrefab;
    /// A chapter's header: made in the first cell of the chapter's own row, its texts "Number", "Name" and
    /// "Mechanic" reaching across the row.
    Template chapterHeaderPrefab;
    /// The buttons are made under it, in level order, each chapter's after its header (LevelListCells).
    Ref<GameObject> btnLvContainer;
    /// Columns of the grid under btnLvContainer.
    static constexpr int kColumns = 4;

    /// Level n's button, or none.
    Transform* ButtonOf(int n) const;

    void Start() override;
    void Update() override;

    void btnLvClick(int lv);
    void homeClick();
    /// What a press on a locked level says: the win that opens it.
    static std::string LockedMessage(int level);
    /// Seconds that note stays.
    static constexpr float kLockedSeconds = 2;
    /// The preview of level lv from the private data folder, copied there from the package the first time; none without
    /// one.
    std::shared_ptr<Sprite> LoadPreview(int lv);

private:
    void MakeButton(int n, int levelOpen);
    void MakeHeader(const struct Chapter& chapter);
    /// The level buttons by level, 0-based.
    std::vector<Ref<GameObject>> _buttons;
    /// Scrolls the list so the current level's row is in the middle of it.
    void ShowCurrentRow(int levelOpen);
    /// Gives these levels' buttons their previews, from the private data folder or else the package (the copy
    /// into the folder is queued), decoded on all cores. The opening ones are kept for the next visit, which shows
    /// them again without decoding while their files stay the same.
    void ShowPreviews(const std::vector<int>& levels, bool opening);
    /// Whether level n's picture window lies within margin (canvas units) of the list's visible part.
    bool NearView(int n, float margin) const;
    /// The previews still to show, nearest the visible rows first; a few are shown each frame after the first.
    std::vector<int> _pending;
    /// Set by Start: the update of the frame that built the list leaves its pictures and copies to the next ones.
    bool _firstFrame = false;
    /// Packaged previews shown before their copy into the data folder was written.
    std::deque<std::pair<int, std::vector<uint8_t>>> _copies;
};
