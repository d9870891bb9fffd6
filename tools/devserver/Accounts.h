#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"

namespace devserver {

// The local server's sign-in: the fixture accounts of world/accounts.json traded for session tokens.
// "/user/login" checks a user name (in any case) and password and hands out a new token; "/user/token" trades
// a token it handed out (the "X-API-KEY" header) for a fresh one and forgets the old; "/user/logout" forgets
// the token. An account may answer late ("delaySeconds") or fail as a broken server would ("status" with an
// empty body). The game itself (the account record, the socket) takes any token. Not thread-safe: the server
// thread calls it.
class Accounts {
public:
    static constexpr const char* kWrongPassword = "Wrong username or password";
    static constexpr const char* kSessionExpired = "Your session has expired, please log in again";

    explicit Accounts(const std::string& fixturesDir);  // throws std::runtime_error on a bad fixture file

    // The reply for a request record of one of the three paths; none for any other path.
    std::optional<HttpReply> Answer(const nlohmann::json& request);

    std::size_t SignedInCount() const { return tokens.size(); }

private:
    struct Account {
        std::string username;
        std::string password;
        int failStatus = 0;  // 0: answers; else that status with no body
        double delaySeconds = 0;
    };

    HttpReply Login(const nlohmann::json& form);
    HttpReply Refresh(const std::string& token);
    HttpReply Logout(const std::string& token);
    const Account* Find(const std::string& username) const;
    std::string NewToken(const Account& account);

    std::vector<Account> accounts;
    std::map<std::string, std::size_t> tokens;  // token to the account's index
};

}  // namespace devserver
