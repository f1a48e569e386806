/*
 * Builds the text to sign and then signs it: the first function's result is the message for the
 * second, whose key is made of both secrets.
 */
#include "OAuth1Signature.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <vector>

namespace cloudtest {

std::string OAuth1SignatureBase(const std::string& method, const std::string& addressWithoutQuery,
                                const Fields& parameters)
{
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters)
        pairs.push_back(Rfc3986(name) + "=" + Rfc3986(value));
    std::sort(pairs.begin(), pairs.end());
    std::string normalised;
    for (const auto& pair : pairs)
        normalised += (normalised.empty() ? "" : "&") + pair;
    // The parameters are encoded a second time here: a space in a value is %20 after the first
    // pass and %2520 in the base.
    return method + "&" + Rfc3986(addressWithoutQuery) + "&" + Rfc3986(normalised);
}

std::string OAuth1Signature(const std::string& base, const std::string& consumerSecret,
                            const std::string& tokenSecret)
{
    // The "&" stays when there is no token secret yet: "abc" and "" give the key "abc&".
    const std::string key = Rfc3986(consumerSecret) + "&" + Rfc3986(tokenSecret);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(base.data()), base.size(),
         digest, &length);
    // A SHA-1 digest of 20 bytes becomes 28 base64 characters, and EVP_EncodeBlock adds a NUL, so
    // 29 of the 64 bytes are written.
    unsigned char base64[64];
    return std::string(reinterpret_cast<char*>(base64), std::size_t(EVP_EncodeBlock(base64, digest, int(length))));
}

}  // namespace cloudtest
