#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>

#include "platform/core/Log.h"
#include "platform/render/WindowSettings.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/SaveFacility.h"
#include "platform/storage/WebRequest.h"

namespace fs = std::filesystem;

namespace {
class StorageFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal. The root set below is a subfolder, which keeps the test's own
        // files apart from the game's data.
        char pattern[] = "/tmp/brimly-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        DataPaths::SetRoot(dir + "/data");
        Debug::SetEcho(false);
        Debug::ClearCaptured();
    }
    void TearDown() override {
        AssetPackage::Close();
        DataPaths::SetRoot("");
        fs::remove_all(dir);
        Debug::SetEcho(true);
    }
    std::string Text(const std::string& path) {
        std::string text;
        EXPECT_TRUE(FileIO::ReadAllText(path, text)) << path;
        return text;
    }
    std::vector<std::string> FolderNames(const std::string& folder) {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string dir;
};

TEST_F(StorageFilesTest, WritesReplaceWholeFilesAndDeleteDirectoryRemovesTrees) {
    std::string path = dir + "/a.txt";
    // The second write is shorter than the first, so leftover bytes of the old text would show up
    // in the comparison.
    ASSERT_TRUE(FileIO::WriteAllText(path, "a much longer first version"));
    ASSERT_TRUE(FileIO::WriteAllLines(path, {"one", "", "two"}));
    EXPECT_EQ(Text(path), "one\n\ntwo\n");
    EXPECT_EQ(FolderNames(dir), std::vector<std::string>{"a.txt"}) << "no temp files left behind";

    fs::create_directories(dir + "/tree/deep");
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/tree/deep/f", "x"));
    EXPECT_TRUE(FileIO::DeleteDirectory(dir + "/tree"));
    EXPECT_FALSE(FileIO::Exists(dir + "/tree"));
    EXPECT_TRUE(FileIO::DeleteDirectory(dir + "/never-existed"));
}

TEST_F(StorageFilesTest, FailedWriteLeavesOldContentAndNoTemp) {
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/file", "old"));
    fs::create_directories(dir + "/folder/inner");
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/folder/inner/keep", "kept"));
    struct Case {
        const char* name;
        std::string target;
    };
    ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0644), 0);
    fs::create_symlink(dir + "/file", dir + "/link");
    for (const Case& c :
         {Case{"parent is a file", dir + "/file/child"}, Case{"target is a folder", dir + "/folder/inner"},
          Case{"target is a pipe (as a device node would be)", dir + "/pipe"},
          Case{"target is a link", dir + "/link"}}) {
        SCOPED_TRACE(c.name);
        Debug::ClearCaptured();
        EXPECT_FALSE(FileIO::WriteAllText(c.target, "new"));
        EXPECT_TRUE(Debug::Contains("could not write"));
    }
    EXPECT_EQ(Text(dir + "/file"), "old");
    EXPECT_EQ(Text(dir + "/folder/inner/keep"), "kept");
    EXPECT_EQ(FolderNames(dir + "/folder"), std::vector<std::string>{"inner"});
    EXPECT_TRUE(fs::is_fifo(dir + "/pipe")) << "a node that is not a file is left in place";
    EXPECT_TRUE(fs::is_symlink(dir + "/link"));
    EXPECT_EQ(FolderNames(dir), (std::vector<std::string>{"file", "folder", "link", "pipe"})) << "no temp left";
}

TEST_F(StorageFilesTest, DataRootComesFromFlagThenEnvironment) {
    struct Env {
        const char* name;
        std::optional<std::string> saved;
    };
    // The environment belongs to the whole process, so the values are put back at the end. An
    // empty optional means the variable was unset, which differs from being set to an empty
    // string.
    std::vector<Env> env{{"BRIMLY_DATA_DIR", {}}, {"XDG_DATA_HOME", {}}, {"HOME", {}}};
    for (auto& e : env)
        if (const char* v = std::getenv(e.name)) e.saved = v;
    // All sources are set at once and then removed from the strongest down: explicit root,
    // BRIMLY_DATA_DIR, XDG_DATA_HOME, HOME. The first two are used as they are, while
    // XDG_DATA_HOME gets /brimly appended and HOME gets /.local/share/brimly.
    setenv("BRIMLY_DATA_DIR", "/env", 1);
    setenv("XDG_DATA_HOME", "/xdg", 1);
    setenv("HOME", "/home/p", 1);
    DataPaths::SetRoot("/flag");
    EXPECT_EQ(DataPaths::Root(), "/flag");
    DataPaths::SetRoot("");
    EXPECT_EQ(DataPaths::Root(), "/env");
    unsetenv("BRIMLY_DATA_DIR");
    EXPECT_EQ(DataPaths::Root(), "/xdg/brimly");
    // An empty XDG_DATA_HOME counts as unset, so the lookup moves on to HOME and does not yield
    // "/brimly".
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DataPaths::Root(), "/home/p/.local/share/brimly");
    EXPECT_EQ(DataPaths::StorePath(), "/home/p/.local/share/brimly/prefs.db");
    EXPECT_EQ(DataPaths::SaveKeyPath(), "/home/p/.local/share/brimly/save.key");
    for (auto& e : env) e.saved ? (void)setenv(e.name, e.saved->c_str(), 1) : (void)unsetenv(e.name);

    DataPaths::SetRoot(dir + "/data");
    // Asking for the path also creates the folder: nothing in the test makes data/files before the
    // next check finds it.
    EXPECT_EQ(DataPaths::PersistentDataPath(), dir + "/data/files");
    EXPECT_TRUE(fs::is_directory(dir + "/data/files"));
}

TEST_F(StorageFilesTest, PackageServesEntriesByAddressOnly) {
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/level.json", "{\"level\":1}"));
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/secret", "outside"));
    const std::string zip = dir + "/game.zip";
    ASSERT_TRUE(AssetPackage::Pack(zip, {{"levels/1.json", dir + "/level.json"}, {"top.txt", dir + "/secret"}}));
    // Holds the same entry name as the game's package, so when its address is refused below the
    // reason is the package path and not a missing entry.
    ASSERT_TRUE(AssetPackage::Pack(dir + "/other.zip", {{"levels/1.json", dir + "/level.json"}}));
    EXPECT_FALSE(AssetPackage::Pack(dir + "/bad.zip", {{"../x", dir + "/secret"}}));
    EXPECT_FALSE(FileIO::Exists(dir + "/bad.zip"));
    ASSERT_TRUE(AssetPackage::Open(zip));
    EXPECT_EQ(AssetPackage::Path(), zip);
    const auto zipBefore = fs::last_write_time(zip);

    struct Case {
        std::string address;
        std::string text;   // expected when it succeeds
        std::string error;  // fragment expected in the error, or "" for success
    };
    const std::string jar = "jar:file://" + zip + "!/assets/";
    const std::vector<Case> cases{
        {AssetPackage::Address("levels/1.json"), "{\"level\":1}", ""},
        {jar + "top.txt", "outside", ""},
        {jar + "levels/2.json", "", "no asset"},
        {jar + "../secret", "", "refused"},
        {jar + "levels/../top.txt", "", "refused"},
        {jar + "levels\\1.json", "", "refused"},
        {"jar:file://" + zip + "!//etc/passwd", "", "assets/"},
        {"jar:file://" + dir + "/other.zip!/assets/levels/1.json", "", "not the game's package"},
        {dir + "/secret", "outside", ""},
        {"file://" + dir + "/secret", "outside", ""},
        {"file://" + dir + "/missing", "", "could not read"},
        {"https://example.com/x", "", "unsupported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        WebRequest request = WebRequest::Get(c.address);
        request.Send();
        // isDone stays false after Send(); the first Poll() completes the request, whether it
        // fails or succeeds.
        EXPECT_FALSE(request.isDone);
        EXPECT_TRUE(request.Poll());
        // find("") returns 0, so this line passes for the success rows whatever the error says.
        // The next line closes that gap by requiring an empty error exactly when none is expected.
        EXPECT_NE(request.error.find(c.error), std::string::npos) << request.error;
        EXPECT_EQ(request.error.empty(), c.error.empty()) << request.error;
        EXPECT_EQ(request.text(), c.text);
    }
    EXPECT_EQ(fs::last_write_time(zip), zipBefore);
}

// Files in the data folder can be anything a user or another program put there.
TEST_F(StorageFilesTest, ReadsAcceptRegularFilesUpToTheCapOnly) {
    const std::string zero = dir + "/zero.jpg", fifo = dir + "/fifo.jpg", big = dir + "/big.jpg",
                      link = dir + "/link.jpg";
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(FileIO::WriteAllText(big, ""));
    fs::resize_file(big, FileIO::kMaxReadBytes + 1);  // sparse: nothing is written
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/real.jpg", "picture"));
    ASSERT_EQ(symlink((dir + "/real.jpg").c_str(), link.c_str()), 0);

    for (const std::string& path : {zero, fifo, big}) {
        SCOPED_TRACE(path);
        Debug::ClearCaptured();
        // A pipe without a writer would block a plain read for ever: read aside and give up after a while.
        auto read = std::async(std::launch::async, [path] {
            std::vector<uint8_t> out;
            // True if the read succeeded or left bytes behind, so the expected false means both
            // refused and nothing handed over.
            return FileIO::ReadAllBytes(path, out) || !out.empty();
        });
        if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "the read hangs";
            // Opening the pipe for writing releases a reader blocked on it; otherwise get() below
            // would go on waiting for that read.
            std::ofstream(fifo) << "x";  // lets it go
        }
        EXPECT_FALSE(read.get());
        EXPECT_TRUE(Debug::Contains("refused to read " + path));
    }
    std::string text;
    EXPECT_TRUE(FileIO::ReadAllText(link, text));
    EXPECT_EQ(text, "picture");
    EXPECT_FALSE(FileIO::ReadAllText(dir + "/real.jpg", text, 3)) << "a smaller cap of the caller's";
}

namespace {
// Little-endian read of four bytes starting at `at`. The uint8_t casts stop bytes of 0x80 and
// above from being sign-extended where char is signed, and the top byte is widened first so that
// its shift cannot overflow an int.
uint32_t Le(const std::string& b, size_t at) {
    return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
void PutLe(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i));
}
// Rewrites a field of the entry `name` in both its local and its central header, so the package still
// opens as consistent: offset 14 / 16 is the checksum, 22 / 24 the uncompressed size.
void PatchEntry(std::string& zip, const std::string& name, size_t localField, uint32_t value) {
    for (size_t at = zip.find("PK\x03\x04"); at != std::string::npos; at = zip.find("PK\x03\x04", at + 1))
        if (zip.compare(at + 30, name.size(), name) == 0) PutLe(zip, at + localField, value);
    for (size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 1))
        if (zip.compare(at + 46, name.size(), name) == 0) PutLe(zip, at + localField + 2, value);
}
// Flips a byte in the middle of the stored data of `name`.
void DamageData(std::string& zip, const std::string& name) {
    // The entry has to exist, since the loop below ends only on a match.
    size_t at = zip.find("PK\x03\x04" + std::string());
    while (zip.compare(at + 30, name.size(), name) != 0) at = zip.find("PK\x03\x04", at + 1);
    // Data follows the 30-byte header, the name and the extra field. Their lengths are two-byte
    // fields at 26 and 28, so each four-byte read is masked to its low half. Offset 18 holds the
    // compressed size, and half of it lands mid-stream.
    size_t data = at + 30 + (Le(zip, at + 26) & 0xFFFF) + (Le(zip, at + 28) & 0xFFFF);
    zip[data + Le(zip, at + 18) / 2] ^= 0x55;
}
}  // namespace

// Each entry is checked against its checksum and its declared size before it is used; a damaged one
// is reported and skipped, and the rest of the package reads on.
TEST_F(StorageFilesTest, DamagedPackageEntriesAreReportedAndSkipped) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "line " + std::to_string(i * 7919 % 1000) + "\n";
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/text", text));
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/good", "fine"));
    const std::string zip = dir + "/game.zip";
    const std::string entry = "assets/data.txt";
    ASSERT_TRUE(AssetPackage::Pack(zip, {{"data.txt", dir + "/text"}, {"good.txt", dir + "/good"}}));
    std::string pristine;
    ASSERT_TRUE(FileIO::ReadAllText(zip, pristine));

    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    // The first match of the entry name lies at offset 30 of its local header, so 16 bytes back is
    // the checksum at 14; flipping its lowest bit guarantees a mismatch. The size cases declare
    // 4294967280 bytes and one byte less than the real text.
    const Case cases[] = {
        {"checksum", [&](std::string& z) { PatchEntry(z, entry, 14, Le(z, z.find(entry) - 16) ^ 1); }},
        {"a data byte", [&](std::string& z) { DamageData(z, entry); }},
        {"declared size of 4 GB", [&](std::string& z) { PatchEntry(z, entry, 22, 0xFFFFFFF0u); }},
        {"declared size one short", [&](std::string& z) { PatchEntry(z, entry, 22, uint32_t(text.size() - 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = pristine;
        c.damage(bytes);
        ASSERT_TRUE(FileIO::WriteAllText(zip, bytes));
        // Opening still succeeds with a damaged entry; the damage comes to light when that entry
        // is read.
        ASSERT_TRUE(AssetPackage::Open(zip));
        Debug::ClearCaptured();
        std::vector<uint8_t> out;
        EXPECT_FALSE(AssetPackage::Read("data.txt", out));
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(Debug::Contains("asset package entry assets/data.txt is damaged"));
        ASSERT_TRUE(AssetPackage::Read("good.txt", out));
        EXPECT_EQ(std::string(out.begin(), out.end()), "fine");
    }
    ASSERT_TRUE(FileIO::WriteAllText(zip, pristine));
    ASSERT_TRUE(AssetPackage::Open(zip));
    std::vector<uint8_t> out;
    ASSERT_TRUE(AssetPackage::Read("data.txt", out));
    EXPECT_EQ(std::string(out.begin(), out.end()), text);
}

TEST_F(StorageFilesTest, SavedRecordsRoundTripAndRejectTampering) {
    struct Outcome {
        SaveResult result = SaveResult::Error;
        std::string message, json;
    };
    auto save = [](const std::string& name, const std::string& json, bool encrypt) {
        Outcome o;
        // The callback writes to a local by reference and the result is returned right after, so
        // Save() has to call back before it returns. Load() below depends on the same.
        SaveFacility::Save(name, json, encrypt, [&](SaveResult r, std::string m) { o = {r, m, ""}; });
        return o.result;
    };
    auto load = [](const std::string& name, bool encrypted) {
        Outcome o;
        SaveFacility::Load(name, encrypted, [&](SaveResult r, std::string m, std::string j) { o = {r, m, j}; });
        return o;
    };
    const std::string json = R"({"stars":[3,2,1],"name":"Brim"})";
    for (bool encrypt : {true, false}) {
        SCOPED_TRACE(encrypt ? "encrypted" : "plain");
        const std::string name = encrypt ? "slot_1" : "slot-2";
        ASSERT_EQ(save(name, json, encrypt), SaveResult::Success);
        Outcome back = load(name, encrypt);
        EXPECT_EQ(back.result, SaveResult::Success) << back.message;
        EXPECT_EQ(back.json, json);
        EXPECT_EQ(load(name, !encrypt).result, SaveResult::Error) << "the other reading fails cleanly";
    }
    std::vector<uint8_t> record;
    ASSERT_TRUE(FileIO::ReadAllBytes(SaveFacility::RecordPath("slot_1"), record));
    EXPECT_EQ(std::string(record.begin(), record.end()).find("Brim"), std::string::npos) << "stored enciphered";

    struct stat st {};
    ASSERT_EQ(stat(DataPaths::SaveKeyPath().c_str(), &st), 0);
    // Masking with 0777 drops the file type bits, leaving permissions that let the owner alone
    // read and write the key.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A record that was never saved is told apart from a broken one: EmptyData here, Error for the
    // damaged records below.
    EXPECT_EQ(load("never_saved", true).result, SaveResult::EmptyData);
    EXPECT_EQ(save("bad/name", json, true), SaveResult::Error);
    EXPECT_EQ(save("slot_3", "{not json", false), SaveResult::Error);

    // Every single flipped byte must be caught, the nonce included.
    for (size_t at : {size_t{0}, size_t{30}, record.size() - 1}) {
        std::vector<uint8_t> tampered = record;
        tampered[at] ^= 0x01;
        ASSERT_TRUE(FileIO::WriteAllBytes(SaveFacility::RecordPath("slot_1"), tampered));
        EXPECT_EQ(load("slot_1", true).result, SaveResult::Error) << "byte " << at;
    }
    ASSERT_TRUE(FileIO::WriteAllBytes(SaveFacility::RecordPath("slot_1"), {record.begin(), record.begin() + 10}));
    EXPECT_EQ(load("slot_1", true).result, SaveResult::Error);
    // A record copied under another name does not decipher.
    ASSERT_TRUE(FileIO::WriteAllBytes(SaveFacility::RecordPath("slot_4"), record));
    EXPECT_EQ(load("slot_4", true).result, SaveResult::Error);
}
}  // namespace

TEST_F(StorageFilesTest, TheWindowSizeIsRememberedAndABadSettingsFileFallsBackToTheDefaultWindow) {
    std::string path = dir + "/window.json";
    EXPECT_FALSE(WindowSettings::Load(path)) << "no file yet";
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    ASSERT_TRUE((WindowSettings{700, 900, true}).Save(path));
    auto back = WindowSettings::Load(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 700);
    EXPECT_EQ(back->height, 900);
    EXPECT_TRUE(back->fullscreen);
    // In turn: an empty file, text that is not JSON, an array in place of an object, a string as
    // width, a negative width and a height far too large.
    for (const char* bad : {"", "not json", "[700, 900]", R"({"width": "700", "height": 900})",
                            R"({"width": -5, "height": 900})", R"({"width": 700, "height": 99999999})"}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(FileIO::WriteAllText(path, bad));
        EXPECT_FALSE(WindowSettings::Load(path));
    }
    EXPECT_TRUE(Debug::Contains("window settings"));
}
