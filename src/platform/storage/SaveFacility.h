#pragma once
/// Saves and loads named JSON records under the data folder, optionally enciphered and authenticated.
#include <functional>
#include <string>

enum class SaveResult { Success, Error, EmptyData };

class SaveFacility {
public:
    using SaveHandler = std::function<void(SaveResult, std::string message)>;
    using LoadHandler = std::function<void(SaveResult, std::string message, std::string json)>;

    /// Names are 1 to 128 of [A-Za-z0-9_-] (another gives Error); the record is files/saves/<name>.dat. `done` has run
    /// when Save returns. Empty `json` gives EmptyData and writes nothing; text that is not JSON gives Error.
    static void Save(const std::string& name, const std::string& json, bool encrypt, SaveHandler done);
    /// A missing record gives EmptyData; a damaged one, or one that is not JSON once read, gives Error.
    static void Load(const std::string& name, bool encrypted, LoadHandler done);
    static std::string RecordPath(const std::string& name);
    static bool IsValidName(const std::string& name);

private:
    static bool LoadKey(unsigned char* key, std::string& why);
};
