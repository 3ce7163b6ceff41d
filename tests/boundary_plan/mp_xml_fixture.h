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
#include "platform/text/format.h"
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
    // The test's own copy of the boundary plan's schema takes the place of the built one.
    for (const auto& entry : stdfs::directory_iterator(built / "Схемы")) {
      // The program folder's own structural schema gives way to the one this fixture copies.
      if (entry.path().filename() == "MP_v09_R04") continue;
      stdfs::create_symlink(entry.path(), schemes / entry.path().filename());
    }
    for (const auto& file :
         stdfs::directory_iterator(stdfs::path(ZEMDESK_SOURCE_DIR) / "tests/fixtures/exchange/structural_xsd/mp_v09")) {
      stdfs::copy_file(file.path(), schemes / "MP_v09_R04" / file.path().filename());
    }
    store_.AddSigner("signer.pem", "Кадастровый инженер", "");
    stdfs::create_directories(stdfs::path(Path()) / "Win64");
    WriteAll(Path() + "Win64/sign.exe", store_.SignerScript("signer.pem"));
    ::chmod((Path() + "Win64/sign.exe").c_str(), 0755);
  }

  // The folder, ending with "/".
  const std::string& Path() const { return folder_.Path(); }
  std::string CaFile() const { return store_.CaFile(); }
  void RemoveSchema() { std::filesystem::remove_all(std::filesystem::path(Path()) / "Схемы" / "MP_v09_R04"); }
  // A signing program that signs every listed file and then runs `commands` (shell, "$1" the
  // request).
  void SetSigner(const std::string& commands) {
    WriteAll(Path() + "Win64/sign.exe", store_.SignerScript("signer.pem") + commands);
  }
  // A detached signature (DER) of the file by the signer of the signing program.
  std::string SignatureOf(const std::string& file) const { return store_.SignatureOf(ReadAll(file), "signer.pem"); }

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

// The writers over layers of the test's own: the sample's parcel, point and link layers emptied,
// then filled with squares (side in metres, corner at a point of the sample's area) and their
// points, and information rows in the project database.
class MPXmlLayerTest : public MPXmlSampleTest {
 protected:
  static constexpr const char* kBlock = "26:05:060402";

  MPXmlLayerTest() {
    for (const char* table : {"Участки", "Участки_точки", "Участки_связи"}) Do(std::string("Delete From ") + table);
  }

  struct TSquare {
    double x, y, side;
  };

  // One contour object of "Участки": a region square, or a line along its lower side.
  void AddContour(const std::string& id, const std::string& number, const std::string& type,
                  const std::string& status, const std::string& contourType, int contour, TSquare s,
                  bool line = false, const std::string& quarter = kBlock) {
    const std::string x0 = std::to_string(s.x), y0 = std::to_string(s.y);
    const std::string x1 = std::to_string(s.x + s.side), y1 = std::to_string(s.y + s.side);
    Do("Dim r As Object");
    if (line) {
      Do("Create Pline Into Variable r 2 (" + x0 + ", " + y0 + ") (" + x1 + ", " + y0 + ")");
    } else {
      Do("Create Region Into Variable r 1 4 (" + x0 + ", " + y0 + ") (" + x1 + ", " + y0 + ") (" + x1 + ", " + y1 +
         ") (" + x0 + ", " + y1 + ")");
    }
    Do(zemdesk::text::Format(
        "Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
        "Номер_контура, Система_координат, Mt, Формула_погрешности, Площадь_декл, obj) Values (\"%s\", \"%s\", "
        "\"%s\", \"%s\", \"%s\", \"%s\", %d, \"26.1\", 0.1, \"\", 0, r)",
        {id, quarter, number, type, status, contourType, contour}));
    Do("Undim r");
  }

  // A point of a contour's first ring: its status, name, new and old coordinates.
  void AddPoint(const std::string& id, int n, const std::string& status, const std::string& name, double x, double y,
                double xOld, double yOld) {
    Do(zemdesk::text::Format(
        "Insert Into Участки_точки (ID_участка, Nпол, ID_точки, Номер_точки, Nпп, Статус_точки, Mt, X, Y, Xст, "
        "Yст) Values (\"%s\", 1, \"%s\", \"%s\", %d, \"%s\", 0.1, %s, %s, %s, %s)",
        {id, id + "-" + std::to_string(100 + n), name, n, status, std::to_string(x), std::to_string(y),
         std::to_string(xOld), std::to_string(yOld)}));
  }

  // The four corners of a square contour as the points of its first ring, numbered 1 to 4 (with
  // the prefix given), each at the same place before and after.
  void AddCorners(const std::string& id, TSquare s, const std::string& status, const std::string& prefix = "") {
    const double xs[] = {s.x, s.x + s.side, s.x + s.side, s.x};
    const double ys[] = {s.y, s.y, s.y + s.side, s.y + s.side};
    for (int i = 0; i < 4; ++i) AddPoint(id, i + 1, status, prefix + std::to_string(i + 1), xs[i], ys[i], xs[i], ys[i]);
  }

  // An information row of the project database; the columns beyond the key pair as SQL values.
  void AddInfo(const std::string& number, const std::string& columns = "", const std::string& values = "") {
    Exec("Insert Into Информация_о_участках (Квартал, Номер_участка" + (columns.empty() ? "" : ", " + columns) +
         ") Values ('" + kBlock + "', '" + number + "'" + (values.empty() ? "" : ", " + values) + ")");
  }
};

}  // namespace zdtest
