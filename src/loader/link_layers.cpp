#include "loader/link_layers.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

#include "_common/code_page_text.h"
#include "_common/next_nn.h"
#include "loader/free_memory.h"
#include "loader/full_disk.h"
#include "platform/fs/full_disk.h"
#include "platform/db/disk_full.h"
#include "loader/layer_cuts.h"
#include "loader/layer_names.h"
#include "loader/readers.h"
#include "platform/db/db.h"
#include "platform/firebird/firebird.h"
#include "platform/fs/paths.h"
#include "platform/fs/private_folder.h"
#include "platform/process/stop_signals.h"
#include "platform/text/connection_string.h"
#include "platform/text/datetime.h"
#include "platform/text/unicode.h"
#include "zemdesk/gis_automation.h"

namespace regfeed {

namespace text = zemdesk::text;
namespace db = zemdesk::db;
namespace fb = zemdesk::firebird;

namespace {

struct TLayerLink {
  const char* View;
  const char* Layer;
  const char* Select;
  bool Regions;
  // The view gives its objects as points of the columns SW_X and SW_Y, not as geometry blobs.
  bool Points = false;
};

// In the order of work; each select text as written inside the link statement's string. The parcel
// layer names the category column as the import writes it and the documents read it, whatever the
// store's view calls it.
const TLayerLink kLayers[] = {
    {"BLOCKS", kBlocksLayer,
     R"(select ""Квартал"", ""Площадь"", ""Документ"", SW_STYLE, OBJECT from BLOCKS)", false},
    {"PARCELS", kParcelsLayer,
     R"(select ""Квартал"", ""Номер"", ""Тип"", ""Статус"", ""Номер_контура"", ""Тип_контура"", ""Система_коорд"", ""Площадь"", ""Формула"", Mt, ""Вид_права"", ""Категория"" ""Категория_земель"", ""Метод_измерений"", ""Код_КЛАДР"", ""Местоположение"", ""Стоимость"", ""Дата_постановки"", ""Документ"", SW_STYLE, OBJECT from PARCELS)",
     true},
    {"POINTS", kPointsLayer,
     R"(select ""Номер"", ""Статус"", ""Привязка"", ""Закрепление"", Mt, ""X"", ""Y"", SW_STYLE, OBJECT from POINTS)",
     false, true},
    {"SUBPARCELS", kSubparcelsLayer,
     R"(select ""Квартал"", ""Номер"", ""Тип"", ""Статус"", ""Номер_контура"", ""Площадь"", ""Погрешность"", ""Ограничение"", SW_STYLE, OBJECT from SUBPARCELS)",
     true},
    {"OKS", kBuildingsLayer,
     R"(select ""Квартал"", ""Тип"", ""Номер"", ""Номер_контура"", ""Назначение"", ""Радиус"", ""Площадь"", ""Местоположение"", ""Стоимость"", SW_STYLE, OBJECT from OKS)",
     false},
    {"BOUNDS", kBoundsLayer,
     R"(select ""Квартал"", ""Учетный_номер"", ""Наименование"", SW_STYLE, OBJECT from BOUNDS)", true},
    {"ZONES", kZonesLayer, R"(select ""Квартал"", ""Учетный_номер"", ""Наименование"", SW_STYLE, OBJECT from ZONES)",
     true},
    {"OMS", kSurveyPointsLayer,
     R"(select ""Тип"", ""Номер"", ""Название"", ""Класс"", ""Xгео"", ""Yгео"", ""Квартал"", SW_STYLE, OBJECT from OMS)",
     false, true},
};

// Runs `work`, then `closing` in every case, also when `work` throws.
template <typename TWork, typename TClosing>
void Guarded(TWork work, TClosing closing) {
  try {
    work();
  } catch (...) {
    closing();
    throw;
  }
  closing();
}

// Runs steps that must each run whatever failed before them (the clean-up after a link, a repair
// the layer can do without): the GIS's error state is cleared before every step and after the
// last, so that no failure among them stops the next one or outlives them.
void RunEachRegardless(zemdesk::TMapInfo& MI, std::initializer_list<std::function<void()>> steps) {
  for (const std::function<void()>& step : steps) {
    MI.ErrorState(false, "");
    step();
  }
  MI.ErrorState(false, "");
}

// A table linked from the server unlinked and closed, whatever failed before.
void DropLinkedTable(zemdesk::TMapInfo& MI, const std::string& table) {
  RunEachRegardless(MI, {[&] { MI.Exec("Unlink %s", {table}); }, [&] { MI.DropTable(table); }});
}

// What the GIS writes in its message window while it lives, written to the log: the GIS has no
// window of its own here, and a file it left alone beside a layer it saved (another program's
// save journal) would otherwise be told nowhere.
class TMessagesToLog : public ZdGisCallback {
 public:
  TMessagesToLog(zemdesk::TMapInfo& MI, TdmFib& store) : ZdGisCallback{&kVtbl}, MI_(MI), store_(store) {
    MI_.SetCallBack(this);
  }
  ~TMessagesToLog() { MI_.SetCallBack(nullptr); }
  TMessagesToLog(const TMessagesToLog&) = delete;
  TMessagesToLog& operator=(const TMessagesToLog&) = delete;

 private:
  static void Print(ZdGisCallback* self, const char* text) {
    static_cast<TMessagesToLog*>(self)->store_.WriteLog("  ГИС: %s", {std::string(text)});
  }
  static constexpr ZdGisCallbackVtbl kVtbl{&Print};
  zemdesk::TMapInfo& MI_;
  TdmFib& store_;
};

// The folder of the store's open database file, with a trailing delimiter.
std::string DatabaseFolder(TdmFib& store) {
  return std::filesystem::path(store.Connection().Path()).parent_path().string() + "/";
}

// The record a reader's load pass takes for a row of the list.
TPrepareData LoadRecord(const TXmlFileRow& file) {
  TPrepareData data;
  data.XmlFile = file.XmlFile;
  data.Subject = file.Subject;
  data.Count = file.RowCount;
  data.CertDoc.Date = file.DocDate.value_or(0);
  data.CertDoc.Number = file.DocNumber;
  data.CertDoc.FullName =
      text::Format("%s от %s", {file.DocNumber, text::FormatDateTime("dd.mm.yyyy", data.CertDoc.Date)});
  return data;
}

// Takes the document number of the file whole from the file itself when the list's number fills its
// column: the list may have kept it cut (and said so when the file was added), while the store's
// objects and the project's record of the document carry it whole, as the import window writes it.
// A file that cannot be read now keeps the list's number: its load names what is wrong with it.
void TakeWholeNumber(TdmFib& store, TXmlFileRow& file) {
  if (text::Utf8Length(file.DocNumber) < store.TextWidth("XMLFILES", "DOCNUMBER")) return;
  TPrepareData whole;
  try {
    PrepareXmlFile(static_cast<std::uint16_t>(file.XmlType), file.XmlFile, store, whole);
  } catch (const zemdesk::process::TStopAsked&) {
    throw;
  } catch (const std::exception&) {
    return;
  }
  // Its characters beyond the code page were told when the file was added.
  zemdesk::FitCodePage(whole.CertDoc.Number);
  if (!whole.CertDoc.Number.empty()) file.DocNumber = whole.CertDoc.Number;
}

// The least and the greatest map coordinates of a geometry blob, kept in its head: (x, y) of the
// lower left corner, then of the upper right, as doubles from byte 45 on.
constexpr int kBlobBoundsAt = 45;

// Widens `held` by the extent of the layer's objects in the store: a point view's by its columns,
// a geometry view's by the corners each blob keeps. The map's x is the register's Y.
void HoldLayer(TdmFib& store, const TLayerLink& layer, zemdesk::TOrdinateReach& held) {
  using TAxis = zemdesk::TOrdinateReach::TAxis;
  if (layer.Points) {
    fb::TFbQuery query(store.Connection(),
                       text::Format("Select Min(SW_X), Max(SW_X), Min(SW_Y), Max(SW_Y) From %s", {layer.View}), true);
    query.Open();
    if (query.Eof() || std::holds_alternative<std::monostate>(query.Field(0))) return;
    held.Hold(TAxis::aY, fb::ValueNumber(query.Field(0)), fb::ValueNumber(query.Field(1)), layer.Layer);
    held.Hold(TAxis::aX, fb::ValueNumber(query.Field(2)), fb::ValueNumber(query.Field(3)), layer.Layer);
    return;
  }
  constexpr int kCorners = 4 * sizeof(double);
  fb::TFbQuery query(store.Connection(),
                     text::Format("Select Cast(Substring(SW_GEOMETRY From %d For %d) As VarChar(%d) Character Set "
                                  "Octets) From %s Where Octet_Length(SW_GEOMETRY) >= %d",
                                  {kBlobBoundsAt + 1, kCorners, kCorners, layer.View, kBlobBoundsAt + kCorners}),
                     true);
  for (query.Open(); !query.Eof(); query.Next()) {
    const std::string& bytes = std::get<std::string>(query.Field(0));
    double corners[4];
    std::memcpy(corners, bytes.data(), sizeof corners);  // little-endian host, as the blob was written
    held.Hold(TAxis::aY, corners[0], corners[2], layer.Layer);
    held.Hold(TAxis::aX, corners[1], corners[3], layer.Layer);
  }
}

// Records the document of every loaded file in the project database. A full disk stops the
// records there, naming the files whose documents are missing: they are loaded, and loading them
// again records them.
void RecordDocuments(TdmFib& store, const std::vector<TXmlFileRow>& files) {
  const std::string folder = DatabaseFolder(store);
  std::string unrecorded;
  for (const TXmlFileRow& file : files) {
    if (file.State >= 0) continue;
    store.Holds.Check();
    if (unrecorded.empty()) {
      try {
        WriteProjectDocument(folder, file.XmlType, file.DocNumber, "", file.DocDate.value_or(0));
        continue;
      } catch (const std::exception& e) {
        if (!zemdesk::db::FailedForRoom(e)) throw;
      }
    }
    unrecorded += (unrecorded.empty() ? "\"" : ", \"") + std::filesystem::path(file.XmlFile).filename().string() + "\"";
  }
  if (unrecorded.empty()) return;
  throw TFullDisk(folder, "не записаны в базу проекта документы файлов " + unrecorded,
                  "Файлы загружены и слои перестроены; чтобы записать их документы, загрузите эти файлы снова.");
}

}  // namespace

std::vector<TLayerView> LayerViews() {
  std::vector<TLayerView> views;
  for (const TLayerLink& layer : kLayers) views.push_back({layer.View, layer.Layer});
  return views;
}

zemdesk::TOrdinateReach HeldReach(TdmFib& store) {
  zemdesk::TOrdinateReach held;
  for (const TLayerLink& layer : kLayers) HoldLayer(store, layer, held);
  return held;
}

void UploadFiles(std::vector<TXmlFileRow>& files, TdmFib& store, zemdesk::TMapInfo& MI,
                 const TInitProgress& OnInitProgress, const TUpdateProgress& OnUpdateProgress,
                 const std::function<void(const TXmlFileRow&)>& post, const TLinkSettings& settings) {
  store.WriteLog("\r\nЗагрузка xml-файлов в БД...");
  TdmFib::TUploadIndexes indexes(store);
  // The layers are rebuilt from everything the store keeps: each file must fit beside it.
  store.Held = HeldReach(store);
  std::vector<TXmlFileRow*> loaded;
  for (TXmlFileRow& file : files) {
    if (file.State <= 0) continue;
    zemdesk::process::ThrowIfStopAsked();
    const auto kind = static_cast<std::uint16_t>(file.XmlType);
    TakeWholeNumber(store, file);
    if (LoadXmlFile(kind, LoadRecord(file), store, OnInitProgress, OnUpdateProgress) != 0) {
      loaded.push_back(&file);
      continue;
    }
    // A refused file leaves nothing queued: every later upload would read it, fail on it again
    // and fail as a whole. Its reason has been said; adding it again queues it anew.
    DeleteXmlFile(store, file.ID);
    file.State = 0;
  }
  if (loaded.empty()) {
    store.WriteLog("Нет доступных файлов для импорта.");
    return;
  }
  // The vertices the loads knew are let go by now; the allocator would keep their pages, a few
  // bytes for each vertex of the files, under the index build and the layers' writing that come
  // next and need memory of their own.
  ReturnFreeMemory();
  // A file is marked loaded only once every layer shows it: an upload broken off before (an
  // error, a kill) leaves its files waiting, and the next upload loads them again in place of
  // their rows and writes every layer anew. A stop asked from here on waits for the upload's
  // end: the layers written in part would show neither the store before nor the one after.
  zemdesk::process::ThrowIfStopAsked();
  store.Holds.Check();
  indexes.BuildOnThread();
  LinkRegisterLayers(MI, store, settings);
  indexes.Wait();
  WriteOrTellFullDisk(DatabaseFolder(store), "загруженные файлы не отмечены в базе сведений ЕГРН",
                      "Слои перестроены; следующая загрузка загрузит эти файлы снова.", [&] {
                        for (TXmlFileRow* file : loaded) {
                          file->State = -1;
                          if (post) post(*file);
                        }
                      });
  for (const std::string& line : LayerCutLines(store, LayerViews())) store.WriteLog(line);
  store.WriteLog("Запись документов в проект...");
  RecordDocuments(store, files);
  store.WriteLog("Импорт завершен.");
}

void RepairRegions(zemdesk::TMapInfo& MI, int server, const std::string& TName, const std::string& folder) {
  const std::string var = MI.Dim("Object");
  bool linked = false;
  Guarded(
      [&] {
        // The first region of the view (its geometry blob of type 5) comes on its own: the layer's
        // rows stream from the server into its file and are never all at hand.
        MI.Exec("Server %d Link Table \"%s\" Into %s File \"%s\"",
                {server,
                 "select first 1 SW_STYLE, OBJECT from " + TName +
                     " where substring(SW_GEOMETRY from 43 for 1) = x'05'",
                 "q_tmp_region", zemdesk::TMapInfo::StrToMI(folder + "_first_region.TAB")});
        linked = MI.IsSuccess;
        if (!linked || MI.TableInfo("q_tmp_region", 8).AsInteger <= 0) return;
        MI.Exec("%s = %s.obj", {var, "q_tmp_region"});
        MI.Exec("Set Style Pen ObjectInfo(%s, %d)", {var, 2});
        MI.Exec("Set Style Brush ObjectInfo(%s, %d)", {var, 3});
        MI.Exec("Update %s Set obj = ConvertToRegion(ConvertToPLine(obj)) Where Str$(obj) = \"Region\"", {TName});
      },
      [&] {
        if (linked) DropLinkedTable(MI, "q_tmp_region");
        if (!var.empty()) MI.UnDim(var);
      });
}

void LinkRegisterLayers(zemdesk::TMapInfo& MI, TdmFib& store, const TLinkSettings& settings) {
  // The database folder is the one of the store's open file, whatever folder the user chose.
  const std::string database = store.Connection().Path();
  const std::string folder = DatabaseFolder(store);
  // The workspace lives in a folder of this run's own: a file of that name in the project folder
  // (one that came with an archive, a link) is never written through nor run as statements.
  const zemdesk::fs::TPrivateFolder own("regfeed_");
  const std::string workspace = own.Path() + "Egrn.wor";
  store.WriteLog("Сохранение слоев в проекте...");
  const TMessagesToLog messages(MI, store);
  int server = 0;
  bool saved = false;
  std::vector<std::string> failed;
  // The first layer a full disk stops: it and the layers after it keep their earlier files.
  const TLayerLink* unwritten = nullptr;
  Guarded(
      [&] {
        MI.SetProgressBars(false);
        MI.SaveWorkspace(workspace);
        saved = MI.IsSuccess;
        // Without the workspace the user's tables and windows could not come back: nothing is closed.
        if (!saved) throw std::runtime_error("Не удалось сохранить рабочий набор: " + MI.ErrorStr);
        MI.CloseAll(false);
        const std::string connection = "Driver=Firebird/InterBase(r) driver;Dbname=" + text::QuotedConnectionValue(database) +
                                       ";Client=" + store.AppPath + "Win32\\fbclient32e.dll" +
                                       ";CHARSET=WIN1251;UID=SYSDBA;PWD=" + settings.ServerPassword;
        server = MI.Eval("Server_Connect(\"ODBC\", \"%s\")", {zemdesk::TMapInfo::StrToMI(connection)}).AsInteger;
        for (const TLayerLink& layer : kLayers) {
          store.Holds.Check();
          store.WriteLog("  %s", {layer.Layer});
          MI.Exec("Server %d Link Table \"%s\" Into %s File \"%s\"",
                  {server, layer.Select, layer.View, zemdesk::TMapInfo::StrToMI(folder + "_" + layer.View + ".TAB")});
          if (MI.IsSuccess) {
            // The regions are rebuilt on the linked rows, so that the layer is written once; a
            // rebuild that failed leaves them as linked, and the layer is written all the same.
            if (layer.Regions) RunEachRegardless(MI, {[&] { RepairRegions(MI, server, layer.View, own.Path()); }});
            // A layer that is not written is told in the log and in the closing message, in the
            // user's words when the disk is full: the GIS's box would name its own files.
            const zemdesk::TMapInfo::THeldErrorBoxes held(&MI);
            MI.CommitTable(layer.View, folder + layer.Layer, "");
          }
          if (!MI.IsSuccess && zemdesk::fs::TellsFullDisk(MI.ErrorStr)) unwritten = &layer;
          if (!MI.IsSuccess && !unwritten) {
            store.WriteLog("  Error: %s", {MI.ErrorStr});
            failed.push_back(layer.Layer);
          }
          DropLinkedTable(MI, layer.View);
          if (unwritten) break;
        }
      },
      [&] {
        const auto disconnect = [&] {
          if (server > 0) MI.Exec("Server %d Disconnect", {server});
        };
        // The user's tables and windows come back from the workspace saved before.
        const auto restore = [&] {
          if (saved) MI.RunApplication(workspace);
        };
        RunEachRegardless(MI, {disconnect, restore});
      });
  if (unwritten) {
    for (const TLayerLink* layer = unwritten; layer != std::end(kLayers); ++layer) failed.push_back(layer->Layer);
  }
  if (failed.empty()) return;
  std::string names;
  for (const std::string& layer : failed) names += (names.empty() ? "" : ", ") + layer;
  if (!unwritten) throw std::runtime_error("Слои не перестроены: " + names + ".");
  throw TFullDisk(folder, "не перестроены слои " + names,
                  "Прежние файлы этих слоев сохранены, загруженные файлы остались в очереди: следующая загрузка "
                  "перестроит слои.");
}

namespace {

// One loaded file's document as it is recorded in a document database: the lookups by its code,
// number and date, and the rows added when they find nothing.
class TDocumentRecord {
 public:
  TDocumentRecord(std::shared_ptr<db::TConnection> connection, const TSourceDocument& document,
                  const std::string& DocNumber, const std::string& DocIssueOrgan, double DocDate)
      : connection_(std::move(connection)),
        code_(document.Code),
        name_(document.Name),
        number_(DocNumber),
        issueOrgan_(DocIssueOrgan),
        // A document without a date is looked up by its missing date.
        date_(DocDate == 0 ? db::TValue() : db::TValue::FromDateTime(DocDate)),
        dateMatch_(DocDate == 0 ? " Is Null" : "=:DocDate") {}

  // The project database: the document, its row of the basic documents and of the map-plan's list.
  void InProject() {
    const int64_t documentId = DocumentId();
    AddBasicDocument(documentId);
    db::TQuery* list = NewListRow("Перечень_документов_картаплан", "Включать_в_XML");
    if (!list) return;
    list->FieldByName("Включать_в_XML").SetAsBoolean(true);
    list->Post();
  }

  // The sibling module's database: its document list.
  void InSiblingModule() {
    db::TQuery* list = NewListRow("Перечень_документов", "В_исходные_документы, В_приложение");
    if (!list) return;
    list->FieldByName("В_исходные_документы").SetAsBoolean(true);
    list->FieldByName("В_приложение").SetAsBoolean(false);
    list->Post();
  }

 private:
  // Opens a statement with the document's code, number and date as its parameters.
  db::TQuery& Open(const std::string& sql) {
    query_ = std::make_unique<db::TQuery>(connection_);
    query_->SetSQL(sql);
    if (sql.find(":Code") != std::string::npos) query_->SetParam("Code", db::TValue(code_));
    if (sql.find(":Number") != std::string::npos) query_->SetParam("Number", db::TValue(number_));
    if (sql.find(":DocDate") != std::string::npos) query_->SetParam("DocDate", date_);
    query_->Open();
    return *query_;
  }

  // A document without a number is looked up by its missing number, which an editor leaves
  // absent and this loader writes as an empty text.
  std::string NumberMatch(const std::string& column) const {
    return number_.empty() ? "(" + column + " Is Null or " + column + "='')" : column + "=:Number";
  }

  // The document's row of Documents, added when there is none; its ID.
  int64_t DocumentId() {
    const std::string documentSql =
        "Select ID, Code_Document, Number, DateDoc, NameDoc, IssueOrgan From Documents Where Code_Document=:Code "
        "and " + NumberMatch("Number") + " and DateDoc" + dateMatch_;
    db::TQuery* q = &Open(documentSql);
    if (q->Eof()) {
      q->Append();
      q->FieldByName("Code_Document").SetAsString(code_);
      q->FieldByName("Number").SetAsString(number_);
      q->FieldByName("DateDoc").SetValue(date_);
      q->FieldByName("NameDoc").SetAsString(name_);
      q->FieldByName("IssueOrgan").SetAsString(issueOrgan_);
      q->Post();
      q = &Open(documentSql);
    }
    return q->FieldByName("ID").AsInteger();
  }

  void AddBasicDocument(int64_t documentId) {
    const int64_t next = zemdesk::NextNn(connection_, "Basic_Documents");
    db::TQuery basic(connection_);
    basic.SetSQL("Select Nn, Document_ID From Basic_Documents Where Document_ID=:Id");
    basic.SetParam("Id", db::TValue(documentId));
    basic.Open();
    if (!basic.Eof()) return;
    basic.Append();
    basic.FieldByName("Nn").SetAsInteger(next);
    basic.FieldByName("Document_ID").SetAsInteger(documentId);
    basic.Post();
  }

  // The document's new row of a document list (the project's or the sibling module's, whose own
  // columns `listColumns` the caller sets), not yet posted; null when the list holds it already.
  db::TQuery* NewListRow(const std::string& table, const std::string& listColumns) {
    const int64_t next = zemdesk::NextNn(connection_, table);
    db::TQuery& list = Open("Select Nn, Тип, Номер, Дата_выдачи, Наименование, Автор, " + listColumns + " From " +
                            table + " Where Тип=:Code and " + NumberMatch("Номер") + " and Дата_выдачи" + dateMatch_);
    if (!list.Eof()) return nullptr;
    list.Append();
    list.FieldByName("Nn").SetAsInteger(next);
    list.FieldByName("Тип").SetAsString(code_);
    list.FieldByName("Номер").SetAsString(number_);
    list.FieldByName("Дата_выдачи").SetValue(date_);
    list.FieldByName("Наименование").SetAsString(name_);
    list.FieldByName("Автор").SetAsString(issueOrgan_);
    return &list;
  }

  std::shared_ptr<db::TConnection> connection_;
  std::unique_ptr<db::TQuery> query_;
  const std::string code_, name_, number_, issueOrgan_;
  const db::TValue date_;
  const std::string dateMatch_;
};

}  // namespace

void WriteProjectDocument(const std::string& dbFolder, int XmlType, const std::string& DocNumber,
                          const std::string& DocIssueOrgan, double DocDate) {
  const TRegisterKind* kind = RegisterKind(XmlType);
  if (!kind) return;
  const bool project = zemdesk::fs::FileExists(dbFolder + "Проект.mdb");
  if (!project && !zemdesk::fs::FileExists(dbFolder + "Квадра.mdb")) return;
  auto connection = std::make_shared<db::TConnection>(
      "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
      text::QuotedConnectionValue(dbFolder + (project ? "Проект.mdb" : "Квадра.mdb")) + ";Persist Security Info=False");
  TDocumentRecord record(std::move(connection), kind->Document, DocNumber, DocIssueOrgan, DocDate);
  if (project) {
    record.InProject();
  } else {
    record.InSiblingModule();
  }
}

}  // namespace regfeed
