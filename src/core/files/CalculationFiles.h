#pragma once
// A saved calculation: the plan (.dkal), the current requirement (.norm) and the activity
// list (.akt), three text files with one base name.

#include <filesystem>
#include <string>
#include <vector>

namespace nv {
class Session;

// "Spara Beräkning": asks for a name, writes the three files, reports each failure.
void SaveCalculation(Session& session);

// The lines of the three files for the session's current state.
std::vector<std::string> PlanFileLines(const Session& session);
std::vector<std::string> NormFileLines(const Session& session);

}  // namespace nv
