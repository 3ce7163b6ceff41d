// The catalogues, which are saved under the boundary plan's name, as they fail for a cause that is
// no picture: a parcel without its drawn object, drawn as an open line or as a region without area,
// a temporary folder or a project folder without room. Each is told in one box naming the document, the cause and what to change; nothing of
// the failed run stands under the name; an earlier catalogue there is set aside, the boundary plan
// there stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_common/files.h"
#include "project_fixture.h"
#include "support/file_faults.h"
#include "windowed_gis.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {
namespace {

namespace stdfs = std::filesystem;

constexpr const char* kName = "_Межевой план.xml";
constexpr const char* kAside = "_Межевой план (прежний).xml";

// A Word document whose first words are `heading`, as each of the two documents of the name begins.
std::string WordDocument(const std::string& heading) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:wordDocument "
         "xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\"><w:body><w:p><w:r><w:t>" +
         heading + "</w:t></w:r></w:p></w:body></w:wordDocument>";
}

// What stops the catalogue.
enum class TCause { ParcelWithoutObject, ParcelAnOpenLine, ParcelWithoutArea, TemporaryFolderFull, ProjectFolderFull };

class UnmadeDocumentTest : public zdtest::TProjectFixture {
 protected:
  // ЗУ1 being formed, of one square contour.
  void MakeParcel() {
    AddContour("c1", "50:01:0101001", "ЗУ1", "ЗУ", "образ", "образ", 1, 0,
               {{{"p1", "н1", 100, 200}, {"p2", "н2", 100, 220}, {"p3", "н3", 120, 220}, {"p4", "н4", 120, 200}}});
  }

  // Brings the cause about; the full folder lasts as long as what is returned.
  std::unique_ptr<zdtest::TFailingWrite> Bring(TCause cause) {
    switch (cause) {
      case TCause::ParcelWithoutObject:
        Do("Delete Object From Участки Where Номер_участка = \"ЗУ1\"");
        return nullptr;
      case TCause::ParcelAnOpenLine:
        Do("Create Pline Into Variable fixture_obj 4 (100, 200) (100, 220) (120, 220) (120, 200)");
        Do("Update Участки Set obj = fixture_obj Where Номер_участка = \"ЗУ1\"");
        return nullptr;
      case TCause::ParcelWithoutArea:
        Do("Create Region Into Variable fixture_obj 1 3 (100, 200) (110, 200) (120, 200)");
        Do("Update Участки Set obj = fixture_obj Where Номер_участка = \"ЗУ1\"");
        return nullptr;
      case TCause::TemporaryFolderFull:
        return std::make_unique<zdtest::TFailingWrite>(GetTempDir(), 0);
      case TCause::ProjectFolderFull:
        return std::make_unique<zdtest::TFailingWrite>(project.Path(), 0);
    }
    return nullptr;
  }

  // How the box begins to tell the cause.
  std::string Told(TCause cause) const {
    switch (cause) {
      case TCause::ParcelWithoutObject:
        return "Участок 50:01:0101001:ЗУ1 не нарисован на карте: в слое \"Участки\" у его строки нет объекта";
      case TCause::ParcelAnOpenLine:
        return "Участок 50:01:0101001:ЗУ1 нарисован на карте не замкнутой областью: в слое \"Участки\" его объект - "
               "линия, и по нему нельзя посчитать площадь. Замените объект участка в слое \"Участки\" областью по его "
               "границам, затем создайте документ снова.";
      case TCause::ParcelWithoutArea:
        return "Участок 50:01:0101001:ЗУ1 нарисован на карте областью без площади: ее точки лежат на одной линии. "
               "Исправьте границы участка в слое \"Участки\", затем создайте документ снова.";
      case TCause::TemporaryFolderFull:
        return "На диске папки \"" + stdfs::path(GetTempDir()).parent_path().string() +
               "\" не хватило места для документа. Освободите место на этом диске, затем создайте документ снова.";
      case TCause::ProjectFolderFull:
        return "Не удалось сохранить файл \"" + (project / kName) + "\": на диске папки \"" + stdfs::path(project / kName).parent_path().string() +
               "\" не хватило места. Освободите место на этом диске";
    }
    return {};
  }
};

TEST_F(UnmadeDocumentTest, ACatalogueThatFailsIsToldOnceAndLeavesNothingOfItsRun) {
  using TExport = uint8_t (*)(ZdGisAutomation*, uintptr_t, const char*);
  const struct {
    const char* name;
    TExport run;
  } catalogues[] = {{"catalogue", &CatalogDialog}, {"catalogue of all", &CatalogAllDialog}};
  const struct {
    const char* name;
    TCause cause;
  } causes[] = {{"a parcel without its object", TCause::ParcelWithoutObject},
                {"a parcel drawn as an open line", TCause::ParcelAnOpenLine},
                {"a parcel whose region has no area", TCause::ParcelWithoutArea},
                {"the temporary folder full", TCause::TemporaryFolderFull},
                {"the project folder full", TCause::ProjectFolderFull}};
  const struct {
    const char* name;
    std::string heading;
    bool setAside;
  } earlier[] = {{"an earlier catalogue", "КАТАЛОГ КООРДИНАТ", true}, {"the boundary plan", "МЕЖЕВОЙ ПЛАН", false}};

  for (const auto& catalogue : catalogues) {
    for (const auto& cause : causes) {
      for (const auto& before : earlier) {
        SCOPED_TRACE(std::string(catalogue.name) + ", " + cause.name + ", " + before.name);
        Do("Delete From Участки");
        MakeParcel();
        stdfs::remove(project / kAside);
        zdtest::WriteAll(project / kName, WordDocument(before.heading));
        const size_t boxesBefore = boxes.Boxes().size();
        opened.clear();
        {
          const std::unique_ptr<zdtest::TFailingWrite> full = Bring(cause.cause);
          catalogue.run(&automation, 0, ProgramArg().c_str());
        }

        const std::vector<ui::TMessageBoxCall> told(boxes.Boxes().begin() + boxesBefore, boxes.Boxes().end());
        ASSERT_EQ(told.size(), 1u);
        const std::string& box = told[0].text;
        EXPECT_EQ(told[0].caption, "Ошибка");
        EXPECT_EQ(box.rfind(std::string("Документ \"") + kName + "\" не создан и не сохранен в папке проекта.\r\n" +
                                Told(cause.cause),
                            0),
                  0u)
            << box;
        EXPECT_TRUE(opened.empty());
        if (before.setAside) {
          EXPECT_NE(box.find(std::string("\r\nПрежний документ переименован в \"") + kAside + "\"."), std::string::npos)
              << box;
          EXPECT_FALSE(stdfs::exists(project / kName));
          EXPECT_EQ(zdtest::ReadAll(project / kAside), WordDocument(before.heading));
        } else {
          EXPECT_EQ(box.find("Прежний документ"), std::string::npos) << box;
          EXPECT_EQ(zdtest::ReadAll(project / kName), WordDocument(before.heading));
          EXPECT_FALSE(stdfs::exists(project / kAside));
        }
      }
    }
  }
}

// Pictures the GIS could not write for a full disk are told once, as a full disk, not once per
// picture in the GIS's words, whether the disk had no byte left or some room but less than a
// picture takes; the document, which could not be written either, is told by its box.
TEST_F(UnmadeDocumentTest, PicturesOnAFullDiskAreToldOnceAsAFullDisk) {
  MakeParcel();
  AddContour("c2", "50:01:0101001", "ЗУ2", "ЗУ", "образ", "образ", 1, 0,
             {{{"q1", "1", 300, 300}, {"q2", "2", 300, 320}, {"q3", "3", 320, 320}, {"q4", "4", 320, 300}}});
  Do(RectangleRegion(0, 0, 400, 400));
  Do("Insert Into Участки_листы (Номер_листа, Масштаб, obj) Values (1, 5, fixture_obj)");
  const std::string temp = stdfs::path(GetTempDir()).parent_path().string();
  for (const size_t room : {size_t{0}, size_t{100 * 1024}}) {
    SCOPED_TRACE(room);
    stdfs::remove(project / kAside);
    zdtest::WriteAll(project / kName, WordDocument("КАТАЛОГ КООРДИНАТ"));
    const size_t boxesBefore = boxes.Boxes().size();
    zdtest::TWindowedGis gis(automation);
    // The GIS refuses each picture without saying why, as it does on a full disk.
    gis.failSave = true;
    {
      const zdtest::TFailingWrite full(GetTempDir(), room);
      CatalogDialog(gis.Object(), 0, ProgramArg().c_str());
    }
    const std::vector<ui::TMessageBoxCall> told(boxes.Boxes().begin() + boxesBefore, boxes.Boxes().end());
    ASSERT_EQ(told.size(), 2u) << (told.empty() ? "" : told[0].text);
    EXPECT_EQ(told[0].text,
              "Раздел \"Каталог координат поворотных точек\": не сохранен рисунок \"лист 1 участка 50:01:0101001:ЗУ1\", "
              "и другие рисунки документа не сохранятся:\r\nНа диске папки \"" +
                  temp + "\" не хватило места для рисунков. Освободите место на этом диске, затем создайте документ снова.");
    EXPECT_EQ(told[1].text.rfind(std::string("Документ \"") + kName + "\" не создан", 0), 0u) << told[1].text;
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(stdfs::exists(project / kName));
    EXPECT_EQ(zdtest::ReadAll(project / kAside), WordDocument("КАТАЛОГ КООРДИНАТ"));
  }
}

}  // namespace
}  // namespace zemdesk::reports
