// An exchange package made through gisdesk as a GIS script makes it: a program folder of the
// test's own (the build's files linked, the structural schemas installed where the writers look
// for the register's, a signer that signs every file it is given), a copy of the sample project, and the files a package
// folder holds. The dialog's choices and the package folder typed into the save dialog come as
// gisdesk's answers.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "entry_boundaries_fixture.h"
#include "map_plan_fixture.h"
#include "support/cert_store.h"
#include "support/command.h"
#include "support/scheme_scans.h"
#include "support/temp_folder.h"

namespace zdtest {

inline constexpr const char* kFailingSigner = "#!/bin/sh\nexit 3\n";

class PackageGisdesk : public ::testing::Test {
 protected:
  PackageGisdesk() {
    namespace stdfs = std::filesystem;
    for (const auto& entry : stdfs::directory_iterator(ZEMDESK_PROGRAM_DIR)) {
      if (entry.path().filename() == "Схемы" || entry.path().filename() == "Win64") continue;
      stdfs::create_symlink(entry.path(), stdfs::path(program_.Path()) / entry.path().filename());
    }
    InstallEntryBoundariesSchema(program_.Path());
    InstallMapPlanSchema(program_.Path(), "map_plan_v01");
    InstallMapPlanSchema(program_.Path(), "map_plan_v02");
    stdfs::create_directories(program_ / "Win64");
    signers_.AddSigner("signer.pem", "Кадастровый инженер", "");
    Signer(signers_.SignerScript("signer.pem"));
    stdfs::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project_);
    AttachSchemeScans(project_ + "/Проект.mdb");
  }

  void Signer(const std::string& script) {
    WriteAll(program_ / "Win64/sign.exe", script);
    ::chmod((program_ / "Win64/sign.exe").c_str(), 0755);
  }

  // gisdesk runs the export with the dialog's answer ("ok:" + options) and the save dialog's.
  std::string Run(const std::string& exportName, const std::string& options, const std::string& folderAnswer) {
    return RunCommand("env ZEMDESK_OPEN_COMMAND=true " + std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --program " +
                      ShellQuote(program_.Path()) + " --project " + ShellQuote(project_) + " --answer " +
                      ShellQuote("ok:" + options) + " --answer " + ShellQuote(folderAnswer) + " " + exportName +
                      " 2>&1")
        .output;
  }

  static std::set<std::string> Files(const std::string& folder) {
    namespace stdfs = std::filesystem;
    std::set<std::string> names;
    for (const auto& entry : stdfs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) names.insert(stdfs::relative(entry.path(), folder).string());
    }
    return names;
  }

  // Unpacks the archive (UTF-8 names, flagged as such, which Python's reader honours).
  static int Unpack(const std::string& archive, const std::string& folder) {
    return RunCommand("python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' " +
                      ShellQuote(archive) + " " + ShellQuote(folder))
        .exitCode;
  }

  TTempFolder program_, work_;
  TTestCertStore signers_;
  std::string project_ = work_ / "quarter";
};

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace zdtest
