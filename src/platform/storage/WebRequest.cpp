/*
 * Resolves an address to bytes in one synchronous read, then holds the outcome back until it is
 * polled. Send runs Fetch once, which fills the private pending error or bytes; Poll moves them
 * into the public fields and sets isDone. Callers can thus use the same send-then-poll loop as for
 * a network request. Until isDone is set, an empty error does not yet mean success.
 */
#include "platform/storage/WebRequest.h"

#include "platform/core/Log.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"

namespace {
constexpr const char* kJarPrefix = "jar:file://";
constexpr const char* kFilePrefix = "file://";
constexpr const char* kAssetsFolder = "assets/";

// A string shorter than the prefix compares unequal, so no length check is needed.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

WebRequest WebRequest::Get(const std::string& address) {
    WebRequest request;
    request.address = address;
    return request;
}

void WebRequest::Send() {
    if (_sent) return;
    _sent = true;
    Fetch();
    if (!_pendingError.empty()) Debug::LogWarning("request for " + address + " failed: " + _pendingError);
}

bool WebRequest::Poll() {
    if (!_sent) Send();
    // Moves the results on the first poll only; a second move would replace them with the emptied
    // pending fields.
    if (!isDone) {
        isDone = true;
        error = std::move(_pendingError);
        bytes = std::move(_pendingBytes);
    }
    return isDone;
}

void WebRequest::Fetch() {
    if (StartsWith(address, kJarPrefix)) {
        std::string rest = address.substr(std::string(kJarPrefix).size());
        std::string package = AssetPackage::Path();
        // The known package path is matched first because it may itself contain "!/"; otherwise
        // the first "!/" ends the package part. With the package "/a/b.apk", the rest
        // "/a/b.apk!/assets/x.txt" gives bang 8, entry "assets/x.txt" and name "x.txt".
        size_t bang = !package.empty() && StartsWith(rest, package + "!/") ? package.size() : rest.find("!/");
        if (bang == std::string::npos) {
            _pendingError = "no entry in the address";
            return;
        }
        if (package.empty() || rest.substr(0, bang) != package) {
            _pendingError = "not the game's package: " + rest.substr(0, bang);
            return;
        }
        std::string entry = rest.substr(bang + 2);
        if (!StartsWith(entry, kAssetsFolder)) {
            _pendingError = "only entries under assets/ can be read";
            return;
        }
        std::string name = entry.substr(std::string(kAssetsFolder).size());
        if (!AssetPackage::IsSafeName(name)) {
            _pendingError = "refused asset name '" + name + "'";
            return;
        }
        if (!AssetPackage::Read(name, _pendingBytes)) _pendingError = "no asset named " + name;
        return;
    }
    // Other schemes stop here, so they are not tried as plain file paths.
    if (address.find("://") != std::string::npos && !StartsWith(address, kFilePrefix)) {
        _pendingError = "unsupported address";
        return;
    }
    std::string path = StartsWith(address, kFilePrefix) ? address.substr(std::string(kFilePrefix).size()) : address;
    if (!FileIO::ReadAllBytes(path, _pendingBytes)) _pendingError = "could not read " + path;
}
