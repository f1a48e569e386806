// Random requests signed by us and by python3-oauthlib must agree byte for byte.
#include "cloud/OAuth.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

using namespace cloud;
using nlohmann::json;

namespace {

// ASCII of every kind plus two- to four-byte UTF-8 letters.
const std::vector<std::string> kPieces = [] {
    // 95 printable ASCII characters and four longer ones. Each piece is a whole character, so
    // joining pieces at random always gives valid UTF-8.
    std::vector<std::string> pieces;
    for (char c = 0x20; c < 0x7F; ++c)
        pieces.emplace_back(1, c);
    for (const char* s : {"\xC3\xA9", "\xD1\x8F", "\xE4\xB8\xAD", "\xF0\x9F\x93\x84"})
        pieces.emplace_back(s);
    return pieces;
}();

// Draws texts and addresses from one seeded generator. Each draw moves it on, so adding or
// reordering calls changes the cases that follow.
class CaseMaker {
public:
    explicit CaseMaker(unsigned seed) : rng_(seed) {}

    std::string Text(std::size_t maxLength)
    {
        std::string out;
        // The length counts pieces and not bytes, and may be 0: Text(8) gives between 0 and 32
        // bytes.
        for (std::size_t n = Pick(maxLength); n > 0; --n)
            out += kPieces[Pick(kPieces.size() - 1)];
        return out;
    }

    std::string Url()
    {
        static const char* hosts[] = {"api.example.test", "API.Example.Test", "127.0.0.1", "[::1]"};
        // OAuth signs an address with lower-case scheme and host and without the default port. The
        // mix covers both sides of that rule: ":443" is dropped after https but kept after http.
        static const char* ports[] = {"", ":80", ":443", ":8443"};
        std::string url = Pick(1) ? "https://" : "HTTP://";
        url += hosts[Pick(3)];
        url += ports[Pick(3)];
        for (std::size_t segments = Pick(3); segments > 0; --segments)
            url += "/" + PercentEncode(Text(8));
        if (Pick(1)) {
            FormFields query;
            // One to four fields; the added "q" keeps their names from being empty.
            for (std::size_t n = Pick(3) + 1; n > 0; --n)
                query.push_back({Text(5) + "q", Text(6)});
            url += "?" + FormEncode(query);
        }
        return url;
    }

    // Both ends are included: Pick(1) is a coin toss, and an index into a list needs its size
    // minus one.
    std::size_t Pick(std::size_t max) { return std::uniform_int_distribution<std::size_t>(0, max)(rng_); }

private:
    std::mt19937 rng_;
};

struct Case {
    std::string method, url, consumerKey, consumerSecret, tokenKey, tokenSecret, nonce, timestamp;
    std::optional<std::string> verifier;
    FormFields body;
};

json ToJson(const Case& c)
{
    json j{{"method", c.method},           {"url", c.url},     {"consumer_key", c.consumerKey},
           {"consumer_secret", c.consumerSecret}, {"token_key", c.tokenKey}, {"token_secret", c.tokenSecret},
           {"nonce", c.nonce},             {"timestamp", c.timestamp}};
    // Without a verifier the key is left out, which the reader can tell from an empty text.
    if (c.verifier)
        j["verifier"] = *c.verifier;
    // An array of pairs keeps the order of the fields, which a JSON object would not promise.
    json body = json::array();
    for (const FormField& f : c.body)
        body.push_back({f.name, f.value});
    j["body"] = body;
    return j;
}

// Returns what the command wrote to its standard output. If no pipe can be opened the result is
// empty, and parsing it in the caller throws. A non-zero exit fails the test, but the text is
// still returned.
std::string Capture(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

} // namespace

TEST(OAuthOracle, RandomRequestsAgreeWithOauthlib)
{
    // The fixed seed repeats the same cases on each run with the same standard library, so a
    // failure can be reproduced.
    CaseMaker make(20261216);
    std::vector<Case> cases;
    for (int i = 0; i < 400; ++i) {
        Case c;
        static const char* methods[] = {"GET", "POST", "PUT"};
        c.method = methods[make.Pick(2)];
        c.url = make.Url();
        // The added letter keeps the key from being empty, while the secrets may be.
        c.consumerKey = make.Text(12) + "k";
        c.consumerSecret = make.Text(12);
        c.tokenKey = make.Text(12) + "t";
        c.tokenSecret = make.Text(12);
        c.nonce = PercentEncode(make.Text(10)) + "n";
        c.timestamp = std::to_string(1000000000 + make.Pick(1000000000));
        if (make.Pick(1))
            c.verifier = make.Text(10) + "v";
        // oauthlib keeps form fields in a dict: body names must differ.
        if (c.method != "GET")
            for (std::size_t n = make.Pick(3); n > 0; --n)
                c.body.push_back({make.Text(5) + "b" + std::to_string(n), make.Text(8)});
        cases.push_back(std::move(c));
    }

    // The process number keeps test programs running side by side from writing to the same file.
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / ("oauth-oracle-" + std::to_string(::getpid()) + ".json");
    json all = json::array();
    for (const Case& c : cases)
        all.push_back(ToJson(c));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the script opens it.
    std::ofstream(input) << all.dump();
    const json expected =
        json::parse(Capture(std::string(SYSTEM_PYTHON) + " '" + OAUTHLIB_ORACLE + "' '" + input.string() + "'"));
    std::filesystem::remove(input);
    // Stops here on a mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(expected.size(), cases.size());

    const TOAuthSignatureMethod_HMAC_SHA1 hmac;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const TOAuthConsumer consumer(c.consumerKey, c.consumerSecret, "");
        const TOAuthToken token(c.tokenKey, c.tokenSecret);
        // Replaces the real time and nonce by those of the case; otherwise the two signatures
        // could not agree.
        const TOAuthClock clock{[&] { return c.timestamp; }, [&] { return c.nonce; }};
        const std::string want = expected[i]["signature"];

        // First way: the parameters are added one by one and the request is signed explicitly,
        // which also lets the base string be compared.
        TOAuthRequest query(c.method, c.url, clock);
        query.AddOAuthParameters(consumer, &token);
        if (c.verifier)
            query.AddParameter("oauth_verifier", *c.verifier);
        for (const FormField& f : c.body)
            query.AddParameter(f.name, f.value);
        query.Sign(hmac, consumer, &token);
        EXPECT_EQ(query.BaseString(), expected[i]["base"].get<std::string>()) << ToJson(c).dump();
        // The script gives plain Base64 while Signature() is already encoded, so a closing "=" has
        // to be compared as "%3D".
        EXPECT_EQ(query.Signature(), PercentEncode(want)) << ToJson(c).dump();

        FormFields extra = c.body;
        if (c.verifier)
            extra.push_back({"oauth_verifier", *c.verifier});
        // Second way: a new request, as the first already holds its parameters, gets the same
        // fields in one call and must carry the same signature in its header.
        TOAuthRequest header(c.method, c.url, clock);
        EXPECT_NE(header.AuthorizationHeader(consumer, &token, extra).find(
                      "oauth_signature=\"" + PercentEncode(want) + "\""),
                  std::string::npos)
            << ToJson(c).dump();
    }
}
