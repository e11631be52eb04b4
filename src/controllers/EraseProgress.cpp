#include "controllers/EraseProgress.h"

#include "platform/storage/DataFolder.h"
#include "ui/Alert.h"
#include "ui/Toast.h"

namespace EraseProgress {
void EraseAll() {
    // The folder and the keys go together: a kill part-way never leaves progress without its pictures.
    DataFolder::EraseAll();
}

void Ask(std::function<void()> afterErase) {
    Alert::Show(kTitle, kDescription, 1, nullptr,
                {{"Yes",
                  [afterErase] {
                      EraseAll();
                      if (afterErase) afterErase();
                      Toast::ShowMessage(kErasedMessage, Toast::Position::top, kErasedSeconds);
                  }},
                 {"No", nullptr}},
                AlertDirection::Left);
}
}  // namespace EraseProgress
