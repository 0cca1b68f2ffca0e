#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/text/LineSource.h"

namespace nv {
using namespace std::string_literals;
namespace {

std::vector<std::string> All(LineSource& in) {
  std::vector<std::string> lines;
  while (!in.AtEnd()) lines.push_back(in.Next());
  lines.push_back(in.Next());  // past the end: empty
  return lines;
}

}  // namespace

// The readers run on files in the program and on memory in the fuzzers: both sources
// must split every input the same way.
TEST(LineSource, MemoryAndFileGiveTheSameLines) {
  const std::string longLine(LineReader::kMaxLineLength + 7, 'x');
  const std::string inputs[] = {
      "",          "a",        "a\r\nb\r\n", "a\nb",    "a\rb\r", "\r\n\r\n",
      "\n\r",      "a\r\r\nb", "\r",         "x\0y\n"s, longLine, longLine + "\r\nnext",
      "end\r\n\r",
  };
  test::TempDir dir;
  for (const auto& input : inputs) {
    test::WriteFile(dir / "f.txt", input);
    FileLines file(dir / "f.txt");
    TextLines memory(input);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(All(memory), All(file)) << input.substr(0, 20);
    EXPECT_FALSE(memory.Failed());
  }
  const std::string twoLines = longLine + "\nnext";
  TextLines cut(twoLines);
  EXPECT_EQ(cut.Next().size(), LineReader::kMaxLineLength);
  EXPECT_EQ(cut.Next(), "next");
}

TEST(LineSource, OneLineKeepsAValueOnItsLine) {
  EXPECT_EQ(OneLine("a\r\nb\rc\nd"), "a  b c d");
  EXPECT_EQ(OneLine("Mj\xF6lk 3%"), "Mj\xF6lk 3%");
}

}  // namespace nv
