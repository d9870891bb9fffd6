#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/MemoryCredentialStore.h"
#include "platform/SecretServiceCredentialStore.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous)
            ::setenv(name, previous->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

// What every credential store does: a settings-like string store, "" when absent.
void CheckBehavesLikeAStringStore(CredentialStore& s) {
    EXPECT_EQ(s.GetString("token"), "");
    s.SetString("token", "abc.def");
    EXPECT_EQ(s.GetString("token"), "abc.def");
    s.SetString("token", "second");
    EXPECT_EQ(s.GetString("token"), "second");
    s.SetString("other", "");
    EXPECT_EQ(s.GetString("other"), "");
    EXPECT_EQ(s.GetString("token"), "second");
    s.DeleteKey("token");
    EXPECT_EQ(s.GetString("token"), "");
    s.DeleteKey("never there");
}

TEST(CredentialStoreTest, MemoryStore) {
    MemoryCredentialStore s;
    CheckBehavesLikeAStringStore(s);
}

TEST(CredentialStoreTest, WithoutASessionBusSecretsStayInMemoryWithOneWarning) {
    ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    testsupport::LogCapture logs;
    SecretServiceCredentialStore s;
    CheckBehavesLikeAStringStore(s);
    EXPECT_TRUE(s.UsingFallback());
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(logs.Lines().size(), 1u);
    EXPECT_FALSE(logs.Contains("abc.def")) << "a secret never reaches the log";
    EXPECT_FALSE(logs.Contains("second"));
}

TEST(CredentialStoreTest, UnreachableServiceFallsBackWithOneWarning) {
    // a bus address that nothing listens on: every call fails, none may hang or crash
    ScopedEnv deadBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tdr-test-bus");
    testsupport::LogCapture logs;
    SecretServiceCredentialStore s;
    s.SetString("token", "abc.def");
    EXPECT_TRUE(s.UsingFallback());
    EXPECT_EQ(s.GetString("token"), "abc.def") << "kept for this run";
    s.DeleteKey("token");
    EXPECT_EQ(s.GetString("token"), "");
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(logs.Contains("abc.def"));
}

}  // namespace
}  // namespace platform
