// The parcel-scheme export over a copy of the sample project open in the embedded GIS, with a
// program folder of the test's own: the built program's files and a signing program that
// records every request it is given (one path a line) in "requests.txt" beside it.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "land_management/sample_fixture.h"
#include "platform/text/codepage.h"
#include "platform/ui/modal.h"
#include "platform/xml/xml_document.h"
#include "support/cert_store.h"
#include "support/command.h"
#include "support/dialogs.h"
#include "support/xml_file.h"
#include "zemdesk/zemdesk.h"

namespace zdtest {

using TControlValues = std::vector<std::pair<std::string, std::string>>;

// A program folder (ending with "/") of the built program's files, with a signing program
// that appends the requests it is given (in UTF-8) to "requests.txt" there and signs their files
// with the signer My/signer.pem of `signers`; a SIGN_EXIT other than 0 is its exit code, with
// nothing signed.
inline void MakeProgramFolder(const std::string& program, const TTestCertStore& signers) {
  namespace stdfs = std::filesystem;
  for (const auto& entry : stdfs::directory_iterator(ZEMDESK_PROGRAM_DIR)) {
    if (entry.path().filename() == "Win64") continue;
    stdfs::create_symlink(entry.path(), program + entry.path().filename().string());
  }
  stdfs::create_directories(program + "Win64");
  WriteAll(program + "Win64/sign.exe",
           "#!/bin/sh\n"
           "tr -d '\\r' < \"$1\" | iconv -f CP1251 -t UTF-8 >> requests.txt\n"
           "[ \"${SIGN_EXIT:-0}\" = 0 ] || exit \"$SIGN_EXIT\"\n" +
               signers.SignCommands("signer.pem"));
  ::chmod((program + "Win64/sign.exe").c_str(), 0755);
}

inline constexpr const char* kSuccess = "Экспорт схемы расположения ЗУ на КПТ успешно завершен.";
inline constexpr const char* kFailure =
    "Экспорт схемы расположения ЗУ на КПТ выполнен с ошибками.\r\nИсправьте ошибки и повторите экспорт.";

// The package's XML file ("" when there is none).
inline std::string XmlOf(const std::string& folder) {
  namespace stdfs = std::filesystem;
  if (!stdfs::is_directory(folder)) return {};
  for (const auto& entry : stdfs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("SchemaParcels_") && name.ends_with(".xml")) return entry.path().string();
  }
  return {};
}

// What xmllint says of the file against the register's schema (empty: valid).
inline std::string SchemaErrors(const std::string& path) {
  const TCommandRun run = RunCommand("xmllint --noout --schema " +
                                     ShellQuote(std::string(ZEMDESK_XSD_DIR) + "/SchemaParcels_v02/SchemaParcels.xsd") +
                                     " " + ShellQuote(path) + " 2>&1");
  return run.exitCode == 0 ? std::string() : run.output;
}

// The sample's specified parcels (the boundary plan's other road) have no place in a scheme of
// new parcels: the export names them in this warning and leaves them out.
inline const std::string kLeftOutBox =
    "Предупреждение: Участки 26:05:060402:128, 26:05:060402:135 не записаны в схему расположения ЗУ на КПТ: схема "
    "описывает только образуемые участки с обозначением вида \"квартал:ЗУномер\".";

class SchemeParcelsTest : public TSampleProjectTest {
 protected:
  SchemeParcelsTest() : program_(programFolder_.Path()) {
    signers_.AddSigner("signer.pem", "Кадастровый инженер", "");
    MakeProgramFolder(program_, signers_);
  }

  // Runs the export as a script calls it: the form gets the values and "Экспорт" (or "Отмена"),
  // the folder dialog the package folder (or its own "Cancel" when `folder` is empty).
  void Export(const TControlValues& options, const std::string& folder, bool ok = true) {
    TDialogAnswers answers;
    answers.Next([options, ok](QDialog& dialog) {
      for (const auto& [name, value] : options) zemdesk::ui::SetControlValue(dialog, name, value);
      zemdesk::ui::PressButton(dialog, ok);
    });
    answers.Next([folder](QDialog& dialog) {
      if (!folder.empty()) zemdesk::ui::SetControlValue(dialog, "fileNameEdit", folder);
      zemdesk::ui::PressButton(dialog, !folder.empty());
    });
    SchemeKPTXmlDialog(Gis(), 0, zemdesk::text::Utf8ToAnsi(program_).c_str());
  }

  // The boxes shown, as "caption: text".
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const auto& b : boxes_.Boxes()) out.push_back(b.caption + ": " + b.text);
    return out;
  }
  int BoxCount(const std::string& text) const {
    const auto boxes = boxes_.Boxes();
    return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.text == text; }));
  }

  std::vector<std::string> SignRequests() const {
    std::vector<std::string> lines;
    const std::string all = std::filesystem::exists(program_ + "requests.txt") ? ReadAll(program_ + "requests.txt") : "";
    for (size_t at = 0, next; (next = all.find('\n', at)) != std::string::npos; at = next + 1) {
      lines.push_back(all.substr(at, next - at));
    }
    return lines;
  }

  TTempFolder programFolder_;
  TTestCertStore signers_;
  std::string program_;
  TTempFolder packages_;
};

}  // namespace zdtest
