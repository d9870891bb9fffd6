#include "platform/SecretServiceCredentialStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace platform {

namespace {
const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "net.tidereach.Client", SECRET_SCHEMA_NONE,
        {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// Without a session bus libsecret would try to autolaunch one; there is no service to find then.
bool BusAvailable() { return std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr; }
}  // namespace

void SecretServiceCredentialStore::FallBack(const char* why) {
    if (!fallbackActive)
        engine::Log::Warning(std::string("No Secret Service available (") + why +
                             "); the session token is kept in memory for this run only");
    fallbackActive = true;
}

std::string SecretServiceCredentialStore::GetString(std::string_view key) {
    if (fallbackActive) return fallback.GetString(key);
    if (!BusAvailable()) {
        FallBack("no session bus");
        return fallback.GetString(key);
    }
    GError* error = nullptr;
    std::string k(key);
    gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "key", k.c_str(), nullptr);
    if (error) {
        FallBack(error->message);
        g_error_free(error);
        return fallback.GetString(key);
    }
    std::string out = value ? value : "";
    if (value) secret_password_free(value);
    return out;
}

void SecretServiceCredentialStore::SetString(std::string_view key, std::string_view value) {
    if (!fallbackActive && BusAvailable()) {
        GError* error = nullptr;
        std::string k(key), v(value), label = "Tidereach " + k;
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), v.c_str(), nullptr, &error, "key",
                                   k.c_str(), nullptr);
        if (!error) return;
        FallBack(error->message);
        g_error_free(error);
    } else {
        FallBack("no session bus");
    }
    fallback.SetString(key, value);
}

void SecretServiceCredentialStore::DeleteKey(std::string_view key) {
    if (!fallbackActive && BusAvailable()) {
        GError* error = nullptr;
        std::string k(key);
        secret_password_clear_sync(Schema(), nullptr, &error, "key", k.c_str(), nullptr);
        if (!error) return;
        FallBack(error->message);
        g_error_free(error);
    }
    fallback.DeleteKey(key);
}

}  // namespace platform
