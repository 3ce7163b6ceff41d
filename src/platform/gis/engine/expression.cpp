/*
 * Turns MapBasic expression text into a tree and works out its value. ParseExpression consumes
 * tokens through a recursive descent parser with one method per precedence level. Bind then ties
 * names to the columns of the tables in a TScope and marks the parts that no row can change.
 * TEvaluator walks the tree, reading the scope's current rows, or, for names left unbound, engine
 * variables and the cursors of open tables. A tree to be evaluated over rows must be bound first
 * to a scope with the same table order, because nodes keep table positions. Folded values and
 * subquery rows are stored in the nodes themselves.
 */
#include "engine/expression.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/select.h"
#include "engine/spatial_index.h"
#include "engine/table.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

TExprPtr Node(TExprKind kind, size_t offset) {
  auto e = std::make_unique<TExpr>();
  e->kind = kind;
  e->offset = offset;
  return e;
}

// The argument's end is copied before the argument is moved into the new node; afterwards the
// pointer is empty.
TExprPtr Unary(std::string op, size_t at, TExprPtr arg) {
  auto e = Node(TExprKind::Unary, at);
  e->op = std::move(op);
  e->end = arg->end;
  e->args.push_back(std::move(arg));
  return e;
}

// The node spans from the start of the left operand to the end of the right one; both are read
// before the operands are moved away.
TExprPtr Binary(std::string op, TExprPtr a, TExprPtr b) {
  auto e = Node(TExprKind::Binary, a->offset);
  e->op = std::move(op);
  e->end = b->end;
  e->args.push_back(std::move(a));
  e->args.push_back(std::move(b));
  return e;
}

// Call it once the last token of an expression is consumed. It gives the offset where the next
// token starts, so a node's span takes in the blanks after it: in "a + b" the node for a runs from
// 0 to 2.
size_t EndOfPrevious(const TTokens& t) {
  if (t.Position() == 0) return 0;
  const TToken& next = t.Peek();
  return next.offset;
}

// Each method parses one level and calls the next tighter one for its operands, from Or down to
// Primary. Methods leave the cursor on the first token they cannot use, which the caller then
// checks.
class TParser {
 public:
  explicit TParser(TTokens& t) : t_(t) {}

  TExprPtr Or() { return Chain("OR", &TParser::And); }

 private:
  // Operands of `next` joined left to right by the operator `op`.
  TExprPtr Chain(const char* op, TExprPtr (TParser::*next)()) {
    TExprPtr e = (this->*next)();
    while (t_.Accept(op)) e = Binary(op, std::move(e), (this->*next)());
    return e;
  }

  // Binds tighter than Or, so "a Or b And c" groups as a Or (b And c).
  TExprPtr And() { return Chain("AND", &TParser::Not); }

  // Binds looser than comparisons: "Not a = b" negates the whole of a = b. The recursion accepts
  // repeated Nots.
  TExprPtr Not() {
    const size_t at = t_.Peek().offset;
    if (!t_.Accept("NOT")) return Comparison();
    return gis::Unary("NOT", at, Not());
  }

  // A geographic or comparison operator at the cursor, consumed; empty when none.
  std::string ComparisonOperator() {
    // The whole token text is compared, so "<" does not match a "<=" token and the order of this
    // list does not matter.
    static const char* const symbols[] = {"=", "<>", "<", ">", "<=", ">="};
    for (const char* s : symbols) {
      if (t_.Peek().kind == TTokenKind::Symbol && t_.Peek().text == s) {
        t_.Next();
        return s;
      }
    }
    if (t_.Accept("LIKE")) return "LIKE";
    if (t_.Accept("INTERSECTS")) return "INTERSECTS";
    if (t_.Accept("WITHIN")) return "WITHIN";
    // Both words are checked before either is consumed, so a Partly without Within stays for the
    // caller.
    if (t_.Is("PARTLY") && t_.Is("WITHIN", 1)) {
      t_.Next();
      t_.Next();
      return "PARTLY WITHIN";
    }
    if (t_.Is("ENTIRELY") && t_.Is("WITHIN", 1)) {
      t_.Next();
      t_.Next();
      return "ENTIRELY WITHIN";
    }
    if (t_.Accept("CONTAINS")) {
      if (t_.Accept("PART")) return "CONTAINS PART";
      if (t_.Accept("ENTIRE")) return "CONTAINS ENTIRE";
      return "CONTAINS";
    }
    return {};
  }

  // Operators of this level chain from left to right, each result becoming the left operand of the
  // next. A token that is none of them ends the level without an error; whoever asked for the
  // expression decides whether it may stand there.
  TExprPtr Comparison() {
    TExprPtr e = Additive();
    for (;;) {
      if (t_.Is("IN")) {
        e = In(std::move(e));
        continue;
      }
      if (t_.Is("NOT") && t_.Is("IN", 1)) {
        // The offset is taken before e is moved into In. "a Not In (...)" becomes Not over an
        // ordinary In node, so evaluation needs no separate case. The gis:: prefix reaches the
        // free function, which the member Unary would otherwise hide.
        const size_t at = e->offset;
        t_.Next();
        e = gis::Unary("NOT", at, In(std::move(e)));
        continue;
      }
      const std::string op = ComparisonOperator();
      if (op.empty()) return e;
      // Any counts as a subquery only with a parenthesis after it; otherwise it is parsed as an
      // ordinary name.
      if (t_.Is("ANY") && t_.Is("(", 1)) {
        const size_t at = t_.Peek().offset;
        t_.Next();
        t_.Next();
        t_.Expect("SELECT");
        auto any = Node(TExprKind::AnySelect, at);
        any->subquery = ParseSelect(t_);
        t_.Expect(")");
        any->end = EndOfPrevious(t_);
        e = Binary(op, std::move(e), std::move(any));
        continue;
      }
      e = Binary(op, std::move(e), Additive());
    }
  }

  // The tested value is always args[0]. For a list the choices follow from args[1]; for a subquery
  // they come from the Select kept in the node. An empty list is accepted and matches nothing.
  TExprPtr In(TExprPtr left) {
    t_.Expect("IN");
    t_.Expect("(");
    if (t_.Accept("SELECT")) {
      auto e = Node(TExprKind::InSelect, left->offset);
      e->subquery = ParseSelect(t_);
      t_.Expect(")");
      e->end = EndOfPrevious(t_);
      e->args.push_back(std::move(left));
      return e;
    }
    auto e = Node(TExprKind::InList, left->offset);
    e->args.push_back(std::move(left));
    return ArgumentsUpToParen(std::move(e));
  }

  TExprPtr Additive() {
    TExprPtr e = Multiplicative();
    for (;;) {
      if (t_.Accept("+")) {
        e = Binary("+", std::move(e), Multiplicative());
      } else if (t_.Accept("-")) {
        e = Binary("-", std::move(e), Multiplicative());
      } else if (t_.Accept("&")) {
        e = Binary("&", std::move(e), Multiplicative());
      } else {
        return e;
      }
    }
  }

  TExprPtr Multiplicative() {
    TExprPtr e = Power();
    for (;;) {
      std::string op;
      if (t_.Accept("*")) op = "*";
      else if (t_.Accept("/")) op = "/";
      else if (t_.Accept("\\")) op = "\\";
      else if (t_.Accept("MOD")) op = "MOD";
      else return e;
      e = Binary(op, std::move(e), Power());
    }
  }

  // Groups from the left, so 2 ^ 3 ^ 2 is 8 ^ 2 = 64. Its operands are signed, so -2 ^ 2 is (-2) ^
  // 2 = 4 and 2 ^ -1 needs no parentheses.
  TExprPtr Power() { return Chain("^", &TParser::Unary); }

  TExprPtr Unary() {
    const size_t at = t_.Peek().offset;
    if (t_.Accept("-")) return gis::Unary("-", at, Unary());
    // A leading plus leaves no node, so the only unary operators the evaluator meets are Not and
    // minus.
    if (t_.Accept("+")) return Unary();
    return Primary();
  }

  TExprPtr Primary() {
    // A copy, because its text and offset are still needed after the cursor has moved on.
    const TToken tok = t_.Peek();
    if (tok.kind == TTokenKind::End) throw TGisError("Expression expected but the statement ended");
    if (tok.kind == TTokenKind::Number) {
      t_.Next();
      auto e = Node(TExprKind::Literal, tok.offset);
      // Up to 15 digits without a point or exponent make an integer, which std::stoll can hold
      // without overflow. Longer numbers become reals, even when they are whole.
      const bool whole = tok.text.find_first_of(".eE") == std::string::npos && tok.text.size() < 16;
      double d = 0;
      if (!whole && !text::TryStrToFloat(tok.text, d)) throw TGisError("Invalid number " + tok.text);
      e->literal = whole ? TValue::Integer(std::stoll(tok.text)) : TValue::Float(d);
      e->end = EndOfPrevious(t_);
      return e;
    }
    if (tok.kind == TTokenKind::String) {
      t_.Next();
      auto e = Node(TExprKind::Literal, tok.offset);
      e->literal = TValue::String(tok.text);
      e->end = EndOfPrevious(t_);
      return e;
    }
    if (t_.Accept("(")) {
      TExprPtr e = Or();
      t_.Expect(")");
      e->end = EndOfPrevious(t_);
      return e;
    }
    // A star where an operand is expected, as in Count(*). It parses as a node of its own, but
    // evaluating that node throws.
    if (t_.Accept("*")) {
      auto e = Node(TExprKind::Star, tok.offset);
      e->end = EndOfPrevious(t_);
      return e;
    }
    if (tok.kind != TTokenKind::Name) throw TGisError("Found [" + tok.text + "] while searching for an expression");
    t_.Next();
    if (t_.Is("(")) return Call(tok);
    // The dot is taken only when a name follows it; otherwise it stays for the caller and the name
    // stands alone.
    if (t_.Is(".") && (t_.Peek(1).kind == TTokenKind::Name)) {
      t_.Next();
      const TToken member = t_.Next();
      auto e = Node(TExprKind::Member, tok.offset);
      e->name = tok.text;
      e->upper = tok.upper;
      e->member = member.text;
      e->memberUpper = member.upper;
      e->end = EndOfPrevious(t_);
      return e;
    }
    auto e = Node(TExprKind::Name, tok.offset);
    e->name = tok.text;
    e->upper = tok.upper;
    e->end = EndOfPrevious(t_);
    return e;
  }

  TExprPtr Call(const TToken& name) {
    auto e = Node(TExprKind::Call, name.offset);
    e->name = name.text;
    e->upper = name.upper;
    t_.Expect("(");
    return ArgumentsUpToParen(std::move(e));
  }

  // The comma-separated expressions before the closing parenthesis, appended to the node.
  TExprPtr ArgumentsUpToParen(TExprPtr e) {
    if (!t_.Is(")")) {
      do {
        e->args.push_back(Or());
      } while (t_.Accept(","));
    }
    t_.Expect(")");
    e->end = EndOfPrevious(t_);
    return e;
  }

  TTokens& t_;
};

// Matches s from i against the pattern p from j, without regard to case: % stands for any run of
// characters, even an empty one, and _ for exactly one. Each % tries every possible length by
// recursion. With "abc" and "a%c", the % first tries an empty run, fails on b against c, then
// takes b and succeeds. The whole text must be used up, so several % signs in one pattern can
// multiply the work.
bool Like(const std::u32string& s, size_t i, const std::u32string& p, size_t j) {
  for (; j < p.size(); ++j) {
    if (p[j] == U'%') {
      // k goes up to s.size() itself so that a % at the end of the pattern can swallow the rest of
      // the text.
      for (size_t k = i; k <= s.size(); ++k) {
        if (Like(s, k, p, j + 1)) return true;
      }
      return false;
    }
    if (i >= s.size()) return false;
    if (p[j] != U'_' && text::ToUpperChar(p[j]) != text::ToUpperChar(s[i])) return false;
    ++i;
  }
  return i == s.size();
}

// The whole-number result of + - * where it stays within the 64-bit range.
bool WholeResult(const std::string& op, int64_t n, int64_t m, int64_t& r) {
  if (op == "+") return !__builtin_add_overflow(n, m, &r);
  if (op == "-") return !__builtin_sub_overflow(n, m, &r);
  if (op == "*") return !__builtin_mul_overflow(n, m, &r);
  return false;
}

// A real or a text whose rounded value lies beyond the integer range.
bool BeyondIntegers(const TValue& v) {
  return (v.Kind() == TValueKind::Float || v.Kind() == TValueKind::String) && !FitsInteger(std::round(v.AsFloat()));
}

// An operand of \ or Mod as the whole number it is: an integer exactly, a real or a text rounded.
long double WholeOperand(const TValue& v) {
  if (v.Kind() == TValueKind::Integer || v.Kind() == TValueKind::Logical) return static_cast<long double>(v.AsInteger());
  return std::round(static_cast<long double>(v.AsFloat()));
}

// \ and Mod work on whole numbers: reals are rounded first. With an operand beyond the range an
// integer operand keeps every digit, so that 9223372036854775807 Mod 1e19 is itself.
TValue WholeDivision(const std::string& op, const TValue& a, const TValue& b) {
  if (BeyondIntegers(a) || BeyondIntegers(b)) {
    const long double x = WholeOperand(a), y = WholeOperand(b);
    if (y == 0) throw TGisError("Division by zero");
    return WholeNumber(op == "MOD" ? std::fmod(x, y) : std::trunc(x / y));
  }
  const int64_t n = a.AsInteger(), m = b.AsInteger();
  if (m == 0) throw TGisError("Division by zero");
  // The one quotient beyond the range: the smallest integer divided by -1.
  if (m == -1) return op == "MOD" ? TValue::Integer(0) : Negated(n);
  return TValue::Integer(op == "MOD" ? n % m : n / m);
}

TValue Arithmetic(const std::string& op, const TValue& a, const TValue& b) {
  int64_t whole = 0;
  const bool ints = a.Kind() == TValueKind::Integer && b.Kind() == TValueKind::Integer;
  if (ints && WholeResult(op, a.AsInteger(), b.AsInteger(), whole)) return TValue::Integer(whole);
  const double x = a.AsFloat(), y = b.AsFloat();
  if (op == "+") return TValue::Float(x + y);
  if (op == "-") return TValue::Float(x - y);
  if (op == "*") return TValue::Float(x * y);
  if (op == "^") return TValue::Float(std::pow(x, y));
  if (op == "/") {
    if (y == 0) throw TGisError("Division by zero");
    return TValue::Float(x / y);
  }
  return WholeDivision(op, a, b);
}

// Reads one value from the current row of the table at position source. The special column numbers
// are tested first, before the number is used as an index into the columns. A row without an
// object gives a null value, and RowID counts from 1, so row 0 answers 1.
TValue ScopeValue(const TScope& s, int source, int column) {
  TTable& t = *s.tables[static_cast<size_t>(source)];
  const size_t row = s.rows[static_cast<size_t>(source)];
  if (column == kObjectColumn) {
    TObjectPtr o = t.GetObject(row);
    return o ? TValue::Object(std::move(o)) : TValue();
  }
  if (column == kRowIdColumn) return TValue::Integer(static_cast<int64_t>(row + 1));
  return t.Get(row, static_cast<size_t>(column));
}

// A table's column, object ("Obj", "Object") or RowID by name; false when it has none.
bool ResolveColumn(const TTable& t, const std::string& upper, int& column) {
  if (upper == "OBJ" || upper == "OBJECT") {
    column = kObjectColumn;
    return true;
  }
  if (upper == "ROWID") {
    column = kRowIdColumn;
    return true;
  }
  column = t.FindColumn(upper);
  return column >= 0;
}

}  // namespace

// Defined here because destroying the unique_ptr to the spatial index needs the complete
// TSpatialIndex type, which this file includes.
TSubqueryRows::TSubqueryRows() = default;
TSubqueryRows::~TSubqueryRows() = default;

TExprPtr ParseExpression(TTokens& tokens) { return TParser(tokens).Or(); }

// Expects the name in upper case. Bind relies on it to keep calls that depend on a group from
// being folded.
bool IsAggregateName(const std::string& upper) {
  return upper == "COUNT" || upper == "SUM" || upper == "MIN" || upper == "MAX" || upper == "AVG";
}

namespace {

// A bare name goes to the first table in the scope that has such a column. One found nowhere
// raises no error yet, as it may be a variable or a table name, which evaluation decides. For
// table.column, a table outside the scope is likewise left for later, but a known table without
// that column throws at once.
void BindNames(TExpr& e, const TScope& scope) {
  if (e.kind == TExprKind::Name) {
    for (size_t i = 0; i < scope.tables.size(); ++i) {
      if (ResolveColumn(*scope.tables[i], e.upper, e.column)) {
        e.source = static_cast<int>(i);
        return;
      }
    }
    e.column = -1;
    return;
  }
  if (e.kind == TExprKind::Member) {
    for (size_t i = 0; i < scope.tables.size(); ++i) {
      if (scope.upperNames[i] != e.upper) continue;
      if (!ResolveColumn(*scope.tables[i], e.memberUpper, e.column)) {
        throw TGisError("Variable or Field " + e.name + "." + e.member + " not defined.");
      }
      e.source = static_cast<int>(i);
      return;
    }
  }
}

// True when nothing below `e` reads the scope's rows or a group's aggregates.
bool RowFree(const TExpr& e) {
  // A name without a source counts as row-free: a variable, or the cursor row of a table outside
  // the scope, does not change with the scope's rows.
  if ((e.kind == TExprKind::Name || e.kind == TExprKind::Member) && e.source >= 0) return false;
  if (e.kind == TExprKind::Call && (IsAggregateName(e.upper) || e.upper == "EOT")) return false;
  for (const auto& a : e.args) {
    // Children already marked constant need no second walk; Bind has settled them before their
    // parent.
    if (!a->constant && a->kind != TExprKind::Literal && !RowFree(*a)) return false;
  }
  return true;
}

}  // namespace

// Children are bound first, because the constant test reads their sources and marks. Only calls
// and operators are marked, being worth computing once; literals and plain names are read directly
// each time.
void Bind(TExpr& e, const TScope& scope) {
  for (auto& a : e.args) Bind(*a, scope);
  BindNames(e, scope);
  const bool computed = e.kind == TExprKind::Call || e.kind == TExprKind::Unary || e.kind == TExprKind::Binary;
  e.constant = computed && RowFree(e);
}

// A constant node is computed on first use and then answered from the node. It is not computed
// during Bind, so an expression that would fail throws only if it is really reached. Nothing here
// clears the kept value, so a later change to a variable it read is not seen through the same
// tree.
TValue TEvaluator::Eval(const TExpr& e) {
  if (e.constant) {
    if (!e.folded) e.folded = Evaluate(e);
    return *e.folded;
  }
  return Evaluate(e);
}

TValue TEvaluator::Evaluate(const TExpr& e) {
  switch (e.kind) {
    case TExprKind::Literal:
      return e.literal;
    case TExprKind::Name:
      return EvalName(e);
    case TExprKind::Member:
      return EvalMember(e);
    case TExprKind::Call:
      return EvalCall(e);
    case TExprKind::Unary: {
      const TValue v = Eval(*e.args[0]);
      if (e.op == "NOT") return TValue::Logical(!v.AsLogical());
      if (v.Kind() == TValueKind::Integer) return Negated(v.AsInteger());
      return TValue::Float(-v.AsFloat());
    }
    case TExprKind::Binary:
      return EvalBinary(e);
    case TExprKind::InList: {
      // The tested value is computed once; the choices are computed in order and stop at the first
      // match.
      const TValue v = Eval(*e.args[0]);
      for (size_t i = 1; i < e.args.size(); ++i) {
        if (ValuesEqual(v, Eval(*e.args[i]))) return TValue::Logical(true);
      }
      return TValue::Logical(false);
    }
    case TExprKind::InSelect: {
      const TValue v = Eval(*e.args[0]);
      for (const TValue& s : Subquery(e).values) {
        if (ValuesEqual(v, s)) return TValue::Logical(true);
      }
      return TValue::Logical(false);
    }
    case TExprKind::AnySelect:
      throw TGisError("Any() is allowed only after an operator");
    case TExprKind::Star:
      throw TGisError("Found [*] while searching for an expression");
  }
  return {};
}

// A bound column hides a variable of the same name. A tree that was never bound, or an evaluator
// without a scope, goes straight to the variables.
TValue TEvaluator::EvalName(const TExpr& e) {
  if (scope_ && e.source >= 0) return ScopeValue(*scope_, e.source, e.column);
  if (TVariable* v = engine_.FindVariable(e.upper)) return v->value;
  throw TGisError("Variable or Field " + e.name + " not defined.");
}

// Outside the scope, table.column means the row at that open table's own cursor, the one Fetch
// moves. The cursor is checked against the row count as well as the end flag before the row is
// read.
TValue TEvaluator::EvalMember(const TExpr& e) {
  if (scope_ && e.source >= 0) return ScopeValue(*scope_, e.source, e.column);
  TTable* t = engine_.FindTable(e.name);
  if (!t) throw TGisError("Variable or Field " + e.name + "." + e.member + " not defined.");
  int column = -1;
  if (!ResolveColumn(*t, e.memberUpper, column)) throw TGisError("Variable or Field " + e.name + "." + e.member + " not defined.");
  if (t->eot || t->cursor >= t->RowCount()) throw TGisError("Attempt to read past the end of table " + t->Name() + ".");
  TScope one;
  one.tables = {t};
  one.rows = {t->cursor};
  return ScopeValue(one, 0, column);
}

// Runs the inner Select once and keeps its rows in the node, so testing thousands of outer rows
// costs one query. That works because RunSelect is given no outer row, so the result cannot depend
// on one. The reference stays valid as long as the node holds the rows.
TSubqueryRows& TEvaluator::Subquery(const TExpr& e) {
  if (e.subqueryRows) return *e.subqueryRows;
  auto q = RunSelect(engine_, *e.subquery, "");
  auto rows = std::make_shared<TSubqueryRows>();
  // Objects are read through GetObject and not as a column, so a Select whose first item is Obj or
  // Object must be recognised by name. Rows without an object are dropped.
  const bool objects = !e.subquery->items.empty() && e.subquery->items[0].expr &&
                       e.subquery->items[0].expr->kind == TExprKind::Name &&
                       (e.subquery->items[0].expr->upper == "OBJ" || e.subquery->items[0].expr->upper == "OBJECT");
  for (size_t r = 0, n = q->RowCount(); r < n; ++r) {
    if (q->IsDeleted(r)) continue;
    if (objects) {
      if (TObjectPtr o = q->GetObject(r)) rows->values.push_back(TValue::Object(std::move(o)));
      continue;
    }
    if (!q->Columns().empty()) rows->values.push_back(q->Get(r, 0));
  }
  const_cast<TExpr&>(e).subqueryRows = rows;
  return *rows;
}

TValue TEvaluator::AnyGeographic(const std::string& op, const TValue& a, TSubqueryRows& rows) {
  // Without an object there are no bounds to search by. The plain test then answers false for a
  // null and throws for a value of another kind.
  if (!a.AsObject()) return EvalGeographic(op, a, TValue());
  if (!rows.index) {
    std::vector<TBounds> bounds;
    // A value without an object still gets an entry, with default bounds, so that positions in the
    // index match positions in rows.values.
    for (const TValue& v : rows.values) bounds.push_back(v.AsObject() ? v.AsObject()->Bounds() : TBounds());
    rows.index = std::make_unique<TSpatialIndex>(bounds);
  }
  // Every operator needs the two bounds to meet, so only the objects near the row's count.
  std::vector<size_t> candidates;
  rows.index->Candidates(a.AsObject()->Bounds(), candidates);
  for (size_t i : candidates) {
    if (EvalGeographic(op, a, rows.values[i]).AsLogical()) return TValue::Logical(true);
  }
  return TValue::Logical(false);
}

// Kinds are checked before missing objects: a text or number throws, while a null on either side
// answers false. The Contains forms are the Within forms with the operands swapped. Three of the
// operators share the one symmetric Intersects test.
TValue TEvaluator::EvalGeographic(const std::string& op, const TValue& a, const TValue& b) {
  const TGeoObject* x = a.AsObject().get();
  const TGeoObject* y = b.AsObject().get();
  for (const TValue* v : {&a, &b}) {
    if (v->Kind() != TValueKind::Object && !v->IsNull()) throw TGisError("Operator " + op + " needs objects");
  }
  if (!x || !y) return TValue::Logical(false);
  if (op == "INTERSECTS" || op == "PARTLY WITHIN" || op == "CONTAINS PART") return TValue::Logical(Intersects(*x, *y));
  if (op == "WITHIN") return TValue::Logical(CentroidWithin(*x, *y));
  if (op == "CONTAINS") return TValue::Logical(CentroidWithin(*y, *x));
  if (op == "ENTIRELY WITHIN") return TValue::Logical(EntirelyWithin(*x, *y));
  return TValue::Logical(EntirelyWithin(*y, *x));  // CONTAINS ENTIRE
}

TValue TEvaluator::EvalBinary(const TExpr& e) {
  const std::string& op = e.op;
  // The right side is not evaluated when the left one settles the result, so an error there stays
  // unseen: "x <> 0 And 1 / x > 2" does not divide by zero. Or works the same way.
  if (op == "AND") return TValue::Logical(Eval(*e.args[0]).AsLogical() && Eval(*e.args[1]).AsLogical());
  if (op == "OR") return TValue::Logical(Eval(*e.args[0]).AsLogical() || Eval(*e.args[1]).AsLogical());
  const TValue a = Eval(*e.args[0]);
  const bool geographic = op == "INTERSECTS" || op.find("WITHIN") != std::string::npos || op.rfind("CONTAINS", 0) == 0;
  // Must come before the right operand is evaluated, because evaluating an Any node on its own
  // throws.
  if (e.args[1]->kind == TExprKind::AnySelect) {
    TSubqueryRows& rows = Subquery(*e.args[1]);
    if (geographic) return AnyGeographic(op, a, rows);
    for (const TValue& b : rows.values) {
      if (CompareValues(a, b) == 0) return TValue::Logical(true);
    }
    return TValue::Logical(false);
  }
  const TValue b = Eval(*e.args[1]);
  if (geographic) return EvalGeographic(op, a, b);
  if (op == "=") return TValue::Logical(CompareValues(a, b) == 0);
  if (op == "<>") return TValue::Logical(CompareValues(a, b) != 0);
  if (op == "<") return TValue::Logical(CompareValues(a, b) < 0);
  if (op == ">") return TValue::Logical(CompareValues(a, b) > 0);
  if (op == "<=") return TValue::Logical(CompareValues(a, b) <= 0);
  if (op == ">=") return TValue::Logical(CompareValues(a, b) >= 0);
  if (op == "LIKE") return TValue::Logical(Like(text::DecodeUtf8(a.AsString()), 0, text::DecodeUtf8(b.AsString()), 0));
  // & joins its operands as texts even when both are numbers; + joins them when at least one is a
  // text and adds otherwise.
  if (op == "&" || (op == "+" && (a.Kind() == TValueKind::String || b.Kind() == TValueKind::String))) {
    return TValue::String(a.AsString() + b.AsString());
  }
  return Arithmetic(op, a, b);
}

// Handles aggregates and EOT itself, since they need the group's results or a table's state, and
// passes other calls with evaluated arguments to CallFunction. An aggregate's number is its place
// in the scope's list of results.
TValue TEvaluator::EvalCall(const TExpr& e) {
  if (e.aggregate >= 0) {
    if (!scope_ || !scope_->aggregates) throw TGisError("Aggregate " + e.name + " is allowed only in a Select list");
    return (*scope_->aggregates)[static_cast<size_t>(e.aggregate)];
  }
  if (e.upper == "EOT") {
    if (e.args.size() != 1) throw TGisError("Wrong number of arguments for EOT");
    const TExpr& a = *e.args[0];
    // A bare name is taken as the table's name and not looked up as a variable; anything else is
    // evaluated to a table number or name.
    TTable& t = a.kind == TExprKind::Name ? engine_.Table(a.name) : engine_.TableByNumberOrName(Eval(a));
    return TValue::Logical(t.eot);
  }
  std::vector<TValue> args;
  args.reserve(e.args.size());
  for (size_t i = 0; i < e.args.size(); ++i) {
    // Tables (and in ColumnInfo columns) are named bare: a name that is no variable stands
    // for itself.
    const TExpr& a = *e.args[i];
    // Columns of the scope and variables win over table names. Only a name that is neither can be
    // passed on as its own text; if it names no open table either, Eval reports it as not defined,
    // except for the second argument of ColumnInfo.
    const bool bare = a.kind == TExprKind::Name && a.source < 0 && !engine_.FindVariable(a.upper);
    if (bare && (engine_.FindTable(a.name) || (i == 1 && e.upper == "COLUMNINFO"))) {
      args.push_back(TValue::String(a.name));
      continue;
    }
    args.push_back(Eval(a));
  }
  return CallFunction(engine_, e.upper, e.name, args);
}

}  // namespace gis
