#pragma once
// The program's windows in one place: the name each window is known by (its objectName,
// by which the window places, the tests and the screenshots find it) and what it shows.
// The shell makes them once after the session is opened; the last two are made when first
// asked for.

#include <array>
#include <string_view>

namespace nv {

enum class WindowId {
  Main,
  Norms,
  NutrientSelection,
  FoodTable,
  ActivityCatalogue,
  Activities,
  Advice,
  AdviceEditor,
  TopList,
  TextPreview,
  Report,
  Settings,
  Salt,
  Numbers,
  Guidelines,
  ShoppingList,
  PortionProposal,
};

struct WindowEntry {
  WindowId id;
  const char* objectName;
  std::string_view shows;
};

inline constexpr std::array<WindowEntry, 17> kWindows = {{
    {WindowId::Main, "TForm1", "the meal grid, food finder, charts and main menu"},
    {WindowId::Norms, "TFormNorm", "the norms table; a row becomes the requirement"},
    {WindowId::NutrientSelection, "Tformnvval", "which nutrients the program shows"},
    {WindowId::FoodTable, "TFormTab", "the food table, and its editor behind the password"},
    {WindowId::ActivityCatalogue, "TFormAktskapa", "the catalogue of activities"},
    {WindowId::Activities, "TFormAktiv", "the person's day and energy requirement"},
    {WindowId::Advice, "TFormTips", "the day's advice, before it is printed"},
    {WindowId::AdviceEditor, "TFormInfotext", "the editor of the advice texts"},
    {WindowId::TopList, "TFormToppen", "the foods richest in a nutrient"},
    {WindowId::TextPreview, "TFormUt", "lines to print, and the food table's price list"},
    {WindowId::Report, "TFormUtskriftsval2", "what the report holds and where it goes"},
    {WindowId::Settings, "TFormInst", "meal shares, energy distribution, price lock"},
    {WindowId::Salt, "TFormSalt", "the day's salt against the scales for women and men"},
    {WindowId::Numbers, "TFormsiffror", "the nutrients of the row, meal and day as numbers"},
    {WindowId::Guidelines, "Kostrad", "the plan against the dietary guidelines"},
    {WindowId::ShoppingList, "TFormInkop", "the shopping list for chosen days"},
    {WindowId::PortionProposal, "TFormPortioner", "a portion proposal for the meal or day"},
}};

// The entries are in the order of the ids, so that an id is an index.
static_assert([] {
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    if (static_cast<std::size_t>(kWindows[i].id) != i) return false;
  }
  return true;
}());

// The objectName of a window.
constexpr const char* WindowName(WindowId id) {
  return kWindows[static_cast<std::size_t>(id)].objectName;
}

}  // namespace nv
