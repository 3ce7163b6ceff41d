// Documents made as the GIS scripts make them (gisdesk calling the library's dialog exports) and
// their PDF copies made by the system's own route (build/zemdesk_pdf), read page by page as the
// engineer prints them: each page's paper and text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "support/command.h"
#include "support/program_copy.h"
#include "support/sample_plan.h"
#include "support/temp_folder.h"

namespace zdtest {

using Texts = std::vector<std::string>;

inline std::string Shell(const std::string& command) { return RunCommand(command + " 2>&1").output; }

// Whether the tools the pages are read with are installed.
inline bool CanPrintDocuments() {
  return RunCommand("command -v soffice && command -v pdfinfo && command -v pdftotext").exitCode == 0;
}

// One printed page: its paper ("A4", "A3 landscape", or its size in millimetres) and its text.
struct TPage {
  std::string paper;
  std::string text;
};

inline std::string Paper(double widthPt, double heightPt) {
  const int w = static_cast<int>(std::lround(widthPt * 25.4 / 72));
  const int h = static_cast<int>(std::lround(heightPt * 25.4 / 72));
  const std::map<std::pair<int, int>, std::string> kKnown = {
      {{210, 297}, "A4"}, {{297, 210}, "A4 landscape"}, {{297, 420}, "A3"}, {{420, 297}, "A3 landscape"}};
  for (const auto& [size, name] : kKnown) {
    if (std::abs(size.first - w) <= 1 && std::abs(size.second - h) <= 1) return name;
  }
  return std::to_string(w) + "x" + std::to_string(h);
}

inline std::vector<TPage> Pages(const std::string& pdf) {
  std::vector<TPage> pages;
  const std::string info = Shell("pdfinfo -f 1 -l 10000 " + ShellQuote(pdf));
  static const std::regex kSize(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
  for (std::sregex_iterator m(info.begin(), info.end(), kSize), end; m != end; ++m) {
    pages.push_back({Paper(std::stod((*m)[1]), std::stod((*m)[2])), ""});
  }
  const std::string text = Shell("pdftotext -layout " + ShellQuote(pdf) + " -");
  size_t start = 0;
  for (TPage& page : pages) {
    const size_t end = std::min(text.find('\f', start), text.size());
    page.text = text.substr(start, end - start);
    start = end + 1;
  }
  return pages;
}

// A text with its runs of blanks made one blank, without blanks at its ends.
inline std::string Squeezed(const std::string& text) {
  return std::regex_replace(std::regex_replace(text, std::regex(R"(\s+)"), " "), std::regex(R"(^ | $)"), "");
}

// The page's lines without their layout blanks, empty ones left out.
inline Texts Lines(const std::string& text) {
  Texts lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = Squeezed(text.substr(start, end - start));
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

inline int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// Every word of `words` stands whole in the text, as often as `words` names it: a word broken
// across the lines of a narrow cell is missing.
inline bool HoldsEveryWord(const std::string& text, const std::string& words) {
  std::map<std::string, int> wanted;
  for (const std::string& word : Lines(std::regex_replace(words, std::regex(" "), "\n"))) ++wanted[word];
  for (const auto& [word, times] : wanted) {
    if (Count(text, word) < times) return false;
  }
  return true;
}

// How many pictures each page of a PDF shows, by page number from 1.
inline std::map<int, int> PicturesByPage(const std::string& pdf) {
  // pdfimages lists one line per picture after its two heading lines: the page is the first word.
  std::map<int, int> pictures;
  for (const std::string& line : Lines(Shell("pdfimages -list " + ShellQuote(pdf)))) {
    std::smatch m;
    if (std::regex_match(line, m, std::regex(R"((\d+) \d+ image .*)"))) ++pictures[std::stoi(m[1])];
  }
  return pictures;
}

// One document as a GIS script makes it: the dialog export called with the statements run first
// (the map windows it draws from) and the answers to its dialog, and the file it writes into the
// project folder.
struct TDocumentRun {
  std::string kind;
  const char* dialog;
  std::string statements;
  const char* answer;
  const char* file;
};

// What MakeDocuments made, by document kind: the Word document, its PDF copy, and what gisdesk
// printed (the PDF route's output under "pdf").
struct TMadeDocuments {
  std::map<std::string, std::string> words;
  std::map<std::string, std::string> pdfs;
  std::map<std::string, std::string> logs;
};

// Every document the system makes of a project copied from the sample into `project`, each as a
// GIS script makes it, with the sample's map windows open (and, for the boundary plan, the legend's
// table where the project has none).
inline std::vector<TDocumentRun> EveryDocument(const std::string& project) {
  const std::string windows = SampleWindowStatements(project);
  return {
      {"catalogue", "CatalogDialog", windows, "ok", "_Межевой план.xml"},
      {"act", "ActMZDialog", "", "ok", "_Акт о сдаче межевых знаков.xml"},
      {"consent", "ConsentDialog", "", "ok", "_Согласие.xml"},
      {"boundary plan", "PlanDialog", SamplePlanStatements(project), "ok:cbCheckAll=click", "_Межевой план.xml"},
      {"land-survey project", "ProjectDialog", windows, "ok:cbCheckAll=1", "_Проект межевания.xml"},
      {"map-plan", "KartaPlanDialog", windows, "ok:cbRepType=0;cbCheckAll=click", "_Карта (план).xml"},
      {"location description", "KartaPlanDialog", windows, "ok:cbRepType=1;cbCheckAll=click", "_Карта (план).xml"},
      {"protocol", "ProtocolDialog", windows, "ok", "_Протокол образования ЗУ.xml"},
      {"scheme on the plan", "SchemeKPTDialog", windows, "ok", "_Схема расположения на КПТ.xml"},
      {"object scheme", "OzuSchemeDialog", windows, "ok", "_Схема объекта землеустройства.xml"},
  };
}

// Makes the documents one after another in `project` with the program folder `program`, moves
// each out of the project into `folder`/words (the next run writes the same name), and converts
// them all in one run of the PDF route into `folder`/pdf. A document that was not made has no
// entry but its log.
inline TMadeDocuments MakeDocuments(const std::string& program, const std::string& project,
                                    const std::vector<TDocumentRun>& runs, const std::string& folder) {
  namespace fsys = std::filesystem;
  TMadeDocuments made;
  const std::string words = (fsys::path(folder) / "words").string();
  fsys::create_directories(words);
  std::string files;
  for (const TDocumentRun& r : runs) {
    made.logs[r.kind] =
        Shell("env ZEMDESK_OPEN_COMMAND=true " + std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --program " +
              ShellQuote(program) + " --project " + ShellQuote(project) + r.statements + " --answer " +
              ShellQuote(r.answer) + " " + r.dialog);
    const std::string word = words + "/" + std::to_string(made.words.size() + 1) + ".xml";
    if (!fsys::exists(project + "/" + r.file)) continue;
    fsys::rename(project + "/" + r.file, word);
    made.words[r.kind] = word;
    files += " " + ShellQuote(word);
  }
  const std::string pdfs = (fsys::path(folder) / "pdf").string();
  made.logs["pdf"] = Shell(std::string(ZEMDESK_BINARY_DIR) + "/zemdesk_pdf " + ShellQuote(pdfs) + files);
  for (const auto& [kind, word] : made.words) made.pdfs[kind] = (fsys::path(pdfs) / fsys::path(word).stem()).string() + ".pdf";
  return made;
}

// A suite whose documents are made once for all its cases, of a copy of a project the build made
// in build/examples; each suite `Suite` keeps its own. Its cases are skipped where the pages
// cannot be read.
template <class Suite>
class TDocumentsMadeOnceTest : public ::testing::Test {
 protected:
  // Copies build/examples/`example`, has `prepare` change the copy, and makes the documents `runs`
  // gives for the copy's folder.
  static void MakeOnce(const std::string& example,
                       const std::function<std::vector<TDocumentRun>(const std::string& project)>& runs,
                       const std::function<void(const std::string& project)>& prepare = {}) {
    if (!CanPrintDocuments()) return;
    tmp_ = std::make_unique<TTempFolder>();
    const std::string program = MakeProgramCopy(*tmp_ / "program") + "/";
    const std::string project = *tmp_ / example;
    std::filesystem::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/" + example, project,
                          std::filesystem::copy_options::recursive);
    if (prepare) prepare(project);
    made_ = MakeDocuments(program, project, runs(project), tmp_->Path());
  }

  static void TearDownTestSuite() {
    tmp_.reset();
    made_ = {};
  }

  void SetUp() override {
    if (!tmp_) GTEST_SKIP() << "soffice, pdfinfo or pdftotext is not installed";
  }

  static inline std::unique_ptr<TTempFolder> tmp_;
  static inline TMadeDocuments made_;
};

}  // namespace zdtest
