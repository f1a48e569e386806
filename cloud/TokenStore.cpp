/*
 * Keeps named values encrypted with AES-256-GCM in an ini file, under a key held in a separate
 * file. The constructor loads the lines as they stand, Value decrypts one on request, and SetValue
 * encrypts before storing, making the key file if there is none. Changes stay in memory until Save
 * rewrites the ini file. Encrypt and Decrypt share one layout: the prefix, then the Base64 of IV,
 * ciphertext and tag.
 */
#include "cloud/TokenStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace cloud {

namespace {

constexpr std::size_t kKeySize = 32, kIvSize = 12, kTagSize = 16;
constexpr std::uintmax_t kMaxIniBytes = 1024 * 1024;
constexpr std::string_view kPrefix = "protected:";

std::string Base64(const std::string& bytes)
{
    // Four characters for each started group of three bytes, so 28 bytes give 40. The NUL that
    // EVP_EncodeBlock adds falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(std::size_t(n));
    return out;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (n < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts padding as data: "QQ==" yields n = 3, and two bytes are taken off to
    // leave one.
    out.resize(std::size_t(n) - (text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0));
    return out;
}

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<std::string> ReadKey(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // One byte more than a key is asked for, so a longer file gives 33 and is refused like a
    // shorter one.
    std::string key(kKeySize + 1, '\0');
    in.read(key.data(), std::streamsize(key.size()));
    if (in.gcount() != std::streamsize(kKeySize))
        return std::nullopt;
    key.resize(kKeySize);
    return key;
}

// Returns the existing key or writes a new random one. A file that is there but not exactly 32
// bytes long gives nothing rather than being replaced, as O_EXCL lets open create a file but not
// reuse one.
std::optional<std::string> ReadOrMakeKey(const std::string& path)
{
    if (auto key = ReadKey(path))
        return key;
    std::string key(kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), int(kKeySize)) != 1)
        return std::nullopt;
    std::error_code error;
    const auto folder = std::filesystem::path(path).parent_path();
    std::filesystem::create_directories(folder, error);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0)
        return std::nullopt;
    const bool written = ::write(fd, key.data(), key.size()) == ssize_t(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    return written ? std::optional(key) : std::nullopt;
}

// The section and key are bound into the tag, so a value cannot be moved to another key.
std::string Label(const std::string& section, const std::string& key) { return section + "/" + key; }

std::optional<std::string> Encrypt(const std::string& key, const std::string& label, const std::string& plain)
{
    // A fresh IV for each call, since GCM loses its protection when one is used twice under the
    // same key. It need not be secret and is stored in front of the ciphertext.
    std::string iv(kIvSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), int(kIvSize)) != 1)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> context(EVP_CIPHER_CTX_new());
    std::string cipher(plain.size() + 16, '\0');
    std::string tag(kTagSize, '\0');
    int n = 0, total = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    // With a null output buffer the update takes the label as authenticated data only. That must
    // come before the plaintext, and its n is overwritten by the next call.
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(label.data()), int(label.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &n, reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size())) != 1)
        return std::nullopt;
    total = n;
    if (EVP_EncryptFinal_ex(context.get(), out + total, &n) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, int(kTagSize), tag.data()) != 1)
        return std::nullopt;
    cipher.resize(std::size_t(total + n));
    // A 5-byte value gives 12 + 5 + 16 = 33 bytes, thus 44 characters after the prefix.
    return std::string(kPrefix) + Base64(iv + cipher + tag);
}

std::optional<std::string> Decrypt(const std::string& key, const std::string& label, std::string_view stored)
{
    if (!stored.starts_with(kPrefix))
        return std::nullopt;
    const auto raw = FromBase64(stored.substr(kPrefix.size()));
    // Exactly 28 bytes is valid: an encrypted empty value.
    if (!raw || raw->size() < kIvSize + kTagSize)
        return std::nullopt;
    const std::string iv = raw->substr(0, kIvSize);
    std::string tag = raw->substr(raw->size() - kTagSize);
    const std::string cipher = raw->substr(kIvSize, raw->size() - kIvSize - kTagSize);
    std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> context(EVP_CIPHER_CTX_new());
    std::string plain(cipher.size() + 16, '\0');
    int n = 0, total = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(label.data()), int(label.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &n, reinterpret_cast<const unsigned char*>(cipher.data()), int(cipher.size())) != 1)
        return std::nullopt;
    total = n;
    // The tag has to be set before the final step, which checks it. Until then the decrypted bytes
    // are unverified; they are dropped if the key or label differs or the data was altered.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, int(kTagSize), tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + total, &n) != 1)
        return std::nullopt;
    plain.resize(std::size_t(total + n));
    return plain;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

ProtectedIni::ProtectedIni(std::string iniPath, std::string keyPath)
    : iniPath_(std::move(iniPath)), keyPath_(std::move(keyPath))
{
    std::error_code error;
    const auto size = std::filesystem::file_size(iniPath_, error);
    if (error || size > kMaxIniBytes)
        return;
    std::ifstream in(iniPath_);
    std::string line, section;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const auto equals = line.find('='); equals != std::string::npos && !section.empty()) {
            // Split at the first "=", so Base64 padding stays in the value. A key given twice in a
            // section keeps its last value, and lines before the first section are skipped.
            sections_[section][Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
        }
    }
}

// Gives an empty string alike for a value that is absent, stored empty or cannot be decrypted, so
// a caller cannot tell these apart.
std::string ProtectedIni::Value(const std::string& section, const std::string& key) const
{
    const auto s = sections_.find(section);
    if (s == sections_.end())
        return {};
    const auto v = s->second.find(key);
    if (v == s->second.end())
        return {};
    const auto userKey = ReadKey(keyPath_);
    if (!userKey)
        return {};
    return Decrypt(*userKey, Label(section, key), v->second).value_or(std::string());
}

// Without a key, or when encryption fails, an earlier value is dropped too, so Value then gives
// empty rather than the old one.
void ProtectedIni::SetValue(const std::string& section, const std::string& key, const std::string& value)
{
    const auto userKey = ReadOrMakeKey(keyPath_);
    const auto stored = userKey ? Encrypt(*userKey, Label(section, key), value) : std::nullopt;
    if (stored)
        sections_[section][key] = *stored;
    else
        Remove(section, key);  // never kept in clear
}

void ProtectedIni::Remove(const std::string& section, const std::string& key)
{
    const auto s = sections_.find(section);
    if (s != sections_.end())
        s->second.erase(key);
}

// Rebuilds the file from memory, so comments and other lines the constructor passed over are not
// written back. The text goes to a ".new" file that is renamed over the old one, so a failed write
// leaves the old file as it was.
bool ProtectedIni::Save()
{
    std::ostringstream text;
    for (const auto& [section, values] : sections_) {
        text << '[' << section << "]\n";
        for (const auto& [key, value] : values)
            text << key << '=' << value << '\n';
        text << '\n';
    }
    const std::string bytes = text.str();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(iniPath_).parent_path(), error);
    // A leftover of this name is removed first, as O_EXCL would fail on it.
    const std::string temporary = iniPath_ + ".new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // Flushed before the rename, so the final name does not come to stand for bytes that never
    // reached the disk.
    const bool written = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), iniPath_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace cloud
