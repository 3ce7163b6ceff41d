// Workspaces: Save Workspace As writes the open tables and windows as statements; Run
// Application of a ".wor" file runs them again, opening what is not open yet.
#include <algorithm>

#include "engine/files.h"
#include "engine/lexer.h"
#include "engine/statements.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

const char kHeader[] = "!Workspace\n!Version 300\n!Charset WindowsCyrillic\n";

const TBaseTable* SavedTable(const TEngine& engine, const std::string& name) {
  const TTable* t = engine.FindTableAsLinked(name);
  if (!t || t->IsQuery()) return nullptr;
  const auto* base = static_cast<const TBaseTable*>(t);
  return base->file.path.empty() ? nullptr : base;
}

// The window as it can be reopened: only the layers of tables that have files.
bool Reopenable(const TEngine& engine, TWindow& w) {
  auto& layers = w.layers;
  layers.erase(std::remove_if(layers.begin(), layers.end(), [&](const TMapLayer& l) { return !SavedTable(engine, l.table); }),
               layers.end());
  return !layers.empty();
}

std::string WorkspaceText(const TEngine& engine) {
  std::string s = kHeader;
  for (const auto& t : engine.Tables()) {
    const TBaseTable* base = SavedTable(engine, t->Name());
    if (base) s += "Open Table " + QuoteText(base->file.path) + " As " + base->Name() + "\n";
  }
  // The front window is opened last, so that it is in front again.
  std::vector<const TWindow*> order;
  for (const TWindow& w : engine.Windows()) {
    if (w.id != engine.FrontWindow()) order.push_back(&w);
  }
  for (const TWindow& w : engine.Windows()) {
    if (w.id == engine.FrontWindow()) order.push_back(&w);
  }
  for (const TWindow* w : order) {
    TWindow copy = *w;
    if (Reopenable(engine, copy)) s += CloneStatement(copy) + "\n";
  }
  return s;
}

bool IsWorkspace(const std::string& file) {
  return file.size() > 4 && text::SameText(file.substr(file.size() - 4), ".wor");
}

// "Open Table "f" As n" of a table that is open already: the workspace keeps the open one.
bool OpensOpenTable(TEngine& engine, const std::string& line) {
  TTokens t(line);
  if (!t.Accept("OPEN") || !t.Accept("TABLE")) return false;
  t.Next();
  if (!t.Accept("AS")) return false;
  return engine.FindTable(t.Next().text) != nullptr;
}

void RunWorkspace(TEngine& engine, const std::string& file) {
  const std::string path = zemdesk::fs::NativePath(file);
  if (!zemdesk::fs::FileExists(path)) throw TGisError("File not found: " + file);
  const std::string bytes = zemdesk::fs::ReadFileBytes(path);
  const bool ansi = text::UpperCase(bytes).find("!CHARSET WINDOWSCYRILLIC") != std::string::npos;
  const std::string content = ansi ? text::AnsiToUtf8(bytes) : bytes;
  // A table whose file has gone takes its own lines down, not the rest of the workspace; the
  // first failure is reported once everything else has been opened.
  std::string firstError;
  for (const std::string& statement : StatementLines(content)) {
    const std::string line = text::Trim(statement);
    if (line.empty() || line[0] == '!') continue;
    try {
      if (!OpensOpenTable(engine, line)) engine.Do(line);
    } catch (const TGisError& e) {
      if (firstError.empty()) firstError = e.what();
    }
  }
  if (!firstError.empty()) throw TGisError(firstError);
}

}  // namespace

void DoSaveWorkspace(TEngine& engine, TTokens& t) {
  t.Expect("AS");
  const std::string file = EvalIn(engine, t).AsString();
  ExpectEnd(t);
  // The workspace opens the tables from their files: those not yet written are written now.
  for (const auto& table : engine.Tables()) {
    if (auto* base = dynamic_cast<TBaseTable*>(table.get())) engine.Tell(WritePendingFile(*base));
  }
  zemdesk::fs::WriteFileBytes(zemdesk::fs::NativePath(file), text::Utf8ToAnsi(WorkspaceText(engine)));
}

void DoRunApplication(TEngine& engine, TTokens& t, const std::string& statement) {
  const std::string file = EvalIn(engine, t).AsString();
  ExpectEnd(t);
  if (IsWorkspace(file)) return RunWorkspace(engine, file);
  engine.RecordedCommands().push_back(statement);  // the GIS's own applications do not exist here
}

}  // namespace gis
