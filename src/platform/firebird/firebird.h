// The Firebird store layer: an embedded Firebird 3 engine reached through the client library's
// object interface, with RAII owners for the attachment, its transactions, statements and
// cursors. Text crosses this layer as UTF-8 whatever the database's own character set is.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zemdesk::firebird {

// A failure reported by the engine, with its own text.
class TFbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bytes of a BLOB column or parameter.
struct TFbBlob {
  std::string bytes;
};

// A calendar date as days since 30 December 1899 (the fraction is ignored).
struct TFbDate {
  double days = 0;
};

// A parameter or column value; monostate is SQL null.
using TFbValue = std::variant<std::monostate, std::string, std::int64_t, double, TFbBlob, TFbDate>;

// Sets up the process for the embedded engine once, before the first attachment: a per-user lock
// folder, a private configuration in which several processes may open one database file, and the
// installed ICU loaded under the name the engine looks for first. Settings the environment
// already gives are kept.
void PrepareEmbeddedEngine();

class TFbDatabase;

// The character set an attachment speaks in with the engine. Texts cross this layer as UTF-8
// either way: with Windows-1251 the statements, names, messages and text parameters are converted
// here, and the engine hands over the texts of Windows-1251 columns as they are stored and takes
// parameters for them as they are to be stored, in place of converting each value on its side
// (a text with a character Windows-1251 lacks is refused, whatever the column's character set).
enum class TFbCharSet { Utf8, Win1251 };

// The declared type of a result column: what a copy of the column into another table needs.
struct TFbColumnType {
  enum TKind { Text, Integer, Decimal, Float, Date, Blob, Other };
  TKind kind = Other;
  unsigned length = 0;  // characters of a text column
  unsigned precision = 0;  // digits of an integer or decimal column (4, 9 or 18)
  unsigned scale = 0;  // digits after the point of a decimal column
};

// One statement prepared once and run as often as needed with positional ("?") parameters.
class TFbQuery {
 public:
  // `readOnly` runs the statement in the database's read-only transaction.
  TFbQuery(TFbDatabase& database, const std::string& sql, bool readOnly = false);
  ~TFbQuery();
  TFbQuery(const TFbQuery&) = delete;
  TFbQuery& operator=(const TFbQuery&) = delete;

  // Parameters by position from 0; they keep their values between runs.
  void SetParam(size_t index, TFbValue value);
  void SetParams(std::vector<TFbValue> values);

  // Runs a statement that returns no rows; the values of a RETURNING clause become the current
  // row.
  void ExecSQL();
  // Runs a select and moves to its first row; Eof() when it gave none.
  void Open();
  void Next();
  bool Eof() const { return eof_; }
  void Close();

  size_t FieldCount() const;
  std::string FieldName(size_t index) const;
  const TFbColumnType& FieldType(size_t index) const;
  // Columns of the current row: by position, or by name (alias) without regard to ASCII case.
  const TFbValue& Field(size_t index) const;
  const TFbValue& FieldByName(const std::string& name) const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
  std::vector<TFbValue> row_;
  bool eof_ = true;
  void Fetch();
  void TakeRow();
};

// An attachment to one database file through the embedded engine, as user SYSDBA. Writes run in
// one read-write transaction that Commit() makes durable while keeping it open.
class TFbDatabase {
 public:
  TFbDatabase();
  ~TFbDatabase();
  TFbDatabase(const TFbDatabase&) = delete;
  TFbDatabase& operator=(const TFbDatabase&) = delete;

  void Open(const std::string& path, TFbCharSet charSet = TFbCharSet::Utf8);
  void Close();
  bool IsOpen() const;
  const std::string& Path() const { return path_; }

  // Commits the write transaction's work and goes on in the same transaction context.
  void Commit();
  // Undoes the write transaction's work since its last commit and goes on in the same context.
  void Rollback();

 private:
  friend class TFbQuery;
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
  std::string path_;
};

// Texts of values as the store's readers and tests compare them.
std::string ValueText(const TFbValue& value);
bool IsNull(const TFbValue& value);
double ValueNumber(const TFbValue& value);

}  // namespace zemdesk::firebird
