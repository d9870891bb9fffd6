#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/MemoryCredentialStore.h"
#include "platform/SecretServiceCredentialStore.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

namespace platform {
namespace {

using testsupport::ScopedEnv;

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

// The login screen writes "token" where the session and the request helper read it.
TEST(CredentialStoreTest, TheCurrentStoreIsTheAppsOrOneInMemoryUntilReset) {
    CredentialStore::Current().SetString("token", "from before");
    MemoryCredentialStore apps;
    CredentialStore::SetCurrent(&apps);
    CredentialStore::Current().SetString("token", "t1");
    EXPECT_EQ(apps.GetString("token"), "t1");
    CredentialStore::ResetCurrent();
    EXPECT_NE(&CredentialStore::Current(), &apps);
    EXPECT_EQ(CredentialStore::Current().GetString("token"), "") << "a reset forgets what the memory store held";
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
