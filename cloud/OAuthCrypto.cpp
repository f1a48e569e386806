/*
 * Wraps libcrypto calls so that binary data goes in and out as strings and a failed digest or
 * random call becomes an exception. The text forms build on the raw ones: the Base64 MAC encodes
 * the raw digest, and base64url rewrites plain Base64.
 */
#include "cloud/OAuthCrypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace cloud {
namespace {

const unsigned char* Bytes(std::string_view s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

} // namespace

std::string HmacSha1(std::string_view key, std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // HMAC takes the key length as an int, so a longer key is refused before the cast could change
    // its length.
    if (key.size() > INT_MAX ||
        !HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), Bytes(data), data.size(), digest, &length))
        throw std::runtime_error("HMAC-SHA1 failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string HmacSha1Base64(std::string_view key, std::string_view data)
{
    return Base64Encode(HmacSha1(key, data));
}

std::string Sha256(std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string Base64Encode(std::string_view bytes)
{
    // The extra byte is for the terminating NUL that EVP_EncodeBlock writes after its output. A
    // 20-byte digest needs 4 * (22 / 3) = 28 characters, so 29 bytes are held and the final resize
    // drops the last.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    std::size_t done = 0;
    // EVP_EncodeBlock takes an int length: feed it in whole groups of three bytes.
    constexpr std::size_t chunk = 3 * 1024 * 1024;
    // A chunk length divisible by three keeps "=" padding out of the middle; the next chunk
    // overwrites the NUL left by the one before. Empty input skips the loop and gives an empty
    // string.
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        const std::size_t n = std::min(chunk, bytes.size() - at);
        done += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()) + done,
                                                         Bytes(bytes) + at, static_cast<int>(n)));
    }
    out.resize(done);
    return out;
}

std::string Base64UrlEncode(std::string_view bytes)
{
    std::string out = Base64Encode(bytes);
    while (!out.empty() && out.back() == '=')
        out.pop_back();
    for (char& c : out) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return out;
}

std::string RandomBytes(std::size_t count)
{
    std::string out(count, '\0');
    if (count > INT_MAX || RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        throw RandomSourceError("The system's random source failed");
    return out;
}

std::string HexUpper(std::string_view bytes)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        // As a signed char, a byte from 0x80 up would be negative and the shift would index before
        // the table.
        const auto c = static_cast<unsigned char>(ch);
        out += hex[c >> 4];
        out += hex[c & 0x0F];
    }
    return out;
}

} // namespace cloud
