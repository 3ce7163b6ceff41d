// The files the entry-boundaries writer puts beside its document: their names, their order on
// the signing list, and names made unique where the stored ones meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "entry_boundaries_fixture.h"
#include "support/cert_store.h"

namespace zdtest {
namespace {

class EntryBoundariesDocuments : public EntryBoundariesTest {
 protected:
  std::vector<std::string> Written(bool basic) {
    zemdesk::exchange::TInteractEntryBoundaries_v02 writer(0, program_.Path(), package_.Path(), "AppliedFiles\\", kGuid,
                                                           *mi_, con_, spr_);
    writer.SignFiles = &signFiles_;
    if (basic) {
      writer.xml_BasicDocuments();
    } else {
      writer.xml_Documents();
    }
    std::vector<std::string> names;
    for (std::string path : signFiles_) {
      std::replace(path.begin(), path.end(), '\\', '/');
      names.push_back(path.substr(package_.Path().size()));
    }
    return names;
  }
};

// Stored signatures are real ones of their files: one that is not would fail the export.
std::string SignatureOf(const std::string& content) {
  TTestCertStore store;
  store.AddSigner("signer.pem", "Кадастровый инженер", "");
  return store.SignatureOf(content, "signer.pem");
}

TEST_F(EntryBoundariesDocuments, ASourceDocumentComesWithItsSignatureAndMeetingNamesGetSuffixes) {
  const std::string second = SignatureOf("\x03");
  Exec("Insert Into Documents (ID, AppliedFile, AppliedFile_Name, AppliedFile_Sign) Values "
       "(1, X'01', 'plan.pdf', " + BlobLiteral(SignatureOf("\x01")) + "), (2, X'03', 'plan.pdf', " +
       BlobLiteral(second) + "), (3, X'05', '../../escape.pdf', NULL)");
  Exec("Insert Into Basic_Documents (Nn, Document_ID) Values (1, 1), (2, 2), (3, 3)");
  // The stored signatures lie beside their files but are not signed again: the signing list
  // holds the files alone.
  EXPECT_EQ(Written(true), (std::vector<std::string>{"AppliedFiles/plan.pdf", "AppliedFiles/plan_2.pdf",
                                                     "AppliedFiles/escape.pdf"}));
  EXPECT_EQ(ReadAll(package_ / "AppliedFiles/plan_2.pdf.sig"), second);
  EXPECT_TRUE(std::filesystem::is_regular_file(package_ / "AppliedFiles/plan.pdf.sig"));
  EXPECT_FALSE(std::filesystem::exists(package_ / "AppliedFiles/escape.pdf.sig"));
}

TEST_F(EntryBoundariesDocuments, MapPlanFilesWithoutNamesGetMadeUpOnes) {
  Exec("Insert Into Перечень_документов_картаплан (Nn, Тип, Наименование, Серия, Номер, Дата_выдачи, Изображение, "
       "Изображение_подпись) Values (1, '', 'Постановление', '', '12', '2021-03-05', X'01', " +
       BlobLiteral(SignatureOf("\x01")) + "), "
       "(2, '', 'Очень длинное наименование документа', '', '3', NULL, X'03', NULL)");
  // An approval named by its kind only, as the approvals' editor stores it.
  Exec("Insert Into Органы_согласования_картаплан (Nn, Тип_Документа, Номер, Изображение) Values "
       "(1, '558301010000', '7', X'05')");
  Exec("Insert Into План_границ_картаплан (File_Name, File_Kind, File_Obj) Values ('', 'pdf', X'06'), "
       "('  ', 'xml', X'07'), ('scheme.jpg', 'pdf', X'08')");
  const std::vector<std::string> names = Written(false);
  ASSERT_EQ(names.size(), 6u) << ::testing::PrintToString(names);
  EXPECT_EQ(names[0], "AppliedFiles/Постановление__N12_от_2021-03-05.pdf");
  EXPECT_TRUE(std::filesystem::is_regular_file(package_ / (names[0] + ".sig")));
  // A document without a date is named without one.
  EXPECT_EQ(names[1], "AppliedFiles/Очень длинное наимен__N3.pdf");
  EXPECT_TRUE(names[2].starts_with("AppliedFiles/") && names[2].ends_with("_N7.pdf")) << names[2];
  EXPECT_NE(names[2], "AppliedFiles/__N7.pdf");
  EXPECT_EQ(names[3], "AppliedFiles/План_границ_1.pdf");
  EXPECT_EQ(names[4], "AppliedFiles/План_границ_2.xml");
  EXPECT_EQ(names[5], "AppliedFiles/scheme.jpg");
}

// A stored date that is no date never names a file: it is refused by field and document, and the
// file is named as one without a date.
TEST_F(EntryBoundariesDocuments, AFilesDateThatIsNoDateIsRefusedNotPutIntoItsName) {
  for (const char* date : {"'abc'", "0", "-5", "1e300"}) {
    SCOPED_TRACE(date);
    Exec("Delete From Перечень_документов_картаплан");
    Exec(std::string("Insert Into Перечень_документов_картаплан (Nn, Тип, Наименование, Серия, Номер, Дата_выдачи, "
                     "Изображение) Values (1, '', 'Постановление', '', '12', ") +
         date + ", X'01')");
    signFiles_.clear();
    const size_t earlier = Messages().size();
    EXPECT_EQ(Written(false), std::vector<std::string>{"AppliedFiles/Постановление__N12.pdf"});
    const std::vector<std::string> told = Messages();
    ASSERT_EQ(told.size(), earlier + 1) << ::testing::PrintToString(told);
    EXPECT_NE(told.back().find("Поле \"Дата выдачи\" на странице \"Перечень документов\" документа "
                               "\"Постановление №12\": значение \""),
              std::string::npos)
        << told.back();
    EXPECT_NE(told.back().find("не является датой."), std::string::npos) << told.back();
    std::filesystem::remove_all(package_ / "AppliedFiles");
  }
}

}  // namespace
}  // namespace zdtest
