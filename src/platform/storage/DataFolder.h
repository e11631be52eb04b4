#pragma once
/// The player's data as a whole: erasing it all at once, and tidying what a killed run left behind.
#include <string>

class DataFolder {
public:
    /// Deletes the private data folder and every key of the store as one change: a kill part-way leaves
    /// both as they were, or (once the keys are gone) the folder is finished off at the next start.
    /// False when nothing was erased.
    static bool EraseAll();
    /// At start-up, with the store open: finishes or undoes an erase a kill interrupted, and removes the
    /// temporary files of writes a kill cut short.
    static void TidyAtStart();
    /// Where the folder waits while an erase is under way: root + "/files.erasing".
    static std::string ErasingPath();
};
