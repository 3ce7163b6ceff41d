// Texts that documents and exchange files print from rows of the project database and codes of
// the reference books. Each lookup opens one query over the connection it is given and releases
// it before returning; a missing table or column reaches the caller as an error.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "_common/stored_values.h"

namespace zemdesk {

namespace db {
class TConnection;
class TQuery;
}  // namespace db

using TDbConnection = std::shared_ptr<db::TConnection>;

// The project database's rows that documents, exchange files and editors read alike, each by its
// parameters.
// A document's row with its requisites and applied file (:ID).
inline constexpr const char* kDocumentRowSql =
    "Select ID, Code_Document, NameDoc, Series, Number, DateDoc, IssueOrgan, Desc, AppliedFile, AppliedFile_Type From "
    "Documents Where ID = :ID";
// A parcel's information row (:Квартал, :Номер_участка).
inline constexpr const char* kParcelInfoSql =
    "Select * From Информация_о_участках Where Квартал = :Квартал and Номер_участка = :Номер_участка";
// The parcels a parcel is formed from (:Квартал, :Номер_участка).
inline constexpr const char* kParcelSourcesSql =
    "Select Кадастровый_номер From Объекты_образования Where Квартал = :Квартал and Номер_участка = :Номер_участка";
// A land-category row (:ID).
inline constexpr const char* kCategoryRowSql = "Select * From Categories Where ID = :ID";

// The result column of the first row whose key column equals the code; empty when none. The
// table and column names are the system's own, never the user's.
std::string LookupByCode(const TDbConnection& con, std::string_view table, std::string_view keyColumn,
                         std::string_view code, std::string_view resultColumn);

// What ParcelLocationText gives.
enum class TLocationKind : uint8_t {
  Auto = 0,             // the note when there is one, else the address, else the location
  FiasCode = 1,         // Code_FIAS
  Address = 2,          // composed, only for a location that is an address
  Location = 3,         // composed, only for a location that is no address (also kinds above 6)
  LocationNoOther = 4,  // as Location, without Other
  Other = 5,            // Other
  Note = 6,             // Note_Value
};

// The text of the location row `locationId`, or, when that is empty, of the parcel's own
// location (found by quarter and number).
std::string ParcelLocationText(const TDbConnection& con, const TDbConnection& spr, std::string_view locationId,
                               std::string_view quarter, std::string_view number, uint8_t kind);

struct TDocumentRequisites {
  std::string name, series, number, date, issueOrgan;
  // False when the date column holds what is no date: `date` then holds it as it is stored.
  bool isDate = true;
};

// Name (the own name, else the document kind's), series, number, date ("dd.mm.yyyy", empty when
// none) and issuing body of a document; all empty when there is no such row.
TDocumentRequisites DocumentRequisites(const TDbConnection& con, const TDbConnection& spr, std::string_view documentId);

// The land category, with the forest's purpose and protective category joined by "," when the
// parcel is a forest parcel. With an identifier given, that category alone.
std::string CategoryText(const TDbConnection& con, std::string_view categoryId, std::string_view quarter,
                         std::string_view number);

// The permitted use as written by document, else the name of its code.
std::string UtilizationText(const TDbConnection& con, std::string_view utilizationId, std::string_view quarter,
                            std::string_view number);

// The content of the encumbrance, else the name of its kind.
std::string EncumbranceText(const TDbConnection& con, std::string_view encumbranceId, std::string_view quarter,
                            std::string_view number);

std::string ParcelNoteText(const TDbConnection& con, std::string_view quarter, std::string_view number);

// What a part of a parcel is: its own encumbrance and, when a realty object stands on it, a
// sentence saying so, joined by "; ". Every document that lists the part prints this text.
std::string PartNoteText(const TDbConnection& con, std::string_view quarter, std::string_view number);

// Reopens `q` over `sql`, whose parameters :Квартал and :Номер_участка take the parcel's key.
void OpenParcelQuery(db::TQuery& q, std::string sql, std::string_view quarter, std::string_view number);

// Reopens `q` over the access rows ("Объекты_доступа") of one contour of the parcel: the
// contour's own and the general ones (no contour number, or 0), by other description, designation
// and cadastral number; with `ownFirst` the contour's own rows come before the general ones.
void OpenContourAccess(db::TQuery& q, std::string_view quarter, std::string_view number, int32_t contour,
                       bool ownFirst);

// The text of an access row: its cadastral number, designation and other description joined
// without separator, trimmed.
std::string AccessText(const std::string& cadastral, const std::string& designation, const std::string& other);

// The texts of the access rows open in `q`, in their order, empty ones left out. Of several rows
// only those of a numbered contour count; a single row counts whatever its contour.
std::vector<std::string> AccessTexts(db::TQuery& q);

// The single-use land group of a parcel (empty when none) and the largest registered area of the
// group's parcels (none given when no parcel has one), read as a stored number.
std::string SingleUseNumber(const TDbConnection& con, std::string_view quarter, std::string_view number);
TStoredNumber SingleUseAreaGKN(const TDbConnection& con, std::string_view groupNumber);

}  // namespace zemdesk
