#pragma once
// What the provider client tests share: one test CA per suite, a private
// folder for page files, and the user's browser at an authorisation page.
#include <http/HttpClient.h>
#include "cloud/OAuthEncoding.h"

#include "TestCertificateAuthority.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

class ProviderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ca_ = new cloudtest::TestCertificateAuthority; }
    static void TearDownTestSuite()
    {
        delete ca_;
        ca_ = nullptr;
    }

    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillow-provider-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static http::HttpClientOptions Options()
    {
        http::HttpClientOptions options;
        options.caBundle = ca_->CaFile();
        return options;
    }

    // A page file of `size` random bytes (every byte value occurs).
    std::string Page(const std::string& name, std::size_t size = 70000)
    {
        std::mt19937 random(static_cast<unsigned>(size + name.size()));
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        const std::string path = folder_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Opens the authorisation page as the browser would and returns where the
    // provider sends it back, split into the address and its query fields.
    struct Callback {
        std::string address;
        cloud::FormFields fields;
    };
    static Callback Authorise(const std::string& page)
    {
        http::HttpClient browser(Options());
        const http::HttpResponse response = browser.Send({"GET", page, {}, nullptr});
        EXPECT_EQ(response.status, 302) << response.body;
        const std::string location = response.Header("Location");
        const auto question = location.find('?');
        return {location.substr(0, question),
                question == std::string::npos ? cloud::FormFields{} : cloud::ParseFormEncoded(location.substr(question + 1))};
    }

    static cloudtest::TestCertificateAuthority* ca_;
    std::string folder_;
};
