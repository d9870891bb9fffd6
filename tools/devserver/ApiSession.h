#pragma once
#include <memory>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "devserver/DevServerImpl.h"

namespace devserver {

// One HTTPS connection of the JSON API; answers requests until the client closes it. A reply comes from the
// test's override of the path, else the scripted world, else the download area's files, else the fixture file of
// the path.
struct ApiSession : std::enable_shared_from_this<ApiSession> {
    ApiSession(boost::asio::ip::tcp::socket socket, DevServer::Impl& server);

    boost::beast::ssl_stream<boost::beast::tcp_stream> stream;
    DevServer::Impl& server;
    boost::beast::flat_buffer buffer;
    std::unique_ptr<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;

    void Start();

private:
    void ReadRequest();
    void Answer(boost::beast::http::request<boost::beast::http::string_body> req);
    void Write(const HttpReply& reply, unsigned version, bool keepAlive);
    HttpReply ReplyFor(const std::string& path, const nlohmann::json& record) const;
    HttpReply FromFixture(const std::string& path) const;
};

}  // namespace devserver
