/*
 * Prepares document parts for the project's report sections and reads the GIS query tables that
 * fill them. A section loads a part first, then takes a table from its body and puts bookmarks
 * into it; a table repeated per parcel is cloned from a template that stays in the document. The
 * query helpers work on named result tables and their cursors, so a caller has to keep track of
 * which table stands on which row.
 */
#include "land_management/project_parts.h"

#include <stdexcept>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/text_routines.h"
#include "platform/text/format.h"
#include "reports/document_export.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"

namespace zemdesk::land_management {

void SelectParcelGroups(TMapInfo& MI, std::string_view types, std::string_view statuses, std::string_view condition,
                        std::string_view result) {
  MI.Exec(reports::kParcelGroups, {"Участки", types, statuses, condition, result});
}

std::unique_ptr<TXmlReport> LoadSection(reports::TReport& report, std::string_view templatePath) {
  std::unique_ptr<TXmlReport> part = report.LoadPart(templatePath);
  // A part without a body stops the section here, before BodyTable or MarkSection selects nodes in
  // it. The message shows the path with AppPath already filled in.
  if (!part->Body) {
    throw std::runtime_error(
        text::Format("Шаблон \"%s\" не найден или не содержит текста документа.", {text::Format(templatePath, {report.AppPath})}));
  }
  return part;
}

xml::TXmlNode BodyTable(const TXmlReport& part, int index) {
  // Only tables directly under the body are counted, so a nested table does not shift the index.
  // The index starts at 0 while the message counts from 1: a missing index 0 is reported as table
  // 1.
  xml::TXmlNode table = part.Body.SelectNodes("w:tbl").Item(index);
  if (!table) throw std::runtime_error(text::Format("В шаблоне раздела нет таблицы %d.", {index + 1}));
  return table;
}

void MarkSection(TXmlReport& part, xml::TXmlNode table, std::string_view name, std::string_view page) {
  if (!name.empty()) {
    const xml::TXmlNodeList header = part.Body.SelectNodes("w:p/w:pPr/w:sectPr/w:hdr/w:tbl/w:tr");
    // The last header row that matches takes the name bookmark; an empty name leaves the header
    // untouched.
    if (header.Length() > 0) part.InsertBookmark(header.Item(header.Length() - 1), std::string(name) + "_NAME");
  }
  const xml::TXmlNode firstRun = table.SelectSingleNode("w:tr/w:tc/w:p/w:r");
  if (firstRun) part.InsertBookmark(firstRun, std::string(page) + "_PAGE");
}

TParcelCopies::TParcelCopies(TXmlReport& part, TXmlTable& tmpl, xml::TXmlNode separator)
    : part_(part), template_(tmpl), separator_(separator) {}

std::unique_ptr<TXmlTable> TParcelCopies::Next(std::string_view designation) {
  xml::TXmlNode parent = template_.xmlRoot.ParentNode();
  // Everything goes in just before the template, so copies stand in call order and the template
  // stays last. Three calls give copy, separator, copy, separator, copy, template.
  if (count_ > 0 && separator_) parent.InsertBefore(separator_.CloneNode(true), template_.xmlRoot);
  xml::TXmlNode copy = parent.InsertBefore(template_.xmlRoot.CloneNode(true), template_.xmlRoot);
  if (count_ > 0) {
    // The first copy keeps its first row; later ones lose it, so that row appears once above the
    // whole run.
    xml::TXmlNode first = copy.SelectSingleNode(".//w:tr");
    if (first) first.ParentNode().RemoveChild(first);
  }
  part_.InsertXMLParam(copy, "%zu", designation, "");
  ++count_;
  template_.IsTemplate = true;
  return std::make_unique<TXmlTable>(copy);
}

std::string DesignationLines(TMapInfo& MI, std::string_view table, bool withoutSlashAndRemoved) {
  std::string lines;
  for (MI.Fetch(table, fdFirst); !MI.EOT(table); MI.Fetch(table, fdNext)) {
    const std::string designation = reports::ColumnText(MI, table, "Кад_номер");
    if (withoutSlashAndRemoved && (designation.find('/') != std::string::npos ||
                                   reports::ColumnText(MI, table, "Статус_участка") == "удал")) {
      continue;
    }
    lines += designation + "\r\n";
  }
  // Takes off the last line break only: two designations give "A\r\nB". The check for empty text
  // keeps the size from wrapping below zero.
  if (!lines.empty()) lines.resize(lines.size() - 2);
  return lines;
}

void ForEachRing(TMapInfo& MI, const std::string& contourId, const std::function<void(bool more)>& ring) {
  reports::SelectContourPolygons(MI, contourId, "q_lnk_pol");
  TQueryTable rings(MI, "q_lnk_pol");
  for (MI.Fetch(rings.Name(), fdFirst); !MI.EOT(rings.Name());) {
    {
      MI.Exec(reports::kPolygonLinks, {TMapInfo::StrToMI(contourId),
                                       MI.Eval("%s.Номер_полигона", {rings.Name()}).AsInteger, "q_lnk"});
      TQueryTable links(MI, "q_lnk");
      // The cursor moves on before the callback, so that EOT tells whether another ring follows:
      // two rings get true, then false. The links of the current ring are already selected by
      // then. The loop has no other step, so the callback must not move this cursor.
      MI.Fetch(rings.Name(), fdNext);
      ring(!MI.EOT(rings.Name()));
    }
  }
}

std::vector<std::string> LinkRow(TMapInfo& MI) {
  std::string next;
  {
    // The link row holds only the identifier of its end point, so the point's number is looked up
    // separately. The caller has to have q_lnk on the wanted row.
    MI.Exec("Select Номер_точки From %s Where ID_точки = \"%s\" Into %s NoSelect",
            {"Участки_точки", TMapInfo::StrToMI(reports::ColumnText(MI, "q_lnk", "ID_точки2")), "q_tmp"});
    TQueryTable point(MI, "q_tmp");
    next = reports::ColumnText(MI, point.Name(), "Номер_точки");
  }
  return {reports::ColumnText(MI, "q_lnk", "Номер_точки"), next,
          MI.RoundMIStr(MI.CartesianObjectLen("q_lnk.obj", QuoteMI("m")), "0.01"),
          reports::ColumnText(MI, "q_lnk", "Прохождение")};
}

}  // namespace zemdesk::land_management
