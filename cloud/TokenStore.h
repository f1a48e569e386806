#pragma once
// An ini file whose values are kept protected for the user: each value is
// encrypted (AES-256-GCM) under a key of the user's own, kept in a file only
// the user can read; the ini file itself is private to the user too. Values
// are never kept or written in clear, and a value stored in clear reads as absent.
#include <map>
#include <string>

namespace cloud {

class ProtectedIni {
public:
    // Reads the ini file now (a missing file is empty; one over 1 MiB or
    // unreadable too). The key file is made on the first Save.
    ProtectedIni(std::string iniPath, std::string keyPath);

    // The value, or "" when absent, stored in clear or not readable with the user's key.
    std::string Value(const std::string& section, const std::string& key) const;
    void SetValue(const std::string& section, const std::string& key, const std::string& value);
    void Remove(const std::string& section, const std::string& key);
    // Writes the whole file (mode 0600, replaced in one step); false when that failed.
    bool Save();

private:
    std::string iniPath_;
    std::string keyPath_;
    // section -> key -> the stored (protected) text
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

}  // namespace cloud
