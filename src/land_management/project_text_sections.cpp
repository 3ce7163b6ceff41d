// The land-survey project's text sections: the title page, the contents and the explanatory
// note.
#include <string>
#include <utility>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/settings.h"
#include "land_management/project_parts.h"
#include "parcels/document_captions.h"
#include "platform/db/db.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/document_export.h"
#include "reports/document_sections.h"
#include "reports/parcel_group_queries.h"
#include "reports/report.h"
#include "reports/title_texts.h"

namespace zemdesk::reports {

namespace lm = land_management;

void TReport::pmTitle(db::TDataSet& tabTitle, db::TDataSet* /*q*/) {
  RunBuilder("pmTitle", 0, [&] {
    std::unique_ptr<TXmlReport> part = LoadPart(lm::kPmTitlePart);
    TXmlTable table(BodyTable(*part, 0));
    // The empty name skips the header bookmark, so the title page gets only TITLE_PAGE.
    MarkSection(*part, table.xmlRoot, "", "TITLE");

    tabTitle.First();
    const auto column = [&](std::string_view name) { return tabTitle.FieldByName(name).AsString(); };
    const std::string surname = column("КИ_Фамилия");
    const std::string name = column("КИ_Имя");
    const std::string patronymic = column("КИ_Отчество");

    std::string parcelCount;
    {
      // Counts the parcels of the project's own types whose status is "образ". The number is
      // turned into text inside the block, while the query table object still exists.
      SelectParcelGroups(*MI, lm::kProjectParcelTypes, "\"образ\"", "", "q_zu_new");
      TQueryTable parcels(*MI, "q_zu_new");
      parcelCount = std::to_string(parcels.RowCount());
    }

    // Each placeholder is paired with its value and with the text passed as the last argument of
    // InsertXMLParam. The pairs own their strings, as the column values are temporaries. The full
    // name is trimmed because an empty patronymic would leave a blank at its end.
    const std::vector<std::pair<std::string_view, std::pair<std::string, std::string_view>>> values = {
        {"%cause", {column("Исходные_номера"), "-"}},
        {"%zu_count", {parcelCount, "-"}},
        {"%cust_org", {column("Организация"), "-"}},
        {"%cust_post", {column("Должность"), ""}},
        {"%cust_sign", {column("Подпись"), ""}},
        {"%cad_fio", {text::Trim(text::Format("%s %s %s", {surname, name, patronymic})), "-"}},
        {"%cad_no", {column("КИ_Номер"), "-"}},
        {"%cad_phone", {column("КИ_Телефон"), "-"}},
        {"%cad_addr", {column("КИ_Адрес"), "-"}},
        {"%cad_email", {column("КИ_EMail"), "-"}},
        {"%cad_org", {column("КИ_Организация"), "-"}},
        {"%cad_post", {column("КИ_Должность"), ""}},
        {"%cad_sign", {ShortName(surname, name, patronymic, " "), ""}},
        {"%prj_sign", {column("Утвержден"), " "}},
        {"%year", {CfgFieldText(CfgBase.cur_year, sizeof CfgBase.cur_year), "2022"}},
    };
    const xml::TXmlNode root = part->xmlRoot.DocumentElement();
    for (const auto& [placeholder, value] : values) part->InsertXMLParam(root, placeholder, value.first, value.second);
    AppendPart(*part);
  });
}

void TReport::pmContent(bool /*IsTitle*/, bool IsNote, bool IsBasicData, bool IsNewData, bool IsChangeData,
                        bool IsAccessData, bool IsPlan, bool IsCadResume) {
  RunBuilder("pmContent", 0, [&] {
    std::unique_ptr<TXmlReport> part = LoadPart(lm::kPmContentPart);
    TXmlTable table(BodyTable(*part, 0));
    MarkSection(*part, table.xmlRoot, "CONTENT", "CONTENT");

    // The count that comes back is carried on by the appendix lines below, so the sections have to
    // be inserted first.
    int n = InsertContentLines(*part, table,
                               {{IsNote, "PM_NOTE"},
                                {IsBasicData, "BASICDATA"},
                                {IsNewData, "NEWDATA"},
                                {IsChangeData, "CHANGEDATA"},
                                {IsAccessData, "ACCESSDATA"},
                                {IsPlan, "PM_PLAN"}});

    const std::vector<std::string> appendices = AppendixLines(con, parcels::SourceDocumentDateWords);
    // The appendix heading takes a number of its own and is written only when something follows
    // it. If the sections end at 4, two appendices and the engineer's conclusion give 5 for the
    // heading, 6 and 7 for the appendices and 8 for the conclusion.
    if (IsCadResume || !appendices.empty()) {
      const auto line = [&](const std::string& title) {
        // The number is raised before it is used, so n holds the last number written. table.tr is
        // handed to each insertion and has to stay in the table until the last one.
        part->InsertRow(table.xmlRoot, table.tr, table.tr, {std::to_string(++n), title, "-"}, true);
      };
      line("Приложение");
      for (const std::string& appendix : appendices) line(appendix);
      if (IsCadResume) line("Заключение кадастрового инженера");
    }
    // The template's own row goes only now, when no further line needs it; left in, it would show
    // up in the finished contents.
    if (table.tr) table.tr.ParentNode().RemoveChild(table.tr);
    AppendPart(*part);
  });
}

void TReport::pmNote() {
  RunBuilder("pmNote", 0, [&] {
    // The note's text comes from the template as it stands, with no placeholder filled here. The
    // table is needed only as the place for the bookmarks PM_NOTE_NAME and PM_NOTE_PAGE, which
    // share one stem.
    std::unique_ptr<TXmlReport> part = LoadPart(lm::kPmNotePart);
    TXmlTable table(BodyTable(*part, 0));
    MarkSection(*part, table.xmlRoot, "PM_NOTE", "PM_NOTE");
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports
