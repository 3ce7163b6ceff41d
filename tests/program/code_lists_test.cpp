// The code-list tables of the built databases against the dictionaries they are made from:
// every code with its text, and no code of our own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "databases_fixture.h"
#include "platform/db/query.h"
#include "platform/xml/xml_document.h"

namespace {

using zemdesk::db::TQuery;
using TEntries = std::map<std::string, std::string>;

std::string OneLine(const std::string& text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// A register dictionary: each enumeration's value with its documentation.
TEntries ReadDictionary(const std::string& path) {
  zemdesk::xml::TXmlDocument doc;
  EXPECT_TRUE(doc.Load(path)) << path << ": " << doc.ParseError();
  TEntries entries;
  const auto enums = doc.SelectNodes("//*[local-name()='enumeration']");
  for (int i = 0; i < enums.Length(); ++i) {
    const auto item = enums.Item(i);
    const auto doc_node = item.SelectSingleNode("*[local-name()='annotation']/*[local-name()='documentation']");
    entries[item.GetAttribute("value")] = OneLine(doc_node.Text());
  }
  return entries;
}

// A list of our own: "<code> | <text>" per line, "#" starting a comment.
TEntries ReadList(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path;
  TEntries entries;
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    const size_t bar = line.find('|');
    if (bar == std::string::npos) continue;
    entries[OneLine(line.substr(0, bar))] = OneLine(line.substr(bar + 1));
  }
  return entries;
}

struct TCodeList {
  const char* database;
  const char* table;
  const char* codeColumn;
  const char* textColumn;
  std::vector<std::string> sources;  // dictionaries and lists whose entries the table holds together
  std::set<std::string> leftOut;     // codes of the sources the table must not hold
};

void PrintTo(const TCodeList& list, std::ostream* os) { *os << list.database << " " << list.table; }

std::string Schemes(const char* path) { return std::string(ZEMDESK_XSD_DIR) + "/" + path; }
std::string Copied(const char* name) { return std::string(ZEMDESK_SOURCE_DIR) + "/program/sql/dictionaries/" + name; }

const char* const kRef = "Справочники.mdb";
const char* const kProject = "Проект_шаблон.mdb";

// clang-format off
const TCodeList kCodeLists[] = {
    {kRef, "dRegionsRF", "ID", "Content", {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dRegionsRF_v03.xsd")}, {}},
    {kRef, "Субъекты_РФ", "ID", "Наименование", {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dRegionsRF_v03.xsd")}, {}},
    {kRef, "Категории_земель", "Код", "Наименование", {Schemes("KPT_v09/SchemaCommon/dCategories_v01.xsd")}, {}},
    {kRef, "Виды_использования", "ID", "Наименование", {Schemes("KPT_v09/SchemaCommon/dUtilizations_v01.xsd")}, {}},
    {kRef, "Виды_обременений", "ID", "Наименование", {Copied("dEncumbrances_v04.xsd")}, {}},
    {kRef, "Виды_участков", "ID", "Наименование", {Schemes("KPT_v09/SchemaCommon/dParcels_v01.xsd")}, {}},
    {kRef, "dAllDocuments", "ID", "Content", {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dAllDocuments_v05.xsd")}, {}},
    {kRef, "dAllDocuments_03", "ID", "Content", {Schemes("KPT_v10/SchemaCommon/dAllDocumentsOut_v03.xsd")}, {}},
    {kRef, "dAllDocuments_05", "ID", "Content", {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dAllDocuments_v05.xsd")}, {}},
    {kRef, "dCategoryOKN_01", "ID", "Content", {Copied("cultural_heritage_categories.txt")}, {}},
    {kRef, "dGeoTypes", "ID", "Наименование", {Copied("geodetic_network_kinds.txt")}, {}},
    {kRef, "dAssBuilding", "ID", "Content", {Schemes("KPT_v09/SchemaCommon/dAssBuilding_v01.xsd")}, {}},
    {kRef, "dLocationLevel1", "ID", "Content", {Schemes("KPT_v09/SchemaCommon/dLocationLevel1_v01.xsd")}, {}},
    {kRef, "dLocationLevel2", "ID", "Content", {Schemes("KPT_v09/SchemaCommon/dLocationLevel2_v01.xsd")}, {}},
    {kRef, "dLocationLevel3", "ID", "Content", {Schemes("KPT_v09/SchemaCommon/dLocationLevel3_v01.xsd")}, {}},
    {kRef, "dApartment", "ID", "Content", {Schemes("KPT_v09/SchemaCommon/dApartment_v01.xsd")}, {}},
    {kProject, "dRegionsRF", "ID", "Content", {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dRegionsRF_v03.xsd")}, {}},
    {kProject, "dCategories", "ID", "Content", {Schemes("KPT_v09/SchemaCommon/dCategories_v01.xsd")}, {}},
    {kProject, "dUtilizations_01", "ID", "Content", {Schemes("KPT_v09/SchemaCommon/dUtilizations_v01.xsd")}, {}},
    {kProject, "dEncumbrances_03", "ID", "Content", {Schemes("KVZU_v07/SchemaCommon/dEncumbrances_v03.xsd")}, {}},
    {kProject, "dForestUse", "ID", "Content", {Schemes("KVZU_v06/SchemaCommon/dForestUse_v01.xsd")}, {}},
    {kProject, "dForestCategory", "ID", "Content", {Copied("dForestCategoryProtective_v01.xsd")}, {}},
    {kProject, "dOldNumbers_02", "ID", "Content", {Copied("dOldNumber_v02.xsd")}, {}},
    {kProject, "dGeopointOpred", "ID", "Content", {Schemes("KPT_v09/SchemaCommon/dGeopointOpred_v01.xsd")}, {}},
    {kProject, "dNetworkPoints", "ID", "Content", {Copied("dNetworkPoints_v01.xsd")}, {}},
    {kProject, "dAllowedUse_02", "ID", "Content", {Schemes("KPT_v10/SchemaCommon/dAllowedUse_v02.xsd")}, {}},
    {kProject, "dAllowedUse_03", "ID", "Content", {Schemes("KPT_v10/SchemaCommon/dAllowedUse_v02.xsd")}, {}},
    {kProject, "dAllowedUse_04", "ID", "Content", {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dAllowedUse_v04.xsd")}, {}},
    {kProject, "dBoundaryTypes", "ID", "Content",
     {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dBoundaryType_v03.xsd"), Copied("boundary_types_later.txt")}, {}},
    {kProject, "dZones", "ID", "Content", {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dZone_v04.xsd")}, {}},
    {kProject, "dPurposePublicEasement_01", "ID", "Content", {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dPurposePublicEasement_v01.xsd")}, {}},
    {kProject, "dWaterObjects_01", "ID", "Content", {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dWaterObjectType_v01.xsd")}, {}},
    {kProject, "dCadastralRegions", "ID", "Content", {Schemes("interact_map_plan_v02/SchemaCommon/dRegionsRF_v02.xsd")}, {"98", "99"}},
    {kProject, "dCountries", "ID", "Content", {Schemes("interact_entry_boundaries_v02/interact_entry_boundaries/dCountries_v01.xsd")}, {}},
};
// clang-format on

class CodeLists : public ::testing::TestWithParam<TCodeList> {
 protected:
  static zdtest::TBuiltDatabases* databases_;
  static void SetUpTestSuite() { databases_ = new zdtest::TBuiltDatabases; }
  static void TearDownTestSuite() {
    delete databases_;
    databases_ = nullptr;
  }
};
zdtest::TBuiltDatabases* CodeLists::databases_ = nullptr;

TEST_P(CodeLists, TableHoldsEveryEntryOfItsDictionaryAndNothingElse) {
  const TCodeList& list = GetParam();
  TEntries expected;
  for (const std::string& source : list.sources) {
    const bool ownList = source.size() > 4 && source.compare(source.size() - 4, 4, ".txt") == 0;
    const TEntries entries = ownList ? ReadList(source) : ReadDictionary(source);
    ASSERT_FALSE(entries.empty()) << source;
    expected.insert(entries.begin(), entries.end());
  }
  for (const std::string& code : list.leftOut) {
    ASSERT_EQ(expected.erase(code), 1u) << code << " is not a code of " << list.table << "'s dictionary";
  }

  TQuery q(databases_->Get(list.database));
  q.SetSQL(std::string("Select ") + list.codeColumn + ", " + list.textColumn + " From " + list.table);
  q.Open();
  TEntries actual;
  for (; !q.Eof(); q.Next()) {
    EXPECT_TRUE(actual.emplace(q.Field(0).AsString(), q.Field(1).AsString()).second)
        << list.table << ": code " << q.Field(0).AsString() << " twice";
  }

  for (const auto& [code, text] : expected) {
    const auto found = actual.find(code);
    if (found == actual.end()) {
      ADD_FAILURE() << list.table << " lacks " << code << " \"" << text << "\"";
    } else {
      EXPECT_EQ(found->second, text) << list.table << " " << code;
    }
  }
  for (const auto& [code, text] : actual) {
    EXPECT_TRUE(expected.count(code)) << list.table << " holds " << code << " \"" << text
                                      << "\", which its dictionary has not";
  }
}

// Cases are named by their table where its name is ASCII, else by their row.
std::string CaseName(const ::testing::TestParamInfo<TCodeList>& info) {
  const std::string table = info.param.table;
  const bool ascii = std::all_of(table.begin(), table.end(),
                                 [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  return std::string(info.param.database == kRef ? "Ref_" : "Project_") +
         (ascii ? table : "row" + std::to_string(info.index));
}

INSTANTIATE_TEST_SUITE_P(Built, CodeLists, ::testing::ValuesIn(kCodeLists), CaseName);

}  // namespace
