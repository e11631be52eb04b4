#pragma once
/// Where the app keeps its files: storage's part of the app-level facts (the data root is storage's).
#include <string>

namespace Application {
/// The app's private data folder (created on demand).
std::string persistentDataPath();
}  // namespace Application
