#pragma once
// The checks a command puts on its arguments. Values are read as the program reads numbers,
// and a refusal is worded alike for every command, in Swedish, so that the command line
// reports it as "<argument> <refusal>".

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace nv::cli {

// Reads a whole number in [low, high]; false when the text is not one.
bool ReadNumberArg(const std::string& text, int low, int high, int& out);

// A whole number from low to high. Use it with transform(): it leaves the number in plain
// decimal, so the parser reads "08" as 8 and never as octal.
CLI::Validator WholeNumber(int low, int high);

// One of the given words.
CLI::Validator OneOf(std::vector<std::string> words);

// The saved calculation a command reads: "FIL.dkal", and "--norms saved|current" for whether
// an activity calculation keeps the requirement it was saved with or takes today's norms.
struct CalculationArg {
  std::string file;
  bool currentNorms = false;
};
void AddCalculationArg(CLI::App& command, CalculationArg& arg);

// Any value that passes test; refused with "tar <what>, inte '<value>'".
CLI::Validator Accepting(std::function<bool(std::string&)> test, const std::string& what);

}  // namespace nv::cli
