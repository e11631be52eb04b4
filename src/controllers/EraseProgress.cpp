#include "controllers/EraseProgress.h"

#include "platform/storage/DataFolder.h"
#include "ui/Alert.h"
#include "ui/SaveNotice.h"
#include "ui/Toast.h"

namespace EraseProgress {
bool EraseAll() {
    // The folder and the keys go together: a kill part-way never leaves progress without its pictures.
    return DataFolder::EraseAll();
}

void Ask(std::function<void()> afterErase) {
    Alert::Show(kTitle, kDescription, 1, nullptr,
                {{"Yes",
                  [afterErase] {
                      if (!EraseAll()) {
                          // Nothing changed: the player is told that, and not also that progress was not saved.
                          SaveNotice::Told();
                          Toast::ShowMessage(kEraseFailedMessage, Toast::Position::top, kErasedSeconds);
                          return;
                      }
                      if (afterErase) afterErase();
                      Toast::ShowMessage(kErasedMessage, Toast::Position::top, kErasedSeconds);
                  }},
                 {"No", nullptr}},
                AlertDirection::Left);
}
}  // namespace EraseProgress
