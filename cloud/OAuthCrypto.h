#pragma once
// The hashes, MAC, Base64 and randomness the sharing clients need, over OpenSSL's libcrypto.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cloud {

// The system's random source failed; nothing that needs randomness may go on.
class RandomSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The 20-byte HMAC-SHA1 digest of `data` under `key` (raw bytes).
std::string HmacSha1(std::string_view key, std::string_view data);
// Base64 of that digest: the form OAuth 1.0a signatures take.
std::string HmacSha1Base64(std::string_view key, std::string_view data);

// The 32-byte SHA-256 digest (raw bytes).
std::string Sha256(std::string_view data);

// RFC 4648 Base64 with padding and no line breaks.
std::string Base64Encode(std::string_view bytes);

// RFC 4648 base64url ("-" and "_"), without padding.
std::string Base64UrlEncode(std::string_view bytes);

// `count` bytes from the system's cryptographic random source; throws RandomSourceError.
std::string RandomBytes(std::size_t count);

// The bytes as upper-case hex digits, two per byte.
std::string HexUpper(std::string_view bytes);

} // namespace cloud
