#pragma once
// A small composed report for the export tests, and the command-line tools that read the
// exported files back (poppler's pdftotext, pdfinfo and pdftoppm, unzip).

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <string>

#include "core/reports/ReportDocument.h"
#include "core/reports/ReportLines.h"
#include "core/text/Literal.h"

namespace nv::test {
using namespace literals;

// Three sections: a meal with food lines and bar lines at 100, 184, 185, 186 per cent and
// one without a percentage; a day with a pie entry holding alcohol; and a period of 150
// lines, which runs over two pages. Every section has its pie entry.
inline ReportState SampleReportState() {
  ReportState st;
  st.StartRun();
  auto line = [&st](const std::string& text, const std::string& title) {
    st.Lines.SetCell(0, st.NextReportRow, text);
    st.Lines.SetCell(1, st.NextReportRow, title);
    ++st.NextReportRow;
  };
  const std::string meal = "Dag 1 Frukost  ";
  const std::string day = "Dag 1";
  const std::string period = "Sammanställning"_w;
  st.FirstSectionTitle = meal;
  st.FirstTitlePending = false;
  line("Livsmedel                                          Energi Protein   Fett", meal);
  line("", meal);
  line("Smör & {ost} \\ bröd                                    300    0.1    8.1"_w, meal);
  line("10 gram", meal);
  line("", meal);
  line("Norm: Kvinna 31-60 år    Frukost  "_w, meal);
  line("                                50%           100%          150%       %av rek.     Rek.",
       meal);
  line("!Energi 2068 kJ ?100&2068@", meal);
  line("!Protein 29.2 g ?186&16@", meal);
  line("!Fett 25.3 g ?185&14@", meal);
  line("!Kolhydr 35.8 g ?184&19@", meal);
  line("!N28 0.0 mg ? &0@", meal);
  line("", meal);
  line("Energifördelning: Protein  24%   Fett  46%     Kolhydrat  30%"_w, meal);
  st.EnergyPieList.push_back({24.0f, 46.0f, 30.0f, 0.0f});
  st.EnergyPieSections.push_back(meal);
  line("   ", day);
  line("Frukost                                               2068   29.2   25.3", day);
  line("!Energi 2068 kJ ?23&9000@", day);
  st.EnergyPieList.push_back({15.0f, 40.0f, 40.0f, 5.0f});
  st.EnergyPieSections.push_back(day);
  for (int i = 0; i < 150; ++i) line("Rad " + std::to_string(i + 1) + " av perioden", period);
  st.EnergyPieList.push_back({20.0f, 30.0f, 50.0f, 0.0f});
  st.EnergyPieSections.push_back(period);
  return st;
}

inline ReportDocument SampleReport(bool pies) {
  TCalcSettings settings;
  return BuildReportDocument(SampleReportState(), settings, "Vecka 3 – prov"_w, "2026-12-12", pies);
}

// Runs a tool and returns its standard output; empty and a failure note when it fails.
inline QByteArray RunTool(const QString& program, const QStringList& args, bool* ok = nullptr) {
  QProcess p;
  p.start(program, args);
  const bool done =
      p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (ok) *ok = done;
  if (!done) qWarning() << program << args << p.readAllStandardError();
  return p.readAllStandardOutput();
}

inline bool HasTool(const char* name) {
  return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

}  // namespace nv::test
