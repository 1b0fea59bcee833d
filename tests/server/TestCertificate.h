#pragma once

// A self-signed certificate and its key, made afresh by each test that needs TLS (the engine's
// socket tests, the TLS front of the tests' server), so that no key is ever kept with the
// sources. Both in PEM.

#include <string>
#include <vector>

namespace testserver {

struct TestCertificate {
    std::string certificatePem;
    std::string keyPem;
};

// Valid for a day, naming these DNS names and IP addresses ("127.0.0.1").
[[nodiscard]] TestCertificate makeSelfSignedCertificate(const std::vector<std::string>& dnsNames,
                                                        const std::vector<std::string>& ipAddresses);

}  // namespace testserver
