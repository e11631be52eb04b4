#include "platform/storage/ApplicationPaths.h"

#include "platform/storage/DataPaths.h"

std::string Application::persistentDataPath() { return DataPaths::PersistentDataPath(); }
