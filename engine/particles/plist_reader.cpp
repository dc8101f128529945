/*
 * Turns a property list into a dictionary in stages. The file is read whole into memory, pugixml
 * parses it, and readPlist walks the key and value pairs, converting each value by its tag.
 * Numbers are checked against a strict grammar before strtod sees them. A failure at any stage
 * returns false and passes its reason up, with the key's name put in front when a value is at
 * fault; the dictionary may then hold the pairs read before it.
 */
#include "engine/particles/plist_reader.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace engine {

namespace {

constexpr size_t kLargestFile = 1 << 20;

bool isIgnorable(const pugi::xml_node& n) {
    return n.type() != pugi::node_element;  // comments, stray text
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text is a decimal number: an optional minus, digits with an optional point (a
// digit on at least one side), an optional exponent. Or an infinity or a not-a-number, which
// the caller refuses as out of range.
bool isNumberText(const std::string& t, bool& special) {
    // An empty text starts at 0, finds no digits and is refused below.
    size_t i = t.empty() || t[0] != '-' ? 0 : 1;
    std::string word;
    for (size_t j = i; j < t.size(); ++j) word += static_cast<char>(std::tolower(t[j]));
    special = word == "inf" || word == "infinity" || word == "nan";
    if (special) return true;
    size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    // "5." and ".5" have a digit and pass; "." and "-" do not.
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < t.size() && isDigit(t[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    // Anything left over refuses the whole text: "1.5px" stops at the p.
    return i == t.size();
}

// Reads a whole decimal number. One code path for every compiler (the browser build's library
// has no floating-point from_chars); strtod reads it under the "C" locale, which the game
// never changes. outOfRange: too large (or too small) for a double, or not finite.
bool readNumber(const std::string& text, double& value, bool& outOfRange) {
    bool special = false;
    if (!isNumberText(text, special)) return false;
    outOfRange = special;
    if (special) return true;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // be mistaken for a failure.
    errno = 0;
    // No end pointer is needed, as isNumberText has already accepted the text to its last
    // character.
    value = std::strtod(text.c_str(), nullptr);
    outOfRange = errno == ERANGE;
    return true;
}

bool parseNumber(const pugi::xml_node& node, bool integer, double& out, std::string& error) {
    const char* text = node.child_value();
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
    const char* end = text + std::strlen(text);
    while (end > text && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\n' || end[-1] == '\r'))
        --end;
    // The grammar in isNumberText knows only a minus, so a leading plus is dropped here.
    if (*text == '+') ++text;
    const std::string number(text, end);
    double value = 0;
    bool outOfRange = false;
    if (!readNumber(number, value, outOfRange)) {
        error = std::string("\"") + node.child_value() + "\" is not a number";
        return false;
    }
    // outOfRange has to be tested as well: for "inf" or "nan" readNumber leaves value at 0, which
    // would pass the other two tests.
    if (outOfRange || !std::isfinite(value) || std::fabs(value) > kPlistLargestNumber) {
        error = "the number " + std::string(text, end) + " is out of range";
        return false;
    }
    // Judged by value, not spelling: "3.0" and "1e3" are integers, "3.5" is not.
    if (integer && value != std::floor(value)) {
        error = std::string("\"").append(text, end) + "\" is not an integer";
        return false;
    }
    out = value;
    return true;
}

bool parseValue(const pugi::xml_node& node, PlistValue& out, std::string& error) {
    const std::string_view kind = node.name();
    if (kind == "real" || kind == "integer") {
        out.kind = PlistValue::Kind::Number;
        return parseNumber(node, kind == "integer", out.number, error);
    }
    if (kind == "string") {
        out.kind = PlistValue::Kind::String;
        out.text = node.child_value();
        return true;
    }
    if (kind == "true" || kind == "false") {
        out.kind = PlistValue::Kind::Boolean;
        out.flag = kind == "true";
        return true;
    }
    // Nested dictionaries and arrays end here too, so the result is always flat.
    error = std::string("<").append(kind) + "> values are not supported";
    return false;
}

}  // namespace

bool readPlist(const char* text, size_t length, PlistDict& out, std::string& error) {
    out.clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text, length);
    if (!parsed) {
        error = std::string("not well-formed XML (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return false;
    }
    pugi::xml_node dict = doc.document_element();
    // The <plist> wrapper is optional. Without a <dict> inside it, child gives a null node, which
    // the next test refuses.
    if (std::string_view(dict.name()) == "plist") dict = dict.child("dict");
    if (!dict || std::string_view(dict.name()) != "dict") {
        error = "no <dict> at the top level";
        return false;
    }
    // Keys and values alternate: <key>name</key><real>1</real> ...
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        if (isIgnorable(n)) continue;
        if (std::string_view(n.name()) != "key") {
            error = "a <" + std::string(n.name()) + "> without a <key> before it";
            return false;
        }
        const std::string key = n.child_value();
        pugi::xml_node value = n.next_sibling();
        while (value && isIgnorable(value)) value = value.next_sibling();
        // Catches a key at the very end as well as two keys in a row.
        if (!value || std::string_view(value.name()) == "key") {
            error = "the key \"" + key + "\" has no value";
            return false;
        }
        PlistValue parsedValue;
        if (!parseValue(value, parsedValue, error)) {
            error = "the key \"" + key + "\": " + error;
            return false;
        }
        // A repeated key keeps its last value.
        out[key] = std::move(parsedValue);
        // Steps onto the value, so the loop's next_sibling goes on to the next key; otherwise the
        // value would be refused as lacking a key.
        n = value;
    }
    return true;
}

bool readPlistFile(const std::string& path, PlistDict& out, std::string& error) {
    // Binary mode, so that the size measured below matches the bytes fread delivers on every
    // platform.
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    const long size = std::fseek(in, 0, SEEK_END) == 0 ? std::ftell(in) : -1;
    if (size < 0 || std::fseek(in, 0, SEEK_SET) != 0) {
        std::fclose(in);
        error = "cannot read the file";
        return false;
    }
    // The cast relies on negative sizes having been refused above. Checking before the buffer is
    // made keeps a huge file from being allocated.
    if (static_cast<unsigned long>(size) > kLargestFile) {
        std::fclose(in);
        error = "the file is larger than 1 MB";
        return false;
    }
    std::string text(static_cast<size_t>(size), '\0');
    // A short read counts as a failure. An empty file passes here, with 0 bytes wanted and 0 read,
    // and is refused by the XML parser.
    const bool read = std::fread(text.data(), 1, text.size(), in) == text.size();
    std::fclose(in);
    if (!read) {
        error = "cannot read the file";
        return false;
    }
    const size_t length = text.size();
    return readPlist(text.data(), length, out, error);
}

}  // namespace engine
