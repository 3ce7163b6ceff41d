// The MapBasic Select: a select list with "aliases", one or two tables, Where, Group By and
// Order By in whatever order the caller writes them, Into and NoSelect.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/expression.h"

namespace gis {

class TQueryTable;

struct TSelectItem {
  TExprPtr expr;       // null for "*"
  std::string alias;   // "alias" or the expression's text
};

struct TOrderKey {
  TExprPtr expr;
  bool descending = false;
};

struct TSelectStatement {
  std::string text;  // the statement the Select is part of (expression offsets point into it)
  std::vector<TSelectItem> items;
  std::vector<std::string> from;
  TExprPtr where;
  std::vector<TExprPtr> groupBy;
  std::vector<TOrderKey> orderBy;
  std::string into;
  bool noSelect = false;
};

// Parses after the word Select; stops at the end or at the ")" closing a subquery.
std::shared_ptr<TSelectStatement> ParseSelect(TTokens& tokens);

// Runs the Select into a query table named `name`.
std::unique_ptr<TQueryTable> RunSelect(TEngine& engine, TSelectStatement& select, const std::string& name);

}  // namespace gis
