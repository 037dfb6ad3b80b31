// Writes every page of the anchor report (row 1) of the delivered sample
// project and of its result list as PNG pictures, and the report as PDF,
// for looking at them:
//   report_pages <output folder>
#include <QtWidgets/QApplication>
#include <filesystem>
#include <iostream>

#include "bench/report/SampleReport.h"
#include "platform/report/ReportView.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: report_pages <output folder>\n";
    return 2;
  }
  QApplication qapp(argc, argv);
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  const benchreport::SampleReport sample;
  if (!sample.error.empty()) {
    std::cerr << sample.error << "\n";
    return 1;
  }
  const report::PageList report = sample.Pages();
  for (size_t i = 0; i < report.pages.size(); ++i)
    report::SavePagePng(report, static_cast<int>(i), QString::fromStdString((out / ("report-p" + std::to_string(i + 1) + ".png")).string()), 110);
  report::WritePdf(report, (out / "report.pdf").string());

  const report::PageList list = sample.ListPages();
  for (size_t i = 0; i < list.pages.size(); ++i)
    report::SavePagePng(list, static_cast<int>(i), QString::fromStdString((out / ("list-p" + std::to_string(i + 1) + ".png")).string()), 110);
  std::cout << report.pages.size() << " report pages, " << list.pages.size() << " list pages\n";
  return 0;
}
