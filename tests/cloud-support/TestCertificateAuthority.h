#pragma once
// A certificate authority made with the openssl tool when a test starts, and a
// server certificate it signed for localhost and 127.0.0.1. Nothing is trusted
// but what a test points its CA bundle at.
#include <string>
#include <vector>

namespace cloudtest {

class TestCertificateAuthority {
public:
    // Makes a fresh CA in a new private folder (removed again by the destructor).
    TestCertificateAuthority();
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    const std::string& CaFile() const { return caFile_; }          // the bundle to trust
    const std::string& CertificateFile() const { return certFile_; }  // the server's chain
    const std::string& KeyFile() const { return keyFile_; }

private:
    std::string folder_, caFile_, certFile_, keyFile_;
};

// Runs a program with its arguments (no shell) and returns its exit status.
int RunProgram(const std::vector<std::string>& arguments);

}  // namespace cloudtest
