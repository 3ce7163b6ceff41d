/*
 * Fills a text template with counts, numbers and a location taken from the project's parcels.
 * FillWorksDescription has a TWorksFill walk a grouped GIS query, and each row is added to one of
 * six groups kept in a shared array. For each row the parcels behind it are looked up too and
 * added to the group of existing parcels. The totals are set after the walk, and only then are the
 * placeholders replaced from the finished groups.
 */
#include "boundary_plan/works_description.h"

#include <array>

#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"
#include "reports/document_export.h"
#include "reports/parcel_queries.h"

namespace zemdesk::boundary_plan {

namespace {

using TInfos = std::array<TInfo, 6>;

// The two result tables need different names: CountExisting fills the second while Count is still
// walking the first.
constexpr const char* kGroups = "q_uch";
constexpr const char* kRegistered = "q_tmp1";

// A parcel's number, with its contour count when it has several: "26:05:0101:ЗУ1(3)".
std::string NumberWithContours(const std::string& number, int contours) {
  return contours > 1 ? text::Format("%s(%d)", {number, contours}) : number;
}

// Cad keeps the last number that was not empty, while CadLst collects them all and is left with a
// trailing ", " that FillWorksDescription cuts off.
void AddNumber(TInfo& info, const std::string& number) {
  if (number.empty()) return;
  info.Cad = number;
  info.CadLst += number + ", ";
}

// The type is tested before the status, so a formed "ЧУ" goes to group 5 and not to group 1. Group
// 0 also takes the combinations not listed here; their counts are overwritten by the totals at the
// end of Count.
int GroupOf(const std::string& type, const std::string& status) {
  if (type == "ЧУ") return status == "образ" || status == "уточн" ? 5 : 0;
  if (status == "образ") return 1;
  if (status == "уточн") return 2;
  if (status == "учтен" || status == "удал") return 3;
  if (status == "измен") return 4;
  return 0;
}

// Serves one Count call: the groups are added to and never reset, so a second call would double
// the figures. The connections are held as references to the caller's pointers, which must outlive
// the object.
class TWorksFill {
 public:
  TWorksFill(TMapInfo& MI, const std::shared_ptr<db::TConnection>& con, const std::shared_ptr<db::TConnection>& conSpr)
      : MI(MI), con(con), conSpr(conSpr) {}

  TInfos Count() {
    MI.Exec(reports::kParcelGroups, {"Участки", "\"ЗУ\",\"ЕЗ\",\"ЧУ\"", "\"образ\",\"уточн\",\"измен\",\"удал\"", "",
                                     kGroups});
    const TQueryTable groups(MI, kGroups);
    for (MI.Fetch(kGroups, fdFirst); !MI.EOT(kGroups); MI.Fetch(kGroups, fdNext)) {
      const std::string type = reports::ColumnText(MI, kGroups, "Тип_участка");
      const std::string quarter = reports::ColumnText(MI, kGroups, "Квартал");
      const std::string number = reports::ColumnText(MI, kGroups, "Номер_участка");
      const int contours = MI.Eval("%s.Количество", {kGroups}).AsInteger;
      TInfo& info = infos[GroupOf(type, reports::ColumnText(MI, kGroups, "Статус_участка"))];
      // A row is one parcel, whatever its contours: a row with a quantity of 3 adds 1 to Count and
      // 3 to CountCnt.
      ++info.Count;
      info.CountCnt += contours;
      const std::string location = ParcelLocationText(con, conSpr, "", quarter, number, 0);
      if (!location.empty()) info.Location = location;
      AddNumber(info, NumberWithContours(reports::ColumnText(MI, kGroups, "Кад_номер"), contours));
      if (type != "ЧУ") {
        for (const std::string& source : Sources(quarter, number)) CountExisting(source);
      } else {
        // A part's existing parcel is found from its own number, up to the slash: quarter
        // "26:05:0101" and number "12/1" give "26:05:0101:12". Without a slash find returns npos
        // and the whole number is taken.
        CountExisting(quarter + ":" + number.substr(0, number.find('/')));
      }
    }
    // Must follow the loop, since it replaces what unlisted rows left in group 0. Two formed
    // parcels with 4 contours and one specified with 1 give 3 parcels and 5 contours.
    infos[0].Count = infos[1].Count + infos[2].Count;
    infos[0].CountCnt = infos[1].CountCnt + infos[2].CountCnt;
    return infos;
  }

 private:
  // The registered parcels a parcel is formed from.
  std::vector<std::string> Sources(const std::string& quarter, const std::string& number) {
    db::TQuery q(con);
    OpenParcelQuery(
        q,
        "Select Кадастровый_номер From Объекты_образования Where Len(Кадастровый_номер) > 0 and Квартал=:Квартал and "
        "Номер_участка=:Номер_участка",
        quarter, number);
    // The numbers are copied out first, so this query is finished before CountExisting starts its
    // own work on them.
    std::vector<std::string> sources;
    for (; !q.Eof(); q.Next()) sources.push_back(q.Field(0).AsString());
    return sources;
  }

  // A cadastral number counted among the existing parcels, with its contours in the register's
  // layer; a number the layer does not hold counts as one contour.
  void CountExisting(const std::string& number) {
    TInfo& info = infos[3];
    // The number comes from the user's data: it enters the statement only as a GIS string.
    MI.Exec(
        "Select Квартал, Номер, (Квартал+\":\"+Номер) \"Кад_номер\", Count(*) \"Количество\", Местоположение From %s "
        "Where Квартал+\":\"+Номер=\"%s\" Order By Квартал, Номер Group By Квартал, Номер Into %s NoSelect",
        {"ГКН_Участки", TMapInfo::StrToMI(number), kRegistered});
    const TQueryTable registered(MI, kRegistered);
    if (registered.RowCount() == 0) {
      ++info.Count;
      ++info.CountCnt;
      AddNumber(info, number);
      return;
    }
    for (MI.Fetch(kRegistered, fdFirst); !MI.EOT(kRegistered); MI.Fetch(kRegistered, fdNext)) {
      const int contours = MI.Eval("%s.Количество", {kRegistered}).AsInteger;
      ++info.Count;
      info.CountCnt += contours;
      std::string location = ParcelLocationText(con, conSpr, "", reports::ColumnText(MI, kRegistered, "Квартал"),
                                                reports::ColumnText(MI, kRegistered, "Номер"), 0);
      // The project's own address has priority; the layer's text is used only when there is none.
      if (location.empty()) location = reports::ColumnText(MI, kRegistered, "Местоположение");
      if (!location.empty()) info.Location = location;
      AddNumber(info, NumberWithContours(reports::ColumnText(MI, kRegistered, "Кад_номер"), contours));
    }
  }

  TMapInfo& MI;
  const std::shared_ptr<db::TConnection>& con;
  const std::shared_ptr<db::TConnection>& conSpr;
  TInfos infos{};
};

// The location of the single parcel of the most specific group, else of any counted group.
std::string Address(const TInfos& infos) {
  // The first pass accepts only groups of exactly one parcel, the second any group with parcels.
  // With two parts and one existing parcel, the existing parcel's location is returned first; the
  // parts' location is used only if that one is empty.
  for (const bool single : {true, false}) {
    for (const int k : {5, 4, 3, 2, 1}) {
      const bool counted = single ? infos[k].Count == 1 : infos[k].Count > 0;
      if (counted && !infos[k].Location.empty()) return infos[k].Location;
    }
  }
  return {};
}

void ReplaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
  const size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string FillWorksDescription(TMapInfo& MI, const std::shared_ptr<db::TConnection>& con,
                                 const std::shared_ptr<db::TConnection>& conSpr, const std::string& text) {
  try {
    const TInfos infos = TWorksFill(MI, con, conSpr).Count();
    std::string number;
    // The first group in this order that has a number supplies "%cad"; formed parcels are not
    // consulted.
    for (const int k : {2, 4, 3, 5}) {
      if (number.empty()) number = infos[k].Cad;
    }
    std::string list = infos[3].CadLst + infos[4].CadLst;
    // Drops the final ", ", so "A, B, " becomes "A, B". The test is needed because on an empty
    // string the size minus 2 would wrap to a huge value and resize would throw.
    if (!list.empty()) list.resize(list.size() - 2);
    std::string result = text;
    // "%count_cnt" goes before "%count", "%cad_list" before "%cad": each is the other's prefix.
    ReplaceFirst(result, "%count_cnt", std::to_string(infos[0].CountCnt));
    // Done before "%count_cnt", a total of 3 would turn that placeholder into "3_cnt".
    ReplaceFirst(result, "%count", std::to_string(infos[0].Count));
    ReplaceFirst(result, "%addr", Address(infos));
    ReplaceFirst(result, "%cad_list", list);
    ReplaceFirst(result, "%cad", number);
    return result;
  } catch (...) {
    ui::ShowError(CurrentErrorText());
    return {};
  }
}

}  // namespace zemdesk::boundary_plan
