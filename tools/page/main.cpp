/*
 * Hands the command line and the current time to the page tool, writes its two texts and returns
 * its exit status.
 */
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/page/page_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto result = cirrolink::runPageTool(args, std::chrono::system_clock::now());
  std::fwrite(result.out.data(), 1, result.out.size(), stdout);
  std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  return result.exitStatus;
}
