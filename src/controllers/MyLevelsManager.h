#pragma once
/// The My levels page's controller ("MyLevels"): one row per level the player made or imported, with its start
/// picture, its best stars, and play, edit, share and delete (asked first); a level code pasted from the clipboard is
/// imported from here. Levels that arrive while the page is open (a file dropped on the window) join the list.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "playerlevels/PlayerLevel.h"
#include "playerlevels/PlayerLevelStore.h"

class Button;
class Text;

class MyLevelsManager : public Component {
public:
    /// One row: children named "Preview" (UIImage), "Title" (Text), "Stars" (three slots, child 0 of each the
    /// filled star), "Draft" (the mark of a level not won yet), and the buttons "PlayButton", "EditButton",
    /// "ShareButton", "CodeButton" and "DeleteButton".
    Template rowPrefab;
    /// The rows are made under it, the latest saved first.
    Ref<GameObject> rowContainer;
    /// Shown when there is no level yet.
    Ref<GameObject> emptyNote;
    /// Starts a new level in the editor; greyed out (as every row's Edit) while no editor is handed in.
    Ref<Button> createButton;
    /// Opens the editor on a level (the editor sits above this page, so the scene's builder hands this in): the
    /// store's id and the level; an empty id starts a new level.
    std::function<void(const std::string& id, const PlayerLevel& level)> onEdit;

    /// The note a delete asks first, and what a paste with no level code on the clipboard says.
    static constexpr const char* kDeleteTitle = "Delete level?";
    static constexpr const char* kNoCode = "The clipboard holds no level code";
    static constexpr const char* kCodeCopied = "The level code is on the clipboard: paste it in a message";

    void Start() override;
    void Update() override;

    void Play(const std::string& id);
    void Edit(const std::string& id);
    void Share(const std::string& id);
    /// Puts the level code of a proven level on the clipboard.
    void CopyCode(const std::string& id);
    /// Asks first; "Yes" deletes.
    void AskDelete(const std::string& id);
    void Delete(const std::string& id);
    /// Imports the level code on the clipboard (through the same proof as a shared file).
    void PasteCode();
    void CreateNew();
    void HomeClick();
    void LevelsClick();

    /// The levels as listed now.
    const std::vector<PlayerLevelStore::Entry>& entries() const { return _entries; }

private:
    /// Lists the store again and builds the rows.
    void List();
    void MakeRow(const PlayerLevelStore::Entry& e);
    std::vector<PlayerLevelStore::Entry> _entries;
    int _seenAdded = 0;
};
