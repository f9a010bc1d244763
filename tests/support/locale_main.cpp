// The main of the tests that run a second time under our operators'
// locales: the process takes the locale of its environment, as the
// program's application object does, so that under LC_ALL=es_AR.UTF-8 the
// code below the tests runs with a decimal comma as it would in a window.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
