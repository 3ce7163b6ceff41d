#include "loader/parcel_writing.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace regfeed {

namespace {

constexpr size_t kEncumbranceWidth = 254;

// The first `count` characters of a UTF-8 text.
std::string LeftChars(const std::string& text, size_t count) {
  if (text.size() <= count) return text;
  const std::u32string chars = zemdesk::text::DecodeUtf8(text);
  return chars.size() <= count ? text : zemdesk::text::EncodeUtf8(std::u32string_view(chars).substr(0, count));
}

}  // namespace

void TParcelContentHandler::StartParcel(const std::string& block) {
  TParcel& r = Parcel;
  r = TParcel{};
  r.Block = block;
  r.ParcelState = "учтен";
  Contours.clear();
  ContourID = "1";
  ContourArea = 0;
  r.NoSpatial = true;
}

void TParcelContentHandler::SplitParcelNumber() {
  TSplitNumber split = SplitCadastralNumber(Parcel.ParcelNumber, Parcel.Block);
  Parcel.Block = std::move(split.block);
  Parcel.ParcelNumber = std::move(split.own);
}

void TParcelContentHandler::WriteParcelRows() {
  TParcel& r = Parcel;
  bool first = true;
  WriteObject(r.NoSpatial, ContourID, [&](TContour& contour) {
    const double area = first ? static_cast<double>(r.Area) : contour.Area;
    const double inaccuracy = first ? r.Inaccuracy : 0;
    first = false;
    dm.InsertParcel(r.Block, r.ParcelNumber, r.ParcelType, r.ParcelState, contour.Contour, "учтен", r.CoordSystem,
                    area, r.Formula, inaccuracy, r.LandUse, r.Category, r.Method, r.Location, r.CadastralCost,
                    r.DateCreated, Doc(), contour.Obj);
    if (!contour.Obj.empty()) dm.InsertParcelPoints(contour.Obj);
  });
}

void TParcelContentHandler::WritePlanParcel() {
  TParcel& r = Parcel;
  if (r.ParcelType == "ЕЗО" || r.ParcelType == "ЕЗУ") {
    // An entry of a unified land holding is stored under the holding, its contours named by
    // the entry's own full number.
    r.ParcelType = "ЕЗ";
    for (TContour& contour : Contours) contour.Contour = r.ParcelNumber;
    if (!r.ParentCadastralNumber.empty()) {
      r.Block = SplitCadastralNumber(r.ParentCadastralNumber, r.Block).block;
      r.ParcelNumber = r.ParentCadastralNumber;
    }
  }
  r.ParcelNumber = SplitCadastralNumber(r.ParcelNumber, r.Block).own;
  WriteParcelRows();
}

void TParcelContentHandler::StartSubParcel(const std::string& number, const std::string& state) {
  SubParcel = TSubParcel{};
  SubParcel.SubParcelNumber = number;
  SubParcel.SubParcelState = state;
  Contours.clear();
  ContourID = "1";
  SubParcel.NoSpatial = true;
}

void TParcelContentHandler::WriteSubParcelRows() {
  TSubParcel& r = SubParcel;
  const TSplitNumber split = SplitForSubParcel(Parcel.ParcelNumber);
  r.Block = split.block;
  r.SubParcelNumber = split.own + "/" + r.SubParcelNumber;
  // The register's encumbrance names run to thousands of characters; the store's column holds
  // 254, and a longer text would cost the part its rows.
  r.Encumbrance = LeftChars(r.Encumbrance, kEncumbranceWidth);
  WriteObject(r.NoSpatial, "", [&](TContour& contour) {
    dm.InsertSubParcel(r.Block, r.SubParcelNumber, "ЧУ", r.SubParcelState, contour.Contour, r.CoordSystem, r.Area,
                       r.Encumbrance, contour.Obj);
    if (!contour.Obj.empty()) dm.InsertParcelPoints(contour.Obj);
  });
}

TSplitNumber SplitForSubParcel(const std::string& parcelNumber) {
  const size_t colon = parcelNumber.find(':', 7);
  if (colon == std::string::npos) return {"", parcelNumber};
  return {parcelNumber.substr(0, colon), parcelNumber.substr(colon + 1)};
}

bool TakeLocation(const std::string& child, const std::string& text, TLocation& l) {
  static const std::pair<const char*, std::string TLocation::*> kTexts[] = {
      {"/Location/inBounds", &TLocation::InBounds},
      {"/Location/Placed", &TLocation::Placed},
      {"/Location/Elaboration/ReferenceMark", &TLocation::ReferenceMark},
      {"/Location/Elaboration/Distance", &TLocation::Distance},
      {"/Location/Elaboration/Direction", &TLocation::Direction},
      {"/Location/Address/OKATO", &TLocation::OKATO},
      {"/Location/Address/KLADR", &TLocation::KLADR},
      {"/Location/Address/OKTMO", &TLocation::OKTMO},
      {"/Location/Address/PostalCode", &TLocation::PostalCode},
      {"/Location/Address/Region", &TLocation::Region},
      {"/Location/Address/Other", &TLocation::Other},
      {"/Location/Address/Note", &TLocation::Note}};
  if (child == "/Location/Address/AddressOrLocation") {
    double n = 0;
    const bool whole = zemdesk::text::TryStrToFloat(text, n) && n == std::floor(n);
    l.AddressOrLocation = static_cast<std::uint8_t>(whole ? static_cast<std::int64_t>(n) : 0);
    return true;
  }
  for (const auto& [path, field] : kTexts) {
    if (child == path) {
      l.*field = text;
      return true;
    }
  }
  return false;
}

}  // namespace regfeed
