#pragma once
// Files made to hang or swamp a reader: headers claiming huge pictures,
// pages that take for ever to draw. Written at run time so that the sources
// stay small; `large` adds the ones whose content is really that large
// (a few hundred kilobytes on disk, gigabytes once decoded).
#include <string>
#include <vector>

struct HostileFile {
  std::string name;
  // What a sound reader does with it: refuse it as too large, give up on
  // it after its time limit, or read it within the memory budget.
  enum Outcome { TooLarge, GivenUp, ReadOrRefused } outcome;
};

std::vector<HostileFile> WriteHostileFiles(const std::string& folder, bool large);
