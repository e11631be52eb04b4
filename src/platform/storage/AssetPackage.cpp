#include "platform/storage/AssetPackage.h"

#include "platform/core/Log.h"
#include "platform/storage/FileIO.h"

#include <filesystem>
#include <list>
#include <mutex>
#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace {
std::mutex g_mutex;
zip_t* g_archive = nullptr;
std::string g_path;

// Entries get a fixed time so the same inputs always give the same package.
constexpr time_t kEntryTime = 315532800;  // 1980-01-01, the earliest zip time

std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::absolute(path).lexically_normal().string() : p.string();
}
}  // namespace

bool AssetPackage::IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string segment = name.substr(start, end - start);
        if (segment == ".." || segment == "." || segment.empty()) return false;
        start = end + 1;
    }
    return true;
}

bool AssetPackage::Open(const std::string& zipPath) {
    std::lock_guard lock(g_mutex);
    if (g_archive) zip_discard(g_archive);
    g_archive = nullptr;
    g_path.clear();
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        Debug::LogError("could not open the asset package " + zipPath + ": " + zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return false;
    }
    g_archive = archive;
    g_path = AbsolutePath(zipPath);
    return true;
}

void AssetPackage::Close() {
    std::lock_guard lock(g_mutex);
    if (g_archive) zip_discard(g_archive);
    g_archive = nullptr;
    g_path.clear();
}

bool AssetPackage::IsOpen() {
    std::lock_guard lock(g_mutex);
    return g_archive != nullptr;
}

std::string AssetPackage::Path() {
    std::lock_guard lock(g_mutex);
    return g_path;
}

bool AssetPackage::Read(const std::string& name, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (!IsSafeName(name)) {
        Debug::LogError("refused asset name '" + name + "'");
        return false;
    }
    std::lock_guard lock(g_mutex);
    if (!g_archive) return false;
    std::string entry = "assets/" + name;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(g_archive, entry.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    zip_file_t* file = zip_fopen_index(g_archive, st.index, 0);
    if (!file) {
        Debug::LogError("could not open " + entry + " in the asset package: " + zip_strerror(g_archive));
        return false;
    }
    bytes.resize(static_cast<size_t>(st.size));
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    bool ok = got == static_cast<zip_int64_t>(bytes.size());
    if (!ok) Debug::LogError("could not read " + entry + " from the asset package: " + zip_file_strerror(file));
    if (zip_fclose(file) != 0 && ok) {
        Debug::LogError("asset package entry " + entry + " is damaged");
        ok = false;
    }
    if (!ok) bytes.clear();
    return ok;
}

std::string AssetPackage::Address(const std::string& name) { return "jar:file://" + Path() + "!/assets/" + name; }

bool AssetPackage::Pack(const std::string& zipPath, const std::vector<std::pair<std::string, std::string>>& entryNameToFilePath) {
    std::string temp = zipPath + ".tmp-" + std::to_string(::getpid());
    std::error_code ec;
    fs::remove(temp, ec);
    int error = 0;
    zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        Debug::LogError("could not create the asset package " + zipPath);
        return false;
    }
    std::list<std::vector<uint8_t>> contents;  // must outlive zip_close, which reads them
    std::string why;
    for (const auto& [name, file] : entryNameToFilePath) {
        if (!IsSafeName(name)) {
            why = "refused asset name '" + name + "'";
            break;
        }
        auto& bytes = contents.emplace_back();
        if (!FileIO::ReadAllBytes(file, bytes)) {
            why = "could not read " + file;
            break;
        }
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_int64_t index = source ? zip_file_add(archive, ("assets/" + name).c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            why = "could not add " + name + ": " + zip_strerror(archive);
            break;
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    }
    if (why.empty()) {
        if (zip_close(archive) == 0)
            archive = nullptr;
        else
            why = zip_strerror(archive);
    }
    if (archive) zip_discard(archive);
    // libzip writes nothing for an archive without entries.
    if (why.empty() && !fs::exists(temp, ec)) why = "no entries to pack";
    if (why.empty()) {
        // Make the new package durable before it replaces the old one.
        int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!synced) why = "could not sync " + temp;
    }
    if (why.empty()) {
        fs::rename(temp, zipPath, ec);
        if (ec) why = ec.message();
    }
    if (!why.empty()) {
        fs::remove(temp, ec);
        Debug::LogError("could not pack " + zipPath + ": " + why);
        return false;
    }
    FileIO::SyncParentFolder(zipPath);
    return true;
}
