// Reads an XML property list whose top level is one dictionary of plain values (numbers,
// strings, booleans), as particle editors write them. Anything else is refused with a reason.
#pragma once

#include <string>
#include <unordered_map>

namespace engine {

struct PlistValue {
    enum class Kind { Number, String, Boolean };
    Kind kind = Kind::Number;
    double number = 0;  // <real>, <integer>
    std::string text;   // <string>
    bool flag = false;  // <true/>, <false/>
};

using PlistDict = std::unordered_map<std::string, PlistValue>;

// Numbers beyond this size are refused: no setting of ours is anywhere near it.
constexpr double kPlistLargestNumber = 1e9;

// False with a reason in error when the text is not such a property list.
bool readPlist(const char* text, size_t length, PlistDict& out, std::string& error);
// Also refuses files that cannot be read or are larger than a property list should be.
bool readPlistFile(const std::string& path, PlistDict& out, std::string& error);

}  // namespace engine
