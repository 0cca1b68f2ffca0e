#pragma once
// The 32 advice texts (8 nutrients x 4 bands) kept in info.txt, one line per advice line
// with its tag "M<k> ". Loaded at start, split into the editor's 32 text boxes, and saved
// back from them behind the built-in password.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nv {
class ReferenceData;
class Dialogs;

inline constexpr int kAdviceTextCount = 32;
inline constexpr const char* kAdviceFileName = "info.txt";
inline constexpr const char* kAdvicePassword = "VALNOTR";

using AdviceTextBoxes = std::array<std::vector<std::string>, kAdviceTextCount>;

// The tag of text k (1..32): "M", k, one blank.
std::string AdviceTag(int k);
// True when line begins with the tag of text k, blank included ("M10 " is not text 1).
bool HasAdviceTag(std::string_view line, int k);

// The editor's boxes from the advice lines: box k gets, in list order, the text after the
// tag of every line tagged k. Lines without a tag go nowhere.
AdviceTextBoxes SplitAdviceLines(const std::vector<std::string>& adviceLines);
// The advice lines from the editor's boxes: text 1 first, each box up to its first empty
// line, every line with its tag.
std::vector<std::string> JoinAdviceTexts(const AdviceTextBoxes& boxes);

// The advice lines of info.txt in the working directory, read at start. A file that cannot
// be read is reported once; the run goes on without advice texts.
std::vector<std::string> LoadAdviceTexts(Dialogs& ui, const std::filesystem::path& workingDir);

// "Spara infotexter": the editor's boxes become the advice lines and are written to
// info.txt; "Kan ej spara tips-texterna" when the file cannot be written (the new lines stay
// in use). False when the save failed.
bool SaveAdviceTexts(Dialogs& ui, const std::filesystem::path& workingDir, ReferenceData& ref,
                     const AdviceTextBoxes& boxes);

// The editor's text box k (0..31) as one text, its lines joined by line feeds; and a
// box's new text split into its lines at CR LF, LF or CR (a line break at the very end
// starts no further line). Boxes outside 0..31 are empty and take nothing.
std::string AdviceEditorText(const AdviceTextBoxes& boxes, int box);
void SetAdviceEditorText(AdviceTextBoxes& boxes, int box, std::string_view text);

// "Tipstexter": asks for the built-in password; true when the editor may be shown. A wrong
// password shows "Fel lösenord!"; cancelling does nothing.
bool OpenAdviceEditor(Dialogs& ui);

// The editor's selector captions, caption i for text i + 1 (Windows-1252).
const std::array<std::string, kAdviceTextCount>& AdviceEditorCaptions();

// Window texts (Windows-1252).
extern const std::string kAdviceWindowCaption;  // "Goda råd"
extern const std::string kAdviceEditorCaption;  // the editor window's caption
extern const std::string kAdviceSaveButton;     // "Spara infotexter"
extern const std::string kAdvicePrintButton;    // "Till skrivare"

}  // namespace nv
