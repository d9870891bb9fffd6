#pragma once
#include <string>
#include <vector>

namespace devserver {

// A throw-away certificate authority and one server certificate it signs, made at start-up.
struct Certificates {
    std::string caPem;
    std::string serverCertPem;  // the server certificate followed by the CA
    std::string serverKeyPem;

    // Names the server certificate is valid for: IP literals go in as IP entries, the rest as DNS names.
    static Certificates Generate(const std::vector<std::string>& hosts);
};

}  // namespace devserver
