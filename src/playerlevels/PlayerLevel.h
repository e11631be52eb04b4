#pragma once
/// A level a player made: its title, the level itself (as a level file holds it), the strokes of the win that proved
/// it and a digest of the level. A proven level's ThreeStarLength follows the stock rule from its solution's ink.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "gameplay/LevelFormat.h"
#include "gameplay/Solution.h"

struct PlayerLevel {
    /// Longest title kept, in bytes.
    static constexpr size_t kMaxTitleBytes = 40;
    /// What a press on Play or Test says of a level that cannot be played.
    static constexpr const char* kUnplayable = "A level needs a pump and a cup to be played";

    std::string title;
    LevelData level;                       // its number is 0: a player's level has none
    std::vector<SolutionStroke> solution;  // the proving win's strokes; empty while the level is a draft
    bool proven = false;

    /// Stores the strokes of a win and its ink (world units) as the proof, and sets ThreeStarLength from the ink.
    void SetProof(std::vector<SolutionStroke> strokes, float ink);
    /// Back to a draft: the level changed since its win.
    void ClearProof();
    /// The digest of the level's content (its objects and numbers; not the title), 64 hex digits.
    std::string Digest() const;

    /// Whether a level can be played at all: it holds a cup and a pump with water.
    static bool Playable(const LevelData& level);
    /// The level's content as digested: number, name and mechanic left out.
    static std::string CanonicalText(const LevelData& level);
    /// A title as kept: control characters and line ends dropped, spaces trimmed, at most kMaxTitleBytes (whole
    /// characters), "My level" when nothing is left.
    static std::string CleanTitle(const std::string& title);
    /// A title as a file name: letters, digits, "-" and "_" kept, runs of anything else one "_", at most 40 bytes,
    /// "level" when nothing is left. No path can come out of it.
    static std::string SafeFileName(const std::string& title);

    /// The record as JSON: title, level (the level file's object), solution, proven, digest.
    nlohmann::ordered_json ToJson() const;
    /// Reads ToJson's form (the digest, when present, must match the level); false with a reason.
    static bool FromJson(const nlohmann::json& j, PlayerLevel& out, std::string& error);
};
