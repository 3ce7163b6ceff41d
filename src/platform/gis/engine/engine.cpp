/*
 * Runs statements and evaluates expressions over one set of open tables, windows and variables. A
 * statement is cut into tokens and handed by its first word to a Do... function, which gets the
 * engine itself to work on. An expression is parsed to a tree, kept for the next time where
 * possible, and evaluated. Tables are found by name or by place in the list; closing one also
 * takes away the queries that depend on it, its map layers and the windows this leaves empty.
 */
#include "engine/engine.h"

#include <algorithm>
#include <malloc.h>

#include "engine/expression.h"
#include "engine/files.h"
#include "engine/lexer.h"
#include "engine/server.h"
#include "engine/statements.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

TEngine::TEngine() = default;
TEngine::~TEngine() = default;

void TEngine::Do(const std::string& statement) {
  // Only a window's clone text that this GIS wrote itself runs as several statements. In any
  // other text a line break is blank space: a value spliced into a statement can end nothing and
  // start nothing.
  if (cloneTexts_.contains(statement)) {
    // Each line comes back through Do and gets its own error text. A line that fails throws out of
    // the loop: the lines before it stand, those after it do not run.
    for (const std::string& line : StatementLines(statement)) {
      if (line.find_first_not_of(" \t") != std::string::npos) Do(line);
    }
    return;
  }
  try {
    TTokens t(statement);
    Execute(t, statement);
  } catch (const TGisError& e) {
    // Callers see one exception type, with the failed statement in the message.
    throw TGisError(std::string(e.what()) + "\nStatement: " + statement);
  } catch (const std::exception& e) {
    throw TGisError(std::string(e.what()) + "\nStatement: " + statement);
  }
}

const std::string& TEngine::CloneText(const TWindow& window) {
  // A session asks for a few clones; a script asking in a loop must not grow this without end.
  constexpr size_t kKeptCloneTexts = 64;
  // The whole set goes at once: after 64 texts the next call empties it and keeps only its own. A
  // text from before then runs as a single statement again, and references returned earlier are
  // dead.
  if (cloneTexts_.size() >= kKeptCloneTexts) cloneTexts_.clear();
  return *cloneTexts_.insert(CloneStatement(window)).first;
}

void TEngine::Execute(TTokens& t, const std::string& statement) {
  if (t.AtEnd()) return;
  const TToken first = t.Peek();
  // Tested before the command words, so "Map = 1" assigns to a variable called Map instead of
  // opening a map.
  if (first.kind == TTokenKind::Name && t.Is("=", 1)) return DoAssign(*this, t);
  const std::string word = first.upper;
  t.Next();
  if (word == "SELECT") return DoSelect(*this, t);
  if (word == "FETCH") return DoFetch(*this, t);
  if (word == "OPEN") return DoOpen(*this, t);
  if (word == "CLOSE") return DoClose(*this, t);
  if (word == "COMMIT") return DoCommit(*this, t);
  if (word == "ROLLBACK") return DoRollback(*this, t);
  if (word == "DROP") return DoDrop(*this, t);
  if (word == "SERVER") return DoServer(*this, t);
  if (word == "UNLINK") return DoUnlink(*this, t);
  if (word == "INSERT") return DoInsert(*this, t);
  if (word == "UPDATE") return DoUpdate(*this, t);
  if (word == "DELETE") return DoDelete(*this, t);
  if (word == "IMPORT") return DoImport(*this, t);
  if (word == "METADATA") return DoMetadata(*this, t);
  // Here and in the other two-word commands, a second word that does not match falls through to
  // the error at the end: "Add Column" is reported as unrecognized "Add".
  if (word == "ALTER" && t.Accept("OBJECT")) return DoAlterObject(*this, t);
  if (word == "DIM") return DoDim(*this, t);
  if (word == "UNDIM") return DoUndim(*this, t);
  if (word == "SET") return DoSet(*this, t);
  if (word == "PRINT") return DoPrint(*this, t);
  if (word == "RUN" && t.Accept("MENU")) return DoRunMenuCommand(*this, t);
  if (word == "RUN" && t.Accept("APPLICATION")) return DoRunApplication(*this, t, statement);
  if (word == "MAP") return DoMapFrom(*this, t);
  if (word == "ADD" && t.Accept("MAP")) return DoAddMap(*this, t);
  if (word == "REMOVE" && t.Accept("MAP")) return DoRemoveMap(*this, t);
  if (word == "BROWSE") return DoBrowse(*this, t);
  if (word == "SHADE") return DoShade(*this, t);
  if (word == "SAVE" && t.Accept("WINDOW")) return DoSaveWindow(*this, t);
  if (word == "SAVE" && t.Accept("WORKSPACE")) return DoSaveWorkspace(*this, t);
  if (word == "CREATE") {
    const std::string what = t.Peek().upper;
    t.Next();
    if (what == "TABLE") return DoCreateTable(*this, t);
    if (what == "MAP") return DoCreateMap(*this, t);
    if (what == "INDEX") {
      recorded_.push_back(statement);  // tables here are scanned, not indexed
      return;
    }
    // The word after Create is already taken from the tokens, so it is passed along.
    return DoCreateObject(*this, t, what);
  }
  throw TGisError("Unrecognized command: " + first.text + ".");
}

namespace {

bool HasSubquery(const TExpr& e) {
  if (e.subquery) return true;
  for (const auto& a : e.args) {
    if (HasSubquery(*a)) return true;
  }
  return false;
}

}  // namespace

// The reference holds until a later call replaces `uncached_` or empties `parsed_`: use the tree
// before parsing other texts.
const TExpr& TEngine::ParsedExpression(const std::string& expression) {
  // Fetch loops evaluate the same few texts for every row: keep their trees. A tree with a
  // subquery keeps that subquery's rows, so it is parsed afresh each time.
  constexpr size_t kCacheSize = 512;
  if (auto it = parsed_.find(expression); it != parsed_.end()) return *it->second;
  TTokens t(expression);
  TExprPtr e = ParseExpression(t);
  // Without this check "1 2" would pass as 1.
  if (!t.AtEnd()) throw TGisError("Found [" + t.Peek().text + "] after the end of the expression");
  if (HasSubquery(*e)) {
    // Held in a member, as the caller gets only a reference and the cache must not have this tree.
    uncached_ = std::move(e);
    return *uncached_;
  }
  if (parsed_.size() >= kCacheSize) parsed_.clear();
  return *parsed_.emplace(expression, std::move(e)).first->second;
}

TValue TEngine::EvalValue(const std::string& expression) {
  try {
    return TEvaluator(*this, nullptr).Eval(ParsedExpression(expression));
  } catch (const TGisError& e) {
    throw TGisError(std::string(e.what()) + "\nExpression: " + expression);
  }
}

std::string TEngine::Eval(const std::string& expression) { return EvalValue(expression).AsString(); }

namespace {

// Rows of a base table may be put off until somebody needs them; this is where they are read. The
// lookups ending in AsLinked skip it.
TTable& WithItsRows(TTable& table) {
  if (auto* base = dynamic_cast<TBaseTable*>(&table)) base->ReadDeferredRows();
  return table;
}

}  // namespace

TTable* TEngine::FindTableAsLinked(const std::string& name) const {
  const std::string upper = text::UpperCase(name);
  // "Selection" is no fixed table but stands for whichever one `selection_` names now, so it is
  // resolved before the list is searched.
  if (upper == "SELECTION") return Selection();
  for (const auto& t : tables_) {
    if (t->UpperName() == upper) return t.get();
  }
  return nullptr;
}

TTable* TEngine::FindTable(const std::string& name) const {
  TTable* t = FindTableAsLinked(name);
  return t ? &WithItsRows(*t) : nullptr;
}

TTable& TEngine::Table(const std::string& name) const {
  if (TTable* t = FindTable(name)) return *t;
  throw TGisError("Table " + name + " is not open.");
}

TTable& TEngine::TableAsLinked(const std::string& name) const {
  if (TTable* t = FindTableAsLinked(name)) return *t;
  throw TGisError("Table " + name + " is not open.");
}

TTable& TEngine::TableByNumberOrName(const TValue& v) const {
  if (v.Kind() != TValueKind::String) {
    const int64_t n = v.AsInteger();
    // Numbers are places in the list from 1: with three tables open, 3 is `tables_[2]`, while 0
    // and 4 throw. Closing a table shifts the numbers after it.
    if (n < 1 || static_cast<size_t>(n) > tables_.size()) throw TGisError("Table number " + std::to_string(n) + " is not open.");
    return WithItsRows(*tables_[static_cast<size_t>(n - 1)]);
  }
  return Table(v.RawString());
}

TBaseTable& TEngine::AddTable(std::unique_ptr<TBaseTable> table) {
  if (FindTable(table->Name())) throw TGisError("Table " + table->Name() + " is already open.");
  table->cursor = 0;
  table->eot = table->RowCount() == 0;
  TBaseTable& ref = *table;
  tables_.push_back(std::move(table));
  return ref;
}

TTable& TEngine::AddQuery(std::unique_ptr<TQueryTable> table) {
  // Asked for "Selection", FindTable answers with the table selected now, perhaps Query3, which is
  // no clash of names.
  if (TTable* old = FindTable(table->Name()); old && !text::SameText(table->Name(), "Selection")) {
    if (!old->IsQuery()) throw TGisError("Table " + table->Name() + " is already open.");
    if (table->DependsOn(*old)) {
      // "Select ... From q Into q": the new rows are rows of the old query, which lives on
      // unlisted as long as the engine does.
      auto it = std::find_if(tables_.begin(), tables_.end(), [&](const auto& t) { return t.get() == old; });
      retired_.push_back(std::move(*it));
      tables_.erase(it);
    } else {
      // The new query is not listed yet, so this closes only the old one and what depends on it.
      CloseTable(old->Name());
    }
  }
  // The cursor starts on the first row that is not deleted: with rows 0 and 1 deleted it is 2, and
  // with no row left the query starts at its end.
  table->cursor = 0;
  while (table->cursor < table->RowCount() && table->IsDeleted(table->cursor)) ++table->cursor;
  table->eot = table->cursor >= table->RowCount();
  TTable& ref = *table;
  tables_.push_back(std::move(table));
  return ref;
}

void TEngine::CloseTable(const std::string& name) {
  // Found without reading deferred rows, which would be loaded only to be dropped. `name` may
  // belong to the table itself, so it is not used below this line.
  TTable& t = TableAsLinked(name);
  // The allocator keeps what a large table freed for the process: it is handed back, so that the
  // next large table the process reads does not come on top of it.
  constexpr size_t kLargeTable = 10000;
  // Worked out now, as the table is gone by the time the memory is handed back.
  const bool large = !t.IsQuery() && t.RowCount() >= kLargeTable;
  // A closed table leaves its file behind.
  if (auto* base = dynamic_cast<TBaseTable*>(&t)) Tell(WritePendingFile(*base));
  linked_.erase(t.UpperName());
  // Queries over the table close with it, as their rows are its rows.
  for (size_t i = tables_.size(); i-- > 0;) {
    if (tables_[i].get() != &t && tables_[i]->DependsOn(t)) {
      RemoveLayers(tables_[i]->Name());
      if (text::SameText(tables_[i]->Name(), selection_)) selection_.clear();
      tables_.erase(tables_.begin() + static_cast<long>(i));
    }
  }
  // Looked up again, because the erasures above may have moved it. Layers and selection go first,
  // as they are matched by the name of a table that the erase destroys.
  for (size_t i = 0; i < tables_.size(); ++i) {
    if (tables_[i].get() != &t) continue;
    RemoveLayers(t.Name());
    if (text::SameText(t.Name(), selection_)) selection_.clear();
    tables_.erase(tables_.begin() + static_cast<long>(i));
    break;
  }
  if (large) malloc_trim(0);
}

void TEngine::RemoveLayers(const std::string& table) {
  // A closed table leaves the maps that show it; a window left without layers closes.
  for (size_t i = windows_.size(); i-- > 0;) {
    auto& layers = windows_[i].layers;
    const size_t before = layers.size();
    layers.erase(std::remove_if(layers.begin(), layers.end(), [&](const TMapLayer& l) { return text::SameText(l.table, table); }),
                 layers.end());
    // A window that had no layers to begin with stays open.
    if (layers.empty() && before > 0) CloseWindow(windows_[i].id);
  }
}

TWindow& TEngine::AddWindow(TWindow window) {
  // Ids are far from the window numbers 1, 2, ... so that either can name a window.
  constexpr int kFirstWindowId = 1001;
  // Closing a window does not lower the counter, so a new window never takes over a closed one's
  // id.
  window.id = kFirstWindowId + windowCounter_++;
  front_ = window.id;
  windows_.push_back(std::move(window));
  return windows_.back();
}

TWindow& TEngine::Window(const TValue& idOrNumber) {
  const int64_t n = idOrNumber.AsInteger();
  for (TWindow& w : windows_) {
    if (w.id == n) return w;
  }
  // Ids were tried first; a small number is a place in the list. With windows 1001 and 1003 open,
  // 2 means 1003, and it moves when an earlier window closes.
  if (n >= 1 && static_cast<size_t>(n) <= windows_.size()) return windows_[static_cast<size_t>(n - 1)];
  throw TGisError("Window " + idOrNumber.AsString() + " does not exist.");
}

void TEngine::CloseWindow(int id) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [&](const TWindow& w) { return w.id == id; });
  if (it == windows_.end()) throw TGisError("Window " + std::to_string(id) + " does not exist.");
  windows_.erase(it);
  // The front passes to the window added last of those left, or to 0 when there is none. Closing
  // another window leaves it alone.
  if (front_ == id) front_ = windows_.empty() ? 0 : windows_.back().id;
}

void TEngine::CloseAllWindows() {
  windows_.clear();
  front_ = 0;
}

// The name must come in upper case, as the variables are keyed that way; null when there is none.
TVariable* TEngine::FindVariable(const std::string& upperName) {
  auto it = variables_.find(upperName);
  return it == variables_.end() ? nullptr : &it->second;
}

void TEngine::DeclareVariable(const std::string& name, const std::string& upperType, const TValue& initial) {
  // Declaring a name again replaces both its type and its value.
  variables_[text::UpperCase(name)] = TVariable{upperType, initial};
}

void TEngine::RemoveVariable(const std::string& name) {
  if (variables_.erase(text::UpperCase(name)) == 0) throw TGisError("Variable " + name + " not defined.");
}

void TEngine::Print(const std::string& text) {
  // A lone form feed empties the collected messages and is not passed to the printer.
  if (text == "\f") {
    messages_.clear();
    return;
  }
  messages_ += text;
  messages_ += '\n';
  if (printer_) printer_(text);
}

void TEngine::Tell(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Print(line);
}

// Matched by name on each call, so a selection whose table is no longer listed gives null.
TTable* TEngine::Selection() const {
  if (selection_.empty()) return nullptr;
  for (const auto& t : tables_) {
    if (text::SameText(t->Name(), selection_)) return t.get();
  }
  return nullptr;
}

std::string TEngine::NextQueryName() {
  for (;;) {
    // Names already open are stepped over: with the counter at 4 and Query5 open, the result is
    // Query6.
    std::string name = "Query" + std::to_string(++queryCounter_);
    if (!FindTable(name)) return name;
  }
}

}  // namespace gis
