// The boundary-plan exchange export over a copy of the sample project in the embedded GIS, with
// a program folder of the test's own: the built program folder's files, the structural schema
// of the exchange file at "Схемы\MP_v09_R04\" and a signing program that signs every listed file
// with `openssl cms` and a signer of a test CA.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "_common/gis/map_info.h"
#include "_common/settings.h"
#include "boundary_plan/mp_xml_form.h"
#include "land_management/sample_fixture.h"
#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "support/cert_store.h"
#include "support/temp_folder.h"

namespace zdtest {

class TExportProgram {
 public:
  TExportProgram() {
    namespace stdfs = std::filesystem;
    const stdfs::path built(ZEMDESK_PROGRAM_DIR);
    for (const auto& entry : stdfs::directory_iterator(built)) {
      if (entry.path().filename() != "Схемы")
        stdfs::create_symlink(entry.path(), stdfs::path(Path()) / entry.path().filename());
    }
    const stdfs::path schemes = stdfs::path(Path()) / "Схемы";
    stdfs::create_directories(schemes / "MP_v09_R04");
    for (const auto& entry : stdfs::directory_iterator(built / "Схемы")) {
      stdfs::create_symlink(entry.path(), schemes / entry.path().filename());
    }
    for (const char* file : {"MP_v09.xsd", "MP_v09_parcels.xsd"}) {
      stdfs::copy_file(stdfs::path(ZEMDESK_SOURCE_DIR) / "tests/fixtures/exchange/structural_xsd/mp_v09" / file,
                       schemes / "MP_v09_R04" / file);
    }
    store_.AddSigner("signer.pem", "Кадастровый инженер", "");
    stdfs::create_directories(stdfs::path(Path()) / "Win64");
    // The request lists the paths in the ANSI code page, one a line.
    WriteAll(Path() + "Win64/sign.exe",
             "#!/bin/sh\n"
             "iconv -f CP1251 -t UTF-8 \"$1\" | tr -d '\\r' | while IFS= read -r f; do\n"
             "  [ -n \"$f\" ] || continue\n"
             "  openssl cms -sign -binary -outform DER -in \"$f\" -signer '" +
                 store_.Path() +
                 "My/signer.pem' -out \"$f.sig\" || exit 1\n"
                 "done\n");
    ::chmod((Path() + "Win64/sign.exe").c_str(), 0755);
  }

  // The folder, ending with "/".
  const std::string& Path() const { return folder_.Path(); }
  std::string CaFile() const { return store_.CaFile(); }
  void RemoveSchema() { std::filesystem::remove_all(std::filesystem::path(Path()) / "Схемы" / "MP_v09_R04"); }

 private:
  TTempFolder folder_;
  TTestCertStore store_;
};

// The sample project with the export's form made ready for one writer at a time: the GIS, the
// project's data sets, an empty root and an attachment folder of the test.
class MPXmlSampleTest : public TSampleProjectTest {
 protected:
  MPXmlSampleTest() {
    zemdesk::ui::EnsureApplication();
    zemdesk::GetConProvider(ProgramFolder(), 1);
    form_ = std::make_unique<zemdesk::TfmMPXml>();
    form_->AppPath = ProgramFolder();
    form_->MI = std::make_unique<zemdesk::TMapInfo>(Gis(), ProgramFolder());
    form_->OpenData(project_.Path().substr(0, project_.Path().size() - 1));
    form_->LoadRoot("00000000-0000-0000-0000-000000000000");
    form_->imgPath = out_.Path();
    form_->MI->SetCoordSys("Table", "Участки_связи");
  }
  ~MPXmlSampleTest() override {
    if (form_) form_->FormClose();
  }

  zemdesk::xml::TXmlNode Root() { return form_->xzu.DocumentElement(); }

  std::unique_ptr<zemdesk::TfmMPXml> form_;
  TTempFolder out_;
};

}  // namespace zdtest
