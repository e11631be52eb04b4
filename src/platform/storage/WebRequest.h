#pragma once
/// A request for a resource by address, finished on a later poll like a network request.
/// Addresses: "jar:file://<package path>!/assets/<name>" (the open asset package only),
/// "file://<path>" and plain filesystem paths. Nothing is ever written.
#include <cstdint>
#include <string>
#include <vector>

class WebRequest {
public:
    static WebRequest Get(const std::string& address);

    /// Starts the request (the read happens here; the result shows on the next Poll).
    void Send();
    /// Finishes a sent request (sending it first if needed); returns isDone.
    bool Poll();
    std::string text() const { return std::string(bytes.begin(), bytes.end()); }

    std::string address;
    bool isDone = false;
    /// Empty when the request succeeded.
    std::string error;
    std::vector<uint8_t> bytes;

private:
    bool _sent = false;
    std::string _pendingError;
    std::vector<uint8_t> _pendingBytes;
    void Fetch();
};
