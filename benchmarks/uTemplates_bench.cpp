// Rendering a page-sized template (a process list of 100 rows with a condition per row) beside the
// same output built by plain string concatenation: the engine's cost over writing the page by hand.
// The view is built once; the render walks the tree and looks every value up by name.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "web/uTemplates.h"

namespace {

constexpr int kRows = 100;

// Any change to this markup, line breaks included, must be repeated in ConcatenatedPage, because
// BM_RenderTemplate compares the two pages byte for byte.
constexpr const char* kPage =
    "<!DOCTYPE html>\r\n<html><head><title>{{Title}}</title></head>\r\n<body>\r\n"
    "<h1>{{Title}}</h1>\r\n{{IFDEF Message}}<p class=\"message\">{{Message}}</p>{{ENDIFDEF Message}}\r\n"
    "<table>\r\n<tr><th>Name</th><th>ID</th><th></th></tr>\r\n"
    "{{FOR Processes}}<tr><td>{{Name}}</td><td>{{ID}}</td>"
    "<td>{{IF CanKill}}<a href=\"/kill?name={{Name}}\">Kill</a>{{ENDIF CanKill}}</td></tr>\r\n"
    "{{ENDFOR Processes}}</table>\r\n<p>{{Footer}}</p>\r\n</body></html>\r\n";

std::string RowName(int row) { return "process" + std::to_string(row) + ".exe"; }

// Supplies the names that kPage looks up. Message has to be set for the IFDEF paragraph to appear,
// as ConcatenatedPage writes that paragraph unconditionally.
TTemplateView PageView() {
  TTemplateView view;
  view.SetValue("Title", "Processes");
  view.SetValue("Message", "Process list refreshed.");
  view.SetValue("Footer", "Zentrio web interface");
  for (int row = 0; row < kRows; ++row) {
    TTemplateView& child = view.AddChild("Processes");
    child.SetValue("Name", RowName(row));
    child.SetValue("ID", 1000 + row);
    // Rows 0, 3, 6 up to 99 get no link, so 34 rows skip the IF body and 66 render it.
    child.SetValue("CanKill", row % 3 != 0);
  }
  return view;
}

std::string ConcatenatedPage() {
  std::string page = "<!DOCTYPE html>\r\n<html><head><title>";
  page += "Processes";
  page += "</title></head>\r\n<body>\r\n<h1>";
  page += "Processes";
  page += "</h1>\r\n<p class=\"message\">";
  page += "Process list refreshed.";
  page += "</p>\r\n<table>\r\n<tr><th>Name</th><th>ID</th><th></th></tr>\r\n";
  for (int row = 0; row < kRows; ++row) {
    std::string name = RowName(row);
    page += "<tr><td>";
    page += name;
    page += "</td><td>";
    page += std::to_string(1000 + row);
    page += "</td><td>";
    // The same condition as CanKill in PageView; if only one changes, the pages differ.
    if (row % 3 != 0) {
      page += "<a href=\"/kill?name=";
      page += name;
      page += "\">Kill</a>";
    }
    page += "</td></tr>\r\n";
  }
  page += "</table>\r\n<p>";
  page += "Zentrio web interface";
  page += "</p>\r\n</body></html>\r\n";
  return page;
}

void BM_RenderTemplate(benchmark::State& state) {
  TTemplate page;
  page.Parse(kPage);
  TTemplateView view = PageView();
  // Runs once before the timed loop, so a mismatch stops the benchmark without the comparison
  // adding to the measured time.
  if (page.Render(view) != ConcatenatedPage()) throw std::logic_error("the two pages differ");
  for (auto _ : state) benchmark::DoNotOptimize(page.Render(view));
  // Both page benchmarks count the same page size per iteration, which makes their bytes per
  // second directly comparable.
  state.SetBytesProcessed(state.iterations() * int64_t(ConcatenatedPage().size()));
}
BENCHMARK(BM_RenderTemplate);

void BM_ConcatenateStrings(benchmark::State& state) {
  // Row names are built inside the timed loop here, while the render benchmark takes them
  // ready-made from its view.
  for (auto _ : state) benchmark::DoNotOptimize(ConcatenatedPage());
  state.SetBytesProcessed(state.iterations() * int64_t(ConcatenatedPage().size()));
}
BENCHMARK(BM_ConcatenateStrings);

void BM_ParseTemplate(benchmark::State& state) {
  for (auto _ : state) {
    // A new template for each pass keeps earlier parses out of the result; its construction and
    // destruction are timed too.
    TTemplate page;
    page.Parse(kPage);
    benchmark::DoNotOptimize(page.Children.size());
  }
}
BENCHMARK(BM_ParseTemplate);

}  // namespace
