/*
 * Exercises "nutrival-cli top", which ranks foods by one nutrient, per 100 g or per portion. It
 * checks the UTF-8 list on standard output, the note on standard error about foods without a
 * value, and the refusal of nutrient numbers outside 15 to 65 or of 17 and 18.
 */
#include <gtest/gtest.h>

#include "CliRun.h"
#include "Fixture.h"

namespace nv::test {
namespace {

class TopCli : public ::testing::Test {
 protected:
  Fixture f;
  void SetUp() override {
    // Nutrient 19 per 100 g: 1.2 for the bananas, 20 for the meat, and none for the oil.
    f.WriteFoods({
        {"1", "Bananer", "", "", "st", "150", "", {{19, 1.2}}, {}},
        {"2", "K\xF6tt", "", "", "port", "125", "", {{19, 20.0}}, {}},
        {"3", "Olja", "", "", "msk", "10", "", {}, {}},
    });
    ASSERT_TRUE(f.Start());
  }
  CliResult Run(const std::vector<std::string>& args) {
    return RunCli({"--workdir", f.dir.path().string()}, args);
  }
};

TEST_F(TopCli, PrintsTheResultListInUtf8) {
  auto r = Run({"top", "19", "--per-100g"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "     20.00 g K\xC3\xB6tt\n      1.20 g Bananer\n");
  // Olja has no protein value: said on standard error, the list stays a list.
  EXPECT_NE(r.err.find("(1 livsmedel saknar v\xC3\xA4rde och finns inte med.)"), std::string::npos)
      << r.err;
  // Without --per-100g each value is scaled to the portion. 20 × 125 / 100 gives 25.00, and 1.2 ×
  // 150 / 100 gives 1.80.
  r = Run({"top", "19"});  // per portion, as the window starts
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "     25.00 g K\xC3\xB6tt (125 g)\n      1.80 g Bananer (150 g)\n");
}

TEST_F(TopCli, RefusesNutrientsOutsideTheList) {
  // Refused inputs: 17 and 18, numbers outside 15 to 65, and text or trailing characters. Each
  // gives exit 2, an empty output and the allowed range on standard error.
  for (const char* n : {"17", "18", "14", "66", "abc", "19x"}) {
    const auto r = Run({"top", n});
    EXPECT_EQ(r.code, 2) << n;
    EXPECT_TRUE(r.out.empty()) << n;
    EXPECT_NE(r.err.find("15 till 65 utom 17 och 18"), std::string::npos) << n << r.err;
  }
  EXPECT_EQ(Run({"top"}).code, 2);
  EXPECT_EQ(Run({"top", "19", "--sorted"}).code, 2);
}

}  // namespace
}  // namespace nv::test
