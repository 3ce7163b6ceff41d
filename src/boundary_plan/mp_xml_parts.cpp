// The parts of parcels in the exchange file: the lists of new, specified and registered parts of
// a parcel, and the whole package of a plan that forms parts of registered parcels.
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/text_routines.h"
#include "boundary_plan/mp_xml_form.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/parcel_queries.h"

namespace zemdesk {

namespace {

constexpr const char* kContourTypes = "\"образ\",\"учтен\",\"удал\"";

}  // namespace

void TfmMPXml::WriteFormSubParcels(TXmlNode package) {
  MI->SetCoordSys("Table", "Участки_связи");
  MI->Exec(reports::kRegisterParcelsHolding, {"ГКН_Участки", "Участки", "q_zu"});
  TQueryTable registered(*MI, "q_zu");
  for (MI->Fetch("q_zu", fdFirst); !MI->EOT("q_zu"); MI->Fetch("q_zu", fdNext)) {
    const std::string quarter = GisKey("q_zu", "Квартал");
    const std::string number = GisKey("q_zu", "Номер_участка");
    SelectParcelParts(quarter, number, "\"образ\",\"уточн\"");
    TQueryTable parts(*MI, "q_cu");
    if (parts.RowCount() == 0) continue;
    TXmlNode list = Add(package, "SubParcels");
    AddText(list, "CadastralNumberParcel", text::Format("%s:%s", {quarter, number}));
    WriteSubParcels(list, list, "SubParcels", true, true);
  }
}

void TfmMPXml::WriteSubParcels(TXmlNode parent, TXmlNode& list, std::string_view listName, bool withAreas,
                               bool withEncumbrances) {
  MI->SetCoordSys("Table", "Участки_связи");
  for (MI->Fetch("q_cu", fdFirst); !MI->EOT("q_cu"); MI->Fetch("q_cu", fdNext)) {
    const std::string quarter = GisKey("q_cu", "Квартал");
    const std::string number = GisKey("q_cu", "Номер_участка");
    const std::string status = Gis("q_cu", "Статус_участка");
    // A changed part ("измен") has no element of its own in these lists: it is left out and the
    // parts after it are written.
    if (status != "образ" && status != "уточн" && status != "учтен") continue;
    const double Mt = static_cast<double>(MI->Eval("q_cu.Mt").AsFloat);
    reports::SelectParcelContours(*MI, quarter, number, status, "q_cnt1", kContourTypes);
    TQueryTable contours(*MI, "q_cnt1");
    if (contours.RowCount() == 0) continue;

    // The list is made with its first part, so that a list whose parts were all left out does
    // not stand empty in the file.
    List(list, parent, listName);
    const bool invariable = status == "учтен" && listName != "ExistSubParcels";
    TXmlNode part;
    if (status == "образ") {
      part = Add(list, "NewSubParcel");
      Attr(part, "Definition", text::Format("%s:%s", {quarter, number}));
    } else {
      part = Add(list, invariable ? "InvariableSubParcel" : "ExistSubParcel");
      const size_t slash = number.find('/');
      Attr(part, "NumberRecord", slash == std::string::npos ? number : number.substr(slash + 1));
    }

    if (withAreas) {
      const double P = reports::ParcelArea(*MI, "ЧУ", status, Gis("q_cu", "Квартал"), Gis("q_cu", "Номер_участка"));
      WriteMeasuredArea(part, number, P, Mt, Elongation("q_cu"), status == "учтен" ? 0 : 1);
    }

    if (withEncumbrances && !invariable) {
      OpenParcelRow(quarter, number);
      if (q->IsEmpty()) {
        Fail(text::Format(
            "Дополнительные данные о части %0:s:%1:s не внесены.\r\n\r\nВыберите часть %0:s:%1:s в слое Участки, "
            "зайдите в инструмент \"Задать тип выбранных объектов\", нажмите кнопку \"Доп.Инфо\" и внесите данные о "
            "части ЗУ.",
            {quarter, number}));
      } else {
        WriteEncumbranceById(part, q->FieldByName("Encumbrance_ID").AsString(), number, true);
      }
      q->Close();
    }

    WriteContours(part, "q_cnt1", "ЧУ", status, true, withAreas, false);
  }
}

}  // namespace zemdesk
