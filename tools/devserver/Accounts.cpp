/*
 * Answers the sign-in paths from a list of accounts that the constructor reads once. Answer picks
 * the handler by path, and Login and Refresh issue tokens through NewToken. The token map stores
 * indexes into the accounts vector, which hold because the vector does not change after
 * construction. Tokens live only in memory, so they end with the object.
 */
#include "devserver/Accounts.h"

#include <openssl/rand.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace devserver {

using nlohmann::json;

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The replace handler matters for text that is not valid UTF-8: dump would otherwise throw.
HttpReply Envelope(int status, const std::string& tag, const std::string& message) {
    return {status, json{{"tag", tag}, {"message", message}}.dump(-1, ' ', false, json::error_handler_t::replace)};
}

// Header names are compared without regard to case, as HTTP requires. A missing header gives empty
// text, which matches no token.
std::string Header(const json& request, const std::string& name) {
    const json& headers = request.value("headers", json::object());
    for (const auto& [key, value] : headers.items())
        if (Lower(key) == Lower(name) && value.is_string()) return value.get<std::string>();
    return {};
}

}  // namespace

Accounts::Accounts(const std::string& fixturesDir) {
    std::filesystem::path file = std::filesystem::path(fixturesDir) / "world" / "accounts.json";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // Parsing without exceptions yields a discarded value on bad JSON, so the array check below
    // catches that too.
    json list = json::parse(in, nullptr, false);
    if (!list.is_array()) throw std::runtime_error(file.string() + " is not a list of accounts");
    for (const json& entry : list) {
        Account account;
        account.username = entry.is_object() ? Text(entry, "username") : std::string();
        if (account.username.empty()) throw std::runtime_error(file.string() + ": an account without a username");
        account.password = Text(entry, "password");
        account.failStatus = entry.value("failStatus", 0);
        account.delaySeconds = entry.value("delaySeconds", 0.0);
        accounts.push_back(std::move(account));
    }
}

std::optional<HttpReply> Accounts::Answer(const json& request) {
    std::string path = request.value("path", "");
    if (path == "/user/login") return Login(request.value("form", json::object()));
    if (path == "/user/token") return Refresh(Header(request, "X-API-KEY"));
    if (path == "/user/logout") return Logout(Header(request, "X-API-KEY"));
    return std::nullopt;
}

// If two names differ only in case, the first in the file wins.
const Accounts::Account* Accounts::Find(const std::string& username) const {
    for (const Account& account : accounts)
        if (Lower(account.username) == Lower(username)) return &account;
    return nullptr;
}

std::string Accounts::NewToken(const Account& account) {
    unsigned char bytes[16];
    RAND_bytes(bytes, sizeof bytes);
    static const char* const kHex = "0123456789abcdef";
    std::string token = "local-";
    for (unsigned char b : bytes) {
        token += kHex[b >> 4];
        token += kHex[b & 15];
    }
    // The account must be an element of the vector itself, not a copy, or this subtraction gives
    // no index.
    tokens[token] = static_cast<std::size_t>(&account - accounts.data());
    return token;
}

HttpReply Accounts::Login(const json& form) {
    const Account* account = Find(Text(form, "username"));
    if (!account || account->password != Text(form, "password")) return Envelope(401, "error", kWrongPassword);
    // An account set to fail gets no token, so it does not count as signed in.
    HttpReply reply = account->failStatus ? HttpReply{account->failStatus, ""} : Envelope(200, "ok", NewToken(*account));
    reply.delaySeconds = account->delaySeconds;
    return reply;
}

HttpReply Accounts::Refresh(const std::string& token) {
    auto it = tokens.find(token);
    if (it == tokens.end()) return Envelope(401, "error", kSessionExpired);
    const Account& account = accounts[it->second];
    // The account reference points into the vector, so it outlives the erased map entry.
    tokens.erase(it);
    HttpReply reply = Envelope(200, "ok", NewToken(account));
    reply.delaySeconds = account.delaySeconds;
    return reply;
}

// An unknown token gets the same answer as a known one.
HttpReply Accounts::Logout(const std::string& token) {
    tokens.erase(token);
    return Envelope(200, "ok", "Logged out");
}

}  // namespace devserver
