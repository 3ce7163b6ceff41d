// What the boundary exchange writers (the entry-boundaries document and the map plan) share: the
// export's arguments, the object's title row `qInfo` with its boundary type and state, the check
// flag with its boxes, the saved file and the attachments listed for signing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"
#include "_common/packaging.h"
#include "_common/stored_values.h"
#include "_common/told_values.h"
#include "platform/db/query.h"

// The writers' title query is named qInfo, which Qt's logging takes as a macro; the library logs
// through its own routines, so a file that includes this header does without that macro.
#ifdef qInfo
#undef qInfo
#endif

namespace zemdesk {

namespace db {
class TConnection;
class TField;
}  // namespace db

namespace reports {
class TFixingKinds;
}

namespace exchange {

class TBindingNode;

// A date as the register's files write it.
inline constexpr std::string_view kDatePattern = "\\d{4}-\\d{2}-\\d{2}";

class TInteractWriter {
 public:
  using TConnectionPtr = std::shared_ptr<db::TConnection>;

  virtual ~TInteractWriter();

  std::string AppPath;
  std::string Path;
  std::string AppliedFilesPath;
  std::string AppliedFilesDir;
  std::string GUID;
  TConnectionPtr con;
  TConnectionPtr conSpr;
  TMapInfo& MI;
  int16_t BoundType = 0;
  int16_t BoundState = 0;
  bool CheckOK = false;
  uintptr_t Handle = 0;
  TSignFiles* SignFiles = nullptr;
  std::string xmlFileName;
  db::TQuery qInfo;
  db::TQuery qLocations;
  db::TQuery qClients;
  db::TQuery q;

 protected:
  // The file is `Path` + `fileStem` + "_" + GUID + ".xml". Sets the GIS's paper units to "cm" and
  // its distance units to "m"; opens nothing.
  TInteractWriter(std::string_view fileStem, uintptr_t p_handle, std::string p_apppath, std::string p_path,
                  std::string p_afpath, std::string p_guid, TMapInfo& p_mi, TConnectionPtr p_con,
                  TConnectionPtr p_conspr);

  // Runs `write` with the caller's flag and list; the flag reached goes back on every way out, an
  // error leaving too.
  void WithCheckFlag(bool& p_checkok, TSignFiles* p_signfiles, const std::function<void()>& write);
  // Opens the title row and reads the boundary's type and state; a type the reference book does
  // not know is a failed check, and false.
  bool ReadBoundaryType();
  // The new document `root` is written: the values the checks refuse are tied to its nodes.
  void Begin(const TBindingNode& root);
  // Saves the document as the file and lists it for signing.
  void SaveDocument(const TBindingNode& root);
  // Validates the saved file of `root`, after a failed check too, so that every fault of the file
  // is told in one run; a value a check refused is not told again. A refusal names the object and
  // its fields as the object's window does. A file the GIS left unfinished is a failed export
  // and is not validated.
  void Validate(const TBindingNode& root, std::string_view schema, std::string_view xmlNamespace);

  // A failed check: the flag cleared and the box shown.
  void Fail(const std::string& message);
  // The plan of the object's boundary is packed from the table the map-plan stored it in: drawings
  // of a run that is not the map-plan now standing fail the check, told with the run they come from.
  void CheckStoredBoundaryPlan();
  // A failed check of the value the text written next holds: as Fail, and the schema does not
  // tell that text again.
  void Refuse(const std::string& message, std::string_view value);
  // A value a check refused already, about to be written again in another element: the schema
  // does not tell it either.
  void Retell(std::string_view value);
  // A failed check of a child (its local name) left out of `parent`: as Fail, and the schema does
  // not tell the child missing again.
  void FailLeftOut(const std::string& message, const TBindingNode& parent, std::string_view child);
  // The regular-expression check of a value about to be written.
  void Check(const std::string& value, std::string_view pattern, std::string_view message);
  // An empty value about to be written is a failed check with the message.
  void CheckNotEmpty(const std::string& value, std::string_view message);
  // The text of a stored date for the leaf `leaf` (a local name) of `parent`, "" when none is
  // given. A value that is no date is a failed check named by the leaf's window field and `whose`
  // (", заказчик 2"; " документа …"), and "" stands for it; a date, or none, is checked against
  // "yyyy-mm-dd" with the message `wrongFormat` ("%s" the date) when one is given.
  std::string CheckedDate(const TStoredDate& date, const TBindingNode& parent, std::string_view leaf,
                          std::string_view whose, std::string_view wrongFormat = {});
  std::string InfoText(const char* column, bool trimmed);
  // Saves a blob into the attachment folder under a name of its own there and lists it; the name
  // written, or "" when there is none.
  std::string SaveAttachment(const std::string& fileName, const db::TField* field);
  // The stored signature of the attachment written as `written` ("" when none was), saved only
  // when it holds for that file (never listed for signing); one that does not is a failed check.
  void SaveSignature(const std::string& written, const db::TField* signature);
  // The names of the points' fixing kinds, read from the reference books at the first call.
  const reports::TFixingKinds& FixingKinds();

 private:
  std::unique_ptr<reports::TFixingKinds> fixingKinds_;
  TToldValues toldValues_;
};

}  // namespace exchange
}  // namespace zemdesk
