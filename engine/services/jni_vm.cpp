/*
 * Hands back the JVM already running in this process, or starts one from the class path and
 * options. The thread that starts it becomes attached to it.
 */
#include "engine/services/jni_vm.h"

namespace engine {

JavaVM* createJavaVm(const std::string& classPath, const std::vector<std::string>& options,
                     std::string& error) {
    JavaVM* vm = nullptr;
    jsize count = 0;
    // The query also succeeds when no JVM exists, so count decides.
    if (JNI_GetCreatedJavaVMs(&vm, 1, &count) == JNI_OK && count > 0) return vm;

    std::vector<std::string> texts{"-Djava.class.path=" + classPath};
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        // Points into texts, which must therefore neither change nor go away before
        // JNI_CreateJavaVM returns.
        vmOptions[i].optionString = texts[i].data();
        vmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the JVM does not know makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    const jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK) {
        error = "JNI_CreateJavaVM failed with code " + std::to_string(result);
        return nullptr;
    }
    return vm;
}

}  // namespace engine
