// Persistent typed settings (booleans and floats). Flush writes the whole file atomically
// (temporary file, sync, rename, sync of the folder), so a crash leaves the old or the new
// content. A missing file reads as empty; a corrupt one is set aside and logged.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class SettingsStore {
public:
    // Reads the file (an empty path keeps the store in memory only).
    void open(const std::string& path);
    const std::string& path() const { return path_; }

    bool getBool(const std::string& key, bool fallback = false) const;
    void setBool(const std::string& key, bool value);
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    void setFloat(const std::string& key, float value);
    bool has(const std::string& key) const { return values_.count(key) != 0; }

    // Returns false (and logs) when the file cannot be written; the values stay in memory.
    bool flush();
    void clear() { values_.clear(); }

private:
    std::map<std::string, std::variant<bool, float>> values_;
    std::string path_;
};

}  // namespace engine
