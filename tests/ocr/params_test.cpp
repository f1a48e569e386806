/*
 * Tests how parameters are read from the environment, and the error, hash table and string
 * helpers. Environment cases run a separate probe program, because the global switches are
 * reported once per process and a fresh process gives each case a clean start. run_probe starts it
 * with a given environment and captures stdout and stderr apart, and the table compares both texts
 * exactly. The remaining tests call the classes directly in this process.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "imgbase/arrays/error.h"
#include "imgbase/arrays/strg.h"
#include "imgbase/arrays/strhash.h"
#include "layout/component.h"

using fixtures::thrown_text;

namespace {

struct ProbeResult {
    std::string out, err;
};

std::string read_file(const std::string &path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the probe with exactly the given environment (nothing inherited).
ProbeResult run_probe(const std::vector<std::string> &environment)
{
    // mkdtemp writes the unique name over the X characters, so this must be a writable array. The
    // checks here are EXPECT because a fatal ASSERT needs a function that returns void.
    char folder[] = "/tmp/ocr-params-XXXXXX";
    EXPECT_NE(mkdtemp(folder), nullptr);
    std::string out = std::string(folder) + "/out", err = std::string(folder) + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, descriptors 1 and 2 go to two files. With files, unlike pipes, nothing has to
    // be drained while the child runs.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // envp borrows the strings of environment, which outlive the spawn, and posix_spawn needs the
    // null entry at the end. An empty list gives the child no variables at all.
    std::vector<char *> envp;
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(OCR_PARAMS_PROBE), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, OCR_PARAMS_PROBE, &actions, nullptr, argv, envp.data()), 0);
    int status = 0;
    // Waiting comes before reading, so the files are complete. A parameter error still exits with
    // 0, since the probe catches it and prints it.
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ProbeResult result{read_file(out), read_file(err)};
    // rmdir removes only an empty folder, so both files have to go first.
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(folder);
    return result;
}

// The probe builds its component in a loop of two rounds, so per-component output appears two
// times.
std::string twice(const std::string &text)
{
    return text + text;
}

// The lines follow the order in which the probe's members are declared. The variable name is the
// component name, an underscore and the parameter name.
const std::string all_defaults = "param default segrast_max_results=1000 # maximum number of results\n"
                                 "param default segrast_gap_factor=10 # size of gap in xheights\n"
                                 "param default segrast_use_four_line_model=0 # use four line text model\n"
                                 "param default segrast_all_pixels=0 # label all pixels in the segmentation\n";

} // namespace

TEST(Params, EnvironmentOverridesAndVerboseModes)
{
    struct Case {
        const char *what;
        std::vector<std::string> environment;
        std::string out, err;
    };
    // Whether a value is altered is decided by its text: 1000.0 is reported although it reads as
    // 1000. Numbers are cut toward zero, so 2.7 gives 2 and -0.5 gives 0. Error texts are not
    // doubled, because the exception leaves the probe's loop in the first round. With verbose=1
    // the debug_segm line precedes the first values and debug_layout follows them, as the probe
    // logs one before building the component and the other after printing.
    std::vector<Case> cases = {
        {"defaults, silent", {}, twice("1000 10 0 0\n"), ""},
        {"every parameter, each new component again", {"verbose_params=1"}, twice("1000 10 0 0\n"),
         twice(all_defaults)},
        {"altered only", {"verbose_params=?", "segrast_gap_factor=12"}, twice("1000 12 0 0\n"),
         twice("param altered segrast_gap_factor=12 # size of gap in xheights\n")},
        {"same text as the default is not altered", {"verbose_params=?", "segrast_gap_factor=10"},
         twice("1000 10 0 0\n"), ""},
        {"1000.0 differs from the default text", {"verbose_params=?", "segrast_max_results=1000.0"},
         twice("1000 10 0 0\n"), twice("param altered segrast_max_results=1000.0 # maximum number of results\n")},
        {"substring pattern shows the default form", {"verbose_params=gap", "segrast_gap_factor=12"},
         twice("1000 12 0 0\n"), twice("param default segrast_gap_factor=12 # size of gap in xheights\n")},
        {"truncated toward zero", {"segrast_gap_factor=2.7", "segrast_all_pixels=-0.5"}, twice("1000 2 0 0\n"), ""},
        {"leading number is read", {"segrast_max_results=12abc", "segrast_use_four_line_model= +1"},
         twice("12 10 1 0\n"), ""},
        {"bad value fails at first read", {"segrast_max_results=x"},
         "error: pgetf: max_results=x: bad number format\n", ""},
        {"non-finite value refused", {"segrast_gap_factor=inf"}, "error: pgetf: gap_factor=inf: bad number format\n",
         ""},
        {"beyond int refused", {"segrast_max_results=1e10"},
         "error: pgetf: max_results=1e10: bad number format\n", ""},
        {"global switches on stderr, once per process", {"verbose=2", "debug_layout=1", "debug_segm=seg.txt"},
         twice("1000 10 0 0\n"),
         "param debug_segm=seg.txt # output segmentation file\n"
         "param debug_layout=1 # print the intermediate results to stdout\n"},
        {"global switches on stdout", {"verbose=1"},
         "param debug_segm= # output segmentation file\n1000 10 0 0\n"
         "param debug_layout=0 # print the intermediate results to stdout\n1000 10 0 0\n",
         ""},
    };
    for (const Case &c : cases) {
        ProbeResult result = run_probe(c.environment);
        EXPECT_EQ(result.out, c.out) << c.what;
        EXPECT_EQ(result.err, c.err) << c.what;
    }
}

namespace {
class Widget : public layout::IComponent {
public:
    const char *component_name() override { return "ocrtestwidget"; }
};

} // namespace

TEST(Params, DefinitionErrors)
{
    Widget widget;
    widget.pdef("size", 3.5, "a size");
    EXPECT_DOUBLE_EQ(widget.pgetf("size"), 3.5);
    // A leading % is refused, and so is a second definition of a known name, even with a different
    // default. Reading an undefined name throws as well.
    EXPECT_EQ(thrown_text([&] { widget.pdef("%size", 1, ""); }), "pdef: %size must not start with %");
    EXPECT_EQ(thrown_text([&] { widget.pdef("size", 1, ""); }), "pdefs: size: parameter already defined");
    EXPECT_EQ(thrown_text([&] { widget.pget("colour"); }), "pget: colour: no such parameter");
}

TEST(Params, FormattedErrorsAreCut)
{
    std::string long_name(5000, 'n');
    std::string text = thrown_text([&] { arrays::throw_formatted("pget: %s: no such parameter", long_name.c_str()); });
    // Uncut, the text would have 6 + 5000 + 19 = 5025 characters; the cut loses the end of the
    // message.
    EXPECT_EQ(text.size(), 999u);
}

TEST(StrHash, GrowthFindAndErrors)
{
    arrays::strhash<int> table;
    std::vector<int> sizes;
    const char *keys[] = {"alpha", "beta", "gamma", "delta", "epsilon"};
    for (int i = 0; i < 5; i++) {
        table[keys[i]] = i + 1;
        sizes.push_back(table.size());
    }
    // size() counts slots, not keys. The table grows from n to 2n - 1 slots, 3, 5, 9, 17, and the
    // fourth key still fits into 9. The lookups below show that entries survive the growth.
    EXPECT_EQ(sizes, (std::vector<int>{3, 5, 9, 9, 17}));
    for (int i = 0; i < 5; i++) {
        ASSERT_NE(table.find(keys[i]), nullptr);
        EXPECT_EQ(*table.find(keys[i]), i + 1);
    }
    EXPECT_EQ(table.find("zeta"), nullptr);
    EXPECT_EQ(table.keys_in_use(), 5);
    EXPECT_EQ(thrown_text([&] { table.find(nullptr); }), "key value reserved for hash table implementation");

    // Keys far longer than any variable name still hash to a slot.
    std::string long_key(5000, '\x7f');
    table[long_key.c_str()] = 9;
    EXPECT_EQ(*table.find(long_key.c_str()), 9);
}

TEST(Strg, AppendAndSelfAssign)
{
    arrays::strg<char> text;
    EXPECT_STREQ(text.c_str(), "");
    // The arguments are a start offset and a maximum count. Offset 6 leaves "world", and the count
    // of 100 stops at the end of the text; the next call takes 2 of 3 characters.
    text.append_chars("hello world", 6, 100);
    EXPECT_STREQ(text.c_str(), "world");
    text.append_chars("abc", 0, 2);
    EXPECT_STREQ(text.c_str(), "worldab");
    EXPECT_EQ(text.length(), 7);
    // The source is the string's own buffer, so the assignment must not lose it before copying.
    text = text.c_str();
    EXPECT_STREQ(text.c_str(), "worldab");
    text = "";
    EXPECT_EQ(text.length(), 0);
}
