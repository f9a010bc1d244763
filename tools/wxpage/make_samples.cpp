// Writes the sample pages into a folder (data/pages/ in the source tree):
//   cirrolink-wxpage-samples FOLDER
#include <cstdio>
#include <filesystem>

#include "text/line_reader.h"
#include "tools/wxpage/bundled_pages.h"

// Returns 2 for a wrong argument count and 1 at the first file that cannot be written, leaving
// those before it in place. A path is printed to standard output after its file is written, so the
// output lists finished files.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cirrolink-wxpage-samples FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const cirrolink::SamplePage& sample : cirrolink::samplePages()) {
    const auto file = folder / sample.fileName;
    if (!cirrolink::writeFileBytes(file,
                                   cirrolink::renderConditionsPage(sample.readings, sample.options))) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      return 1;
    }
    std::printf("%s\n", file.c_str());
  }
  return 0;
}
