// The protocol of parcel formation. The project cuts its parcels into pieces (objects of the
// type "УП" in "Участки"); the protocol lists the source parcels (register parcels under a
// project object, and project parcels that are not new) with the pieces lying in them, and the
// formed parcels with the pieces they are assembled from.
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "_common/export_guard.h"
#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/progress.h"
#include "_common/project_lookups.h"
#include "_common/settings.h"
#include "_common/text_routines.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "reports/document_export.h"
#include "reports/document_run.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/report_lookups.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kProtocolPart = "%sОтчеты\\Общие\\Протокол образования ЗУ.xml";
constexpr std::string_view kProtocolFile = "_Протокол образования ЗУ.xml";
// The project's parcels the protocol measures: every one it lists but the removed.
constexpr std::string_view kProtocolParcelStatuses = "\"образ\",\"измен\",\"уточн\",\"учтен\"";


constexpr std::string_view kRegisterContours =
    "Select Квартал, Номер, Номер_контура, Mt, Категория_земель From %s Where Квартал = \"%s\" and Номер = \"%s\" "
    "and Str$(obj) = \"Region\" Order By Номер_контура Into %s NoSelect";

constexpr std::string_view kPieces =
    "Select Номер_участка, Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", Round(Площадь_декл, "
    "\"0.01\") \"Площадь_декл\" From %s Where Тип_участка = \"%s\" and Str$(obj) = \"Region\" and obj within %s "
    "Into %s NoSelect";

// The pieces found inside one parcel's contours.
struct TPieces {
  int32_t count = 0;
  std::string numbers;
  std::string areas;
  std::string category;
};

// Drops a list's closing separator.
void DropTail(std::string& list, std::string_view separator) {
  if (list.size() >= separator.size() &&
      list.compare(list.size() - separator.size(), separator.size(), separator) == 0) {
    list.resize(list.size() - separator.size());
  }
}

// The protocol's tables: the source parcels, the pieces in each, the formed parcels.
struct TProtocolTables {
  explicit TProtocolTables(const xml::TXmlNodeList& tables)
      : sources(tables.Item(0)), sourcePieces(tables.Item(1)), formed(tables.Item(2)) {}
  TXmlTable sources;
  TXmlTable sourcePieces;
  TXmlTable formed;
};

// The parcels of one pass into "q_zu_new": the register's parcels under a project object, or
// the project's own parcels.
void SelectPassParcels(TMapInfo& mi, bool registerPass) {
  if (registerPass) {
    mi.Exec(kRegisterParcelsHolding, {"ГКН_Участки", "Участки", "q_zu_new"});
  } else {
    mi.Exec(kParcelGroups,
            {"Участки", kParcelTypes, "\"образ\",\"измен\",\"уточн\",\"учтен\",\"удал\"", "", "q_zu_new"});
  }
}

// The current parcel of a pass.
struct TProtocolParcel {
  std::string type;
  std::string status;
  std::string quarter;
  std::string number;
  std::string cadNumber;
  bool isFormed = false;
};

TProtocolParcel CurrentParcel(TMapInfo& mi, std::string_view table) {
  TProtocolParcel parcel;
  parcel.type = ColumnText(mi, table, "Тип_участка");
  parcel.status = ColumnText(mi, table, "Статус_участка");
  parcel.quarter = ColumnText(mi, table, "Квартал");
  parcel.number = ColumnText(mi, table, "Номер_участка");
  parcel.cadNumber = ColumnText(mi, table, "Кад_номер");
  parcel.isFormed = parcel.status == "образ" || parcel.status == "уточн";
  return parcel;
}

// The parcel's area; its contours selected into "q_cnt".
double SelectParcelArea(TMapInfo& mi, bool registerPass, const TProtocolParcel& parcel) {
  double area = 0;
  if (registerPass) {
    mi.Exec("Select Квартал, Номер \"Номер_участка\", Площадь \"Площадь_декл\" From %s Into %s NoSelect",
            {"ГКН_Участки", "q_tmp"});
    {
      TQueryTable tmp(mi, "q_tmp");
      area = ParcelsArea(mi, tmp.Name(),
                         text::Format("Квартал = \"%s\" and Номер_Участка = \"%s\"",
                                      {TMapInfo::StrToMI(parcel.quarter), TMapInfo::StrToMI(parcel.number)}),
                         true);
    }
    mi.Exec(kRegisterContours,
            {"ГКН_Участки", TMapInfo::StrToMI(parcel.quarter), TMapInfo::StrToMI(parcel.number), "q_cnt"});
  } else {
    area = ParcelArea(mi, parcel.type, parcel.status, parcel.quarter, parcel.number);
    SelectParcelContours(mi, parcel.quarter, parcel.number, parcel.status, "q_cnt");
  }
  return area;
}

// The pieces lying in the contours of "q_cnt", each contour put into `contour` in turn; the
// numbers joined by `separator`.
TPieces PiecesInContours(TMapInfo& mi, const TConnectionPtr& con, bool registerPass, const TProtocolParcel& parcel,
                         const TObjectVariable& contour, const std::string& separator) {
  TPieces pieces;
  TQueryTable contours(mi, "q_cnt");
  for (mi.Fetch(contours.Name(), fdFirst); !mi.EOT(contours.Name()); mi.Fetch(contours.Name(), fdNext)) {
    pieces.category = registerPass ? ColumnText(mi, contours.Name(), "Категория_земель")
                                   : CategoryText(con, "", parcel.quarter, parcel.number);
    mi.Exec("%s = %s.obj", {contour.Name(), contours.Name()});
    mi.Exec(kPieces, {"Участки", "УП", contour.Name(), "q_cu_new"});
    TQueryTable inside(mi, "q_cu_new");
    for (mi.Fetch(inside.Name(), fdFirst); !mi.EOT(inside.Name()); mi.Fetch(inside.Name(), fdNext)) {
      pieces.numbers += text::Format(":%s", {ColumnText(mi, inside.Name(), "Номер_участка")}) + separator;
      const double pieceArea = mi.RoundMI(RowArea(mi, inside.Name()), "1");
      pieces.areas += text::Format("%s м² + ", {text::FloatToGeneral(pieceArea)});
      ++pieces.count;
    }
  }
  return pieces;
}

// A formed parcel's row (numbered by `j`), or a source parcel's two rows (numbered by `i`).
void InsertParcelRows(TXmlReport& part, TProtocolTables& t, const TProtocolParcel& parcel, double area,
                      const TPieces& pieces, int32_t& i, int32_t& j) {
  if (parcel.isFormed) {
    part.InsertRow(t.formed.xmlRoot, t.formed.tr, t.formed.tr,
                   {std::to_string(j), parcel.cadNumber, pieces.numbers, pieces.areas}, true);
    ++j;
  } else {
    part.InsertRow(t.sources.xmlRoot, t.sources.tr, t.sources.tr,
                   {std::to_string(i), parcel.cadNumber, text::FloatToGeneral(area), pieces.category}, true);
    part.InsertRow(t.sourcePieces.xmlRoot, t.sourcePieces.tr, t.sourcePieces.tr,
                   {std::to_string(i), parcel.cadNumber, std::to_string(pieces.count), pieces.numbers}, true);
    ++i;
  }
}

}  // namespace

void TReport::Protocol(std::string_view CAD_FIO) {
  RunBuilder("Protocol", 0, [&] {
    TMapInfo& mi = *MI;
    mi.SetCoordSys("Table", "Участки");
    std::unique_ptr<TXmlReport> part = LoadPart(kProtocolPart);
    if (IsCancel) return;

    const xml::TXmlNodeList tables = part->Body.SelectNodes("w:tbl");
    if (tables.Length() < 3) throw std::runtime_error("В шаблоне протокола нет трех таблиц.");
    TProtocolTables t(tables);

    std::string year = CfgFieldText(CfgBase.cur_year, sizeof CfgBase.cur_year);
    part->InsertXMLParam(part->xmlRoot.DocumentElement(), "%cad_fio", CAD_FIO, "");
    part->InsertXMLParam(part->xmlRoot.DocumentElement(), "%year", year, "2015");

    TObjectVariable contour(mi);
    int32_t i = 1;
    int32_t j = 1;
    // A registered parcel the project changes is in both passes: it is one source parcel, listed
    // as the register gives it.
    std::set<std::string> listedSources;
    for (const bool registerPass : {true, false}) {
      SelectPassParcels(mi, registerPass);
      TQueryTable parcels(mi, "q_zu_new");
      PBPosTotal = 0;
      PBMaxTotal = parcels.RowCount();
      for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
        const TProtocolParcel parcel = CurrentParcel(mi, parcels.Name());

        PBPos = 0;
        if (Step("Земельный участок " + parcel.cadNumber)) return;
        ++PBPosTotal;
        if (!parcel.isFormed && listedSources.count(parcel.cadNumber) > 0) continue;

        const double area = SelectParcelArea(mi, registerPass, parcel);
        const std::string separator = parcel.isFormed ? " + " : "; ";
        TPieces pieces = PiecesInContours(mi, con, registerPass, parcel, contour, separator);
        if (pieces.count == 0) continue;

        DropTail(pieces.numbers, separator);
        DropTail(pieces.areas, " + ");
        InsertParcelRows(*part, t, parcel, area, pieces, i, j);
        if (!parcel.isFormed) listedSources.insert(parcel.cadNumber);
      }
    }

    if (i > 1) {
      t.sources.xmlRoot.RemoveChild(t.sources.tr);
      t.sourcePieces.xmlRoot.RemoveChild(t.sourcePieces.tr);
    }
    if (j > 1) t.formed.xmlRoot.RemoveChild(t.formed.tr);
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports

namespace zemdesk::reports {
namespace {

// The engineer who signs: the short name from the first title row, underscores when none.
std::string EngineerShortName(const reports::TConnectionPtr& con) {
  db::TQuery q(con);
  q.SetSQL("Select КИ_Фамилия, КИ_Имя, КИ_Отчество From Титульный");
  q.Open();
  if (q.Eof()) return TextOrUnderscores("", 20);
  const std::string name =
      reports::ShortName(q.FieldByName("КИ_Фамилия").AsString(), q.FieldByName("КИ_Имя").AsString(),
                         q.FieldByName("КИ_Отчество").AsString());
  return TextOrUnderscores(name, 20);
}

}  // namespace
}  // namespace zemdesk::reports

ZD_EXPORT uint8_t ProtocolDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  using namespace zemdesk;
  return GuardExport<uint8_t>(0, [&]() -> uint8_t {
    reports::TDocumentExport call(automation, owner, folder);
    const std::string& appPath = call.appPath;
    TMapInfo& mi = call.mi;
    const reports::TConnectionPtr conSpr = reports::OpenDatabase(appPath, "Справочники.mdb");
    const std::string project = reports::ProjectFolder(mi);
    const reports::TConnectionPtr con = reports::OpenDatabase(project, "Проект.mdb");
    TCfgBase cfg{};
    FillCfgBase(appPath, cfg);
    const std::string engineer = reports::EngineerShortName(con);
    reports::RunDocument(
        mi, std::make_unique<reports::TReport>(&mi, con, conSpr, cfg, text::LowerCase(appPath), reports::kBlankCommon),
        {.projectFolder = project,
         .fileName = reports::kProtocolFile,
         .caption = "Формирование протокола образования ЗУ",
         .totalMax = 10,
         .timeLine = reports::TTimeLine::Never,
         .parcels = {reports::kParcelTypes, reports::kProtocolParcelStatuses}},
        [&](reports::TReport& report) {
          report.Protocol(engineer);
          return true;
        });
    return 0;
  });
}
