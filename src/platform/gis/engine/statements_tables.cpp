// Statements on tables and rows: Select, Fetch, Open, Close, Commit, Rollback, Create Table,
// Create Map, Drop, Insert, Update, Delete, Import, MetaData.
#include <algorithm>
#include <filesystem>

#include "engine/coordsys.h"
#include "engine/expression.h"
#include "engine/files.h"
#include "engine/select.h"
#include "engine/statements.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// Evaluates expressions over the rows of one table (Update and Delete conditions).
class TRowScope {
 public:
  // The scope holds exactly one table, so its three lists have one entry each and index 0 means
  // the same table in all of them. The table is kept by address and must outlive this object.
  TRowScope(TEngine& engine, TTable& table) : eval_(engine, &scope_) {
    scope_.tables = {&table};
    scope_.upperNames = {text::UpperCase(table.Name())};
    scope_.rows = {0};
  }
  // An expression has to be bound here before it is passed to Eval, so that its column names are
  // resolved against this one table.
  void Bind(TExpr& e) { gis::Bind(e, scope_); }
  TValue Eval(const TExpr& e, size_t row) {
    // The evaluator reads the row number through the scope, so changing it here is enough to
    // evaluate the same bound expression on another row.
    scope_.rows[0] = row;
    return eval_.Eval(e);
  }

 private:
  // Must stay declared before eval_, which is constructed with its address. For the same reason a
  // copied or moved TRowScope would have an evaluator that still points at the old scope.
  TScope scope_;
  TEvaluator eval_;
};

bool IsObjectName(const std::string& upper) { return upper == "OBJ" || upper == "OBJECT"; }

// Turns the negative result of FindColumn into an error, so callers can use the index without
// checking it.
size_t ColumnIndex(const TTable& t, const std::string& name) {
  const int c = t.FindColumn(name);
  if (c < 0) throw TGisError("Column " + name + " not found in table " + t.Name() + ".");
  return static_cast<size_t>(c);
}

// A null value removes the object from the row, while a value of another kind, such as a number or
// string, is an error and leaves the row unchanged.
void StoreObject(TTable& t, size_t row, const TValue& v) {
  if (v.IsNull()) {
    t.SetObject(row, nullptr);
    return;
  }
  if (v.Kind() != TValueKind::Object) throw TGisError("Expression does not evaluate to an object.");
  t.SetObject(row, v.AsObject());
}

// Reads one column definition and stops behind it, at the comma or closing bracket that
// DoCreateTable looks for. "Decimal(10, 2)" gives width 10 and decimals 2; types without brackets
// keep the width and decimals that TColumn starts with.
TColumn ParseColumn(TTokens& t) {
  TColumn c;
  c.name = t.ExpectName();
  const std::string type = t.Peek().upper;
  t.Next();
  auto number = [&] {
    const TToken& n = t.Next();
    if (n.kind != TTokenKind::Number) throw TGisError("Found [" + n.text + "] while searching for a number");
    return std::stoi(n.text);
  };
  if (type == "CHAR") {
    c.type = TColumnType::Char;
    t.Expect("(");
    c.width = number();
    t.Expect(")");
  } else if (type == "DECIMAL") {
    c.type = TColumnType::Decimal;
    t.Expect("(");
    c.width = number();
    t.Expect(",");
    c.decimals = number();
    t.Expect(")");
  } else if (type == "INTEGER") {
    c.type = TColumnType::Integer;
  } else if (type == "SMALLINT") {
    c.type = TColumnType::SmallInt;
  } else if (type == "FLOAT") {
    c.type = TColumnType::Float;
  } else if (type == "LOGICAL") {
    c.type = TColumnType::Logical;
  } else if (type == "DATE") {
    c.type = TColumnType::Date;
  } else {
    throw TGisError("Invalid column type " + type);
  }
  return c;
}

// "CoordSys ..." from the cursor to the end of the statement, or up to a keyword that ends it.
std::string CoordSysClause(TTokens& t) {
  const size_t start = t.Peek().offset;
  while (!t.AtEnd() && !t.Is("TYPE") && !t.Is("INTERACTIVE")) t.Next();
  // Cut from the statement's own text by token offsets, so spacing and quotes inside the clause
  // reach NormalizeCoordSys as they were written.
  std::string clause(t.Text().substr(start, t.Peek().offset - start));
  return NormalizeCoordSys(clause);
}

// Starts at row from and walks by step, 1 or -1, until it meets a row that is not deleted. With
// rows 0 to 4 and row 3 deleted, a start at 3 with step 1 stops at 4. If no row is left in that
// direction, or the table is empty, the cursor becomes RowCount() and eot is set.
void MoveCursor(TTable& table, size_t from, int step) {
  // The counter is signed so that a backward walk can reach -1 and end the loop; an unsigned one
  // would wrap round to a huge row number.
  for (long r = static_cast<long>(from); r >= 0 && static_cast<size_t>(r) < table.RowCount(); r += step) {
    if (table.IsDeleted(static_cast<size_t>(r))) continue;
    table.cursor = static_cast<size_t>(r);
    table.eot = false;
    return;
  }
  table.cursor = table.RowCount();
  table.eot = true;
}

// A table read from its file; what was found beside it and left alone is told in the message
// window, also when the table cannot be read.
std::unique_ptr<TBaseTable> ReadTable(TEngine& engine, const std::string& path, const std::string& name) {
  std::vector<std::string> strays;
  try {
    // The list is passed in rather than returned, so whatever was collected before an exception is
    // still there for the handler below to tell.
    auto table = ReadTableFile(path, name, strays);
    engine.Tell(strays);
    return table;
  } catch (...) {
    engine.Tell(strays);
    throw;
  }
}

}  // namespace

// Parses one expression at the cursor and evaluates it at once, leaving the cursor behind it.
// There is no row scope, so this suits values given to a statement; conditions that are tested row
// by row go through TRowScope instead.
TValue EvalIn(TEngine& engine, TTokens& t) {
  TExprPtr e = ParseExpression(t);
  return TEvaluator(engine, nullptr).Eval(*e);
}

// An opening bracket marks an expression whose text is the name, as in Open Table (f); without it
// the next token itself must be a name.
std::string NameOrText(TEngine& engine, TTokens& t) {
  if (t.Is("(")) return EvalIn(engine, t).AsString();
  return t.ExpectName();
}

// Called once a statement has been read and, as a rule, before it changes anything, so that stray
// words at the end make it fail without having half run.
void ExpectEnd(TTokens& t) {
  if (!t.AtEnd()) throw TGisError("Found [" + t.Peek().text + "] while searching for the end of the statement");
}

void DoSelect(TEngine& engine, TTokens& t) {
  std::shared_ptr<TSelectStatement> s = ParseSelect(t);
  ExpectEnd(t);
  const std::string name = s->into.empty() ? engine.NextQueryName() : s->into;
  // The query runs completely before it is added, so a failing Select adds no table and leaves the
  // selection alone.
  TTable& q = engine.AddQuery(RunSelect(engine, *s, name));
  if (!s->noSelect) engine.SetSelection(q.Name());
}

void DoFetch(TEngine& engine, TTokens& t) {
  const std::string how = t.Next().upper;
  size_t rec = 0;
  if (how == "REC") {
    const int64_t n = EvalIn(engine, t).AsInteger();
    // Records are counted from 1 in the statement and from 0 in the table, so Rec 1 is row 0. A
    // number below 1 becomes the largest size_t, which the check against the row count further
    // down treats as past the end.
    rec = n < 1 ? static_cast<size_t>(-1) : static_cast<size_t>(n - 1);
  }
  t.Expect("FROM");
  TTable& table = engine.Table(NameOrText(engine, t));
  ExpectEnd(t);
  const size_t n = table.RowCount();
  if (how == "FIRST") return MoveCursor(table, 0, 1);
  // An empty table starts at 0 instead of n - 1, which would wrap; MoveCursor then finds no row
  // and sets eot.
  if (how == "LAST") return MoveCursor(table, n == 0 ? 0 : n - 1, -1);
  // At the end of the table the search starts at n, so repeated Fetch Next stays at the end
  // instead of going round to the first row.
  if (how == "NEXT") return MoveCursor(table, table.eot ? n : table.cursor + 1, 1);
  if (how == "PREV") {
    // Going back from row 0, or from the end, gives the end of the table. Testing for 0 here also
    // keeps cursor - 1 below from wrapping.
    if (table.eot || table.cursor == 0) {
      table.cursor = n;
      table.eot = true;
      return;
    }
    return MoveCursor(table, table.cursor - 1, -1);
  }
  if (how == "REC") {
    // The range test comes first, so IsDeleted is not asked about a row that does not exist.
    // Unlike the other forms, Rec does not look for a neighbour: a deleted record puts the cursor
    // at the end.
    table.eot = rec >= n || table.IsDeleted(rec);
    table.cursor = table.eot ? n : rec;
    return;
  }
  throw TGisError("Found [" + how + "] while searching for [First], [Last], [Next], [Prev] or [Rec]");
}

void DoOpen(TEngine& engine, TTokens& t) {
  t.Expect("TABLE");
  const std::string file = NameOrText(engine, t);
  // The default name comes from the path; an As clause replaces it.
  std::string name = TableNameOfPath(file);
  bool readOnly = false;
  while (!t.AtEnd()) {
    if (t.Accept("AS")) {
      name = NameOrText(engine, t);
    } else if (t.Accept("READONLY")) {
      readOnly = true;
    } else if (t.Accept("HIDE") || t.Accept("INTERACTIVE") || t.Accept("NOINDEX") || t.Accept("VIEW")) {
    } else if (t.Accept("AUTOMATIC")) {
    } else {
      throw TGisError("Found [" + t.Peek().text + "] while searching for [As], [Hide], [ReadOnly] or [Interactive]");
    }
  }
  // Tested after the clauses because As may have changed the name, and before the file is read.
  if (engine.FindTable(name)) throw TGisError("Table " + name + " is already open.");
  auto table = ReadTable(engine, TablePath(file), name);
  // The statement can only add the restriction: a table that was read as read-only stays so
  // without the ReadOnly word.
  table->file.readOnly = table->file.readOnly || readOnly;
  engine.AddTable(std::move(table));
}

// Closes all tables and windows, one window, or one table. Interactive is accepted in each form
// but changes nothing here.
void DoClose(TEngine& engine, TTokens& t) {
  if (t.Accept("ALL")) {
    t.Accept("INTERACTIVE");
    ExpectEnd(t);
    while (!engine.Tables().empty()) engine.CloseTable(engine.Tables().back()->Name());
    engine.CloseAllWindows();
    return;
  }
  if (t.Accept("WINDOW")) {
    const TValue id = EvalIn(engine, t);
    t.Accept("INTERACTIVE");
    ExpectEnd(t);
    engine.CloseWindow(engine.Window(id).id);
    return;
  }
  t.Expect("TABLE");
  const std::string name = NameOrText(engine, t);
  t.Accept("INTERACTIVE");
  ExpectEnd(t);
  // Looked up first, so an unknown table is reported by engine.Table and the close uses the
  // table's own spelling of its name.
  engine.CloseTable(engine.Table(name).Name());
}

// Writes a table either to its own file or, with As, to another one. A query has no file of its
// own, so it can only be saved with As, while a read-only table can still be saved elsewhere.
void DoCommit(TEngine& engine, TTokens& t) {
  t.Expect("TABLE");
  TTable& table = engine.TableAsLinked(NameOrText(engine, t));
  std::string path, coordSys;
  while (!t.AtEnd()) {
    if (t.Accept("AS")) {
      path = TablePath(NameOrText(engine, t));
    } else if (t.Accept("TYPE")) {
      if (!t.Accept("NATIVE") && !t.Accept("MIF")) throw TGisError("Only Native tables can be saved here");
    } else if (t.Accept("CHARSET")) {
      t.Next();
    } else if (t.Accept("INTERACTIVE")) {
    } else if (t.Is("COORDSYS")) {
      coordSys = CoordSysClause(t);
    } else {
      throw TGisError("Found [" + t.Peek().text + "] while searching for [As], [Type] or [CoordSys]");
    }
  }
  auto* base = dynamic_cast<TBaseTable*>(&table);
  // The read-only and missing-file checks apply only without As, since only then is the path taken
  // from the table itself.
  if (path.empty()) {
    if (!base || base->file.path.empty()) throw TGisError("Table " + table.Name() + " has no file; use Commit Table ... As.");
    if (base->file.readOnly) throw TGisError("Table " + table.Name() + " is read-only.");
    path = base->file.path;
  }
  engine.Tell(WriteTableFile(table, path, coordSys));
  // Only a save to the table's own file makes the table count as saved; a copy written elsewhere
  // leaves its unsaved changes standing. Pack comes after the write, so a failed write leaves the
  // rows in memory as they were.
  if (base && path == base->file.path) {
    base->Pack();
    base->MarkSaved();
    base->file.pending = false;
  }
}

void DoRollback(TEngine& engine, TTokens& t) {
  t.Expect("TABLE");
  TTable& table = engine.Table(NameOrText(engine, t));
  ExpectEnd(t);
  auto* base = dynamic_cast<TBaseTable*>(&table);
  if (!base) throw TGisError("Table " + table.Name() + " is a query; roll back its base table.");
  // The saved rows are the file's: read it again rather than keep a copy of every table.
  engine.Tell(WritePendingFile(*base));
  // Without a file there are no saved rows to return to, so the table is handed an empty set of
  // rows.
  if (base->file.path.empty()) {
    base->ReplaceRows(TBaseTable(base->Name(), {}, ""));
  } else {
    base->ReplaceRows(std::move(*ReadTable(engine, base->file.path, base->Name())));
  }
  // The old cursor may point past the new rows or at a different one, so it goes to the first row,
  // or to the end if there is none.
  MoveCursor(*base, 0, 1);
}

void DoCreateTable(TEngine& engine, TTokens& t) {
  const std::string name = NameOrText(engine, t);
  std::vector<TColumn> columns;
  t.Expect("(");
  do {
    columns.push_back(ParseColumn(t));
  } while (t.Accept(","));
  t.Expect(")");
  std::string file;
  while (!t.AtEnd()) {
    if (t.Accept("FILE")) {
      file = TablePath(NameOrText(engine, t));
    } else if (t.Accept("TYPE")) {
      t.Next();
    } else if (t.Accept("CHARSET")) {
      t.Next();
    } else if (t.Accept("HIDE") || t.Accept("INTERACTIVE")) {
    } else {
      throw TGisError("Found [" + t.Peek().text + "] while searching for [File] or [Type]");
    }
  }
  // Checked before the file is written, so a name already in use does not cost an existing file
  // its contents.
  if (engine.FindTable(name)) throw TGisError("Table " + name + " is already open.");
  auto table = std::make_unique<TBaseTable>(name, std::move(columns), "");
  if (!file.empty()) {
    table->file.path = file;
    // The file is written at once, with the columns and no rows, and the table then counts as
    // saved. Without a File clause the table lives in memory only.
    engine.Tell(WriteTableFile(*table, file));
    table->MarkSaved();
  }
  engine.AddTable(std::move(table));
}

void DoCreateMap(TEngine& engine, TTokens& t) {
  t.Expect("FOR");
  TTable& table = engine.Table(NameOrText(engine, t));
  auto* base = dynamic_cast<TBaseTable*>(&table);
  if (!base) throw TGisError("Cannot make query table " + table.Name() + " mappable.");
  // The coordinate system is taken from the statement's own clause, else from Set CoordSys, else
  // from the default below.
  std::string clause = engine.Settings().coordSys;
  if (t.Is("COORDSYS")) clause = CoordSysClause(t);
  ExpectEnd(t);
  if (clause.empty()) clause = "CoordSys Earth Projection 1, 104";
  base->SetCoordSys(clause);
  // A table with a file is written straight away, without waiting for Commit; this also settles
  // any write still pending.
  if (!base->file.path.empty()) {
    engine.Tell(WriteTableFile(*base, base->file.path));
    base->MarkSaved();
    base->file.pending = false;
  }
}

// Drop Map removes the objects and the coordinate system but keeps the table and its rows, whereas
// Drop Table closes the table and deletes its files.
void DoDrop(TEngine& engine, TTokens& t) {
  const bool map = t.Accept("MAP");
  if (!map) t.Expect("TABLE");
  const std::string name = NameOrText(engine, t);
  TTable& table = map ? engine.Table(name) : engine.TableAsLinked(name);
  ExpectEnd(t);
  auto* base = dynamic_cast<TBaseTable*>(&table);
  if (!base) throw TGisError("Cannot drop query table " + table.Name() + ".");
  if (map) {
    for (size_t r = 0; r < base->RowCount(); ++r) base->SetObject(r, nullptr);
    base->SetCoordSys("");
    return;
  }
  // Copied because CloseTable ends the table's life in the engine, and the path is needed
  // afterwards to delete the files.
  const std::string path = base->file.path;
  base->file.pending = false;  // a file about to be removed need not be written first
  engine.CloseTable(base->Name());
  if (!path.empty()) engine.Tell(DeleteTableFiles(path));
}

void DoInsert(TEngine& engine, TTokens& t) {
  t.Expect("INTO");
  TTable& table = engine.Table(NameOrText(engine, t));
  auto* base = dynamic_cast<TBaseTable*>(&table);
  if (!base) throw TGisError("Cannot insert into query table " + table.Name() + ".");
  std::vector<std::string> names;
  // Remembered before Accept consumes the bracket, because the Select form below needs to know
  // whether a column list was given.
  const bool listed = t.Is("(");
  if (t.Accept("(")) {
    do {
      names.push_back(t.ExpectName());
    } while (t.Accept(","));
    t.Expect(")");
  } else {
    for (const TColumn& c : base->Columns()) names.push_back(c.name);
  }
  // Where each named column goes: a column index, or the object.
  std::vector<int> targets;
  for (const std::string& n : names) {
    targets.push_back(IsObjectName(text::UpperCase(n)) ? kObjectColumn : static_cast<int>(ColumnIndex(*base, n)));
  }
  if (t.Accept("VALUES")) {
    t.Expect("(");
    std::vector<TValue> values;
    do {
      values.push_back(EvalIn(engine, t));
    } while (t.Accept(","));
    t.Expect(")");
    ExpectEnd(t);
    // All values are evaluated and counted before AppendRow, so a bad expression or a wrong count
    // does not leave a blank row behind.
    if (values.size() != targets.size()) throw TGisError("The number of values does not match the number of columns.");
    const size_t row = base->AppendRow();
    for (size_t i = 0; i < values.size(); ++i) {
      if (targets[i] == kObjectColumn) StoreObject(*base, row, values[i]);
      else base->Set(row, static_cast<size_t>(targets[i]), values[i]);
    }
    // The new row becomes the current one, so "t.col" reads what was just inserted.
    base->cursor = row;
    base->eot = false;
    return;
  }
  t.Expect("SELECT");
  std::shared_ptr<TSelectStatement> s = ParseSelect(t);
  ExpectEnd(t);
  // Rows keep their objects unless a column list leaves the object out.
  const bool withObject = !listed || std::find(targets.begin(), targets.end(), kObjectColumn) != targets.end();
  // The object does not come from a query column, so it is taken out of the list and the rest
  // match by position. With (a, Obj, b) Select x, y the targets become a and b, so x goes to a and
  // y to b.
  std::erase(targets, kObjectColumn);
  // The result is used only here and is not added to the engine, so neither the open tables nor
  // the selection change.
  auto q = RunSelect(engine, *s, "");
  // Surplus query columns are allowed and ignored; only too few are an error.
  if (q->Columns().size() < targets.size()) throw TGisError("The number of values does not match the number of columns.");
  for (size_t r = 0; r < q->RowCount(); ++r) {
    if (q->IsDeleted(r)) continue;
    const size_t row = base->AppendRow();
    for (size_t i = 0; i < targets.size(); ++i) base->Set(row, static_cast<size_t>(targets[i]), q->Get(r, i));
    if (withObject && base->Mappable()) base->SetObject(row, q->GetObject(r));
  }
}

namespace {

// The parsed Set list and Where of one Update, bound to the rows of `table`.
struct TUpdateClauses {
  TUpdateClauses(TEngine& engine, TTable& table) : scope(engine, table) {}
  TRowScope scope;
  std::vector<std::pair<int, TExprPtr>> sets;
  TExprPtr where;
  std::vector<TValue> values;

  // Changes row r of the scope's table when the Where holds.
  void Apply(TTable& table, size_t r) {
    // Without a Where clause the update applies to every row it is called for.
    if (where && !scope.Eval(*where, r).AsLogical()) return;
    // All new values come from the row as it was before this Update.
    values.resize(sets.size());
    // Evaluating everything before storing anything lets columns trade places: with a = 1 and b =
    // 2, "Set a = b, b = a" collects 2 and 1 first and ends with a = 2 and b = 1.
    for (size_t i = 0; i < sets.size(); ++i) values[i] = scope.Eval(*sets[i].second, r);
    for (size_t i = 0; i < sets.size(); ++i) {
      if (sets[i].first == kObjectColumn) StoreObject(table, r, values[i]);
      else table.Set(r, static_cast<size_t>(sets[i].first), values[i]);
    }
  }
};

// An Update of a table whose rows are still with the server changes each row as it streams to
// whoever reads the rows (the file writer, as a rule), so a large linked table is never held
// whole for it. Each row passes through a table of one row with the same name and columns, and
// the expressions see the session's styles as they were when the Update ran.
struct TDeferredUpdate {
  // The initialisers depend on the order of the members: row must exist before clauses, whose
  // scope keeps its address. Holding the table by pointer keeps that address fixed.
  TDeferredUpdate(TEngine& engine, const TBaseTable& table)
      : row(std::make_unique<TBaseTable>(table.Name(), table.Columns(), table.CoordSys())),
        clauses(engine, *row),
        settings(engine.Settings()) {
    // This single row, number 0, is reused for each row that streams through.
    row->AppendRow();
  }
  std::unique_ptr<TBaseTable> row;
  TUpdateClauses clauses;
  TSessionSettings settings;
};

void DeferUpdate(TEngine& engine, TBaseTable& table, std::shared_ptr<TDeferredUpdate> update) {
  // Taken before DeferRows replaces the source, and kept by value in the new one. A second Update
  // therefore wraps the first and sees the rows as the first one left them.
  const TRowSource rows = table.DeferredRows();
  // Nothing is evaluated yet: the work, and any error in an expression, comes when the rows are
  // read. The function keeps a reference to the engine, which must therefore outlive it, and
  // shares ownership of the update, which outlives the statement that made it.
  table.DeferRows([&engine, rows, update](const TRowSink& sink) {
    TBaseTable& one = *update->row;
    std::vector<TValue> values(one.Columns().size());
    rows([&](const std::vector<TValue>& read, const TObjectPtr& object) {
      for (size_t c = 0; c < read.size(); ++c) one.Set(0, c, read[c]);
      one.SetObject(0, object);
      // Swapping puts the saved settings in force for this one row and parks the current ones in
      // update->settings. The second swap, also made when Apply throws, puts both back.
      std::swap(engine.Settings(), update->settings);
      try {
        update->clauses.Apply(one, 0);
      } catch (...) {
        std::swap(engine.Settings(), update->settings);
        throw;
      }
      std::swap(engine.Settings(), update->settings);
      for (size_t c = 0; c < values.size(); ++c) values[c] = one.Get(0, c);
      // Called after the settings are back, so the reader's own code runs under the current
      // session. Rows that fail the Where are passed on too, unchanged.
      sink(values, one.GetObject(0));
    });
  });
  // The table counts as changed from now on, although no row has been computed yet.
  table.file.dirty = true;
}

}  // namespace

void DoUpdate(TEngine& engine, TTokens& t) {
  const std::string name = NameOrText(engine, t);
  // The table is first asked for as linked, to see whether its rows are still deferred; only if
  // they are not does engine.Table fetch it for an update in place.
  auto* linked = dynamic_cast<TBaseTable*>(&engine.TableAsLinked(name));
  std::shared_ptr<TDeferredUpdate> deferred;
  if (linked && linked->DeferredRows()) deferred = std::make_shared<TDeferredUpdate>(engine, *linked);
  TTable& table = deferred ? *deferred->row : engine.Table(name);
  TUpdateClauses own(engine, table);
  TUpdateClauses& clauses = deferred ? deferred->clauses : own;
  t.Expect("SET");
  do {
    const std::string column = t.ExpectName();
    const int target =
        IsObjectName(text::UpperCase(column)) ? kObjectColumn : static_cast<int>(ColumnIndex(table, column));
    t.Expect("=");
    TExprPtr e = ParseExpression(t);
    // Bound while parsing, so an unresolved name can stop the statement before any row has
    // changed.
    clauses.scope.Bind(*e);
    clauses.sets.emplace_back(target, std::move(e));
  } while (t.Accept(","));
  if (t.Accept("WHERE")) {
    clauses.where = ParseExpression(t);
    clauses.scope.Bind(*clauses.where);
  }
  ExpectEnd(t);
  if (deferred) return DeferUpdate(engine, *linked, std::move(deferred));
  for (size_t r = 0, n = table.RowCount(); r < n; ++r) {
    if (!table.IsDeleted(r)) clauses.Apply(table, r);
  }
}

// With the word Object only the objects are removed and the rows stay; otherwise the rows
// themselves are deleted. Without a Where this covers every row not already deleted.
void DoDelete(TEngine& engine, TTokens& t) {
  const bool objectsOnly = t.Accept("OBJECT");
  t.Expect("FROM");
  TTable& table = engine.Table(NameOrText(engine, t));
  TRowScope scope(engine, table);
  TExprPtr where;
  if (t.Accept("WHERE")) {
    where = ParseExpression(t);
    scope.Bind(*where);
  }
  ExpectEnd(t);
  for (size_t r = 0, n = table.RowCount(); r < n; ++r) {
    if (table.IsDeleted(r)) continue;
    if (where && !scope.Eval(*where, r).AsLogical()) continue;
    if (objectsOnly) table.SetObject(r, nullptr);
    else table.Delete(r);
  }
  // If the current row was deleted the table is put at its end, so Fetch Next stays there until
  // First, Last or Rec finds a row again.
  if (!objectsOnly && table.cursor < table.RowCount() && table.IsDeleted(table.cursor)) table.eot = true;
}

// Converts a file into a table file without opening the result as a table in the session.
void DoImport(TEngine& engine, TTokens& t) {
  const std::string source = TablePath(NameOrText(engine, t));
  if (t.Accept("TYPE")) {
    const std::string type = text::UpperCase(NameOrText(engine, t));
    if (type != "MIF") throw TGisError("Import of type " + type + " is not supported.");
  }
  std::string target;
  bool overwrite = false;
  while (!t.AtEnd()) {
    if (t.Accept("INTO")) target = TablePath(NameOrText(engine, t));
    else if (t.Accept("OVERWRITE")) overwrite = true;
    else throw TGisError("Found [" + t.Peek().text + "] while searching for [Into] or [Overwrite]");
  }
  // Replaces the last four characters, taken to be the extension: "roads.mif" becomes "roads.TAB".
  // The minimum keeps the subtraction from wrapping on a shorter path.
  if (target.empty()) target = source.substr(0, source.size() - std::min<size_t>(4, source.size())) + ".TAB";
  if (!overwrite && std::filesystem::exists(target)) throw TGisError("File " + target + " already exists.");
  auto table = ReadTable(engine, source, TableNameOfPath(target));
  engine.Tell(WriteTableFile(*table, target));
}

namespace {

// "Into ID v" of SetTraverse, "Into Key k" and "Into Value v" of Traverse: the variable named.
TVariable& IntoVariable(TEngine& engine, TTokens& t, const char* what) {
  t.Expect("INTO");
  t.Expect(what);
  const std::string name = t.ExpectName();
  // Looked up in upper case, so the spelling in the statement need not match the declaration.
  TVariable* v = engine.FindVariable(text::UpperCase(name));
  if (!v) throw TGisError("Variable " + name + " not defined.");
  return *v;
}

// Copies the matching entries into a numbered list and gives the number to the caller's variable.
// Because they are copies, keys set or dropped later do not disturb a traverse already started.
void StartTraverse(TEngine& engine, TTokens& t, const TBaseTable& table) {
  const std::string prefix = text::UpperCase(EvalIn(engine, t).AsString());
  const bool hierarchical = t.Accept("HIERARCHICAL");
  TVariable& id = IntoVariable(engine, t, "ID");
  TMetadataTraverse walk;
  for (const auto& [upper, entry] : table.metadata) {
    if (upper.rfind(prefix, 0) != 0) continue;
    // Without Hierarchical only the keys directly under the prefix are listed.
    const std::string rest = upper.substr(prefix.size());
    // A backslash that opens the rest only separates it from the prefix and is skipped. For the
    // prefix "\INFO", the key "\INFO\DATE" leaves "\DATE" and is listed, while "\INFO\DATE\DAY"
    // leaves "\DATE\DAY" and is passed over.
    if (!hierarchical && rest.find('\\', rest.starts_with("\\") ? 1 : 0) != std::string::npos) continue;
    walk.entries.push_back(entry);
  }
  auto& all = engine.Traversals();
  // One more than the highest number in use, so with 1 and 3 open the next is 4 and no open
  // traverse is overwritten.
  const int number = all.empty() ? 1 : all.rbegin()->first + 1;
  all[number] = std::move(walk);
  id.value = TValue::Integer(number);
}

// Either destroys the traverse or hands out its next entry; the position is kept in the walk
// between calls.
void StepTraverse(TEngine& engine, TTokens& t) {
  const int number = static_cast<int>(EvalIn(engine, t).AsInteger());
  auto it = engine.Traversals().find(number);
  if (it == engine.Traversals().end()) throw TGisError("Metadata traverse " + std::to_string(number) + " does not exist.");
  if (t.Accept("DESTROY")) {
    engine.Traversals().erase(it);
    return;
  }
  t.Expect("NEXT");
  TVariable& key = IntoVariable(engine, t, "KEY");
  TVariable& value = IntoVariable(engine, t, "VALUE");
  TMetadataTraverse& walk = it->second;
  // Past the last key both variables come back empty.
  const bool more = walk.next < walk.entries.size();
  key.value = TValue::String(more ? walk.entries[walk.next].first : "");
  value.value = TValue::String(more ? walk.entries[walk.next].second : "");
  if (more) ++walk.next;
}

}  // namespace

void DoMetadata(TEngine& engine, TTokens& t) {
  if (t.Accept("TRAVERSE")) {
    StepTraverse(engine, t);
    return ExpectEnd(t);
  }
  t.Expect("TABLE");
  TTable& table = engine.Table(NameOrText(engine, t));
  auto* base = dynamic_cast<TBaseTable*>(&table);
  if (!base) throw TGisError("Query table " + table.Name() + " has no metadata.");
  if (t.Accept("SETKEY")) {
    const std::string key = EvalIn(engine, t).AsString();
    t.Expect("TO");
    // Stored under the upper-case key with the given spelling kept beside the value, so setting
    // the same key in other letter case replaces the entry.
    base->metadata[text::UpperCase(key)] = {key, EvalIn(engine, t).AsString()};
  } else if (t.Accept("DROPKEY")) {
    const std::string key = text::UpperCase(EvalIn(engine, t).AsString());
    // Hierarchical drops the key and every key below it.
    const bool hierarchical = t.Accept("HIERARCHICAL");
    std::erase_if(base->metadata, [&](const auto& entry) {
      // The backslash is added before comparing so that dropping "\INFO" also takes "\INFO\DATE"
      // but spares "\INFORMATION".
      return entry.first == key || (hierarchical && entry.first.rfind(key + "\\", 0) == 0);
    });
  } else if (t.Accept("SETTRAVERSE")) {
    StartTraverse(engine, t, *base);
    // Starting a traverse changes no metadata, so it leaves before the saving below.
    return ExpectEnd(t);
  } else {
    throw TGisError("Found [" + t.Peek().text + "] while searching for [SetKey], [DropKey] or [SetTraverse]");
  }
  ExpectEnd(t);
  // The GIS keeps metadata with the table's file at once, without Commit.
  if (base->file.path.empty()) return;
  // Any write the file still waits for comes first, and the metadata is then saved to the same
  // path.
  engine.Tell(WritePendingFile(*base));
  SaveMetadata(*base, base->file.path);
}

}  // namespace gis
