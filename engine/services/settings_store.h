// Persistent typed settings (booleans and floats). Flush writes the whole file atomically
// (a temporary file of its own, created exclusively and never through a link, sync, rename, sync
// of the folder), so a crash leaves the old or the new content. A missing file reads as empty; a
// corrupt one is set aside (an earlier copy is never replaced) and logged; one that exists but
// cannot be read (no permission, not a regular file) is left alone and never overwritten: the
// store then lives in memory only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsStore {
public:
    // Reads the file (an empty path keeps the store in memory only).
    void open(const std::string& path);
    const std::string& path() const { return path_; }
    // False after open() found a file it could not read: flush then writes nothing.
    bool canSave() const { return !path_.empty() && !unreadable_; }

    // A key holding a NUL byte or another control character is refused with one log line (and
    // left out when a file holds one); an empty key is ignored.
    bool getBool(const std::string& key, bool fallback = false) const;
    void setBool(const std::string& key, bool value);
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    // A value that is not a finite number is not kept (the file could not hold it).
    void setFloat(const std::string& key, float value);
    bool has(const std::string& key) const { return values_.count(key) != 0; }

    // Returns false (and logs) when the file cannot be written; the values stay in memory. Also
    // false, without a further log line, when the file could not be read at open().
    // Nothing is written when the file already holds every value (read or written since).
    bool flush();
    // A flush once the first frame is on screen: the frame driver does it at the start of the
    // next frame, so the file's syncs never hold back a frame that is still to be shown.
    void flushAfterThisFrame() { flushWanted_ = true; }
    bool flushWanted() const { return flushWanted_; }
    void clear() {
        values_.clear();
        saved_ = false;
    }

private:
    static bool acceptsKey(const std::string& key);
    void keep(const std::string& key, std::variant<bool, float> value);

    std::map<std::string, std::variant<bool, float>> values_;
    std::string path_;
    bool unreadable_ = false;  // the file exists and could not be read: never write over it
    bool saved_ = false;       // the file holds values_ as they are
    bool flushWanted_ = false;
};

// The last line of a settings file: "end <entries> <checksum of body>", where body is everything
// before it (the header and one line per entry).
std::string settingsClosingLine(std::string_view body, size_t entries);

}  // namespace engine
