#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wia {

// A registered command line holds a program and its arguments as one text, quoted the way
// Windows programs quote them:
// - arguments are separated by blanks or tabs outside double quotes;
// - a double quote opens or closes a quoted stretch, in which blanks and tabs are kept;
// - 2n backslashes before a double quote stand for n backslashes and the quote still opens
//   or closes; 2n+1 backslashes before a double quote stand for n backslashes and a literal
//   double quote; backslashes anywhere else stand for themselves.
// So a path without double quotes and without trailing backslashes quotes as itself between
// two double quotes, and every other byte string still comes back exactly as it went in.

// The argument between double quotes, escaped so that SplitCommandLine returns it unchanged.
std::string QuoteArgument(std::string_view argument);

// The arguments of a command line; nullopt when a quoted stretch is left open or the line
// holds no argument at all.
std::optional<std::vector<std::string>> SplitCommandLine(std::string_view commandLine);

}  // namespace wia
