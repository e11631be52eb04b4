#include "platform/storage/AssetPackage.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <list>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/storage/FileIO.h"

namespace fs = std::filesystem;

namespace {
std::mutex g_mutex;
zip_t* g_archive = nullptr;
std::string g_path;
uint64_t g_generation = 1;

// Entries get a fixed time so the same inputs always give the same package.
constexpr time_t kEntryTime = 315532800;  // 1980-01-01, the earliest zip time

// Deflate cannot shrink data by more than about 1032 to 1; an entry declaring more is damaged.
constexpr uint64_t kMaxDeflateRatio = 1032;
constexpr size_t kReadChunk = 64 * 1024;  // bytes read at a time, so a false size allocates nothing
uint64_t g_packageBytes = 0;

// zlib's checksum, many bytes at a step: a byte-at-a-time table took as long as the inflating itself.
uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc) { return (uint32_t)crc32_z(crc, p, n); }

bool StoredAsIs(const std::string& name) {
    for (const char* ext : {".png", ".jpg", ".ttf", ".wav"})
        if (name.size() > std::strlen(ext) && name.compare(name.size() - std::strlen(ext), std::string::npos, ext) == 0)
            return true;
    return false;
}

// What the central directory claims must fit in the package itself.
bool PlausibleSizes(const zip_stat_t& st) {
    if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE) || !(st.valid & ZIP_STAT_CRC)) return false;
    if (st.comp_size > g_packageBytes) return false;
    bool stored = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
    return stored ? st.size == st.comp_size : st.size <= st.comp_size * kMaxDeflateRatio + kReadChunk;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::absolute(path).lexically_normal().string() : p.string();
}
}  // namespace

bool AssetPackage::IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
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
    ++g_generation;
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
    std::error_code ec;
    g_packageBytes = fs::file_size(zipPath, ec);
    if (ec) g_packageBytes = 0;
    return true;
}

void AssetPackage::Close() {
    std::lock_guard lock(g_mutex);
    ++g_generation;
    if (g_archive) zip_discard(g_archive);
    g_archive = nullptr;
    g_path.clear();
}

bool AssetPackage::IsOpen() {
    std::lock_guard lock(g_mutex);
    return g_archive != nullptr;
}

uint64_t AssetPackage::Generation() {
    std::lock_guard lock(g_mutex);
    return g_generation;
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
    if (zip_stat(g_archive, entry.c_str(), 0, &st) != 0) return false;
    auto damaged = [&](const std::string& why) {
        Debug::LogError("asset package entry " + entry + " is damaged (" + why + "); skipped");
        bytes.clear();
        return false;
    };
    if (!PlausibleSizes(st)) return damaged("its declared size does not fit the package");
    zip_file_t* file = zip_fopen_index(g_archive, st.index, 0);
    if (!file) {
        Debug::LogError("could not open " + entry + " in the asset package: " + zip_strerror(g_archive));
        return false;
    }
    // Read up to one byte past the declared size so an entry that is longer than it says shows. A stored entry
    // is no larger than the package, so room for all of it is made at once (growing a minute of music chunk by
    // chunk copied it over and over); an inflated one grows as it reads, so a false size allocates nothing.
    if ((st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE)
        bytes.reserve(static_cast<size_t>(st.size) + 1);
    bool readFailed = false;
    uint32_t crc = 0;
    while (bytes.size() <= st.size) {
        size_t at = bytes.size();
        size_t want = static_cast<size_t>(std::min<uint64_t>(kReadChunk, st.size + 1 - at));
        bytes.resize(at + want);
        zip_int64_t got = zip_fread(file, bytes.data() + at, want);
        if (got < 0) {
            readFailed = true;
            break;
        }
        bytes.resize(at + static_cast<size_t>(got));
        crc = Crc32(bytes.data() + at, static_cast<size_t>(got), crc);
        if (got == 0) break;
    }
    std::string readError = readFailed ? zip_file_strerror(file) : "";
    zip_fclose(file);
    if (readFailed) return damaged(readError);
    if (bytes.size() != st.size) return damaged("its size differs from the directory's");
    if (crc != st.crc) return damaged("checksum mismatch");
    return true;
}

std::vector<std::string> AssetPackage::Names() {
    std::lock_guard lock(g_mutex);
    std::vector<std::string> names;
    if (!g_archive) return names;
    const zip_int64_t n = zip_get_num_entries(g_archive, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(g_archive, (zip_uint64_t)i, ZIP_FL_ENC_GUESS);
        if (name && std::strncmp(name, "assets/", 7) == 0 && name[7]) names.emplace_back(name + 7);
    }
    return names;
}

std::string AssetPackage::Address(const std::string& name) { return "jar:file://" + Path() + "!/assets/" + name; }

bool AssetPackage::Pack(const std::string& zipPath,
                        const std::vector<std::pair<std::string, std::string>>& entryNameToFilePath) {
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
        // Pictures are compressed already and deflate gains them a few percent; the font is read whole the
        // first time text is drawn; deflate gains the sounds a tenth, and the music is read at every start
        // (inflating its 5 MB was a tenth of the time to the first frame). Stored as they are, reading them is a
        // copy instead of an inflate.
        if (StoredAsIs(name)) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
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
