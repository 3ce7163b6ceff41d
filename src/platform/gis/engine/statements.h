// The statement handlers of the engine, one per leading keyword group. Each reads the rest of
// its statement from the tokens (the leading keyword already taken).
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/lexer.h"

namespace gis {

// Tables and rows.
void DoSelect(TEngine& engine, TTokens& t);
void DoFetch(TEngine& engine, TTokens& t);
void DoOpen(TEngine& engine, TTokens& t);
void DoClose(TEngine& engine, TTokens& t);
void DoCommit(TEngine& engine, TTokens& t);
void DoRollback(TEngine& engine, TTokens& t);
void DoCreateTable(TEngine& engine, TTokens& t);
void DoCreateMap(TEngine& engine, TTokens& t);
void DoDrop(TEngine& engine, TTokens& t);
void DoInsert(TEngine& engine, TTokens& t);
void DoUpdate(TEngine& engine, TTokens& t);
void DoDelete(TEngine& engine, TTokens& t);
void DoImport(TEngine& engine, TTokens& t);
void DoMetadata(TEngine& engine, TTokens& t);

// Objects and variables.
void DoCreateObject(TEngine& engine, TTokens& t, const std::string& kind);
void DoAlterObject(TEngine& engine, TTokens& t);
void DoDim(TEngine& engine, TTokens& t);
void DoUndim(TEngine& engine, TTokens& t);
void DoAssign(TEngine& engine, TTokens& t);

// Session.
void DoSet(TEngine& engine, TTokens& t);
void DoPrint(TEngine& engine, TTokens& t);
void DoRunMenuCommand(TEngine& engine, TTokens& t);

// Windows.
void DoMapFrom(TEngine& engine, TTokens& t);
void DoAddMap(TEngine& engine, TTokens& t);
void DoRemoveMap(TEngine& engine, TTokens& t);
void DoSetMap(TEngine& engine, TTokens& t);
void DoSetWindow(TEngine& engine, TTokens& t);
void DoBrowse(TEngine& engine, TTokens& t);
void DoShade(TEngine& engine, TTokens& t);
void DoSaveWindow(TEngine& engine, TTokens& t);
void DoSaveWorkspace(TEngine& engine, TTokens& t);
// Run Application: a workspace (".wor") is opened; other applications are recorded.
void DoRunApplication(TEngine& engine, TTokens& t, const std::string& statement);

// Helpers the handlers share.
TValue EvalIn(TEngine& engine, TTokens& t);  // parses and evaluates one expression
std::string NameOrText(TEngine& engine, TTokens& t);  // a table or file name, bare or quoted or an expression in parentheses
void ExpectEnd(TTokens& t);
// A style clause after its keyword: "(1,2,0)" or an expression giving a style value.
std::string ParseStyle(TEngine& engine, TTokens& t, const std::string& kind);

}  // namespace gis
