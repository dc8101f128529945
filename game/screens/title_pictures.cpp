#include "game/screens/title_pictures.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/particles/particle_library.h"
#include "game/app/globals.h"
#include "game/app/shared_helpers.h"
#include "game/screens/main_screen.h"

namespace {

// In the order the title asks for them; a test keeps this list and the title's in step.
const char* const kFixed[] = {"MS_background.png", "MS_title.png"};
const char* const kTools[] = {"B_PanelItem3.png", "B_PanelItem4.png", "B_PanelItem5.png"};
const char* const kButtons[] = {"MS_play-button.png", "MS_rays.png", "more-appss.png", "share.png"};
// The sky and the bubbles; the firework of a tap on the title; the sparkles and the shower,
// made with every screen.
const char* const kParticles[] = {"SkyParticle.plist", "SoapBubble.plist",
                                  MainScreen::kFireworkFile, kSparkleParticleFile,
                                  kShowerParticleFile};

void addNumbered(std::vector<std::string>& names, const char* pattern, int count) {
    for (int i = 1; i <= count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        names.push_back(name);
    }
}

}  // namespace

std::vector<std::string> titlePictures() {
    std::vector<std::string> names(std::begin(kFixed), std::end(kFixed));
    addNumbered(names, "Bath_WhiteDust%d.png", 4);
    addNumbered(names, "Bath_WallDust%d.png", 4);
    addNumbered(names, "Bed_DustbinItem%d.png", 10);
    names.insert(names.end(), std::begin(kTools), std::end(kTools));
    names.insert(names.end(), std::begin(kButtons), std::end(kButtons));
    names.push_back(Music == 1 ? "Sound-On.png" : "Sound-OFF.png");
    engine::ParticleLibrary& particles = engine::Director::instance().particles();
    for (const char* file : kParticles)
        if (const engine::ParticleConfig* config = particles.get(file))
            if (!config->textureFileName.empty() &&
                std::find(names.begin(), names.end(), config->textureFileName) == names.end())
                names.push_back(config->textureFileName);
    return names;
}

void prefetchTitle() {
    engine::Director::instance().textures().prefetch(titlePictures());
}
