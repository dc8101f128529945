// The share picture: the running scene drawn offscreen at full height, saved, then offered to
// the host's share sheet.
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/render/render_texture.h"
#include "engine/services/file_locator.h"
#include "engine/services/host_calls.h"
#include "game/bridge/bridge_class.h"

using namespace engine;

void BridgeClass::openShareDialog() {
    Director& director = Director::instance();
    Scene* scene = director.runningScene();
    if (!scene) return;  // nothing to picture

    const Size canvas = director.canvasSize();
    Ref<RenderTexture> picture = RenderTexture::create(
        director.timeline(), static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    picture->setPosition(director.canvasCentre());

    // The banner may have squeezed the scene; the picture shows it at full height.
    const float scaleY = scene->scaleY();
    scene->setScaleY(1);
    picture->begin();
    picture->visit(*scene);
    picture->end();
    scene->setScaleY(scaleY);

    const std::string path = director.files().writablePath() + "imageNameToSave.png";
    // Sharing an older picture, or none, would be wrong: only a saved one goes to the host.
    if (!picture->saveToPng(path)) return;
    log("%s", path.c_str());
    Director::instance().host().callStaticVoid(TIDY_HOST_CLASS_PATH, "openShare", "()V");
}
