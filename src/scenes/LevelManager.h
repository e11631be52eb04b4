#pragma once
/// The level selection's controller ("ChooseLevel"): one button per level with its preview, stars and state.
#include <map>
#include <memory>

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
    /// The buttons are made under it, in level order.
    Ref<GameObject> btnLvContainer;

    void Start() override;
    void Update() override;

    void btnLvClick(int lv);
    void homeClick();
    /// The preview of level lv from the private data folder, copied there from the package the first time; none without one.
    std::shared_ptr<Sprite> LoadPreview(int lv);

private:
    void MakeButton(int n, int levelOpen);
    /// Scrolls the list so the current level's row is in the middle of it.
    void ShowCurrentRow(int levelOpen);
    /// Decodes, on all cores, the previews already in the private data folder (they are then used by LoadPreview).
    void DecodeStoredPreviews();
    std::map<int, Image> _decoded;
};
