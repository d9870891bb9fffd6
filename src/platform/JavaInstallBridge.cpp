#include "platform/JavaInstallBridge.h"

#if defined(__ANDROID__)
#include <SDL_system.h>
#endif

#if TDR_HAVE_JNI
#include <jni.h>
#endif

namespace platform {

std::shared_ptr<InstallBridge> JavaInstallBridge::ForThisDevice() {
#if defined(__ANDROID__) && TDR_HAVE_JNI
    return std::make_shared<JavaInstallBridge>([] { return SDL_AndroidGetJNIEnv(); }, TDR_ANDROID_PLAYER_CLASS);
#else
    return nullptr;
#endif
}

#if TDR_HAVE_JNI

namespace {

constexpr const char* kActivityType = "Landroid/app/Activity;";

std::string FromJava(JNIEnv* env, jstring text);

// A pending Java exception ends the call as InstallBridgeError, with the exception's own text.
void ThrowIfPending(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return;
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = what + " failed";
    if (error) {
        jclass type = env->GetObjectClass(error);
        jmethodID toString = type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
        jobject said = toString ? env->CallObjectMethod(error, toString) : nullptr;
        if (env->ExceptionCheck()) env->ExceptionClear();
        else if (said) text += ": " + FromJava(env, static_cast<jstring>(said));
    }
    throw InstallBridgeError(text);
}

std::string FromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear();
        throw InstallBridgeError("a Java text could not be read");
    }
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

// One call of the bridge: the local references it makes are released when it ends, also by an exception.
class JavaCall {
public:
    JavaCall(JNIEnv* env, const std::string& method) : env(env), method(method) {
        if (!env) throw InstallBridgeError(method + ": no Java environment on this thread");
        if (env->PushLocalFrame(16) != 0) {
            ThrowIfPending(env, method);
            throw InstallBridgeError(method + ": no room for Java references");
        }
    }
    ~JavaCall() { env->PopLocalFrame(nullptr); }
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    jclass Class(const std::string& name) {
        jclass type = env->FindClass(name.c_str());
        Check();
        if (!type) throw InstallBridgeError(method + ": no class " + name);
        return type;
    }
    // The player's current activity.
    jobject Activity(const std::string& playerClass) {
        jclass player = Class(playerClass);
        jfieldID field = env->GetStaticFieldID(player, "currentActivity", kActivityType);
        Check();
        jobject activity = env->GetStaticObjectField(player, field);
        Check();
        if (!activity) throw InstallBridgeError(method + ": the player has no current activity");
        return activity;
    }
    jmethodID Static(jclass type, const char* signature) {
        jmethodID id = env->GetStaticMethodID(type, method.c_str(), signature);
        Check();
        return id;
    }
    jstring Text(const std::string& text) {
        jstring s = env->NewStringUTF(text.c_str());
        Check();
        return s;
    }
    void Check() { ThrowIfPending(env, method); }

    JNIEnv* const env;
    const std::string method;
};

// The bridge class, the activity and the method of one static call.
struct BridgeCall : JavaCall {
    BridgeCall(void* env, const std::string& playerClass, const std::string& name, const char* signature)
        : JavaCall(static_cast<JNIEnv*>(env), name) {
        activity = Activity(playerClass);
        bridge = Class(JavaInstallBridge::kBridgeClass);
        id = Static(bridge, signature);
    }
    jobject activity = nullptr;
    jclass bridge = nullptr;
    jmethodID id = nullptr;
};

}  // namespace

JavaInstallBridge::JavaInstallBridge(EnvProvider e, std::string player)
    : env(std::move(e)), playerClass(std::move(player)) {}

std::string JavaInstallBridge::PackageName() {
    JavaCall call(static_cast<JNIEnv*>(env()), "getPackageName");
    jobject activity = call.Activity(playerClass);
    jmethodID id = call.env->GetMethodID(call.env->GetObjectClass(activity), "getPackageName", "()Ljava/lang/String;");
    call.Check();
    auto name = static_cast<jstring>(call.env->CallObjectMethod(activity, id));
    call.Check();
    return FromJava(call.env, name);
}

bool JavaInstallBridge::CanInstall() {
    BridgeCall call(env(), playerClass, "canInstall", "(Landroid/app/Activity;)Z");
    jboolean allowed = call.env->CallStaticBooleanMethod(call.bridge, call.id, call.activity);
    call.Check();
    return allowed == JNI_TRUE;
}

void JavaInstallBridge::InstallApk(const std::string& path) {
    BridgeCall call(env(), playerClass, "installApk", "(Landroid/app/Activity;Ljava/lang/String;)V");
    call.env->CallStaticVoidMethod(call.bridge, call.id, call.activity, call.Text(path));
    call.Check();
}

void JavaInstallBridge::OpenInstallSettings() {
    BridgeCall call(env(), playerClass, "openInstallSettings", "(Landroid/app/Activity;)V");
    call.env->CallStaticVoidMethod(call.bridge, call.id, call.activity);
    call.Check();
}

int JavaInstallBridge::GetInstallStatus() {
    BridgeCall call(env(), playerClass, "getInstallStatus", "(Landroid/app/Activity;)I");
    jint status = call.env->CallStaticIntMethod(call.bridge, call.id, call.activity);
    call.Check();
    return static_cast<int>(status);
}

std::string JavaInstallBridge::GetInstallError() {
    BridgeCall call(env(), playerClass, "getInstallError", "(Landroid/app/Activity;)Ljava/lang/String;");
    auto text = static_cast<jstring>(call.env->CallStaticObjectMethod(call.bridge, call.id, call.activity));
    call.Check();
    return FromJava(call.env, text);
}

std::int64_t JavaInstallBridge::GetArchiveVersionCode(const std::string& path, const std::string& packageName) {
    BridgeCall call(env(), playerClass, "getArchiveVersionCode",
                    "(Landroid/app/Activity;Ljava/lang/String;Ljava/lang/String;)J");
    jlong code = call.env->CallStaticLongMethod(call.bridge, call.id, call.activity, call.Text(path),
                                                call.Text(packageName));
    call.Check();
    return static_cast<std::int64_t>(code);
}

std::optional<std::string> JavaInstallBridge::GetArchiveVersionName(const std::string& path,
                                                                   const std::string& packageName) {
    BridgeCall call(env(), playerClass, "getArchiveVersionName",
                    "(Landroid/app/Activity;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    auto name = static_cast<jstring>(call.env->CallStaticObjectMethod(call.bridge, call.id, call.activity,
                                                                      call.Text(path), call.Text(packageName)));
    call.Check();
    if (!name) return std::nullopt;
    return FromJava(call.env, name);
}

std::int64_t JavaInstallBridge::GetInstalledVersionCode(const std::string& packageName) {
    BridgeCall call(env(), playerClass, "getInstalledVersionCode", "(Landroid/app/Activity;Ljava/lang/String;)J");
    jlong code = call.env->CallStaticLongMethod(call.bridge, call.id, call.activity, call.Text(packageName));
    call.Check();
    return static_cast<std::int64_t>(code);
}

#endif  // TDR_HAVE_JNI

}  // namespace platform
