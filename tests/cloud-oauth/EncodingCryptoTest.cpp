/*
 * Checks the percent, form, Base64, digest and random helpers against tables, published results
 * and computed sizes. The encoding tests cover both directions, from bytes to escapes and back,
 * and from a form text to ordered fields and back. The tests share no state and can run in any
 * order.
 */
#include "cloud/OAuthCrypto.h"
#include "cloud/OAuthEncoding.h"

#include <gtest/gtest.h>

#include <set>

using namespace cloud;

TEST(PercentEncode, KeepsExactlyTheUnreservedSet)
{
    const std::string unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    EXPECT_EQ(PercentEncode(unreserved), unreserved);
    // Byte 0 is covered too: a string built from a count and a character keeps it as one
    // character.
    for (int c = 0; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        if (unreserved.find(one) != std::string::npos)
            continue;
        // Room for the percent sign, two digits and the final null. Byte 10 must give "%0A", with
        // upper-case digits.
        char expected[4];
        std::snprintf(expected, sizeof expected, "%%%02X", c);
        EXPECT_EQ(PercentEncode(one), expected) << "byte " << c;
    }
}

TEST(PercentEncode, Table)
{
    // The percent sign is itself encoded, so "%20" becomes "%2520": encoding a value twice changes
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"http://localhost:31240/dropbox", "http%3A%2F%2Flocalhost%3A31240%2Fdropbox"},
        {"\xC3\xA9", "%C3%A9"},  // é as UTF-8
        {"%20", "%2520"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(PercentEncode(in), out) << in;
}

TEST(PercentDecode, Table)
{
    struct Case {
        std::string in;
        bool plus;
        std::string out;
    };
    // The flag turns a literal plus into a space, but an escaped one stays a plus. Broken escapes
    // are kept as they are and decoding goes on behind them: "%zz%41" gives "%zzA".
    const Case cases[] = {
        {"a%20b", false, "a b"}, {"a+b", true, "a b"},   {"a+b", false, "a+b"}, {"%2b%2B", true, "++"},
        {"%C3%A9", true, "\xC3\xA9"}, {"100%", true, "100%"}, {"%4", true, "%4"},  {"%zz%41", true, "%zzA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PercentDecode(c.in, c.plus), c.out) << c.in;
}

TEST(ParseFormEncoded, KeepsOrderAndSplitsAtFirstEquals)
{
    // The empty piece between the two ampersands is dropped, while "flag" without an equals sign
    // becomes a field with an empty value.
    const FormFields fields = ParseFormEncoded("oauth_token=a%2Fb&oauth_token_secret=x=y&&flag&user+id=1+2");
    const FormFields expected{{"oauth_token", "a/b"}, {"oauth_token_secret", "x=y"}, {"flag", ""}, {"user id", "1 2"}};
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(FieldValue(fields, "oauth_token_secret"), "x=y");
    EXPECT_EQ(FieldValue(fields, "missing"), std::nullopt);
    // Encoding does not restore the original text: "flag" gains an equals sign, the one inside
    // "x=y" becomes "%3D", and spaces are written as "%20" instead of a plus.
    EXPECT_EQ(FormEncode(expected), "oauth_token=a%2Fb&oauth_token_secret=x%3Dy&flag=&user%20id=1%202");
}

TEST(Crypto, PublishedDigestsAndEncodings)
{
    // RFC 2202 case 2, FIPS 180-2 "abc", RFC 4648 section 10.
    EXPECT_EQ(HexUpper(HmacSha1("Jefe", "what do ya want for nothing?")), "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79");
    EXPECT_EQ(HexUpper(Sha256("abc")), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    const std::pair<std::string, std::string> base64[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                          {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                          {"foobar", "Zm9vYmFy"}};
    for (const auto& [in, out] : base64)
        EXPECT_EQ(Base64Encode(in), out);
    // These three bytes split into the six-bit values 62, 63, 62, 63, the two places where the URL
    // alphabet differs from plain Base64.
    EXPECT_EQ(Base64UrlEncode("\xFB\xFF\xBF"), "-_-_");
    EXPECT_EQ(Base64UrlEncode("f"), "Zg");
    // RFC 7636 appendix B: the S256 challenge of the sample verifier.
    EXPECT_EQ(Base64UrlEncode(Sha256("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(Crypto, Base64OfALargeBufferHasNoLineBreaks)
{
    // 5242882 bytes are 1747627 groups of three and one byte over, so the text has 6990512
    // characters and ends in two padding signs.
    const std::string big(5 * 1024 * 1024 + 2, 'x');  // spans two of the encoder's chunks
    const std::string encoded = Base64Encode(big);
    EXPECT_EQ(encoded.size(), 4 * ((big.size() + 2) / 3));
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(encoded.substr(encoded.size() - 4), "eA==");
}

TEST(Crypto, RandomBytesDoNotRepeat)
{
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string r = RandomBytes(16);
        ASSERT_EQ(r.size(), 16u);
        // insert reports false for a value already in the set. Among 1000 values of 128 bits a
        // repeat by chance is practically impossible.
        EXPECT_TRUE(seen.insert(r).second);
    }
}
