// The particle files are XML property lists with exactly the keys the engine reads, name a
// texture of the pack, and behave as each effect needs (a shower, a burst, endless systems).
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "asset_pack.h"

namespace {

// Serves as both the required and the permitted list: a file must have each of these keys, apart
// from those in kOptionalKeys, and may have no other numeric key.
const std::set<std::string> kNumberKeys = {"maxParticles",
                                           "duration",
                                           "emitterType",
                                           "angle",
                                           "angleVariance",
                                           "speed",
                                           "speedVariance",
                                           "gravityx",
                                           "gravityy",
                                           "radialAcceleration",
                                           "radialAccelVariance",
                                           "tangentialAcceleration",
                                           "tangentialAccelVariance",
                                           "maxRadius",
                                           "maxRadiusVariance",
                                           "minRadius",
                                           "minRadiusVariance",
                                           "rotatePerSecond",
                                           "rotatePerSecondVariance",
                                           "particleLifespan",
                                           "particleLifespanVariance",
                                           "startParticleSize",
                                           "startParticleSizeVariance",
                                           "finishParticleSize",
                                           "finishParticleSizeVariance",
                                           "rotationStart",
                                           "rotationStartVariance",
                                           "rotationEnd",
                                           "rotationEndVariance",
                                           "sourcePositionx",
                                           "sourcePositiony",
                                           "sourcePositionVariancex",
                                           "sourcePositionVariancey",
                                           "startColorRed",
                                           "startColorGreen",
                                           "startColorBlue",
                                           "startColorAlpha",
                                           "startColorVarianceRed",
                                           "startColorVarianceGreen",
                                           "startColorVarianceBlue",
                                           "startColorVarianceAlpha",
                                           "finishColorRed",
                                           "finishColorGreen",
                                           "finishColorBlue",
                                           "finishColorAlpha",
                                           "finishColorVarianceRed",
                                           "finishColorVarianceGreen",
                                           "finishColorVarianceBlue",
                                           "finishColorVarianceAlpha",
                                           "blendFuncSource",
                                           "blendFuncDestination",
                                           "positionType",
                                           "emissionRate"};
// Each entry must also stand in kNumberKeys, or a file that has the key would be rejected as
// having an unknown one.
const std::set<std::string> kOptionalKeys = {"emissionRate"};

struct Plist {
    // The tests look values up with operator[], which adds a missing key as 0, so a check that 0
    // would satisfy does not prove that the key is there.
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> strings;
    // Empty when the file was read in full. Callers check it first, because the maps may be empty
    // or partly filled otherwise.
    std::string error;
};

// Reads the flat key and value pairs of the top dictionary, sorting them into numbers and strings
// by the value's element name. Failures are reported through the error field, not by an exception
// or a failed assertion, so the calling test decides what to do.
Plist readPlist(const std::string& name) {
    Plist out;
    pugi::xml_document doc;
    auto result = doc.load_file(asset_pack::path(name).c_str());
    // Covers a file that cannot be opened as well as XML that does not parse.
    if (!result) {
        out.error = result.description();
        return out;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        out.error = "no <plist><dict>";
        return out;
    }
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // In a property list the value is the element right after its key. This relies on
        // pugixml's default parsing, which drops comments and whitespace-only text, so the next
        // sibling is that element and not the line break between them.
        pugi::xml_node value = key.next_sibling();
        std::string k = key.text().get(), type = value.name();
        if (type == "real" || type == "integer") {
            // Text that is not a number reads as 0, and a key that occurs twice keeps its last
            // value.
            out.numbers[k] = value.text().as_double();
        } else if (type == "string") {
            out.strings[k] = value.text().get();
        } else {
            // Nested arrays, dictionaries and booleans end up here, as does a key with no value,
            // whose type is empty. The loop goes on, so the last such key is the one reported.
            out.error = "key " + k + " has a <" + type + "> value";
        }
    }
    return out;
}

class ParticleFile : public ::testing::TestWithParam<std::string> {};

// Checks the keys in both directions, first that none is missing and then that none is unknown,
// before it looks at the values. That order matters because the operator[] lookups further down
// would add missing keys to the map.
TEST_P(ParticleFile, HasExactlyTheEngineKeysAndAnExistingTexture) {
    Plist p = readPlist(GetParam());
    ASSERT_TRUE(p.error.empty()) << p.error;
    for (const auto& key : kNumberKeys) {
        if (!kOptionalKeys.count(key)) {
            EXPECT_TRUE(p.numbers.count(key)) << "missing " << key;
        }
    }
    for (const auto& [key, value] : p.numbers) EXPECT_TRUE(kNumberKeys.count(key)) << key;
    // Together with the next line this makes textureFileName the only string in the file, so a
    // number stored as a <string> fails here too.
    ASSERT_EQ(p.strings.size(), 1u);
    ASSERT_TRUE(p.strings.count("textureFileName"));
    const std::string texture = p.strings["textureFileName"];
    EXPECT_TRUE(std::filesystem::is_regular_file(asset_pack::path(texture))) << texture;
    // Being a regular file is not enough: the texture must also decode as a picture.
    auto picture = asset_pack::loadPicture(texture);
    EXPECT_TRUE(picture) << texture;
    // The set holds doubles because readPlist stores each number as one. Whole numbers of this
    // size are exact in a double, so the lookup is reliable.
    const std::set<double> blends = {0, 1, 768, 769, 770, 771, 772, 773, 774, 775};
    EXPECT_TRUE(blends.count(p.numbers["blendFuncSource"]));
    EXPECT_TRUE(blends.count(p.numbers["blendFuncDestination"]));
    EXPECT_GT(p.numbers["maxParticles"], 0);
    EXPECT_GT(p.numbers["particleLifespan"], 0);
}

// The names come from the manifest, so a .plist added there gets this test without a change here.
// Its behaviour is checked only if it is also added to the list further down.
INSTANTIATE_TEST_SUITE_P(Pack, ParticleFile,
                         ::testing::ValuesIn(asset_pack::manifestWithSuffix(".plist")));

// What each effect must do, as numbers of its file.
struct Behaviour {
    const char* file;
    // Both limits are inclusive, so -1 for both accepts a duration of exactly -1 and nothing else.
    double minDuration, maxDuration;  // -1 for endless
    double maxLifespan;               // lifespan + variance
};

class ParticleBehaviour : public ::testing::TestWithParam<Behaviour> {};

TEST_P(ParticleBehaviour, DurationAndLifespan) {
    const Behaviour& b = GetParam();
    Plist p = readPlist(b.file);
    ASSERT_TRUE(p.error.empty()) << p.error;
    // A missing duration reads as 0, which lies outside each range listed below and so fails.
    EXPECT_GE(p.numbers["duration"], b.minDuration) << b.file;
    EXPECT_LE(p.numbers["duration"], b.maxDuration) << b.file;
    // The sum is the longest life a particle can draw. With a limit of 6, a lifespan of 4 and a
    // variance of 1.5 pass at 5.5, while a variance of 2.5 fails at 6.5.
    EXPECT_LE(p.numbers["particleLifespan"] + p.numbers["particleLifespanVariance"], b.maxLifespan)
        << b.file;
}

INSTANTIATE_TEST_SUITE_P(Pack, ParticleBehaviour,
                         ::testing::Values(Behaviour{"PhaseCompleteParticle.plist", 2, 4, 6},
                                           Behaviour{"ToolCompleteParticle.plist", 0.1, 0.5, 1.5},
                                           Behaviour{"SkyParticle.plist", -1, -1, 10},
                                           Behaviour{"ToolCompletion.plist", -1, -1, 2},
                                           Behaviour{"SoapBubble.plist", -1, -1, 3}));

TEST(PhaseComplete, ShowersTheWholeWidthDownwardsOnceFlipped) {
    // The game flips the system vertically and puts it above the screen: in its own space
    // it must emit and accelerate upwards, spread across the screen.
    Plist p = readPlist("PhaseCompleteParticle.plist");
    ASSERT_TRUE(p.error.empty()) << p.error;
    // The whole spread, not just the middle angle, must stay strictly between 0 and 180. An angle
    // of 90 with a variance of 45 covers 45 to 135 and passes; a variance of 90 reaches both ends
    // and fails.
    EXPECT_GT(p.numbers["angle"] - p.numbers["angleVariance"], 0);
    EXPECT_LT(p.numbers["angle"] + p.numbers["angleVariance"], 180);
    EXPECT_GT(p.numbers["gravityy"], 0);
    EXPECT_GE(p.numbers["sourcePositionVariancex"], 500);
    // A missing key would read as 0 and pass here; ParticleFile is the test that demands its
    // presence.
    EXPECT_EQ(p.numbers["emitterType"], 0);
}

}  // namespace
