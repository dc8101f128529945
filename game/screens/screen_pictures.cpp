/*
 * Builds lists of the file names that the title and the level screen need. Fixed names, numbered
 * names and the textures named inside particle files are appended to one vector; the particle step
 * comes late because it skips names already there. The title's lists depend on Music and are built
 * anew on each call, while the level screen's is built once.
 */
#include "game/screens/screen_pictures.h"

#include <algorithm>
#include <cstdio>

#include "engine/director/director.h"
#include "engine/particles/particle_library.h"
#include "game/app/globals.h"
#include "game/app/shared_helpers.h"
#include "game/screens/main_screen.h"
#include "game/screens/title_files.h"

namespace {

// In the order the title asks for them; a test keeps this list and the title's in step.
const char* const kFixed[] = {title::kBackground, title::kName};
const char* const kTools[] = {"B_PanelItem3.png", "B_PanelItem4.png", "B_PanelItem5.png"};
const char* const kButtons[] = {title::kPlayButton, "MS_rays.png", "more-appss.png", "share.png"};
// The sky and the bubbles; the firework of a tap on the title; the sparkles and the shower,
// made with every screen.
const char* const kParticles[] = {"SkyParticle.plist", "SoapBubble.plist",
                                  MainScreen::kFireworkFile, kSparkleParticleFile,
                                  kShowerParticleFile};
// The sparkles and the shower, made with every screen.
const char* const kScreenParticles[] = {kSparkleParticleFile, kShowerParticleFile};

// Both ends count: 1 and 4 add four names, and the same number twice adds one. A name is cut at 63
// characters.
void addNumbered(std::vector<std::string>& names, const char* pattern, int first, int last) {
    for (int i = first; i <= last; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        names.push_back(name);
    }
}

}  // namespace

// A file without a config, or whose config names no texture, adds nothing. The search covers the
// whole vector, so a texture the caller listed earlier is not added again.
void addParticlePictures(std::vector<std::string>& names, const char* const* files, size_t count) {
    engine::ParticleLibrary& particles = engine::Director::instance().particles();
    for (size_t i = 0; i < count; ++i)
        if (const engine::ParticleConfig* config = particles.get(files[i]))
            if (!config->textureFileName.empty() &&
                std::find(names.begin(), names.end(), config->textureFileName) == names.end())
                names.push_back(config->textureFileName);
}

std::vector<std::string> titlePictures() {
    std::vector<std::string> names(std::begin(kFixed), std::end(kFixed));
    addNumbered(names, "Bath_WhiteDust%d.png", 1, 4);
    addNumbered(names, "Bath_WallDust%d.png", 1, 4);
    addNumbered(names, "Bed_DustbinItem%d.png", 1, 10);
    names.insert(names.end(), std::begin(kTools), std::end(kTools));
    names.insert(names.end(), std::begin(kButtons), std::end(kButtons));
    names.push_back(Music == 1 ? "Sound-On.png" : "Sound-OFF.png");
    addParticlePictures(names, kParticles, std::size(kParticles));
    // The sound button's other picture, which a tap swaps to.
    names.push_back(Music == 1 ? "Sound-OFF.png" : "Sound-On.png");
    return names;
}

std::vector<std::string> titleFiles() {
    std::vector<std::string> names = titlePictures();  // both sound buttons among them
    names.insert(names.end(), std::begin(kParticles), std::end(kParticles));
    names.push_back(title::kLaunchMusic);
    names.push_back(title::kMusic);
    names.insert(names.end(), std::begin(kEffectSounds), std::end(kEffectSounds));
    // The order of the two sound buttons depends on Music; sorting removes that difference and
    // puts equal names side by side, as unique needs.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

const std::vector<std::string>& levelScreenPictures() {
    // The lambda runs on the first call only. It reads the particle files then, so the director's
    // particle library has to be usable by that call.
    static const std::vector<std::string> kList = [] {
        std::vector<std::string> names = {"Levelbg.png"};
        for (int level = 1; level <= 7; ++level) {
            addNumbered(names, "Level%d.png", level, level);
            addNumbered(names, "LevelName%d.png", level, level);
        }
        names.push_back("Level_BackHome.png");
        names.push_back("home.png");
        addParticlePictures(names, kScreenParticles, std::size(kScreenParticles));
        return names;
    }();
    return kList;
}
