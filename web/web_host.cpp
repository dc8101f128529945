#include "web/web_host.h"

#include <emscripten.h>

#include "engine/director/director.h"
#include "engine/services/file_kinds.h"
#include "engine/services/file_locator.h"

namespace web {

// The file the game's share button sends, as the Android activity finds it.
constexpr const char* kSharedPicture = "imageNameToSave.png";

void WebHost::callStaticVoid(const std::string& classPath, const std::string& method,
                             const std::string& signature) {
    standIn_.callStaticVoid(classPath, method, signature);
    if (method != "openShare" || signature != "()V") return;
    const std::string path = engine::Director::instance().files().writablePath() + kSharedPicture;
    if (!engine::isRegularFile(path)) return;  // the stand-in host said so
    EM_ASM({ tidyWeb.offerDownload(UTF8ToString($0), UTF8ToString($1)); }, path.c_str(),
           kSharedPicture);
}

}  // namespace web
