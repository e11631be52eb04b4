#pragma once
/// The game's read-only asset package: one zip archive whose entries live under "assets/".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class AssetPackage {
public:
    /// Opens the package read-only, replacing any package already open; on failure (logged) none is open.
    static bool Open(const std::string& zipPath);
    static void Close();
    static bool IsOpen();
    /// A number that changes whenever a package is opened or closed: what was read under one number holds
    /// while it stays.
    static uint64_t Generation();
    /// Absolute path of the open package ("" when none is open).
    static std::string Path();
    /// Reads the asset `name` (stored as "assets/<name>"); false when absent or unreadable. An entry
    /// whose checksum or size does not hold is logged as damaged and skipped.
    static bool Read(const std::string& name, std::vector<uint8_t>& bytes);
    /// The name of every asset in the package (as Read takes them), in the package's order.
    static std::vector<std::string> Names();
    /// The address WebRequest reads the asset `name` from: "jar:file://<Path()>!/assets/<name>".
    static std::string Address(const std::string& name);
    /// Whether `name` is a relative asset path without "..", backslashes or a leading "/".
    static bool IsSafeName(const std::string& name);
    /// Writes a fresh package at `zipPath` (temp file + rename) holding each file under "assets/<name>".
    /// Pairs are (asset name, file on disk).
    static bool Pack(const std::string& zipPath,
                     const std::vector<std::pair<std::string, std::string>>& entryNameToFilePath);
};
