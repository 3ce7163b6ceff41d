// MapBasic expressions: parsed once into a tree, then evaluated against variables, table
// cursors and, inside a Select, the rows the Select is looking at.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lexer.h"
#include "engine/value.h"

namespace gis {

class TEngine;
class TTable;
class TSpatialIndex;
struct TSelectStatement;

// The rows of a subquery, computed once per statement; objects get a spatial index when a
// geographic operator first needs one.
struct TSubqueryRows {
  TSubqueryRows();
  ~TSubqueryRows();
  std::vector<TValue> values;
  std::unique_ptr<TSpatialIndex> index;
};

enum class TExprKind { Literal, Name, Member, Call, Unary, Binary, InList, InSelect, AnySelect, Star };

struct TExpr;
using TExprPtr = std::unique_ptr<TExpr>;

// Where a name of a Select is found: a column of one of its tables, its object or RowID.
constexpr int kObjectColumn = -2;
constexpr int kRowIdColumn = -3;

struct TExpr {
  TExprKind kind = TExprKind::Literal;
  TValue literal;
  std::string name, upper;      // Name, Call; Member: the table
  std::string member, memberUpper;  // Member: the column
  std::string op;               // Unary and Binary: "+", "AND", "WITHIN", "CONTAINS ENTIRE", ...
  std::vector<TExprPtr> args;
  std::shared_ptr<TSelectStatement> subquery;  // InSelect, AnySelect
  std::size_t offset = 0;       // where the expression starts in the text
  std::size_t end = 0;          // where it ends

  // Bound by a Select: the scope table and column; aggregate: its slot in the group's values.
  int source = -1;
  int column = -1;
  int aggregate = -1;
  // Bound by a Select, Update or Delete: the node reads nothing of the rows, so its value is
  // computed once for the statement ("obj Intersects Buffer(CreatePoint(x, y), ...)").
  bool constant = false;
  mutable std::optional<TValue> folded;
  // A subquery's result, computed once per statement.
  std::shared_ptr<TSubqueryRows> subqueryRows;
};

TExprPtr ParseExpression(TTokens& tokens);
bool IsAggregateName(const std::string& upper);

// The rows a Select is looking at.
struct TScope {
  std::vector<TTable*> tables;
  std::vector<std::string> upperNames;
  std::vector<size_t> rows;
  const std::vector<TValue>* aggregates = nullptr;
};

// Resolves the names of `e` to scope columns (names left unresolved are variables or cursors)
// and marks the parts that do not depend on the row.
void Bind(TExpr& e, const TScope& scope);

class TEvaluator {
 public:
  TEvaluator(TEngine& engine, const TScope* scope) : engine_(engine), scope_(scope) {}
  TValue Eval(const TExpr& e);

 private:
  TValue Evaluate(const TExpr& e);
  TValue EvalName(const TExpr& e);
  TValue EvalMember(const TExpr& e);
  TValue EvalBinary(const TExpr& e);
  TValue EvalGeographic(const std::string& op, const TValue& a, const TValue& b);
  TValue EvalCall(const TExpr& e);
  TSubqueryRows& Subquery(const TExpr& e);
  TValue AnyGeographic(const std::string& op, const TValue& a, TSubqueryRows& rows);

  TEngine& engine_;
  const TScope* scope_;
};

// Calls a function by its upper-case name with evaluated arguments.
TValue CallFunction(TEngine& engine, const std::string& upper, const std::string& name, std::vector<TValue>& args);

}  // namespace gis
