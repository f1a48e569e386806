/*
 * Runs the openssl tool three times in a temporary folder: for a self-signed CA, for a server key
 * with its signing request, and for the server certificate. The order matters, since the last run
 * reads the files of the other two. A run that does not exit with 0 ends the construction with an
 * exception.
 */
#include "TestCertificateAuthority.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace cloudtest {

// The first argument is the program, looked up in PATH, so the list must not be empty. The call
// blocks until the child ends; -1 means it could not be started or was ended by a signal.
int RunProgram(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    // The pointers borrow the strings' own buffers, so the arguments must stay unchanged until the
    // child is spawned.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These redirections apply in the child only; the test's own output is untouched.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

void Openssl(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "openssl");
    // After the insertion arguments[1] is the subcommand, so the message reads like "openssl req
    // failed".
    if (RunProgram(arguments) != 0)
        throw std::runtime_error("openssl " + arguments[1] + " failed");
}

}  // namespace

TestCertificateAuthority::TestCertificateAuthority()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillow-ca-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters, hence the writable string, and makes
    // the folder accessible to its owner only.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a folder for the test CA");
    folder_ = pattern;
    const std::string caKey = folder_ + "/ca.key", request = folder_ + "/server.csr", extensions = folder_ + "/server.ext";
    caFile_ = folder_ + "/ca.pem";
    certFile_ = folder_ + "/server.pem";
    keyFile_ = folder_ + "/server.key";
    // -nodes leaves the private keys unencrypted, so nothing has to supply a passphrase. Both
    // certificates share these options.
    const std::vector<std::string> ecKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

    std::vector<std::string> ca = {"req", "-x509"};
    ca.insert(ca.end(), ecKey.begin(), ecKey.end());
    ca.insert(ca.end(), {"-keyout", caKey, "-out", caFile_, "-days", "2", "-subj", "/CN=Quillow Test CA",
                         "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    Openssl(ca);

    std::vector<std::string> server = {"req"};
    server.insert(server.end(), ecKey.begin(), ecKey.end());
    server.insert(server.end(), {"-keyout", keyFile_, "-out", request, "-subj", "/CN=localhost"});
    Openssl(server);

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // openssl reads it. Both names are needed: a client that connects by address is checked
    // against the IP entry, not the DNS one.
    std::ofstream(extensions) << "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n"
                                 "subjectAltName=DNS:localhost,IP:127.0.0.1\n";
    Openssl({"x509", "-req", "-in", request, "-CA", caFile_, "-CAkey", caKey, "-CAcreateserial", "-out", certFile_,
             "-days", "2", "-extfile", extensions});
}

TestCertificateAuthority::~TestCertificateAuthority()
{
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace cloudtest
