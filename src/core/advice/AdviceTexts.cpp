/*
 * Converts between info.txt's tagged advice lines and the editor's 32 text boxes, and loads and
 * saves that file. SplitAdviceLines fills the boxes from the loaded lines. The editor reads and
 * writes one box as a single text through AdviceEditorText and SetAdviceEditorText.
 * SaveAdviceTexts joins the boxes back into tagged lines, stores them in ref.AdviceLines and
 * writes the file. OpenAdviceEditor's password check comes before the editor is shown.
 */
#include "core/advice/AdviceTexts.h"

#include "core/catalogue/ReferenceData.h"
#include "core/ports/Dialogs.h"
#include "core/ports/Password.h"
#include "core/text/FileMessages.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

const std::string kAdviceWindowCaption = "Goda råd"_w;
const std::string kAdviceEditorCaption = "Klicka på SPARA INFOTEXTER när du ändrat texterna!"_w;
const std::string kAdviceSaveButton = "Spara infotexter";
const std::string kAdvicePrintButton = "Till skrivare";

std::string AdviceTag(int k) {
  return "M" + std::to_string(k) + " ";
}

bool HasAdviceTag(std::string_view line, int k) {
  const std::string tag = AdviceTag(k);
  // substr clamps on short lines, so a line that is just "M1" is shorter than the tag "M1 " and
  // does not match.
  return line.substr(0, tag.size()) == tag;
}

// All lines are scanned once for each of the 32 tags, so each box keeps the file order of its own
// lines even when tags are interleaved in the file.
AdviceTextBoxes SplitAdviceLines(const std::vector<std::string>& adviceLines) {
  AdviceTextBoxes boxes;
  for (int k = 1; k <= kAdviceTextCount; ++k) {
    const std::size_t tagLength = AdviceTag(k).size();
    for (const std::string& line : adviceLines) {
      if (HasAdviceTag(line, k)) boxes[k - 1].push_back(line.substr(tagLength));
    }
  }
  return boxes;
}

std::vector<std::string> JoinAdviceTexts(const AdviceTextBoxes& boxes) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kAdviceTextCount; ++k) {
    const std::string tag = AdviceTag(k);
    for (const std::string& text : boxes[k - 1]) {
      if (text.empty()) break;  // lines after a box's first empty line are not kept
      lines.push_back(tag + text);
    }
  }
  return lines;
}

std::vector<std::string> LoadAdviceTexts(Dialogs& ui, const std::filesystem::path& workingDir) {
  const auto path = workingDir / kAdviceFileName;
  auto lines = ReadAllLines(path);
  if (!lines) {
    ui.Message("Kan inte läsa tipsfilen info.txt ("_w + FromUtf8(path.u8string()) +
               "). Programmet fortsätter utan tips-texter."_w);
    return {};
  }
  return std::move(*lines);
}

bool SaveAdviceTexts(Dialogs& ui, const std::filesystem::path& workingDir, ReferenceData& ref,
                     const AdviceTextBoxes& boxes) {
  ref.AdviceLines = JoinAdviceTexts(boxes);
  const auto path = workingDir / kAdviceFileName;
  if (!SaveLines(path, ref.AdviceLines)) {
    ui.Message(SaveFailedMessage("Kan ej spara tips-texterna", path));
    return false;
  }
  return true;
}

std::string AdviceEditorText(const AdviceTextBoxes& boxes, int box) {
  if (box < 0 || box >= kAdviceTextCount) return {};
  std::string text;
  const auto& lines = boxes[static_cast<std::size_t>(box)];
  // Lines are joined with line feeds and no trailing one: {"a","b"} gives "a\nb", and an empty box
  // gives "".
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  return text;
}

void SetAdviceEditorText(AdviceTextBoxes& boxes, int box, std::string_view text) {
  if (box < 0 || box >= kAdviceTextCount) return;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The loop stops at the end of the text, so a final break adds no line. "a\r\nb\n" gives
  // {"a","b"}, while "a\n\nb" gives {"a","","b"}, and JoinAdviceTexts will cut that box at the
  // empty line.
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    // A CR followed directly by an LF is one break: end steps over the LF, so start lands after
    // both characters.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
  boxes[static_cast<std::size_t>(box)] = std::move(lines);
}

bool OpenAdviceEditor(Dialogs& ui) {
  return AskPassword(ui, kAdvicePassword) == PasswordResult::Right;
}

const std::array<std::string, kAdviceTextCount>& AdviceEditorCaptions() {
  // Caption i names tag i + 1, four bands per nutrient, lowest first, in the same nutrient order
  // as the tip topics.
  static const std::array<std::string, kAdviceTextCount> captions = {
      "Energi mkt låg"_w,   "Energi låg"_w,   "Energi bra",  "Energi hög"_w,
      "Protein mkt lågt"_w, "Protein lågt"_w, "Protein bra", "Protein högt"_w,
      "Fett mkt lågt"_w,    "Fett lågt"_w,    "Fett bra",    "Fett högt"_w,
      "Kolh mkt lågt"_w,    "Kolh lågt"_w,    "Kolh bra",    "Kolh högt"_w,
      "Fiber mkt lågt"_w,   "Fiber lågt"_w,   "Fiber bra",   "Fiber högt"_w,
      "C mkt lågt"_w,       "C lågt"_w,       "C bra",       "C högt"_w,
      "Järn mkt lågt"_w,    "Järn lågt"_w,    "Järn bra"_w,  "Järn högt"_w,
      "Kalc mkt lågt"_w,    "Kalc lågt"_w,    "Kalc bra",    "Kalc högt"_w};
  return captions;
}

}  // namespace nv
