#include "loader/xml_files.h"

#include <filesystem>
#include <utility>

#include "_common/code_page_text.h"
#include "loader/file_refusal.h"
#include "loader/full_disk.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace regfeed {

namespace fb = zemdesk::firebird;

namespace {

void RollBackQuietly(TdmFib& store) {
  try {
    store.Connection().Rollback();
  } catch (...) {
    // The error that is leaving says what went wrong.
  }
}

std::optional<double> DateOrNull(const fb::TFbValue& value) {
  if (const auto* date = std::get_if<fb::TFbDate>(&value)) return date->days;
  return std::nullopt;
}

std::string TextOf(const fb::TFbValue& value) { return fb::IsNull(value) ? std::string() : fb::ValueText(value); }

// A date of 0 is "none" for the list's date columns.
fb::TFbValue DateValue(double days) {
  if (days == 0) return std::monostate{};
  return fb::TFbDate{days};
}

const std::string kFileList = "XMLFILES";

// Refuses the file whose path or name the list cannot keep as it is: the list names the file to
// load by its path and the user sees it by its name, so a path or a name cut short, or changed for
// the code page, would stand for another file. Moved or renamed, the file can be added.
void RefuseUnkept(TdmFib& store, const std::string& path, const std::string& name) {
  const auto refuse = [&name](const std::string& reason) {
    throw TFileRefused(zemdesk::text::Format("Файл \"%s\" не добавлен: %s", {name, reason}));
  };
  std::string fitted = path;
  if (!zemdesk::FitCodePage(fitted).empty()) {
    refuse("в пути к нему есть знаки, которых нет в кодировке Windows-1251. Переименуйте файл или его папку.");
  }
  const size_t nameWidth = store.TextWidth(kFileList, "XMLNAME");
  if (zemdesk::text::Utf8Length(name) > nameWidth) {
    refuse(zemdesk::text::Format("его имя длиннее %d знаков, которые хранит список файлов базы сведений ЕГРН. "
                                 "Переименуйте файл.",
                                 {nameWidth}));
  }
  const size_t pathWidth = store.TextWidth(kFileList, "XMLFILE");
  if (zemdesk::text::Utf8Length(path) > pathWidth) {
    refuse(zemdesk::text::Format("путь к нему длиннее %d знаков, которые хранит список файлов базы сведений ЕГРН. "
                                 "Перенесите файл в папку с более коротким путем.",
                                 {pathWidth}));
  }
}

}  // namespace

std::vector<TXmlFileRow> ReadXmlFiles(TdmFib& store) {
  fb::TFbQuery query(store.Connection(),
                     "Select\n"
                     "ID, Subject, Cadastral,\n"
                     "XmlType,\n"
                     "(Select Content From d_XmlTypes xt Where xt.ID = xf.XmlType) as XmlTypeName,\n"
                     "XmlName, XmlFile,\n"
                     "CurrentUpdate, LastUpdate,\n"
                     "State, \"ROWCOUNT\",\n"
                     "DocDate, DocNumber, DocIssueOrgan\n"
                     "From XmlFiles xf Order By ID",
                     true);
  std::vector<TXmlFileRow> rows;
  for (query.Open(); !query.Eof(); query.Next()) {
    TXmlFileRow row;
    row.ID = static_cast<std::int64_t>(fb::ValueNumber(query.Field(0)));
    row.Subject = TextOf(query.Field(1));
    row.Cadastral = TextOf(query.Field(2));
    row.XmlType = static_cast<std::int32_t>(fb::ValueNumber(query.Field(3)));
    row.XmlTypeName = TextOf(query.Field(4));
    row.XmlName = TextOf(query.Field(5));
    row.XmlFile = TextOf(query.Field(6));
    row.CurrentUpdate = DateOrNull(query.Field(7));
    row.LastUpdate = DateOrNull(query.Field(8));
    row.State = static_cast<std::int16_t>(fb::ValueNumber(query.Field(9)));
    row.RowCount = static_cast<std::int32_t>(fb::ValueNumber(query.Field(10)));
    row.DocDate = DateOrNull(query.Field(11));
    row.DocNumber = TextOf(query.Field(12));
    row.DocIssueOrgan = TextOf(query.Field(13));
    rows.push_back(std::move(row));
  }
  return rows;
}

bool RequeueXmlFile(TdmFib& store, const std::string& path, std::int16_t state) {
  for (const auto& row : ReadXmlFiles(store)) {
    if (!zemdesk::text::SameText(row.XmlFile, path)) continue;
    // Marked before the row is queued again: a mark refused leaves the row as it was, not queued
    // for whichever upload comes next.
    if (state > 0) store.QueueMarks.Mark(store.Connection().Path(), row.ID);
    SetXmlFileState(store, row.ID, state);
    return true;
  }
  return false;
}

void AppendXmlFile(TdmFib& store, const std::string& path, std::uint16_t kind, const TPrepareData& data) {
  store.Holds.Check();
  const std::string name = std::filesystem::path(path).filename().string();
  RefuseUnkept(store, path, name);
  // The file's own texts are kept as near as the store's columns hold them, and told.
  std::string subject = data.Subject, cadastral = data.Cadastral, number = data.CertDoc.Number;
  for (const auto& [column, value] :
       {std::pair{"SUBJECT", &subject}, {"CADASTRAL", &cadastral}, {"DOCNUMBER", &number}}) {
    store.FitText(kFileList, column, name, *value);
  }
  fb::TFbQuery insert(store.Connection(),
                      "Insert Into XmlFiles (ID, Subject, Cadastral, XmlType, XmlFile, XmlName, \"ROWCOUNT\", "
                      "DocDate, DocNumber, CurrentUpdate, LastUpdate, State) "
                      "Values (Gen_ID(XMLFILES_GEN_ID, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) Returning ID");
  // The document's date goes into DocDate even when it is 0: the column then reads 1899-12-30.
  insert.SetParams({subject, cadastral, std::int64_t{kind}, path, name, std::int64_t{data.Count},
                    fb::TFbDate{data.CertDoc.Date}, number, DateValue(data.CertDoc.Date), DateValue(data.LastUpdate),
                    std::int64_t{kind}});
  WriteOrTellFullDisk(zemdesk::fs::IncludeTrailingDelimiter(store.dbPath),
                      zemdesk::text::Format("файл \"%s\" не добавлен в базу сведений ЕГРН", {name}), "", [&] {
                        try {
                          insert.ExecSQL();
                          // Marked before the row is seen by others, so that no other upload takes it up meanwhile.
                          const auto id = static_cast<std::int64_t>(fb::ValueNumber(insert.Field(0)));
                          if (kind > 0) store.QueueMarks.Mark(store.Connection().Path(), id);
                          store.Connection().Commit();
                        } catch (...) {
                          // The writer's transaction is kept: an insert left in it would be committed, unmarked,
                          // by the next commit or the store's close. A file not added has no texts changed.
                          RollBackQuietly(store);
                          store.TakeTextChanges();
                          throw;
                        }
                      });
  for (const std::string& line : store.TakeTextChanges()) store.WriteLog(line);
}

void DeleteXmlFile(TdmFib& store, std::int64_t id) {
  store.Holds.Check();
  fb::TFbQuery remove(store.Connection(), "Delete From XmlFiles Where ID = ?");
  remove.SetParams({id});
  remove.ExecSQL();
  store.Connection().Commit();
  store.QueueMarks.Unmark(id);
}

int RequeueLoadedFiles(fb::TFbDatabase& store) {
  const std::string loaded = " Where State = -1 And XmlType Between 1 And 6";
  fb::TFbQuery count(store, "Select Count(*) From XmlFiles" + loaded, true);
  count.Open();
  const int queued = static_cast<int>(fb::ValueNumber(count.Field(0)));
  count.Close();
  fb::TFbQuery queue(store, "Update XmlFiles Set State = XmlType" + loaded);
  queue.ExecSQL();
  store.Commit();
  return queued;
}

void SetXmlFileState(TdmFib& store, std::int64_t id, std::int16_t state) {
  store.Holds.Check();
  fb::TFbQuery update(store.Connection(), "Update XmlFiles Set State = ? Where ID = ?");
  update.SetParams({std::int64_t{state}, id});
  update.ExecSQL();
  store.Connection().Commit();
  if (state <= 0) store.QueueMarks.Unmark(id);
}

}  // namespace regfeed
