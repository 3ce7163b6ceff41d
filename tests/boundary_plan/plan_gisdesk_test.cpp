// The boundary plan as a GIS script builds it on the sample project: gisdesk opens the drawing's
// window and an outline window, the answer ticks every offered section and presses "Создать";
// the document lands in the project folder, reaches the opener, and holds every section's data
// (the specified, adjacent and single-use parcels, the parts and the acts among them);
// the geodetic section's PDF copy is stored (the sample's settings ask for copies). The drawing
// goes without legend: the sample has no legend table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/db.h"
#include "platform/office/pdf_export.h"
#include "reports/xml_report.h"
#include "support/command.h"
#include "support/program_copy.h"
#include "support/temp_folder.h"
#include "reports/word_fixture.h"

namespace {

using Rows = std::vector<std::string>;

Rows Values(const zemdesk::xml::TXmlNode& root, const std::string& xpath) {
  const zemdesk::xml::TXmlNodeList nodes = root.SelectNodes(xpath);
  Rows out;
  for (int i = 0; i < nodes.Length(); ++i) out.push_back(nodes.Item(i).Text());
  return out;
}

// Runs the plan's dialog through gisdesk on `project` with the script's `statements` and the
// dialog's `answer`; what the opener is handed lands in "opened.txt" of `tmp`. Returns what
// gisdesk printed.
std::string RunPlanDialog(const zdtest::TTempFolder& tmp, const std::string& project, const std::string& statements,
                          const std::string& answer) {
  const std::string recorder = tmp / "open.sh";
  zdtest::WriteAll(recorder, "#!/bin/sh\necho \"$1\" >> '" + std::string(tmp / "opened.txt") + "'\n");
  std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
  return zdtest::RunCommand("env ZEMDESK_OPEN_COMMAND=" + zdtest::ShellQuote(recorder) + " " +
                            std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --project " + zdtest::ShellQuote(project) +
                            statements + " --answer " + zdtest::ShellQuote(answer) + " PlanDialog 2>&1")
      .output;
}

TEST(PlanGisdesk, TheSampleProjectsPlanHoldsEverySectionItOffers) {
  zdtest::TTempFolder tmp;
  const std::string project = tmp / "quarter";
  std::filesystem::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project);
  const std::string out =
      RunPlanDialog(tmp, project,
                    " --do 'Map From Участки' --do 'Set Window FrontWindow() Title \"Чертеж земельных участков\"'"
                    " --do 'Map From Участки' --do 'Set Window FrontWindow() Title \"м/п - абрис - н1\"'",
                    "ok:cbCheckAll=click;cbUslUchPlan=3");
  EXPECT_NE(out.find("True"), std::string::npos) << out;
  EXPECT_NE(out.find("Создание межевого плана..."), std::string::npos) << out;
  EXPECT_NE(out.find("Время создания - "), std::string::npos) << out;
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  const std::string document = project + "/_Межевой план.xml";
  ASSERT_TRUE(std::filesystem::exists(document)) << out;
  EXPECT_EQ(zdtest::ReadAll(tmp / "opened.txt"), document + "\n");

  bool noBody = true;
  zemdesk::reports::TXmlReport doc(document, noBody);
  ASSERT_FALSE(noBody);
  const zemdesk::xml::TXmlNode root = doc.xmlRoot.DocumentElement();
  EXPECT_EQ(Values(root, "//w:t[starts-with(., '%')]"), Rows{});
  const Rows marks = Values(root, "//aml:annotation[@w:type='Word.Bookmark.Start']/@w:name");
  for (const char* mark : {"TITLE_PAGE", "BASICDATA_NAME", "BASICDATA_PAGE"}) {
    EXPECT_NE(std::find(marks.begin(), marks.end(), mark), marks.end()) << mark;
  }

  // One formed-parcel part each, its point rows Y before X with two decimals, each ring closed.
  const zemdesk::xml::TXmlNodeList formed = doc.Body.SelectNodes("w:tbl[.//w:t = 'Сведения об образуемых земельных участках']");
  ASSERT_EQ(formed.Length(), 2);
  EXPECT_EQ(Values(doc.Body, "w:tbl[.//w:t = 'Обозначение земельного участка']/w:tr[3]//w:t"),
            (Rows{"26:05:060402:ЗУ1", "26:05:060402:ЗУ2"}));
  const zemdesk::xml::TXmlNode points = formed.Item(0).SelectSingleNode("following-sibling::w:tbl[1]");
  const zemdesk::xml::TXmlNodeList rows = points.SelectNodes("w:tr[count(w:tc) = 6 and position() > 4]");
  ASSERT_GE(rows.Length(), 4);
  EXPECT_EQ(zdtest::Texts(rows.Item(0)).rfind("н1|537803.81|1345581.17|", 0), 0u) << zdtest::Texts(rows.Item(0));
  EXPECT_EQ(zdtest::Texts(rows.Item(rows.Length() - 1)), zdtest::Texts(rows.Item(0))) << "the ring closed by its first point";

  // No changed parcel (the division ends the divided one), the conclusion's three lines, the
  // outline with two empty pairs.
  EXPECT_EQ(doc.Body.SelectNodes("w:tbl[.//w:t = 'Сведения об измененных земельных участках и их частях']").Length(), 0);
  const zemdesk::xml::TXmlNode conclusion = doc.Body.SelectSingleNode("w:tbl[.//w:t = 'Заключение кадастрового инженера']");
  ASSERT_TRUE(conclusion);
  EXPECT_EQ(conclusion.SelectNodes("w:tr[last()]/w:tc/w:p").Length(), 4) << "three lines and the model paragraph";
  const zemdesk::xml::TXmlNode outlines = doc.Body.SelectSingleNode("w:tbl[.//w:t = 'Абрисы узловых точек']");
  ASSERT_TRUE(outlines);
  EXPECT_EQ(outlines.SelectNodes(".//w:binData").Length(), 1);
  EXPECT_EQ(outlines.SelectNodes("w:tr").Length(), 1 + 2 * 3);
  EXPECT_EQ(Values(outlines, "w:tr[2]//w:t"), (Rows{"н1", " "}));

  // The specified parcels: the single-use land first, then the specified parcel (a refined point
  // with both pairs, a new one without existing coordinates), then the adjacent parcel.
  const auto firstRows = [&](const std::string& heading) {
    return Values(doc.Body, "w:tbl[w:tr[1]/w:tc[1]//w:t = '" + heading + "']/w:tr[1]/w:tc[2]//w:t");
  };
  EXPECT_EQ(firstRows("Кадастровый номер уточняемого земельного участка"),
            (Rows{"26:05:060402:500", "26:05:060402:135", "26:05:060402:125"}));
  const zemdesk::xml::TXmlNode specified =
      doc.Body.SelectSingleNode("w:tbl[.//w:t = '26:05:060402:135']/following-sibling::w:tbl[1]");
  ASSERT_TRUE(specified);
  const Rows specifiedRows = [&] {
    Rows out;
    const zemdesk::xml::TXmlNodeList all = specified.SelectNodes("w:tr[count(w:tc) = 8 and position() > 5]");
    for (int i = 0; i < all.Length(); ++i) out.push_back(zdtest::Texts(all.Item(i)));
    return out;
  }();
  ASSERT_GE(specifiedRows.size(), 3u);
  EXPECT_EQ(specifiedRows[0].rfind("20|537881.00|1345494.40|537880.80|1345494.70|", 0), 0u) << specifiedRows[0];
  EXPECT_NE(std::find_if(specifiedRows.begin(), specifiedRows.end(),
                         [](const std::string& row) { return row.rfind("н20|-|-|", 0) == 0; }),
            specifiedRows.end());
  EXPECT_EQ(specifiedRows.back(), specifiedRows.front()) << "the ring closed by its first point";

  // The parts: the single-use land's first, its ring closed, then those of the specified parcel
  // and of the formed one.
  EXPECT_EQ(firstRows("Кадастровый номер земельного участка, части которого приведены"),
            (Rows{"26:05:060402:500", "26:05:060402:135", "26:05:060402:ЗУ1"}));
  const zemdesk::xml::TXmlNode partPoints = doc.Body.SelectSingleNode(
      "w:tbl[w:tr[1]//w:t = '26:05:060402:500/1']");
  ASSERT_TRUE(partPoints);
  const zemdesk::xml::TXmlNodeList partRows = partPoints.SelectNodes("w:tr[count(w:tc) = 6 and position() > 4]");
  ASSERT_EQ(partRows.Length(), 5);
  EXPECT_EQ(zdtest::Texts(partRows.Item(0)).rfind("н34|", 0), 0u) << zdtest::Texts(partRows.Item(0));
  EXPECT_EQ(zdtest::Texts(partRows.Item(4)), zdtest::Texts(partRows.Item(0)));

  // One act per single-use group and per formed or specified parcel, signed by the engineer, with
  // the right holders of the parcels and their neighbours and their documents.
  const std::string actTable = "w:tbl[.//w:t = 'Сведения о местоположении границ земельного участка и их согласовании']";
  EXPECT_EQ(doc.Body.SelectNodes(actTable).Length(), 4);
  EXPECT_EQ(Values(doc.Body, "w:tbl[w:tr[1]//w:t = 'Кадастровый инженер']/w:tr[1]/w:tc[2]//w:t"),
            (Rows(4, "Образцов П. С.")));
  const Rows holders = Values(doc.Body, actTable + "/w:tr[position() > 3]/w:tc[5]//w:t");
  for (const char* holder : {"ООО \"Агро\"", "Соседова Анна Юрьевна", "Смежников Семён Ильич"}) {
    EXPECT_NE(std::find(holders.begin(), holders.end(), holder), holders.end()) << holder;
  }
  EXPECT_EQ(Values(doc.Body, actTable + "/w:tr[.//w:t = 'Смежников Семён Ильич']/w:tc[7]//w:t"),
            Rows{"Доверенность"});

  auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
  zemdesk::db::TQuery pdfCopy(con);
  pdfCopy.SetSQL("Select File_Kind From Input_Data Where File_Name = 'Input_Data'");
  pdfCopy.Open();
  ASSERT_EQ(pdfCopy.RecordCount(), 1);
  EXPECT_EQ(pdfCopy.Field(0).AsString(), "PDF");

  // LibreOffice reads the document as the system hands it over, however busy the machine: its
  // own import of Word 2003 XML runs a stylesheet whose cost grows with the square of the
  // paragraphs and gives up after a minute, which a plan this size exceeds at a few times more
  // work than cores.
  if (zdtest::RunCommand("command -v soffice").exitCode == 0) {
    EXPECT_NO_THROW(zemdesk::office::ConvertToPdf({document}, tmp.Path()));
    EXPECT_TRUE(std::filesystem::exists(tmp / "_Межевой план.pdf"));
  }
}

// A section that fails a GIS statement (here the schemes' legends, with the legend table gone)
// is reported once, by its name, and the truncated document is not handed over, which a box of
// its own says of the plan as a whole; the export does not answer True.
TEST(PlanGisdesk, AFailedSectionIsReportedAndTheDocumentNotHandedOver) {
  zdtest::TTempFolder tmp;
  const std::string project = tmp / "quarter";
  std::filesystem::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project);
  for (const char* ext : {".TAB", ".DAT", ".MAP", ".ID", ".IND"}) {
    std::filesystem::remove(project + "/Условные_обозначения" + ext);
  }
  const std::string out = RunPlanDialog(tmp, project,
                                        " --do 'Map From Геодезические_измерения, Геодезические_изм_листы'"
                                        " --do 'Set Window FrontWindow() Title \"Схема геодезических измерений\"'",
                                        "ok:cbCheckAll=click;cbUslGeo=0");
  EXPECT_EQ(out.find("True"), std::string::npos) << out;
  EXPECT_NE(out.find("False"), std::string::npos) << out;
  size_t boxes = 0;
  for (size_t at = out.find("[Ошибка]"); at != std::string::npos; at = out.find("[Ошибка]", at + 1)) ++boxes;
  EXPECT_EQ(boxes, 2u) << out;
  EXPECT_NE(out.find("[Ошибка] Раздел \"Схема геодезических построений\" не создан:"), std::string::npos) << out;
  EXPECT_NE(out.find("[Ошибка] Документ \"_Межевой план.xml\" не создан целиком и не сохранен в папке проекта"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Условные_обозначения"), std::string::npos) << "the cause names what is missing\n" << out;
  EXPECT_FALSE(std::filesystem::exists(tmp / "opened.txt")) << out;
  EXPECT_FALSE(std::filesystem::exists(project + "/_Межевой план.xml")) << out;
}

// A project folder the user may not write is told once, in the user's words, before any section
// is built, and nothing is written there: no database statement, no document.
TEST(PlanGisdesk, AProjectFolderThatCannotBeWrittenIsToldOnceBeforeAnythingIsBuilt) {
  zdtest::TTempFolder tmp;
  const std::string gisdesk = zdtest::UnprivilegedGisdesk(tmp.Path());
  const std::string project = tmp / "quarter";
  std::filesystem::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project);
  const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::others_read;
  for (const auto& entry : std::filesystem::directory_iterator(project)) std::filesystem::permissions(entry, readOnly);
  std::filesystem::permissions(project, readOnly | std::filesystem::perms::owner_exec | std::filesystem::perms::others_exec);
  const zdtest::TProgramRun run = zdtest::RunProgram(gisdesk + "--project " + zdtest::ShellQuote(project) +
                                                     " --answer 'ok:cbCheckAll=click' PlanDialog");
  EXPECT_EQ(run.exitCode, 3) << run.out << run.err;
  size_t boxes = 0;
  for (size_t at = run.out.find("[Ошибка]"); at != std::string::npos; at = run.out.find("[Ошибка]", at + 1)) ++boxes;
  EXPECT_EQ(boxes, 1u) << run.out;
  EXPECT_NE(run.out.find("[Ошибка] В папку проекта \"" + project + "\" нельзя записывать: межевой план не создан.\n"),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(std::filesystem::exists(project + "/_Межевой план.xml"));
}

}  // namespace
