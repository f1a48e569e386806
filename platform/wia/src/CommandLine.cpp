/*
 * Quotes one argument for a command line and splits a command line back into arguments. Both sides
 * take backslashes literally except in a run right before a double quote, so a quoted argument
 * comes back from the split unchanged.
 */
#include "wia/CommandLine.h"

namespace wia {

namespace {

std::size_t BackslashRun(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && text[end] == '\\') ++end;
  return end - from;
}

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string QuoteArgument(std::string_view argument) {
  std::string quoted = "\"";
  std::size_t i = 0;
  while (i < argument.size()) {
    const std::size_t backslashes = BackslashRun(argument, i);
    i += backslashes;
    if (i == argument.size()) {
      // They come right before the closing quote.
      quoted.append(2 * backslashes, '\\');
    } else if (argument[i] == '"') {
      // Doubling keeps the run and the extra backslash makes the quote literal: one backslash
      // before a quote becomes three, which the split turns back into one.
      quoted.append(2 * backslashes + 1, '\\');
      quoted += '"';
      ++i;
    } else {
      quoted.append(backslashes, '\\');
      quoted += argument[i];
      ++i;
    }
  }
  quoted += '"';
  return quoted;
}

std::optional<std::vector<std::string>> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false;
  bool quoted = false;
  std::size_t i = 0;
  while (i < commandLine.size()) {
    const char c = commandLine[i];
    if (c == '\\') {
      const std::size_t backslashes = BackslashRun(commandLine, i);
      i += backslashes;
      inArgument = true;
      if (i < commandLine.size() && commandLine[i] == '"') {
        // Four backslashes before a quote give two and let the quote open or close; five give two
        // and a literal quote.
        current.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          current += '"';
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        current.append(backslashes, '\\');
      }
    } else if (c == '"') {
      quoted = !quoted;
      // Set here too so that an empty pair of quotes yields an empty argument.
      inArgument = true;
      ++i;
    } else if (IsSeparator(c) && !quoted) {
      if (inArgument) arguments.push_back(std::move(current));
      current.clear();
      inArgument = false;
      ++i;
    } else {
      current += c;
      inArgument = true;
      ++i;
    }
  }
  // An unclosed quote, or a line with nothing but separators, gives nullopt, so a returned vector
  // has at least one element.
  if (quoted) return std::nullopt;
  if (inArgument) arguments.push_back(std::move(current));
  if (arguments.empty()) return std::nullopt;
  return arguments;
}

}  // namespace wia
