/*
 * Tests the two halves of command line handling: QuoteArgument, which wraps one argument in
 * quotes, and SplitCommandLine, which breaks a line into arguments or returns nothing when it is
 * malformed. Fixed tables pin each half, and a round trip shows that they agree.
 */
#include "wia/CommandLine.h"

#include <gtest/gtest.h>

#include "WiaTestSupport.h"

namespace wia {
namespace {

TEST(CommandLine, QuotesLikeWindowsPrograms) {
  // Backslashes are doubled only before a quote, including the closing one. So a\b keeps its
  // single backslash, while in a\"b the backslash becomes two and the quote gains its own, three
  // in all.
  const struct {
    std::string argument;
    std::string quoted;
  } cases[] = {
      {"/opt/Program Files/App/app", "\"/opt/Program Files/App/app\""},
      {"", "\"\""},
      {"a\"b", "\"a\\\"b\""},
      {"a\\b", "\"a\\b\""},
      {"a\\\"b", "\"a\\\\\\\"b\""},
      {"ends\\", "\"ends\\\\\""},
      {"ends\\\\", "\"ends\\\\\\\\\""},
      {"\"", "\"\\\"\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuoteArgument(c.argument), c.quoted) << c.argument;
  }
}

TEST(CommandLine, QuotedArgumentsComeBackExactly) {
  std::vector<std::string> arguments = test::AwkwardProgramPaths();
  arguments.insert(arguments.end(), {"", "\\", "\\\\\"", "\" \"", "-scan", "\x01\x7f\xff"});
  for (const std::string& argument : arguments) {
    // The second argument shows that the quoted one ends where it should and swallows nothing
    // after it.
    const std::string line = QuoteArgument(argument) + " -scan";
    const auto split = SplitCommandLine(line);
    ASSERT_TRUE(split.has_value()) << line;
    EXPECT_EQ(*split, (std::vector<std::string>{argument, "-scan"})) << line;
  }
}

TEST(CommandLine, SplitsHandWrittenLines) {
  using Args = std::vector<std::string>;
  // Before a quote, each pair of backslashes yields one: two leave the quote as a delimiter, three
  // make it a literal character. Elsewhere they stay as written.
  const struct {
    std::string line;
    Args arguments;
  } cases[] = {
      {"/usr/bin/prog -scan", {"/usr/bin/prog", "-scan"}},
      {"  \t/usr/bin/prog\t\t-a   -b  ", {"/usr/bin/prog", "-a", "-b"}},
      {"\"/a b/c\" -scan", {"/a b/c", "-scan"}},
      {"/a\" b \"c", {"/a b c"}},
      {"prog \"\" x", {"prog", "", "x"}},
      {"a\\\\b c", {"a\\\\b", "c"}},
      {"a\\\\\"b c\"", {"a\\b c"}},
      {"a\\\\\\\"b c", {"a\\\"b", "c"}},
  };
  for (const auto& c : cases) {
    const auto split = SplitCommandLine(c.line);
    ASSERT_TRUE(split.has_value()) << c.line;
    EXPECT_EQ(*split, c.arguments) << c.line;
  }
}

TEST(CommandLine, RefusesOpenQuotesAndEmptyLines) {
  // In the last line the two backslashes form a pair, so the quote after them still opens and is
  // never closed.
  for (const std::string line : {"", "   \t", "\"/usr/bin/prog -scan", "/a \"b\" \"c", "x \\\\\"y"}) {
    EXPECT_FALSE(SplitCommandLine(line).has_value()) << line;
  }
}

}  // namespace
}  // namespace wia
