// The files that travel beside the entry-boundaries document: the project's source documents, or
// the map-plan's documents, approvals and boundary-plan files. Each gets a name of its own in the
// attachment folder (a stored name that is taken there gets a suffix), so no file replaces another
// and the signing list holds every path once.
#include <string>

#include "_common/packaging.h"
#include "_common/project_lookups.h"
#include "_common/stored_values.h"
#include "exchange/address_city.h"
#include "exchange/boundary_captions.h"
#include "exchange/entry_boundaries_writer.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/stored_drawings.h"

namespace zemdesk::exchange {

void TInteractEntryBoundaries_v02::xml_BasicDocuments() {
  db::TQuery documents(con);
  documents.SetSQL(
      "Select b.ID, Nn, AppliedFile, AppliedFile_Name, AppliedFile_Sign From Basic_Documents b Left Join Documents d "
      "On b.Document_ID = d.ID Where AppliedFile is not Null Order By Nn, b.ID");
  documents.Open();
  for (documents.First(); !documents.Eof(); documents.Next()) {
    const db::TField applied = documents.FieldByName("AppliedFile");
    const std::string written = SaveAttachment(documents.FieldByName("AppliedFile_Name").AsString(), &applied);
    // The signature follows its file's name, suffix included.
    const db::TField signature = documents.FieldByName("AppliedFile_Sign");
    SaveSignature(written, &signature);
  }
}

void TInteractEntryBoundaries_v02::xml_Documents() {
  struct TPass {
    const char* table;
    const char* nameColumn;
    bool signature;
    const char* dateKey;  // the field of the document's date, by the key of its node in the map-plan
  };
  static const TPass kPasses[] = {
      {"Перечень_документов_картаплан", "Наименование", true, "underlying_document/document_date"},
      {"Органы_согласования_картаплан", "Наименование_Документа", false, "letterhead_document/document_date"}};
  for (const TPass& pass : kPasses) {
    db::TQuery rows(con), row(con);
    rows.SetSQL(text::Format("Select ID, Nn From %s Where Изображение is not Null Order By Nn, ID", {pass.table}));
    rows.Open();
    for (rows.First(); !rows.Eof(); rows.Next()) {
      row.Close();
      row.SetSQL(text::Format("Select * From %s Where Id = %d", {pass.table, rows.FieldByName("ID").AsInteger()}));
      row.Open();
      std::string name = row.FieldByName(pass.nameColumn).AsString();
      if (name.empty()) {
        // The approvals' editor keeps the kind of document in Тип_Документа.
        std::string kind = row.FieldByName("Тип").AsString();
        if (kind.empty()) kind = row.FieldByName("Тип_Документа").AsString();
        name = LookupByCode(conSpr, "dAllDocuments", "ID", kind, "Content");
      }
      std::string file = row.FieldByName("Изображение_название").AsString();
      if (file.empty()) {
        const std::string number = row.FieldByName("Номер").AsString();
        // The date names the file: one that is no date is refused, never put into the name.
        const TStoredDate date = StoredDate(row.FieldByName("Дата_выдачи"), "yyyy-mm-dd");
        if (!date.isDate) {
          Fail(NotADateFault(BoundaryFieldWords(pass.dateKey) + text::Format(" документа \"%s №%s\"", {name, number}),
                             date.stored));
        }
        file = DocumentFileName(name, row.FieldByName("Серия").AsString(), number, date.text);
      }
      const db::TField image = row.FieldByName("Изображение");
      const std::string written = SaveAttachment(file, &image);
      if (pass.signature) {
        const db::TField signature = row.FieldByName("Изображение_подпись");
        SaveSignature(written, &signature);
      }
    }
  }

  CheckStoredBoundaryPlan();
  db::TQuery files(con), file(con);
  // The location description's drawing, stored in the same table, is not the map-plan's.
  files.SetSQL("Select ID From План_границ_картаплан Where File_Obj is not Null" +
               reports::OwnRowsOnly(*con, reports::MapPlanDrawings()) + " Order By ID");
  files.Open();
  int unnamed = 0;
  for (files.First(); !files.Eof(); files.Next()) {
    file.Close();
    file.SetSQL(text::Format("Select * From План_границ_картаплан Where Id = %d", {files.FieldByName("ID").AsInteger()}));
    file.Open();
    std::string name = text::Trim(file.FieldByName("File_Name").AsString());
    const size_t point = name.rfind('.');
    const bool hasExtension = point != std::string::npos;
    if (name.empty()) name = text::Format("План_границ_%d", {++unnamed});
    if (!hasExtension) name += "." + file.FieldByName("File_Kind").AsString();
    const db::TField plan = file.FieldByName("File_Obj");
    SaveAttachment(name, &plan);
  }
}

}  // namespace zemdesk::exchange
