#include "loader/xml_frame.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "_common/register_ordinate.h"
#include "loader/file_refusal.h"
#include "loader/full_disk.h"
#include "platform/fs/full_disk.h"
#include "platform/fs/paths.h"
#include "platform/process/stop_signals.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace regfeed {

namespace text = zemdesk::text;
namespace xml = zemdesk::xml;

std::string ReadHead(const std::string& FileName, size_t size) {
  std::ifstream file(FileName, std::ios::binary);
  if (!file) throw std::runtime_error(text::Format("Не удалось открыть файл \"%s\"", {FileName}));
  std::string head(size, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(file.gcount()));
  if (file.bad()) throw std::runtime_error(text::Format("Не удалось прочитать файл \"%s\"", {FileName}));
  return head;
}

void ClearPrepareData(TPrepareData& Data) {
  Data.XmlFile.clear();
  Data.Subject.clear();
  Data.Cadastral.clear();
  Data.CertDoc.ID = 0;
  Data.CertDoc.Date = 0;
  Data.CertDoc.Number.clear();
  Data.CertDoc.Organization.clear();
  Data.LastUpdate = 0;
  Data.Count = 0;
}

// ---------------------------------------------------------------------------------------------

namespace {

// A number that is not finite (the register's "NaN", or a value beyond the double's range) would
// reach the store as garbage: it is an error of the object that holds it.
[[noreturn]] void NotFinite(const std::string& s) {
  throw std::runtime_error(text::Format("значение \"%s\" не является конечным числом", {s}));
}

bool Overflows(const std::string& s) {
  std::string t = text::Trim(s);
  if (!t.empty() && t.front() == '+') t.erase(0, 1);
  // Read wider than a double, a number beyond the double's range is told from one that only
  // underflows it (which is a zero).
  long double wide = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), wide);
  if (t.empty() || end != t.data() + t.size()) return false;
  if (error == std::errc::result_out_of_range) {
    const size_t exponent = t.find_first_of("eE");
    return exponent == std::string::npos || t[exponent + 1] != '-';
  }
  return error == std::errc() && std::fabs(wide) > std::numeric_limits<double>::max();
}

}  // namespace

double LenientNumber(const std::string& s) {
  double value = 0;
  if (!text::TryStrToFloat(s, value)) {
    if (Overflows(s)) NotFinite(s);
    return 0;
  }
  if (!std::isfinite(value)) NotFinite(s);
  return value;
}

double StrictNumber(const std::string& s) {
  double value = 0;
  if (!text::TryStrToFloat(s, value)) {
    throw std::runtime_error(text::Format("значение \"%s\" не является числом", {s}));
  }
  if (!std::isfinite(value)) NotFinite(s);
  return value;
}

double OrdinateNumber(const std::string& s) {
  double value = 0;
  const std::string fault = zemdesk::OrdinateFault(s, value);
  if (!fault.empty()) throw std::runtime_error(fault);
  return value;
}

std::int64_t StrictInteger(const std::string& s) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || end != s.data() + s.size() || (error != std::errc() && error != std::errc::result_out_of_range)) {
    throw std::runtime_error(text::Format("значение \"%s\" не является целым числом", {s}));
  }
  if (error == std::errc::result_out_of_range) {
    throw std::runtime_error(text::Format("число %s не помещается в 64-битное целое", {s}));
  }
  return value;
}

std::int64_t RoundedInteger(double value, const std::string& s) {
  // 2^63 is exact in a double; every rounded value below it fits the integer.
  const double rounded = std::nearbyint(value);
  if (!std::isfinite(rounded) || rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0) {
    throw std::runtime_error(text::Format("число %s не помещается в 64-битное целое", {s}));
  }
  return static_cast<std::int64_t>(rounded);
}

double LenientDate(const std::string& s) {
  // "yyyy-mm-dd"; a time or zone after the date belongs to no column of the store.
  int year = 0, month = 0, day = 0;
  if (s.size() < 10 || s[4] != '-' || s[7] != '-') return 0;
  const char* p = s.data();
  if (std::from_chars(p, p + 4, year).ptr != p + 4 || std::from_chars(p + 5, p + 7, month).ptr != p + 7 ||
      std::from_chars(p + 8, p + 10, day).ptr != p + 10) {
    return 0;
  }
  text::TDateTime date = 0;
  return text::TryEncodeDate(year, month, day, date) ? date : 0;
}

TSplitNumber SplitCadastralNumber(const std::string& number, const std::string& currentBlock) {
  const auto from = static_cast<std::int64_t>(currentBlock.size()) - 2;  // 1-based position
  const size_t colon = from < 1 ? std::string::npos : number.find(':', static_cast<size_t>(from - 1));
  if (colon == std::string::npos) return {"", number};
  return {number.substr(0, colon), number.substr(colon + 1)};
}

TSplitNumber SplitObjectNumber(const std::string& number, const std::string& currentBlock) {
  // Region, district and block come before the third ":"; the rest is the object's own part.
  size_t colon = std::string::npos;
  for (int i = 0; i < 3; ++i) {
    colon = number.find(':', colon == std::string::npos ? 0 : colon + 1);
    if (colon == std::string::npos) return {currentBlock, SplitCadastralNumber(number, currentBlock).own};
  }
  return {number.substr(0, colon), number.substr(colon + 1)};
}

// ---------------------------------------------------------------------------------------------

TSAXContentHandler::TSAXContentHandler(bool isPrepare, TdmFib& store, std::set<std::string> anchors,
                                       std::string entitySpatialName, std::int32_t progressStep)
    : dm(store),
      IsPrepare(isPrepare),
      anchors_(anchors.begin(), anchors.end()),
      entitySpatialName_(std::move(entitySpatialName)),
      spatialPath_("/" + entitySpatialName_),
      elementPath_(spatialPath_ + "/SpatialElement"),
      unitPath_(elementPath_ + "/SpelementUnit"),
      ordinatePath_(unitPath_ + "/Ordinate"),
      progressStep_(progressStep) {}

bool TSAXContentHandler::HasAttribute(TAttributes oAttributes, const std::string& AttrName) {
  if (!oAttributes) return false;
  for (const auto& a : oAttributes->attributes) {
    if (a.localName == AttrName) return true;
  }
  return false;
}

std::string TSAXContentHandler::Attribute(TAttributes oAttributes, const std::string& name) {
  if (!HasAttribute(oAttributes, name)) {
    throw std::runtime_error(text::Format("Нет атрибута \"%s\" у элемента \"%s\"",
                                          {name, oAttributes ? std::string(oAttributes->localName) : std::string()}));
  }
  return oAttributes->Attribute(name);
}

void TSAXContentHandler::Dispatch(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  if (IsPrepare) {
    GetPrepareData(st, oAttributes, strChars);
  } else {
    GetData(st, oAttributes, strChars);
  }
}

void TSAXContentHandler::startDocument() {
  ParsePath = TParsePath{};
  objects_.clear();
  documentElement_.clear();
  reach_ = {};
  if (IsPrepare) {
    PrepareData.XmlFile.clear();
    PrepareData.Subject.clear();
    PrepareData.CertDoc = TCertDoc{};
    GetPrepareData(TStepType::stStartDocument, nullptr, {});
    return;
  }
  if (InitProgress) {
    InitProgress("  " + std::filesystem::path(PrepareData.XmlFile).filename().string(), PrepareData.Count);
  }
}

void TSAXContentHandler::endDocument() {
  if (IsPrepare) {
    PrepareData.Count = ParsePath.Progress;
    return;
  }
  if (UpdateProgress) UpdateProgress("", true, -1);
}

namespace {

void AppendStep(std::string& path, std::string_view name) {
  path += '/';
  path += name;
}

}  // namespace

void TSAXContentHandler::StartElement(const std::string&, const xml::TXmlSaxElement& element) {
  const std::string_view name = element.localName;
  TParsePath& p = ParsePath;
  if (p.Root.empty()) documentElement_ = name;
  AppendStep(p.Root, name);
  // Most elements lie inside an object: the anchors are looked up only outside one.
  if (!p.Child.empty() || anchors_.count(name)) AppendStep(p.Child, name);
  if (p.Child.empty()) {
    AppendStep(p.Parent, name);
    objects_.push_back({std::string(name), element.Attribute("CadastralNumber"), element.line});
  }
  if (name == entitySpatialName_ || !p.EntitySpatial.empty()) AppendStep(p.EntitySpatial, name);
  name_ = name;
  try {
    Dispatch(TStepType::stStartElement, &element, name_);
  } catch (const std::exception& e) {
    throw ObjectError(e);
  }
}

namespace {

// Elements whose text is the number of the object they belong to, in the formats' readers.
bool IsObjectNumber(std::string_view element) {
  static const std::set<std::string, std::less<>> kNumbers = {"cad_number", "cadastral_number", "reg_numb_border", "AccountNumber",
                                                 "PNmb"};
  return kNumbers.count(element) > 0;
}

}  // namespace

void TSAXContentHandler::EndElement(const std::string&, const xml::TXmlSaxElement& element, const std::string& text) {
  TParsePath& p = ParsePath;
  // The element closes an object (or a container of objects) when it lies outside the anchors.
  const bool ofObject = p.Child.empty();
  if (!objects_.empty() && objects_.back().number.empty() && IsObjectNumber(element.localName)) {
    objects_.back().number = text;
  }
  try {
    // The parser hands an element's whole text with its end; it is handled while the element is
    // still the current one, as a characters event would be.
    if (!text.empty()) Dispatch(TStepType::stCharacters, nullptr, text);
    if (!IsPrepare) {
      name_ = element.localName;
      GetData(TStepType::stEndElement, nullptr, name_);
    }
  } catch (const std::exception& e) {
    throw ObjectError(e);
  }
  if (!IsPrepare && p.Progress % progressStep_ == 0) {
    // The load is one transaction: a stop asked while it reads rolls the file back whole.
    zemdesk::process::ThrowIfStopAsked();
    if (UpdateProgress) UpdateProgress("", false, p.Progress);
  }
  const size_t cut = element.localName.size() + 1;
  p.Root.resize(p.Root.size() - cut);
  if (!p.Child.empty()) p.Child.resize(p.Child.size() - cut);
  if (p.Child.empty()) p.Parent = p.Root;
  if (!p.EntitySpatial.empty()) p.EntitySpatial.resize(p.EntitySpatial.size() - cut);
  if (ofObject && !objects_.empty()) objects_.pop_back();
  ++p.Progress;
}

std::string TSAXContentHandler::CurrentObject() const {
  if (objects_.empty()) return {};
  const TObjectMark& object = objects_.back();
  const std::string number = object.number.empty() ? std::string() : " \"" + object.number + "\"";
  return text::Format("%s%s (строка %d)", {object.element, number, object.line});
}

std::runtime_error TSAXContentHandler::ObjectError(const std::exception& e) const {
  // A store write that failed behind the reading names its own object, read before this one.
  if (dynamic_cast<const TObjectFailure*>(&e)) return std::runtime_error(e.what());
  return std::runtime_error(ObjectFailureText(CurrentObject(), e.what()));
}

void TSAXContentHandler::AttributeFormGeometry(TAttributes oAttributes, bool IsOks) {
  const std::string& es = ParsePath.EntitySpatial;
  if (es == spatialPath_) {
    if (IsOks) return;
    TContour contour;
    contour.Contour = ContourID;
    contour.Area = ContourArea;
    Contours.push_back(std::move(contour));
    PointID.clear();
    return;
  }
  if (es == elementPath_) {
    if (IsOks) {
      TContour contour;
      contour.Contour = std::to_string(Contours.size() + 1);
      Contours.push_back(std::move(contour));
      PointID.clear();
    }
    // Outside a contour only a file that breaks the register's schema puts one: it is skipped.
    if (!Contours.empty()) Contours.back().Obj.emplace_back();
    return;
  }
  if (es == unitPath_) {
    // The register's schema lets a point go without a number.
    PointID = oAttributes->Attribute("SuNmb");
    return;
  }
  if (es == ordinatePath_) {
    TCoordXY v;
    v.No = PointID;
    v.X = Ordinate(zemdesk::TOrdinateReach::aX, Attribute(oAttributes, "X"));
    v.Y = Ordinate(zemdesk::TOrdinateReach::aY, Attribute(oAttributes, "Y"));
    v.DeltaGeopoint = LenientNumber(oAttributes->Attribute("DeltaGeopoint"));
    v.GeopointZacrep = oAttributes->Attribute("GeopointZacrep");
    if (!Contours.empty() && !Contours.back().Obj.empty()) Contours.back().Obj.back().Coords.push_back(std::move(v));
  }
}

double TSAXContentHandler::Ordinate(zemdesk::TOrdinateReach::TAxis axis, const std::string& s) {
  const double value = OrdinateNumber(s);
  const std::string fault = reach_.Take(axis, value, [this] { return CurrentObject(); });
  if (!fault.empty()) throw std::runtime_error(fault);
  return value;
}

void TSAXContentHandler::WriteObject(bool& NoSpatial, const std::string& emptyName,
                                     const std::function<void(TContour&)>& write) {
  if (Contours.empty()) {
    if (!NoSpatial) return;
    TContour none;
    none.Contour = emptyName;
    write(none);
    return;
  }
  for (TContour& contour : Contours) write(contour);
  Contours.clear();
  NoSpatial = false;
}

// ---------------------------------------------------------------------------------------------

void RunPreparePass(const std::string& FileName, TSAXContentHandler& handler, TPrepareData& Data) {
  handler.startDocument();
  xml::ReadXmlFile(FileName, handler);
  handler.endDocument();
  Data = handler.PrepareData;
}

std::uint8_t RunLoadPass(const TPrepareData& Data, TdmFib& store, TSAXContentHandler& handler,
                         const TInitProgress& initProgress, const TUpdateProgress& updateProgress) {
  try {
    TdmFib::TLoadBatch batch(store, [&handler] { return handler.CurrentObject(); });
    handler.PrepareData = Data;
    handler.InitProgress = initProgress;
    handler.UpdateProgress = updateProgress;
    try {
      handler.startDocument();
      handler.Reach() = store.Held;
      xml::ReadXmlFile(Data.XmlFile, handler);
      handler.endDocument();
    } catch (...) {
      // The store writes behind the reading: an object read before the one the reading stopped
      // at, which the store refuses, is where the file stops.
      batch.Flush();
      throw;
    }
    batch.Flush();
    // A file of another kind under a known signature, or a register file without objects, is
    // not a loaded file: it stays waiting.
    if (batch.Objects() == 0) {
      throw std::runtime_error(text::Format("В нём нет ни одного объекта реестра (корневой элемент \"%s\").",
                                            {handler.DocumentElement()}));
    }
    batch.Commit();
    store.Held = handler.Reach();
    for (const std::string& line : store.TakeTextChanges()) store.WriteLog(line);
    return 2;
  } catch (const zemdesk::process::TStopAsked&) {
    // Not the file's fault: it stays waiting for the next upload.
    store.TakeTextChanges();
    throw;
  } catch (const std::exception& e) {
    // Nothing of the file stays, neither do the changes of its texts.
    store.TakeTextChanges();
    // Whatever failed once the lock was lost is not the file's fault: it stays waiting, and the
    // upload ends on the loss.
    store.Holds.Check();
    // Nor is a full disk: the upload stops on it, and the file stays waiting, unless the previous
    // store comes back in place of the new one, which then holds no file of the upload.
    if (zemdesk::fs::FailedForRoom(e)) {
      throw TFullDisk(zemdesk::fs::IncludeTrailingDelimiter(store.dbPath),
                      text::Format("файл \"%s\" не загружен в базу сведений ЕГРН", {std::filesystem::path(Data.XmlFile).filename().string()}),
                      store.PreviousAside && !store.Loaded()
                          ? "База сведений ЕГРН остается такой, какой была до загрузки: файлы этой загрузки в ней не "
                            "сохранены."
                          : "Файл остался в очереди, сведения, загруженные в базу раньше, сохранены.");
    }
    // The load has been rolled back by now: nothing of the file stays in the store.
    const std::string message = NotLoadedMessage(Data.XmlFile, e.what());
    store.WriteLog(message);
    if (store.Handle) store.Handle(message, "Ошибка");
    return 0;
  }
}

}  // namespace regfeed
