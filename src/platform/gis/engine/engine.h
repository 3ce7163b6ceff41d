// The embedded GIS: open tables, variables, session settings, the message window and the
// selection. Do runs one MapBasic statement, Eval evaluates one expression into the text the
// automation interface returns. Failures throw TGisError with the GIS's message.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/errors.h"
#include "engine/table.h"
#include "engine/value.h"
#include "engine/windows.h"

namespace zemdesk::firebird {
class TFbDatabase;
}

namespace gis {

struct TExpr;
class TTokens;
struct TSelectStatement;

struct TVariable {
  std::string type;  // upper case: "OBJECT", "STRING", "INTEGER", "FLOAT", "LOGICAL", "PEN", ...
  TValue value;
};

// A walk over a table's metadata keys (MetaData Table ... SetTraverse, MetaData Traverse).
struct TMetadataTraverse {
  std::vector<std::pair<std::string, std::string>> entries;  // key, value
  size_t next = 0;
};

struct TSessionSettings {
  std::string coordSys;  // "CoordSys ..." of Set CoordSys; empty: longitude/latitude
  std::string distanceUnits = "mi";
  std::string areaUnits = "sq mi";
  std::string paperUnits = "in";
  std::string pen = "Pen (1,2,0)";
  std::string brush = "Brush (2,16777215,16777215)";
  std::string symbol = "Symbol (35,0,12)";
  std::string font = "Font (\"Arial\",0,9,0)";
  bool progressBars = true;
};

class TEngine {
 public:
  TEngine();
  ~TEngine();
  TEngine(const TEngine&) = delete;
  TEngine& operator=(const TEngine&) = delete;

  // Runs one statement, or the lines of a clone text that CloneText gave; throws TGisError
  // naming the statement on failure.
  void Do(const std::string& statement);
  // The statements that open a copy of the window (WindowInfo(w, 15)); Do runs them as they are.
  const std::string& CloneText(const TWindow& window);
  // Evaluates one expression as the automation interface answers it.
  std::string Eval(const std::string& expression);
  TValue EvalValue(const std::string& expression);

  // Tables in the order they were opened (TableInfo(n, ...) counts from 1).
  const std::vector<std::unique_ptr<TTable>>& Tables() const { return tables_; }
  // A table found by name has its rows: those a server link left with the server are read now.
  TTable* FindTable(const std::string& name) const;
  TTable& Table(const std::string& name) const;  // throws "Table x is not open."
  // The table as it is, rows left with the server included, for the statements that only write
  // its rows to a file, unlink, drop or close it.
  TTable* FindTableAsLinked(const std::string& name) const;
  TTable& TableAsLinked(const std::string& name) const;
  TTable& TableByNumberOrName(const TValue& v) const;
  TBaseTable& AddTable(std::unique_ptr<TBaseTable> table);
  TTable& AddQuery(std::unique_ptr<TQueryTable> table);
  void CloseTable(const std::string& name);

  TVariable* FindVariable(const std::string& upperName);
  void DeclareVariable(const std::string& name, const std::string& upperType, const TValue& initial);
  void RemoveVariable(const std::string& name);

  TSessionSettings& Settings() { return settings_; }
  // Windows in the order they were opened (WindowID(n) counts from 1).
  const std::vector<TWindow>& Windows() const { return windows_; }
  // A new window gets its id and comes to the front.
  TWindow& AddWindow(TWindow window);
  // A window by its id or by its number (ids are far above the numbers of open windows).
  TWindow& Window(const TValue& idOrNumber);
  int FrontWindow() const { return front_; }
  void SetFrontWindow(int id) { front_ = id; }
  void CloseWindow(int id);
  void CloseAllWindows();
  // The text of the message window (Print); Print Chr$(12) clears it.
  const std::string& Messages() const { return messages_; }
  void Print(const std::string& text);
  // Prints each line, as a save or an open tells the files it left alone.
  void Tell(const std::vector<std::string>& lines);
  // The host's reader of the message window: each printed line is handed to it too; empty for none.
  void SetPrinter(std::function<void(const std::string&)> printer) { printer_ = std::move(printer); }
  std::string& ProgramDirectory() { return programDirectory_; }

  // The selection: the query table of the last Select without NoSelect.
  TTable* Selection() const;
  void SetSelection(const std::string& queryName) { selection_ = queryName; }
  std::string NextQueryName();
  std::map<int, TMetadataTraverse>& Traversals() { return traversals_; }
  // Menu commands that changed nothing in tables, in order (for hosts and tests to read).
  std::vector<std::string>& RecordedCommands() { return recorded_; }
  // Server connections by number: the attachment to the database each one reads, shared by its
  // links (a link's rows may still be read after the connection is gone).
  std::map<int, std::shared_ptr<zemdesk::firebird::TFbDatabase>>& ServerConnections() { return servers_; }
  int& ServerCounter() { return serverCounter_; }
  // Tables linked to a server (upper-case names) until Unlink makes them plain.
  std::map<std::string, int>& LinkedTables() { return linked_; }

 private:
  void Execute(TTokens& tokens, const std::string& statement);
  void RemoveLayers(const std::string& table);
  const TExpr& ParsedExpression(const std::string& expression);

  std::vector<std::unique_ptr<TTable>> tables_;
  std::vector<std::unique_ptr<TTable>> retired_;  // replaced queries that newer ones read
  std::map<std::string, TVariable> variables_;
  TSessionSettings settings_;
  std::vector<TWindow> windows_;
  int front_ = 0;
  int windowCounter_ = 0;
  std::string messages_;
  std::function<void(const std::string&)> printer_;
  std::string programDirectory_;
  std::string selection_;
  int queryCounter_ = 0;
  std::map<int, TMetadataTraverse> traversals_;
  std::vector<std::string> recorded_;
  std::map<int, std::shared_ptr<zemdesk::firebird::TFbDatabase>> servers_;
  int serverCounter_ = 0;
  std::map<std::string, int> linked_;
  std::unordered_map<std::string, std::unique_ptr<TExpr>> parsed_;
  std::unique_ptr<TExpr> uncached_;
  std::set<std::string> cloneTexts_;
};

}  // namespace gis
