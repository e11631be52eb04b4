#pragma once
/// A text share request in the shape a phone's share sheet takes: an intent and the chooser wrapped around it.
#include <string>
#include <utility>
#include <vector>

struct ShareIntent {
    /// The intent class the request is made of.
    std::string className;
    /// The class constant naming what the intent does ("ACTION_SEND").
    std::string action;
    /// The MIME type of what is shared ("text/plain").
    std::string type;
    /// Named extras (subject, title, text) in the order they were put.
    std::vector<std::pair<std::string, std::string>> extras;
    /// The title of the chooser the intent is wrapped in.
    std::string chooserTitle;

    void PutExtra(const std::string& key, const std::string& value) { extras.emplace_back(key, value); }
    /// The value of an extra; "" when it was never put.
    std::string Extra(const std::string& key) const {
        for (const auto& [k, v] : extras)
            if (k == key) return v;
        return "";
    }
};
