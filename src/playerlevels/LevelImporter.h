#pragma once
/// Imports shared levels into My levels: a file dropped on the window, one named on the command line, or a level
/// code pasted on the My levels page. The file is read here (its size capped, its content checked), copied, and its
/// copy proved in a run of the game of its own while the frames go on and a note shows how far the proof is; only
/// a listed level is written to the store, and a level already there is not written again. One import at a time;
/// the others wait their turn.
#include <deque>
#include <string>

#include "platform/bridge/ChildProcess.h"
#include "platform/core/Component.h"
#include "playerlevels/PlayerLevel.h"

class Text;

class LevelImporter : public Component {
public:
    /// The option that makes the game prove a shared file and print its verdict (the program's own run of it).
    static constexpr const char* kProveOption = "--prove-level-file";
    /// Seconds the note stays after an import ends.
    static constexpr float kNoteSeconds = 4;

    /// The run's importer, made by Create; null before.
    static LevelImporter* Instance();
    /// Builds the importer with its note on a canvas of its own that lives for the whole run.
    static GameObject* Create();
    /// The program proofs run in (this program by default; tests name the game's binary).
    static void SetProver(const std::string& program);

    /// Imports a shared file (dropped on the window or named on the command line).
    void ImportFile(const std::string& path);
    /// Imports a level code (pasted from the clipboard).
    void ImportCode(const std::string& code);
    /// Whether an import is under way or waiting.
    bool busy() const { return _running || !_queue.empty(); }
    /// The note shown last ("Checking the level…", "Added to My levels: TITLE", "Not added: REASON").
    const std::string& message() const { return _message; }
    /// Grows by one whenever a level is added to the store, so the My levels page knows to list again.
    static int addedCount();

    Ref<Text> note;
    Ref<GameObject> panel;

    void Update() override;

private:
    struct Job {
        std::string text;  // the file's content as read (or as the code unpacked)
        std::string why;   // set when the content was refused before any proof
    };
    void Queue(Job job);
    void StartNext();
    void Finish(bool listed, const std::string& reason);
    void Show(const std::string& message, bool lasting);

    std::deque<Job> _queue;
    ChildProcess _child;
    bool _running = false;
    PlayerLevel _level;     // the level being proved, as it will be stored
    std::string _tempFile;  // the copy the proof reads
    std::string _message;
    float _noteLeft = 0;  // seconds the note stays up; below 0 while an import runs
};
