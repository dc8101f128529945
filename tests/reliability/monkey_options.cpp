/*
 * Turns the command line into a MonkeyOptions in one pass from left to right, each value going
 * through wholeNumber for a strict check of form and range. Parsing ends at the first bad
 * argument, and options read before it keep their new values, so a caller uses the result only
 * when true is returned.
 */
#include "monkey_options.h"

#include <charconv>
#include <limits>

namespace {

// The whole text is a decimal number from low to high: "1M", "-5", "" and "12 " are not.
template <typename T>
bool wholeNumber(const std::string& text, T low, T high, T& value) {
    T parsed{};
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and takes no plus sign, and for an unsigned type no minus either,
    // so "-1" fails as a seed. For "1M" it stops at the M, and p != end refuses it.
    auto [p, ec] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || ec != std::errc() || p != end || parsed < low || parsed > high)
        return false;
    // Written only on success, so a refused value leaves the default in place.
    value = parsed;
    return true;
}

}  // namespace

const char* const kMonkeyUsage = "[--seed N] [--seeds COUNT] [--events N] [--help]";

bool parseMonkeyOptions(const std::vector<std::string>& args, MonkeyOptions& o,
                        std::string& error) {
    constexpr long kMost = std::numeric_limits<long>::max();
    for (size_t i = 0; i < args.size();) {
        const std::string& name = args[i++];
        if (name == "--help" || name == "-h") {
            o.help = true;
            continue;
        }
        if (name != "--seed" && name != "--seeds" && name != "--events") {
            error = "unknown option '" + name + "'";
            return false;
        }
        if (i >= args.size()) {
            error = "option " + name + " needs a value";
            return false;
        }
        // Whatever follows is taken as the value, even another option: "--seed --seeds" complains
        // that "--seeds" is not a whole number.
        const std::string& v = args[i++];
        const bool ok = name == "--seed" ? wholeNumber<uint64_t>(
                                               v, 0, std::numeric_limits<uint64_t>::max(), o.seed)
                        : name == "--seeds" ? wholeNumber<long>(v, 1, kMost, o.seeds)
                                            : wholeNumber<long>(v, 1, kMost, o.events);
        if (!ok) {
            error = "option " + name + " needs a whole number" +
                    (name == "--seed" ? std::string() : std::string(" from 1")) + ", not '" + v +
                    "'";
            return false;
        }
    }
    return true;
}
