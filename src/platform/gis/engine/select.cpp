#include "engine/select.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/equality_index.h"
#include "engine/table.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

bool IsClauseEnd(const TTokens& t) { return t.AtEnd() || t.Is(")"); }

std::vector<TExprPtr> ExpressionList(TTokens& t) {
  std::vector<TExprPtr> list;
  do {
    list.push_back(ParseExpression(t));
  } while (t.Accept(","));
  return list;
}

// Which scope tables an expression reads (bit i for table i); bit 31 for anything evaluated
// outside the scope (subqueries read other tables but are constant per statement).
unsigned Sources(const TExpr& e) {
  unsigned bits = 0;
  if ((e.kind == TExprKind::Name || e.kind == TExprKind::Member) && e.source >= 0) bits |= 1u << e.source;
  for (const auto& a : e.args) bits |= Sources(*a);
  return bits;
}

void SplitAnd(TExprPtr e, std::vector<TExprPtr>& out) {
  if (e->kind == TExprKind::Binary && e->op == "AND") {
    SplitAnd(std::move(e->args[0]), out);
    SplitAnd(std::move(e->args[1]), out);
    return;
  }
  out.push_back(std::move(e));
}

void CollectAggregates(TExpr& e, std::vector<TExpr*>& out) {
  if (e.kind == TExprKind::Call && IsAggregateName(e.upper)) {
    e.aggregate = static_cast<int>(out.size());
    out.push_back(&e);
    return;  // an aggregate's argument is evaluated per row, not per group
  }
  for (auto& a : e.args) CollectAggregates(*a, out);
}

std::string Key(const TValue& v) {
  if (v.Kind() == TValueKind::String) return "s" + text::UpperCase(v.RawString());
  if (v.IsNumber()) return "n" + NumberText(v.AsFloat());
  if (v.Kind() == TValueKind::Object) return "o" + std::to_string(reinterpret_cast<uintptr_t>(v.AsObject().get()));
  return "x" + v.AsString();
}

struct TAccumulator {
  int64_t count = 0;
  double sum = 0;
  TValue best;
  bool any = false;
};

class TSelectRun {
 public:
  TSelectRun(TEngine& engine, TSelectStatement& s) : engine_(engine), s_(s), eval_(engine, &scope_) {}

  std::unique_ptr<TQueryTable> Run(const std::string& name);

 private:
  void OpenSources();
  void ExpandItems();
  // An item a Group By or Order By key names: "ColN", a number, or an alias; -1 for none.
  int ItemReference(const TExpr& e) const;
  void Scan();
  // The rows of source `src` an equality of its filters with a constant narrows it to (by the
  // table's index), or none when no filter can be looked up so.
  std::optional<std::vector<size_t>> IndexedRows(size_t src);
  void Visit(const size_t* rows);
  void Finish(TQueryTable& q);
  // The aggregates' results of output row `r`'s group.
  void GroupAggregates(size_t r, std::vector<TValue>& values) const;
  void AddColumns(TQueryTable& q, const std::vector<std::vector<TValue>>& computed) const;
  // The output rows in the order of their group values, then of the Order By keys.
  std::vector<size_t> RowOrder(size_t nrows, const std::vector<std::vector<TValue>>& orderValues) const;
  void AppendRows(TQueryTable& q, const std::vector<size_t>& order, std::vector<std::vector<TValue>>& computed);
  void Accumulate(size_t group);
  TValue ItemValue(size_t item);

  TEngine& engine_;
  TSelectStatement& s_;
  TScope scope_;
  TEvaluator eval_;

  struct TItem {
    TExpr* expr = nullptr;  // null: a plain column of a source
    int source = -1;
    size_t column = 0;
    std::string name;
  };
  std::vector<TItem> items_;
  std::vector<TExpr*> aggregates_;
  bool grouped_ = false;

  std::vector<TExprPtr> rowFilters_[2];  // conjuncts of one table
  std::vector<TExprPtr> pairFilters_;    // conjuncts of both
  std::pair<TExpr*, TExpr*> equiJoin_{nullptr, nullptr};
  std::vector<size_t> candidates_[2];

  // Output rows: their source rows, and for grouped queries the group's accumulators.
  std::vector<size_t> refs_;
  std::unordered_map<std::string, size_t> groupIndex_;
  std::vector<std::vector<TAccumulator>> groups_;
  std::vector<std::vector<TValue>> groupKeys_;
  std::vector<int> groupKeyItem_;
};

void TSelectRun::OpenSources() {
  if (s_.from.empty() || s_.from.size() > 2) throw TGisError("Select needs one or two tables");
  for (const std::string& name : s_.from) {
    TTable& t = engine_.Table(name);
    scope_.tables.push_back(&t);
    scope_.upperNames.push_back(text::UpperCase(name));
  }
  scope_.rows.assign(scope_.tables.size(), 0);
}

void TSelectRun::ExpandItems() {
  for (auto& item : s_.items) {
    if (!item.expr) {
      for (size_t src = 0; src < scope_.tables.size(); ++src) {
        const auto& columns = scope_.tables[src]->Columns();
        for (size_t c = 0; c < columns.size(); ++c) items_.push_back({nullptr, static_cast<int>(src), c, columns[c].name});
      }
      continue;
    }
    TExpr& e = *item.expr;
    Bind(e, scope_);
    CollectAggregates(e, aggregates_);
    const bool plainColumn = (e.kind == TExprKind::Name || e.kind == TExprKind::Member) && e.source >= 0;
    if (plainColumn && e.column == kObjectColumn) continue;  // the object comes with the row
    if (plainColumn && e.column >= 0) {
      const TTable& source = *scope_.tables[static_cast<size_t>(e.source)];
      const std::string& name = item.alias.empty() ? source.Columns()[static_cast<size_t>(e.column)].name : item.alias;
      items_.push_back({&e, e.source, static_cast<size_t>(e.column), name});
      continue;
    }
    // An expression without an alias is named by its text, as the user wrote it.
    std::string name = item.alias.empty() ? text::Trim(std::string_view(s_.text).substr(e.offset, e.end - e.offset)) : item.alias;
    items_.push_back({&e, -1, 0, name});
  }
  grouped_ = !s_.groupBy.empty() || !aggregates_.empty();
}

int TSelectRun::ItemReference(const TExpr& e) const {
  if (e.kind == TExprKind::Literal && e.literal.Kind() == TValueKind::Integer) {
    const int64_t n = e.literal.AsInteger();
    if (n < 1 || static_cast<size_t>(n) > items_.size()) throw TGisError("Column number " + std::to_string(n) + " out of range");
    return static_cast<int>(n - 1);
  }
  if (e.kind != TExprKind::Name) return -1;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (text::SameText(items_[i].name, e.name)) return static_cast<int>(i);
  }
  if (e.upper.size() > 3 && e.upper.compare(0, 3, "COL") == 0 && e.upper.find_first_not_of("0123456789", 3) == std::string::npos) {
    const size_t n = std::stoul(e.upper.substr(3));
    if (n >= 1 && n <= items_.size()) return static_cast<int>(n - 1);
    throw TGisError("Column " + e.name + " not found");
  }
  return -1;
}

TValue TSelectRun::ItemValue(size_t item) {
  const TItem& it = items_[item];
  if (!it.expr) {
    const size_t src = static_cast<size_t>(it.source);
    return scope_.tables[src]->Get(scope_.rows[src], it.column);
  }
  return eval_.Eval(*it.expr);
}

void TSelectRun::Accumulate(size_t group) {
  auto& acc = groups_[group];
  for (size_t i = 0; i < aggregates_.size(); ++i) {
    const TExpr& a = *aggregates_[i];
    TAccumulator& x = acc[i];
    if (a.upper == "COUNT") {
      ++x.count;
      continue;
    }
    if (a.args.size() != 1) throw TGisError("Wrong number of arguments for function " + a.name);
    const TValue v = eval_.Eval(*a.args[0]);
    ++x.count;
    x.sum += v.AsFloat();
    const bool better = !x.any || (a.upper == "MIN" ? CompareValues(v, x.best) < 0 : CompareValues(v, x.best) > 0);
    if (better) x.best = v;
    x.any = true;
  }
}

void TSelectRun::Visit(const size_t* rows) {
  for (const auto& f : pairFilters_) {
    if (!eval_.Eval(*f).AsLogical()) return;
  }
  if (!grouped_) {
    refs_.insert(refs_.end(), rows, rows + scope_.tables.size());
    return;
  }
  std::string key;
  std::vector<TValue> values;
  for (size_t k = 0; k < s_.groupBy.size(); ++k) {
    TValue v = groupKeyItem_[k] >= 0 ? ItemValue(static_cast<size_t>(groupKeyItem_[k])) : eval_.Eval(*s_.groupBy[k]);
    key += Key(v);
    key += '\x1f';
    values.push_back(std::move(v));
  }
  auto [it, fresh] = groupIndex_.emplace(std::move(key), groups_.size());
  if (fresh) {
    groups_.emplace_back(aggregates_.size());
    groupKeys_.push_back(std::move(values));
    refs_.insert(refs_.end(), rows, rows + scope_.tables.size());
  }
  Accumulate(it->second);
}

std::optional<std::vector<size_t>> TSelectRun::IndexedRows(size_t src) {
  const auto* base = dynamic_cast<const TBaseTable*>(scope_.tables[src]);
  if (!base || base->RowCount() == 0) return std::nullopt;
  const auto isColumn = [src](const TExpr& e) {
    return (e.kind == TExprKind::Name || e.kind == TExprKind::Member) && e.source == static_cast<int>(src) && e.column >= 0;
  };
  // A literal, a variable or an expression of them: one value for the whole statement.
  const auto isConstant = [](const TExpr& e) {
    return e.kind == TExprKind::Literal || e.constant || (e.kind == TExprKind::Name && e.source < 0);
  };
  for (const auto& f : rowFilters_[src]) {
    if (f->kind != TExprKind::Binary || f->op != "=") continue;
    const bool left = isColumn(*f->args[0]) && isConstant(*f->args[1]);
    if (!left && !(isColumn(*f->args[1]) && isConstant(*f->args[0]))) continue;
    const auto column = static_cast<size_t>((left ? f->args[0] : f->args[1])->column);
    if (!TEqualityIndex::Serves(base->Columns()[column])) continue;
    if (auto rows = base->EqualityIndex(column).Candidates(eval_.Eval(*(left ? f->args[1] : f->args[0])))) return rows;
  }
  return std::nullopt;
}

void TSelectRun::Scan() {
  // Filters of one table narrow its rows first (only the rows its index gives for an equality
  // with a constant); an equality between the two tables joins through a hash of the second
  // table's keys.
  for (size_t src = 0; src < scope_.tables.size(); ++src) {
    TTable& t = *scope_.tables[src];
    const std::optional<std::vector<size_t>> indexed = IndexedRows(src);
    const size_t n = indexed ? indexed->size() : t.RowCount();
    for (size_t i = 0; i < n; ++i) {
      const size_t r = indexed ? (*indexed)[i] : i;
      if (t.IsDeleted(r)) continue;
      scope_.rows[src] = r;
      bool pass = true;
      for (const auto& f : rowFilters_[src]) {
        if (!eval_.Eval(*f).AsLogical()) {
          pass = false;
          break;
        }
      }
      if (pass) candidates_[src].push_back(r);
    }
  }
  if (scope_.tables.size() == 1) {
    for (size_t r : candidates_[0]) {
      scope_.rows[0] = r;
      Visit(&scope_.rows[0]);
    }
    return;
  }
  std::unordered_multimap<std::string, size_t> hash;
  if (equiJoin_.first) {
    for (size_t r : candidates_[1]) {
      scope_.rows[1] = r;
      hash.emplace(Key(eval_.Eval(*equiJoin_.second)), r);
    }
  }
  for (size_t a : candidates_[0]) {
    scope_.rows[0] = a;
    if (!equiJoin_.first) {
      for (size_t b : candidates_[1]) {
        scope_.rows[0] = a;
        scope_.rows[1] = b;
        Visit(scope_.rows.data());
      }
      continue;
    }
    auto [from, to] = hash.equal_range(Key(eval_.Eval(*equiJoin_.first)));
    std::vector<size_t> matches;
    for (auto it = from; it != to; ++it) matches.push_back(it->second);
    std::sort(matches.begin(), matches.end());
    for (size_t b : matches) {
      scope_.rows[0] = a;
      scope_.rows[1] = b;
      Visit(scope_.rows.data());
    }
  }
}

TColumn InferColumn(const std::string& name, const std::vector<TValue>& values) {
  TColumn c;
  c.name = name;
  c.type = TColumnType::Char;
  c.width = 1;
  for (const TValue& v : values) {
    switch (v.Kind()) {
      case TValueKind::Integer: c.type = TColumnType::Integer; return c;
      case TValueKind::Float: c.type = TColumnType::Float; return c;
      case TValueKind::Logical: c.type = TColumnType::Logical; return c;
      case TValueKind::Date: c.type = TColumnType::Date; return c;
      default: c.width = std::max<int>(c.width, static_cast<int>(text::Utf8Length(v.AsString())));
    }
  }
  c.width = std::min(c.width, 254);
  return c;
}

void TSelectRun::Finish(TQueryTable& q) {
  const size_t nsrc = scope_.tables.size();
  const size_t nrows = refs_.size() / nsrc;
  std::vector<std::vector<TValue>> computed(items_.size());
  std::vector<TValue> aggValues;
  std::vector<std::vector<TValue>> orderValues(s_.orderBy.size());
  std::vector<int> orderItem;
  for (auto& k : s_.orderBy) {
    const int item = ItemReference(*k.expr);
    orderItem.push_back(item);
    if (item < 0) Bind(*k.expr, scope_);
  }
  for (size_t r = 0; r < nrows; ++r) {
    for (size_t s = 0; s < nsrc; ++s) scope_.rows[s] = refs_[r * nsrc + s];
    if (grouped_) {
      GroupAggregates(r, aggValues);
      scope_.aggregates = &aggValues;
    }
    const bool emptyAggregate = scope_.rows[0] == TQueryTable::kNoRow;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].source >= 0 && !grouped_) continue;
      if (emptyAggregate && !(items_[i].expr && items_[i].expr->aggregate >= 0)) {
        computed[i].push_back(TValue());
        continue;
      }
      computed[i].push_back(ItemValue(i));
    }
    for (size_t k = 0; k < s_.orderBy.size(); ++k) {
      if (orderItem[k] >= 0 && (items_[static_cast<size_t>(orderItem[k])].source < 0 || grouped_)) continue;
      orderValues[k].push_back(emptyAggregate ? TValue() : orderItem[k] >= 0 ? ItemValue(static_cast<size_t>(orderItem[k])) : eval_.Eval(*s_.orderBy[k].expr));
    }
    scope_.aggregates = nullptr;
  }
  for (size_t k = 0; k < s_.orderBy.size(); ++k) {
    if (orderValues[k].empty() && nrows > 0) orderValues[k] = computed[static_cast<size_t>(orderItem[k])];
  }
  AddColumns(q, computed);
  AppendRows(q, RowOrder(nrows, orderValues), computed);
}

void TSelectRun::GroupAggregates(size_t r, std::vector<TValue>& values) const {
  values.clear();
  for (size_t i = 0; i < aggregates_.size(); ++i) {
    const TAccumulator& x = groups_[r][i];
    const std::string& f = aggregates_[i]->upper;
    if (f == "COUNT") values.push_back(TValue::Integer(x.count));
    else if (f == "SUM") values.push_back(TValue::Float(x.sum));
    else if (f == "AVG") values.push_back(TValue::Float(x.count ? x.sum / static_cast<double>(x.count) : 0));
    else values.push_back(x.any ? x.best : TValue::Float(0));
  }
}

void TSelectRun::AddColumns(TQueryTable& q, const std::vector<std::vector<TValue>>& computed) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    const TItem& it = items_[i];
    if (it.source >= 0 && !grouped_) {
      TColumn meta = scope_.tables[static_cast<size_t>(it.source)]->Columns()[it.column];
      meta.name = it.name;
      q.AddSourceColumn(std::move(meta), it.source, it.column);
    } else {
      q.AddComputedColumn(InferColumn(it.name, computed[i]));
    }
  }
}

std::vector<size_t> TSelectRun::RowOrder(size_t nrows, const std::vector<std::vector<TValue>>& orderValues) const {
  std::vector<size_t> order(nrows);
  std::iota(order.begin(), order.end(), 0);
  if (grouped_ && !s_.groupBy.empty()) {
    // Grouped rows come out in the order of their group values.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      for (size_t k = 0; k < groupKeys_[a].size(); ++k) {
        const int c = CompareValues(groupKeys_[a][k], groupKeys_[b][k]);
        if (c) return c < 0;
      }
      return false;
    });
  }
  if (!s_.orderBy.empty()) {
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      for (size_t k = 0; k < s_.orderBy.size(); ++k) {
        const int c = CompareValues(orderValues[k][a], orderValues[k][b]);
        if (c) return s_.orderBy[k].descending ? c > 0 : c < 0;
      }
      return false;
    });
  }
  return order;
}

void TSelectRun::AppendRows(TQueryTable& q, const std::vector<size_t>& order,
                            std::vector<std::vector<TValue>>& computed) {
  const size_t nsrc = scope_.tables.size();
  std::vector<TValue> row;
  for (size_t r : order) {
    row.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].source >= 0 && !grouped_) continue;
      row.push_back(std::move(computed[i][r]));
    }
    q.AppendRow(&refs_[r * nsrc], row);
  }
}

std::unique_ptr<TQueryTable> TSelectRun::Run(const std::string& name) {
  OpenSources();
  ExpandItems();
  for (auto& g : s_.groupBy) {
    groupKeyItem_.push_back(ItemReference(*g));
    if (groupKeyItem_.back() < 0) Bind(*g, scope_);
  }
  if (s_.where) {
    Bind(*s_.where, scope_);
    std::vector<TExprPtr> conjuncts;
    SplitAnd(std::move(s_.where), conjuncts);
    for (auto& c : conjuncts) {
      const unsigned bits = Sources(*c);
      if (bits == 1u || bits == 0u) {
        rowFilters_[0].push_back(std::move(c));
      } else if (bits == 2u) {
        rowFilters_[1].push_back(std::move(c));
      } else if (!equiJoin_.first && c->kind == TExprKind::Binary && c->op == "=" &&
                 Sources(*c->args[0]) == 1u && Sources(*c->args[1]) == 2u) {
        equiJoin_ = {c->args[0].get(), c->args[1].get()};
        pairFilters_.push_back(std::move(c));
      } else if (!equiJoin_.first && c->kind == TExprKind::Binary && c->op == "=" &&
                 Sources(*c->args[0]) == 2u && Sources(*c->args[1]) == 1u) {
        equiJoin_ = {c->args[1].get(), c->args[0].get()};
        pairFilters_.push_back(std::move(c));
      } else {
        pairFilters_.push_back(std::move(c));
      }
    }
  }
  Scan();
  if (grouped_ && s_.groupBy.empty() && groups_.empty()) {
    // Aggregates over no rows still give their one row (Count(*) is 0).
    groups_.emplace_back(aggregates_.size());
    groupKeys_.emplace_back();
    refs_.assign(scope_.tables.size(), TQueryTable::kNoRow);
  }
  auto q = std::make_unique<TQueryTable>(name, scope_.tables);
  Finish(*q);
  return q;
}

}  // namespace

std::shared_ptr<TSelectStatement> ParseSelect(TTokens& t) {
  auto s = std::make_shared<TSelectStatement>();
  s->text = std::string(t.Text());
  do {
    TSelectItem item;
    if (t.Is("*") ) {
      t.Next();
    } else {
      item.expr = ParseExpression(t);
      if (t.Peek().kind == TTokenKind::String) item.alias = t.Next().text;
    }
    s->items.push_back(std::move(item));
  } while (t.Accept(","));
  t.Expect("FROM");
  do {
    s->from.push_back(t.ExpectName());
  } while (t.Accept(","));
  while (!IsClauseEnd(t)) {
    if (t.Accept("WHERE")) {
      if (s->where) throw TGisError("Where appears twice");
      s->where = ParseExpression(t);
    } else if (t.Is("GROUP") && t.Is("BY", 1)) {
      t.Next();
      t.Next();
      s->groupBy = ExpressionList(t);
    } else if (t.Is("ORDER") && t.Is("BY", 1)) {
      t.Next();
      t.Next();
      do {
        TOrderKey k;
        k.expr = ParseExpression(t);
        if (t.Accept("DESC")) k.descending = true;
        else t.Accept("ASC");
        s->orderBy.push_back(std::move(k));
      } while (t.Accept(","));
    } else if (t.Accept("INTO")) {
      s->into = t.ExpectName();
    } else if (t.Accept("NOSELECT")) {
      s->noSelect = true;
    } else {
      throw TGisError("Found [" + t.Peek().text + "] while searching for [Where], [Group By], [Order By] or [Into]");
    }
  }
  return s;
}

std::unique_ptr<TQueryTable> RunSelect(TEngine& engine, TSelectStatement& select, const std::string& name) {
  return TSelectRun(engine, select).Run(name);
}

}  // namespace gis
