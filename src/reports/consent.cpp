// The consent document: one form per right holder of the project's neighbouring parcels, each
// listing the holder's parcels that the register layer knows.
#include "_common/gis/map_info.h"
#include "_common/project_lookups.h"
#include "_common/settings.h"
#include "_common/text_routines.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "reports/document_export.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kConsentTemplate = "%sОтчеты\\Общие\\Согласие.xml";

// The lists of one form: blocks, parcels with their permitted use, locations.
struct THolderParcels {
  // Each list is built from items that end in ", ", and HolderParcels cuts the last separator.
  // `blocks` gets one item for a run of parcels in the same block, the other two get one item per
  // parcel.
  std::string blocks;
  std::string parcels;
  std::string locations;
};

// Drops the separator after the last item.
void CutLastSeparator(std::string& list) {
  // The list must be empty or end in the two characters that follow each item: "A, B, " becomes
  // "A, B". On an empty string size() - 2 would wrap round to a huge position and erase would
  // throw.
  if (!list.empty()) list.erase(list.size() - 2);
}

// Selects the parcel into the query table q_zu_ext and tells whether anything came back. Block and
// number become part of the statement's quoted text here, so both go through StrToMI.
bool KnownToRegister(TMapInfo& MI, const std::string& block, const std::string& number) {
  MI.Exec(
      "Select Квартал, Номер From %s Where Квартал = \"%s\" and Номер = \"%s\" Group By Квартал, Номер Order By "
      "Квартал, Номер Into %s NoSelect",
      {"ГКН_Участки", TMapInfo::StrToMI(block), TMapInfo::StrToMI(number), "q_zu_ext"});
  const bool known = MI.TableInfo("q_zu_ext", 8).AsInteger > 0;
  // Closed only after TableInfo has read it, and before returning, since the next parcel's call
  // selects into the same name.
  MI.CloseTable("q_zu_ext", ctRollback);
  return known;
}

THolderParcels HolderParcels(TReport& report, const std::string& holder) {
  // The holder's name is a value, never part of the statement: names with quotes are common.
  db::TQuery q(report.con);
  q.SetSQL(
      "Select Квартал, Номер_участка From Информация_о_участках u Inner Join Neighbours n On u.ID = n.Parcel_ID "
      "Where NameOwner = :NameOwner Group By Квартал, Номер_участка Order By Квартал, Номер_участка");
  q.SetParam("NameOwner", holder);
  q.Open();
  THolderParcels lists;
  std::string lastBlock = "+-+-";  // no block is written so
  for (q.First(); !q.Eof(); q.Next()) {
    const std::string block = q.FieldByName("Квартал").AsString();
    const std::string number = q.FieldByName("Номер_участка").AsString();
    // The skip stands before the block comparison, so a block whose parcels are all missing from
    // the register layer is not listed either.
    if (!KnownToRegister(*report.MI, block, number)) continue;
    // The query orders by block, so comparing with the last listed one is enough: parcels 1 and 2
    // of one block add that block once, but two items each to `parcels` and `locations`.
    if (block != lastBlock) {
      lists.blocks += text::Format("%s, ", {block});
      lastBlock = block;
    }
    lists.parcels += text::Format("%s:%s (%s), ", {block, number, UtilizationText(report.con, "", block, number)});
    lists.locations += ParcelLocationText(report.con, report.conSpr, "", block, number, 0) + ", ";
  }
  CutLastSeparator(lists.blocks);
  CutLastSeparator(lists.parcels);
  CutLastSeparator(lists.locations);
  return lists;
}

std::vector<std::string> RightHolders(TReport& report) {
  db::TQuery q(report.con);
  q.SetSQL("Select NameOwner From Neighbours Group By NameOwner Order By NameOwner");
  q.Open();
  std::vector<std::string> holders;
  // The names are copied out, so this query is finished before the holders' own queries begin.
  for (q.First(); !q.Eof(); q.Next()) holders.push_back(q.FieldByName("NameOwner").AsString());
  return holders;
}

}  // namespace

void TReport::Consent(const std::string& OL_Org, const std::string& OL_FIO, const std::string& OL_Post) {
  RunBuilder("Consent", 0, [&] {
    for (const std::string& holder : RightHolders(*this)) {
      // The values are written into the part's body, so each holder needs a freshly loaded one. A
      // cancel ends the loop before the holder's parcels are looked up.
      std::unique_ptr<TXmlReport> part = LoadPart(kConsentTemplate);
      if (IsCancel) return;
      const THolderParcels lists = HolderParcels(*this, holder);
      // A holder with no parcel in the register layer still gets a form: the three lists are then
      // empty and pass through TextOrUnderscores like any blank entry.
      const std::pair<std::string_view, std::string> values[] = {
          {"%ol_org", TextOrUnderscores(OL_Org, 30)},
          {"%ol_fio", TextOrUnderscores(OL_FIO, 20)},
          {"%ol_post", TextOrUnderscores(OL_Post, 20)},
          {"%zu_kv", TextOrUnderscores(lists.blocks, 20)},
          {"%zu", TextOrUnderscores(lists.parcels, 20)},
          {"%zu_location", TextOrUnderscores(lists.locations, 60)},
      };
      for (const auto& [name, value] : values) part->InsertXMLParam(part->Body, name, value, "");
      part->InsertXMLParam(part->Body, "%year", CfgFieldText(CfgBase.cur_year, sizeof CfgBase.cur_year), "2015");
      AppendPart(*part);
    }
  });
}

}  // namespace zemdesk::reports
