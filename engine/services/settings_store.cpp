#include "engine/services/settings_store.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/safe_file.h"

namespace engine {

namespace {

constexpr const char* kHeader = "tidy-settings 1";
// Far above what the game stores (a few dozen short lines), far below what could hurt.
constexpr size_t kLargestFile = 1024 * 1024;

// Keys are written with spaces, newlines and '%' escaped, so any key survives a round trip.
std::string encodeKey(const std::string& key) {
    std::string out;
    for (unsigned char c : key) {
        if (c <= ' ' || c == '%' || c == 0x7f) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// A key holds no NUL byte and no other control character: none of the game's does, a NUL ends the
// key wherever it passes as a C string (two keys would then be one), and a line break in a log
// line would read as two.
bool hasControlCharacter(const std::string& key) {
    for (unsigned char c : key)
        if (c < ' ' || c == 0x7f) return true;
    return false;
}

// Logs the refusal of such a key (from `where`: a file, or none for a set), with its bytes escaped
// so the line stays one line.
void refuseKey(const std::string& key, const std::string& where) {
    log("Settings%s: key \"%s\" refused: it holds a control character",
        where.empty() ? "" : (" file \"" + where + "\"").c_str(), encodeKey(key).c_str());
}

bool decodeKey(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        if (i + 2 >= in.size()) return false;
        if (!std::isxdigit(static_cast<unsigned char>(in[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(in[i + 2])))
            return false;
        const char hex[3] = {in[i + 1], in[i + 2], 0};
        out += static_cast<char>(std::strtol(hex, nullptr, 16));
        i += 2;
    }
    return !out.empty();
}

// Checksum of everything before the closing line, so a file cut short or damaged anywhere (even
// inside a number) is caught.
uint32_t checksum(std::string_view text) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

std::string settingsClosingLine(std::string_view body, size_t entries) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "end %zu %08x\n", entries, checksum(body));
    return buf;
}

namespace {

// Splits a line into its fields, separated by runs of white space (as the "C" locale counts
// it). Reads at most `most` of them and returns how many it found, up to most.
size_t splitFields(std::string_view line, std::string_view* fields, size_t most) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t count = 0, i = 0;
    while (count < most) {
        while (i < line.size() && blank(line[i])) ++i;
        if (i == line.size()) break;
        const size_t start = i;
        while (i < line.size() && !blank(line[i])) ++i;
        fields[count++] = line.substr(start, i - start);
    }
    return count;
}

// Parses the whole file or nothing: a file with any bad line counts as corrupt. An entry whose key
// holds a control character is left out, its key kept in `refused`.
bool parse(const std::string& text, std::map<std::string, std::variant<bool, float>>& values,
           std::vector<std::string>& refused) {
    // The closing line "end <entries> <checksum>" is the last line, newline included.
    if (text.empty() || text.back() != '\n') return false;
    const size_t closing = text.rfind('\n', text.size() - 2);
    if (closing == std::string::npos) return false;
    const std::string_view body(text.data(), closing + 1);
    // Every line of the body ends in a newline: the header, then one line per entry, each of
    // exactly three fields "<type> <key> <value>".
    const size_t headerEnd = body.find('\n');
    if (body.substr(0, headerEnd) != kHeader) return false;
    size_t entries = 0;
    for (size_t start = headerEnd + 1; start < body.size();) {
        const size_t lineEnd = body.find('\n', start);
        const std::string_view line = body.substr(start, lineEnd - start);
        start = lineEnd + 1;
        std::string_view fields[4];
        if (splitFields(line, fields, 4) != 3) return false;
        const std::string_view type = fields[0];
        const std::string value(fields[2]);
        std::string key;
        if (!decodeKey(std::string(fields[1]), key)) return false;
        const bool bad = hasControlCharacter(key);
        if (bad) refused.push_back(key);
        if (type == "b" && (value == "0" || value == "1")) {
            if (!bad) values[key] = value == "1";
        } else if (type == "f") {
            char* end = nullptr;
            errno = 0;
            const float f = std::strtof(value.c_str(), &end);
            // ERANGE on underflow still gives the right (tiny) value; overflow, "inf" and "nan"
            // are damage: flush never writes them.
            if (end != value.c_str() + value.size() || !std::isfinite(f)) return false;
            if (!bad) values[key] = f;
        } else {
            return false;
        }
        ++entries;
    }
    return text.compare(closing + 1, std::string::npos, settingsClosingLine(body, entries)) == 0;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Temporary files of flushes that a crash interrupted ("settings.txt.tmp.<pid>.<n>"); those of
// flushes still running in other processes stay.
void removeLeftoverTemps(const std::string& path) {
    const size_t slash = path.rfind('/');
    // The folder with its closing '/', so a file's name is simply appended to it.
    const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0)
            removeAbandonedTemp(folder + entry->d_name);
    }
    ::closedir(dir);
}

// Moves a damaged file out of the way under a name no earlier copy has: "settings.txt.corrupt",
// then "settings.txt.corrupt.2" and on, so each one stays for a person to look at.
void setAside(const std::string& path) {
    const char* reason = "too many copies already";
    for (int n = 1; n <= 1000; ++n) {
        std::string aside = path + ".corrupt";
        if (n > 1) aside.append(".").append(std::to_string(n));
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (std::rename(path.c_str(), aside.c_str()) == 0) {
            log("Settings file \"%s\" is unreadable; it was set aside as \"%s\"", path.c_str(),
                aside.c_str());
            return;
        }
        reason = std::strerror(errno);
        break;
    }
    log("Settings file \"%s\" is unreadable and cannot be set aside: %s", path.c_str(), reason);
}

}  // namespace

void SettingsStore::open(const std::string& path) {
    values_.clear();
    path_ = path;
    unreadable_ = false;
    saved_ = false;
    flushWanted_ = false;
    if (path_.empty()) return;
    removeLeftoverTemps(path_);
    std::string text, error;
    switch (readRegularFile(path_, kLargestFile, text, error)) {
        case ReadOutcome::Missing:
            return;  // a first launch: reads as empty
        case ReadOutcome::Unreadable:
            // It may hold a child's progress: keep it as it is, whatever this run does.
            unreadable_ = true;
            log("Cannot read settings \"%s\": %s; the game goes on with defaults and will not "
                "save them",
                path_.c_str(), error.c_str());
            return;
        case ReadOutcome::TooLarge:
            break;
        case ReadOutcome::Read:
            std::vector<std::string> refused;
            if (parse(text, values_, refused)) {
                for (const std::string& key : refused) refuseKey(key, path_);
                saved_ = refused.empty();  // the file holds these values already
                return;
            }
            values_.clear();
            break;
    }
    // Kept for a person to look at; the next flush writes a good file in its place.
    setAside(path_);
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<bool>(it->second)) return fallback;
    return std::get<bool>(it->second);
}

void SettingsStore::setBool(const std::string& key, bool value) {
    if (acceptsKey(key)) keep(key, value);
}

bool SettingsStore::acceptsKey(const std::string& key) {
    if (key.empty()) return false;
    if (!hasControlCharacter(key)) return true;
    refuseKey(key, {});
    return false;
}

void SettingsStore::keep(const std::string& key, std::variant<bool, float> value) {
    auto [it, added] = values_.try_emplace(key, value);
    if (!added && it->second == value) return;
    it->second = value;
    saved_ = false;
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
    return std::get<float>(it->second);
}

void SettingsStore::setFloat(const std::string& key, float value) {
    if (!acceptsKey(key)) return;
    if (!std::isfinite(value)) {
        log("Settings: \"%s\" keeps its value: %g is not a finite number", key.c_str(),
            static_cast<double>(value));
        return;
    }
    keep(key, value);
}

bool SettingsStore::flush() {
    flushWanted_ = false;
    if (path_.empty()) return true;
    if (unreadable_) return false;  // said once, at open()
    if (saved_) return true;        // the file holds these values: no write, no sync
    std::string data = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) {
        char buf[64];
        if (std::holds_alternative<bool>(value))
            std::snprintf(buf, sizeof buf, " %d\n", std::get<bool>(value) ? 1 : 0);
        else
            std::snprintf(buf, sizeof buf, " %.9g\n", static_cast<double>(std::get<float>(value)));
        data += (std::holds_alternative<bool>(value) ? "b " : "f ") + encodeKey(key) + buf;
    }
    data += settingsClosingLine(data, values_.size());
    // Never more than open() would read back, and never over a device or a folder.
    std::string reason;
    const bool fits = data.size() <= kLargestFile;
    if (!fits) reason = "more than " + sizeText(kLargestFile) + " of settings";
    if (!fits || !mayReplace(path_, reason)) {
        log("Cannot write settings \"%s\": %s", path_.c_str(), reason.c_str());
        return false;
    }
    // A temporary file of its own in the same folder, synced, then renamed over the old one.
    std::string temp;
    const int fd = createTempBeside(path_, temp);
    if (fd < 0) {
        log("Cannot write settings \"%s\": cannot create a file in its folder: %s", path_.c_str(),
            std::strerror(errno));
        return false;
    }
    errno = 0;
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    int error = errno;
    // Renamed while still open, so that it stays locked (see removeAbandonedTemp) until it has
    // its final name.
    if (ok && std::rename(temp.c_str(), path_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        log("Cannot write settings \"%s\": %s", path_.c_str(),
            error ? std::strerror(error) : "short write");
        ::unlink(temp.c_str());
        return false;
    }
    syncFolderOf(path_);
    saved_ = true;
    return true;
}

}  // namespace engine
