#pragma once
// The desktop program's run: the session, the refresh sink that forwards to the windows,
// and the windows themselves, created once in the program's fixed order.

#include <memory>
#include <optional>
#include <string>

#include "app/RefreshSink.h"
#include "app/Session.h"

namespace nv {

class TForm1;

class Shell : public RefreshSink {
 public:
  explicit Shell(Dialogs& dialogs);
  ~Shell() override;

  Session& session() { return session_; }
  TForm1* mainWindow() const { return form1_.get(); }

  // Runs the start-up in the directory dir and creates the windows. nullopt, or the
  // message to show before the program ends.
  std::optional<std::string> Start(const std::filesystem::path& dir);

  // RefreshSink: forwards to the windows.
  void RefreshMealGrid() override;
  void RefreshChartTitle() override;
  void RefreshCharts() override;
  void RefreshEnergyChart() override;
  void RefreshSaltWindow() override;
  void RefreshDaySelector() override;
  void RefreshMealButtons() override;
  void RefreshNumbersWindow() override;
  void TitleChanged(std::string_view title) override;

 private:
  Session session_;
  std::unique_ptr<TForm1> form1_;
};

}  // namespace nv
