#pragma once
/// The command-line ways in for a shared level: --import FILE headless adds it to My levels of the data folder,
/// and --prove-level-file FILE (the run the game's own import starts) proves it and prints the verdict.
#include "app/Boot.h"

namespace LevelImportCommand {
/// Proves the file in this process and, once it is listed, adds it to My levels of the run's data folder. 0 when
/// the level is in My levels afterwards (also when it already was), 1 with the reason on standard error.
int Import(const Boot::Options& o);
/// Proves the file: "progress DONE TOTAL" after each replay, then "listed" (0; the level's start picture is left
/// beside the file as FILE.jpg) or "refused REASON" (1).
int Prove(const Boot::Options& o);
}  // namespace LevelImportCommand
