// regfeed's extract store: the embedded Firebird database "EGRN.fdb" of the database folder,
// with one update-or-insert writer per register object kind and the directory look-ups.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "_common/code_page_text.h"
#include "_common/register_ordinate.h"
#include "loader/queue_marks.h"
#include "loader/store_hold.h"
#include "loader/store_records.h"
#include "loader/vertex_set.h"
#include "loader/write_queue.h"
#include "platform/firebird/firebird.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/threads/worker_thread.h"

namespace regfeed {

// The characters a column of a register layer holds: a GIS table's character column holds no more.
inline constexpr size_t kLayerTextWidth = 254;

// Shows a message box with this text and caption; the owner window is the hook's business.
using TMessageHandle = std::function<void(const std::string& text, const std::string& caption)>;
// Asks for the database file to open: its full path, or nothing when the user cancels.
using TChooseFile = std::function<std::optional<std::string>()>;

class TdmFib {
 public:
  // `path`: the program folder, with a trailing delimiter.
  explicit TdmFib(std::string path);
  ~TdmFib();
  TdmFib(const TdmFib&) = delete;
  TdmFib& operator=(const TdmFib&) = delete;

  std::string AppPath;
  std::string dbPath;
  std::string dbName;
  TMessageHandle Handle;
  TChooseFile ChooseFile;
  // Called by Connect once it holds the store, before it makes the store file ready: an upload
  // keeps the previous store aside there.
  std::function<void()> Starting;
  // The store was started afresh with the previous one kept aside, which comes back at the upload's
  // end unless a file was loaded: until then a file whose load fails is in no queue the upload leaves.
  bool PreviousAside = false;
  std::vector<std::string>* Log = nullptr;
  // Told each line as the log gets it: the upload without a window prints it at once.
  std::function<void(const std::string& line)> Logged;
  TFormatSettings FS;
  // The coordinates the register layers will hold beside a file loaded now: what the store kept
  // when the upload began and the files it has loaded since. A file that does not fit a layer
  // beside them is refused.
  zemdesk::TOrdinateReach Held;
  // How a wait for another program's upload into the store is told (by default in the log) and
  // spent; the holds of the store (TStoreHold) by this program.
  TStoreWait Wait;
  TStoreHolds Holds;
  // The store file the last Connect started afresh from the template; none when it opened the one
  // it found. Put back or removed only while the store's name still leads to it.
  std::optional<zemdesk::fs::TFileId> Started;
  // The rows of the store's list this program queued, left to it by other uploads while it runs.
  TQueueMarks QueueMarks;

  // The database named by a path (on the command line): the next Connect opens it.
  void NameDatabase(const std::string& file);
  // Opens the named (or chosen) database's store; false, the reason shown, when it cannot. Throws
  // TStopAsked when a stop is asked while it waits for another program's upload.
  bool Connect();
  void WriteLog(const std::string& msg, std::initializer_list<zemdesk::text::FormatArg> args = {},
                bool isClear = false);
  std::string GetContent(const std::string& tabName, const std::string& keyName, const std::string& keyValue,
                         const std::string& contentName);
  // One line per store column that cut texts since the last call, naming the table, the column,
  // its width and the objects (block and own number), then one per column that replaced characters
  // Windows-1251 lacks, naming each object with what was replaced; the changes are forgotten.
  std::vector<std::string> TakeTextChanges();
  // Makes a text fit `column` of `table` (FitColumn, to the width the store's catalogue gives it),
  // noting under `object` what changed of it for TakeTextChanges: every text the store is given
  // goes through here, so that no write meets the engine's own refusal of a long text.
  void FitText(const std::string& table, std::string_view column, const std::string& object, std::string& text);
  // Closes the connection.
  void Disconnect();
  // Whether a load has been committed since the store was opened.
  bool Loaded() const { return loaded_; }
  // The characters a text column of a store table holds, as its catalogue says.
  size_t TextWidth(const std::string& table, std::string_view column);
  // Whether the object's text that fills the column was written whole by this run of the program:
  // false for one it cut, and for one it did not write, whose account the store does not keep.
  bool KeptWhole(const std::string& table, std::string_view column, const std::string& object) const;

  static std::string ConvertParcelKind(const std::string& kindID, const std::vector<std::string>& d_xml);
  static std::string ConvertParcelState(const std::string& stateID, const std::vector<std::string>& d_xml);
  // The place line of a parcel or building, composed as the import composes it: the note, or
  // else the address parts with the region named from D_REGIONS; then the reference mark.
  std::string BuildNote(const TLocation& location);
  // The region's name by its code from D_REGIONS, read once; empty for a code not there. A
  // store made before the table existed keeps the code.
  std::string RegionName(const std::string& code);
  // The geometry blob; none for an empty geometry. Sets ES[0].SpatialType.
  static std::optional<std::string> EntitySpatial(TEntitySpatial& ES);

  std::string InsertCadastralBlock(const std::string& Block, std::int64_t Area, const std::string& Doc,
                                   TEntitySpatial ES);
  std::string InsertParcel(const std::string& Block, const std::string& ParcelNumber, const std::string& ParcelType,
                           const std::string& ParcelState, const std::string& Contour, const std::string& ContourType,
                           std::int32_t CoordSystem, double Area, const std::string& Formula, double Inaccuracy,
                           const std::string& LandUse, const std::string& Category, const std::string& Method,
                           const TLocation& Location, double CadastralCost, double DateCreated, const std::string& Doc,
                           TEntitySpatial ES);
  // The vertices of a parcel or a part, `owner` naming it in words ("участка 26:05:1:7") where a
  // vertex is told.
  void InsertParcelPoints(const TEntitySpatial& ES, const std::string& owner);
  std::string InsertSubParcel(const std::string& Block, const std::string& SubParcelNumber,
                              const std::string& SubParcelType, const std::string& SubParcelState,
                              const std::string& Contour, std::int32_t CoordSystem, double Area,
                              const std::string& Encumbrance, TEntitySpatial ES);
  std::string InsertBound(const std::string& Block, const std::string& BoundNumber, const std::string& BoundType,
                          const std::string& Description, const std::string& Doc, TEntitySpatial ES);
  std::string InsertZone(const std::string& Block, const std::string& ZoneNumber, const std::string& Description,
                         const std::string& Doc, TEntitySpatial ES);
  std::string InsertOks(const std::string& Block, const std::string& OksNumber, const std::string& OksType,
                        const std::string& Contour, const std::string& Assignation, double Radius, double Area,
                        const TLocation& Location, double CadastralCost, const std::string& Doc, TEntitySpatial ES);
  std::string InsertOMSPoint(const std::string& Block, const std::string& OMSNumber, const std::string& OMSName,
                             const std::string& OMSClass, double Xgeo, double Ygeo, const std::string& Doc);

  zemdesk::firebird::TFbDatabase& Connection() { return connection_; }
  // How many vertices a load knows in memory before it notes the rest for the engine to compare;
  // the default suits every store, a small one lets a small file take both ways.
  void SetKnownVerticesBound(size_t bound) { knownVerticesBound_ = bound; }

  // One file's load: everything it posts is one transaction, committed by Commit. A load that
  // ends otherwise (an object that cannot be read or written) is rolled back, so the store keeps
  // nothing half-written of the file. Within a load the writers' work runs on a thread of its own
  // in the order it was posted, and a writer's failure is passed on, naming the object that
  // `objectInHand` named when the write was posted, by a later write, Flush or Commit; outside a
  // load each posted row is committed at once and a failure is shown.
  class TLoadBatch {
   public:
    explicit TLoadBatch(TdmFib& store, std::function<std::string()> objectInHand = {});
    // Rolls back what was not committed.
    ~TLoadBatch();
    TLoadBatch(const TLoadBatch&) = delete;
    TLoadBatch& operator=(const TLoadBatch&) = delete;
    // Waits for every write posted so far, passing the first failure on.
    void Flush();
    // Commits the load and ends it, passing a failure on.
    void Commit();
    // Object rows (not vertices) written by the load so far, once flushed.
    int Objects() const { return store_.objects_; }

   private:
    void End();
    TdmFib& store_;
  };

  // The loads of one upload: the vertex indexes stay down from the first load to the last and are
  // built once after it, on a thread of their own, while the caller writes the layers through
  // attachments of its own. The store is the caller's again once Wait returns.
  class TUploadIndexes {
   public:
    explicit TUploadIndexes(TdmFib& store);
    // Builds the indexes, when a load let them go and BuildOnThread did not.
    ~TUploadIndexes();
    TUploadIndexes(const TUploadIndexes&) = delete;
    TUploadIndexes& operator=(const TUploadIndexes&) = delete;
    // Starts building them, when a load let them go; until Wait returns nothing but this may touch
    // the store.
    void BuildOnThread();
    // Waits for the build, passing a failure other than the engine's refusal on.
    void Wait();

   private:
    TdmFib& store_;
    std::optional<zemdesk::TWorkerThread> builder_;
  };

 private:
  struct TColumn {
    std::string name;
    zemdesk::firebird::TFbValue value;
  };
  // What the columns of a table hold, read once from the engine's catalogue: the character width
  // of each text column and the largest magnitude each exact numeric column keeps.
  struct TColumnLimits {
    std::map<std::string, size_t, std::less<>> widths;
    std::map<std::string, double, std::less<>> magnitudes;
  };
  const TColumnLimits& ColumnLimits(const std::string& table);
  // Makes every text of `columns` fit the store's code page and cuts it to its column's width,
  // noting what changed under `object`; a number beyond its column's range is an error that names
  // the value and the column.
  void FitValues(const std::string& table, std::vector<TColumn>& columns, const std::string& object);
  void NoteCut(const std::string& table, std::string_view column, size_t width, const std::string& object);
  void NoteSwaps(const std::string& table, std::string_view column, const std::string& object,
                 const std::vector<zemdesk::TCharSwap>& swaps);
  // The error of a value that `column` of `table` cannot keep, when it cannot.
  void CheckMagnitude(const std::string& table, std::string_view column, double value,
                      const std::function<std::string()>& shown);
  // A vertex whose number or coordinates the vertex table cannot keep is an error naming them.
  void CheckVertex(const TCoordXY& v);
  // The largest magnitudes of the vertex table's number, inaccuracy and coordinates (infinite where
  // none), looked up once: every vertex of a load is checked against them.
  struct TVertexLimits {
    double number, inaccuracy, x, y;
  };
  const TVertexLimits& VertexLimits();
  // Finds the row of `table` of the object the key values name (their whole texts: a text cut to
  // its column is no object's number), edits it or appends one.
  void UpdateOrInsert(const std::string& table, std::vector<TColumn> keys, std::vector<TColumn> columns);
  // The rows of `table` whose key columns hold `keys` (as the store keeps them), but for those this
  // program wrote for an object whose key the store keeps changed or filling its column.
  std::vector<std::int64_t> RowsOfKey(const std::string& table, const std::vector<TColumn>& keys);
  // The row this program wrote for the object of whole key `whole` whose key the store keeps
  // changed or filling its column; none when it wrote none.
  std::optional<std::int64_t> WrittenRow(const std::string& table, const std::string& whole) const;
  zemdesk::firebird::TFbQuery& Prepared(const std::string& sql, bool readOnly = false);
  void ShowError(const std::string& text);
  // Runs a writer's work, or queues it within a load; gives `result`, or outside a load after a
  // failure, which is shown, the empty text.
  std::string Guarded(std::string result, std::function<void()> write);

  // A row was posted: commits it, unless a load commits it with the rest of its file.
  void Posted();
  // Makes the vertex table's indexes active or not, its primary key and ID trigger with them.
  void SetVertexIndexes(bool active);
  // Makes the trigger that numbers each new vertex active or not; the engine's refusal leaves it
  // as is.
  void SetVertexTrigger(bool active);
  // Drops the vertex table's primary key or adds it again; the engine's refusal leaves it as is.
  void SetVertexKey(bool present);
  // Makes the table of a load's vertex notes when the store lacks it.
  void PrepareVertexNotes();
  // Within a load, writes the vertices not known yet, or notes them past the bound of the known.
  void WriteLoadVertices(const std::vector<const TCoordXY*>& vertices);
  // Within a load, reads the store's vertices into the known ones once, up to the bound.
  void ReadStoreVertices();
  // Whether the store holds a vertex at v's coordinates, as the columns keep them.
  bool VertexStored(const TCoordXY& v);
  // Writes one vertex, its ID from the generator when `numbered`, else from the trigger; a vertex
  // known in memory is known by its stored coordinates.
  void InsertVertex(const TCoordXY& v, bool numbered);
  // Within a load, writes the vertices in blocks, in order.
  void InsertVertices(const std::vector<const TCoordXY*>& vertices);
  // Within a load, notes the vertices in order after those noted before.
  void NoteVertices(const std::vector<const TCoordXY*>& vertices);
  // At a load's end, writes each noted vertex that the store does not hold from its first note,
  // in the order of the notes.
  void StoreNotedVertices();
  // Rows of an object table by the text of their key; kAskTheEngine for a key several rows share.
  static constexpr std::int64_t kAskTheEngine = -1;
  struct TKnownRows {
    bool read = false;
    std::unordered_map<std::string, std::int64_t> ids;
  };
  // The rows of `table` by key, read on the first write to it within a load.
  TKnownRows& KnownRows(const std::string& table, const std::vector<TColumn>& keys);
  // Drops what a load knew of the store.
  void ForgetLoad();

  zemdesk::firebird::TFbDatabase connection_;
  bool loaded_ = false;
  bool loading_ = false;
  // Within an upload, a load's end leaves the vertex indexes to the upload's end.
  bool indexesDeferred_ = false;
  // The vertex indexes (or the key) were let go on this connection and not built again since:
  // an upload that loads nothing builds nothing, and its later loads do not let them go again.
  bool indexesDown_ = false;
  // Within a load, the thread that does the writers' work; the engine is then its alone.
  std::unique_ptr<TWriteQueue> queue_;
  // Within a load, the directory look-ups already made, by their statement and key: the
  // directories do not change while a file loads, and a look-up waits for every queued write.
  std::map<std::pair<std::string, std::string>, std::string> contents_;
  int objects_ = 0;
  // Within a load, the vertices known in memory: the store's, when they were read, and the
  // load's own written since; the known vertices are the store's whole while storeVerticesKnown_.
  TVertexSet vertices_;
  bool verticesRead_ = false;
  bool storeVerticesKnown_ = false;
  // About 16 MB of known vertices: a plan of territory of 300 MB stays within it.
  size_t knownVerticesBound_ = 1'600'000;
  // The vertices the load has noted so far.
  std::int64_t notedVertices_ = 0;
  // The names of the vertex table's primary key as last seen in the catalogue.
  struct TKeyNames {
    std::string constraint, index;
  };
  std::optional<TKeyNames> vertexKey_;
  std::map<std::string, TKnownRows> knownRows_;
  // The rows this program wrote for objects whose key the store keeps changed (cut to its column,
  // or with characters the code page lacks) or filling a column, which another object's key may
  // share there: by table, the whole key's text and the row. Those of the load under way join the
  // rest when it commits and are dropped when it rolls back.
  struct TWholeKeys {
    std::map<std::string, std::unordered_map<std::string, std::int64_t>> rows;
    std::map<std::string, std::set<std::int64_t>> ids;
    void Note(const std::string& table, const std::string& whole, std::int64_t id) {
      rows[table][whole] = id;
      ids[table].insert(id);
    }
    void Clear() {
      rows.clear();
      ids.clear();
    }
  };
  TWholeKeys wholeKeys_, loadWholeKeys_;
  std::map<std::string, std::unique_ptr<zemdesk::firebird::TFbQuery>> queries_;
  std::map<std::string, TColumnLimits> columnLimits_;
  // The texts the store's columns have cut since TakeTextChanges, per table and column.
  struct TCut {
    std::string table, column;
    size_t width = 0;
    std::vector<std::string> objects;
  };
  std::vector<TCut> cuts_;
  // The texts given characters the code page holds since TakeTextChanges, per table and column.
  struct TSwaps {
    std::string table, column;
    zemdesk::TSwappedObjects objects;
  };
  std::vector<TSwaps> swaps_;
  // The texts written that fill their column, by table, column and object: whether each was whole.
  std::map<std::tuple<std::string, std::string, std::string>, bool> fullWidth_;
  std::optional<TVertexLimits> vertexLimits_;
  std::optional<std::map<std::string, std::string>> regionNames_;
  bool regionCodesKept_ = false;
};

}  // namespace regfeed
