/*
 * Calls one library export by name with arguments given as text, and prints what it returns.
 * CallExport first has CheckExport refuse a name it cannot call, then picks the route: a signature
 * from the caller goes to CallDeclared, a name in HostCalls to its own function, and the rest to
 * CallDeclared with the signature from DeclaredExports. Texts go to the library in the ANSI code
 * page and come back as UTF-8.
 */
#include "host/script_calls.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>

#include "platform/text/codepage.h"
#include "zemdesk/zemdesk.h"

namespace gisdesk {
namespace {

using zemdesk::text::AnsiToUtf8;
using zemdesk::text::Utf8ToAnsi;

// A field filled to its full width has no closing zero, so the search for one stops at the width.
std::string Field(const char* bytes, size_t width) { return AnsiToUtf8(std::string(bytes, strnlen(bytes, width))); }

// Only a missing argument takes the fallback; an empty one that was given stays empty.
std::string Arg(const std::vector<std::string>& args, size_t i, const std::string& fallback) {
  return i < args.size() ? args[i] : fallback;
}

int CallGetCfgBase(const TScriptContext& c, const std::vector<std::string>& args) {
  auto fn = c.library.Export<void (*)(const char*, TCfgBase*)>("GetCfgBase");
  TCfgBase cfg;
  // Zeroed first, so that a field the export leaves alone prints as empty.
  std::memset(&cfg, 0, sizeof cfg);
  fn(Utf8ToAnsi(Arg(args, 0, c.programFolder)).c_str(), &cfg);
// Takes the width from sizeof, so it works only for members that are char arrays, not pointers.
#define ZD_PRINT(name) std::printf("%-14s %s\n", #name, Field(cfg.name, sizeof cfg.name).c_str())
  ZD_PRINT(projection);
  ZD_PRINT(export_kind);
  ZD_PRINT(export_size);
  ZD_PRINT(export_pdf);
  ZD_PRINT(style_file);
  ZD_PRINT(win_scale);
  ZD_PRINT(usl_width);
  ZD_PRINT(usl_height);
  ZD_PRINT(mod_kartaplan);
  ZD_PRINT(mod_pplan);
  ZD_PRINT(cur_year);
  ZD_PRINT(kladr_update);
#undef ZD_PRINT
  return 0;
}

// The arguments are the kind, 1 when missing, and the text; a kind that is not a number throws
// from std::stoi before the export is called.
int CallLog(const TScriptContext& c, const char* name, const std::vector<std::string>& args) {
  auto fn = c.library.Export<void (*)(const char*, int32_t, const char*)>(name);
  const int32_t kind = std::stoi(Arg(args, 0, "1"));
  fn(Utf8ToAnsi(c.programFolder).c_str(), kind, Utf8ToAnsi(Arg(args, 1, "")).c_str());
  return 0;
}

int CallTempDir(const TScriptContext& c, const std::vector<std::string>&) {
  auto fn = c.library.Export<const char* (*)()>("GetWindowsTempDirEx");
  std::printf("%s\n", AnsiToUtf8(fn()).c_str());
  return 0;
}

// StrWidthK TEXT FONT: the width ratio of the text in the font.
int CallStrWidthK(const TScriptContext& c, const std::vector<std::string>& args) {
  auto fn = c.library.Export<double (*)(const char*, const char*)>("StrWidthK");
  std::printf("%.4f\n", fn(Utf8ToAnsi(Arg(args, 0, "")).c_str(), Utf8ToAnsi(Arg(args, 1, "Arial")).c_str()));
  return 0;
}

// OpenStyle LAYER [FILE]: the layer's fields and every style and symbol of the catalogue.
int CallOpenStyle(const TScriptContext& c, const std::vector<std::string>& args) {
  // The types come from the declarations in the library's header, so a changed declaration changes
  // the call with it. All four exports are looked up before the catalogue is opened: a missing one
  // throws while there is no handle to close.
  auto open = c.library.Export<decltype(&OpenStyle)>("OpenStyle");
  auto styles = c.library.Export<decltype(&GetStyles)>("GetStyles");
  auto symbols = c.library.Export<decltype(&GetSymbols)>("GetSymbols");
  auto close = c.library.Export<decltype(&CloseStyle)>("CloseStyle");
  char typeField[200] = {}, valueField[200] = {};
  int32_t styleCount = 0, symbolCount = 0;
  // The export takes the file first, while the command line gives the layer first. The default
  // path is joined without a separator, so the program folder must end with a slash.
  const uint64_t h = open(Utf8ToAnsi(Arg(args, 1, c.programFolder + "cfg_styles.xml")).c_str(),
                          Utf8ToAnsi(Arg(args, 0, "")).c_str(), typeField, valueField, &styleCount, &symbolCount);
  std::printf("fields %s, %s; styles %d; symbols %d\n", Field(typeField, sizeof typeField).c_str(),
              Field(valueField, sizeof valueField).c_str(), styleCount, symbolCount);
  // Styles and symbols are numbered from 1 up to and including the count. Each record starts
  // zeroed, so nothing of the previous one shows through.
  for (int32_t i = 1; i <= styleCount; ++i) {
    TStyleRec r{};
    styles(h, &r, i);
    std::printf("style %s | %s | %s\n", Field(r.name, sizeof r.name).c_str(), Field(r.shape, sizeof r.shape).c_str(),
                Field(r.label, sizeof r.label).c_str());
  }
  for (int32_t i = 1; i <= symbolCount; ++i) {
    TSymbolRec r{};
    symbols(h, &r, i);
    std::printf("symbol %s | %s | %s | %s\n", Field(r.name, sizeof r.name).c_str(),
                Field(r.style_name, sizeof r.style_name).c_str(), Field(r.style_kind, sizeof r.style_kind).c_str(),
                Field(r.content, sizeof r.content).c_str());
  }
  close(h);
  return 0;
}

// XmlQuery FILE XPATH [ATTRIBUTE]: the node count, then the text (or the attribute) of every
// selected node, one a line, read through the flat XML interface as a script reads a file.
int CallXmlQuery(const TScriptContext& c, const std::vector<std::string>& args) {
  auto open = c.library.Export<decltype(&xmlOpenFile)>("xmlOpenFile");
  auto select = c.library.Export<decltype(&xmlSelectNodes)>("xmlSelectNodes");
  auto value = c.library.Export<decltype(&xmlNodeGetValue)>("xmlNodeGetValue");
  auto attribute = c.library.Export<decltype(&xmlNodeGetAttribute)>("xmlNodeGetAttribute");
  auto close = c.library.Export<decltype(&xmlCloseFile)>("xmlCloseFile");
  int32_t low = 0, high = 0;
  // The open document is known by the pair of numbers filled in here; every later call needs both,
  // and closing takes their addresses.
  open(Utf8ToAnsi(Arg(args, 0, "")).c_str(), &low, &high);
  const int32_t count = select(low, high, Utf8ToAnsi(Arg(args, 1, "")).c_str());
  std::printf("nodes %d\n", count);
  const std::string name = Utf8ToAnsi(Arg(args, 2, ""));
  // Nodes are numbered from 0, unlike the styles of CallOpenStyle.
  for (int32_t i = 0; i < count; ++i) {
    // The presence of a third argument decides, not its text: an empty attribute name still asks
    // for an attribute.
    const char* text = args.size() > 2 ? attribute(low, high, i, name.c_str()) : value(low, high, i);
    std::printf("%s\n", AnsiToUtf8(text).c_str());
  }
  close(&low, &high);
  return 0;
}

// The dialog exports as the scripts declare them (most take the GIS's automation object).
const std::map<std::string, std::string>& DeclaredExports() {
  static const std::map<std::string, std::string> exports = {
      {"OpenSprDialog", "GWIPS:I"},  {"ProjectionDialog", "GWPS:S"}, {"ActMZDialog", "GWP:B"},
      {"ConsentDialog", "GWP:B"},    {"ProtocolDialog", "GWP:B"},    {"CatalogDialog", "GWP:B"},
      {"CatalogAllDialog", "GWP:B"}, {"CatalogPMDialog", "GWP:B"},   {"SchemeKPTDialog", "GWP:N"},
      {"ShowPapers", "GWPI:N"},      {"InfoDialog", "GWP:N"},        {"MPXmlDialog", "GWP:N"},
      {"PlanDialog", "GWP:B"},       {"ProjectDialog", "GWP:B"},     {"KartaPlanDialog", "GWP:B"},
      {"ProjectTerDialog", "GWP:B"}, {"OzuSchemeDialog", "GWP:B"},   {"ProjectXmlDialog", "GWP:N"},
      {"SignDialog", "WP:N"},        {"ExtInfoDialog", "GWPSSSSII:I"}, {"UpdateDBCadNumber", "PSSSSS:N"},
      {"ImportDialog", "GWIP:N"},    {"SchemeKPTXmlDialog", "GWP:N"}, {"KPXmlDialog", "GWP:N"},
  };
  return exports;
}

// Calls an export declared by signature. Every argument these exports take is of the integer
// class (pointers, handles, 32-bit integers), which the platform's calling convention passes in
// the same registers whatever the declared width; unused trailing slots are ignored by the callee.
int CallDeclared(const TScriptContext& c, const std::string& name, const std::string& signature,
                 const std::vector<std::string>& args) {
  const size_t colon = signature.find(':');
  // Exactly one result letter must follow the colon: "GWP:B" has its colon at 3 and a length of 5,
  // while "GWP:" and "GWP:BI" are refused.
  if (colon == std::string::npos || colon + 2 != signature.size()) throw std::runtime_error("bad signature " + signature);
  const std::string params = signature.substr(0, colon);
  const char result = signature[colon + 1];
  // The longest declared signature, that of ExtInfoDialog, fills all nine. A higher limit also
  // needs more parameters in TGenericExport and in the call.
  constexpr size_t kSlots = 9;
  if (params.size() > kSlots) throw std::runtime_error("too many arguments in " + signature);
  std::vector<std::string> texts;
  // The slots keep pointers into these strings. Without the reserve a push_back could move them,
  // and a short string's characters move with it.
  texts.reserve(params.size());
  std::vector<int32_t> references;  // filled by the export; printed after the call
  // Reserved for the same reason: the export writes through the addresses of these elements.
  references.reserve(params.size());
  intptr_t slot[kSlots] = {};
  size_t next = 0;
  // Only I, S and R use up a command line argument. "GWIPS:I" with the arguments 5 and abc fills
  // the slots with the automation object, 0, 5, the program folder and "abc".
  for (size_t i = 0; i < params.size(); ++i) {
    switch (params[i]) {
      case 'G':
        slot[i] = reinterpret_cast<intptr_t>(c.gis);
        break;
      case 'W': slot[i] = 0; break;
      case 'P':
        texts.push_back(Utf8ToAnsi(c.programFolder));
        slot[i] = reinterpret_cast<intptr_t>(texts.back().c_str());
        break;
      case 'I': slot[i] = static_cast<int32_t>(std::stol(Arg(args, next++, "0"))); break;
      case 'S':
        texts.push_back(Utf8ToAnsi(Arg(args, next++, "")));
        slot[i] = reinterpret_cast<intptr_t>(texts.back().c_str());
        break;
      case 'R':
        references.push_back(static_cast<int32_t>(std::stol(Arg(args, next++, "0"))));
        slot[i] = reinterpret_cast<intptr_t>(&references.back());
        break;
      // An unknown letter throws here, before the export has been looked up or called.
      default: throw std::runtime_error("bad signature " + signature);
    }
  }
  using TGenericExport =
      intptr_t (*)(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t);
  auto fn = c.library.Export<TGenericExport>(name.c_str());
  const intptr_t r = fn(slot[0], slot[1], slot[2], slot[3], slot[4], slot[5], slot[6], slot[7], slot[8]);
  switch (result) {
    // A one-byte boolean result defines only the low byte of the register; the rest may hold
    // anything, so it is masked off.
    case 'B': std::printf("%s\n", (r & 0xFF) ? "True" : "False"); break;
    case 'I': std::printf("%d\n", static_cast<int32_t>(r)); break;
    // A null result prints as an empty line.
    case 'S': std::printf("%s\n", r ? AnsiToUtf8(reinterpret_cast<const char*>(r)).c_str() : ""); break;
    default: break;
  }
  // References are numbered from 1 among the R parameters alone, not by their place in the
  // signature.
  for (size_t i = 0; i < references.size(); ++i) std::printf("reference %zu: %d\n", i + 1, references[i]);
  return 0;
}

// The host's own calls of the library, by the name a script uses.
using THostCall = int (*)(const TScriptContext&, const std::vector<std::string>&);

// An entry need not match one export: XmlQuery drives five of them. The lambdas capture nothing,
// which lets them convert to plain function pointers.
const std::map<std::string, THostCall>& HostCalls() {
  static const std::map<std::string, THostCall> calls = {
      {"GetCfgBase", CallGetCfgBase},
      {"CreateLogEx", [](const TScriptContext& c, const std::vector<std::string>& a) { return CallLog(c, "CreateLogEx", a); }},
      {"WriteLogEx", [](const TScriptContext& c, const std::vector<std::string>& a) { return CallLog(c, "WriteLogEx", a); }},
      {"GetWindowsTempDirEx", CallTempDir},
      {"StrWidthK", CallStrWidthK},
      {"OpenStyle", CallOpenStyle},
      {"XmlQuery", CallXmlQuery},
  };
  return calls;
}

bool IsKnown(const std::string& name) { return HostCalls().contains(name) || DeclaredExports().contains(name); }

// Edits (letters inserted, removed or replaced, in any letter case) that make `a` into `b`.
size_t EditDistance(const std::string& a, const std::string& b) {
  // A single row of the edit table is kept: before pass i, row[j] is the distance from the first i
  // - 1 letters of `a` to the first j letters of `b`.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // Keeps the previous pass's value at j - 1, which row[j - 1] has already lost by the time it
    // is needed for a replacement.
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // The casts matter for bytes above 127: std::tolower is undefined for negative values other
      // than EOF.
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      const size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = row[j];
      row[j] = next;
    }
  }
  return row[b.size()];
}

// The known export nearest to a misspelt name, when it is near enough to be the one meant.
std::string NearestExport(const std::string& name) {
  std::string nearest;
  // One more than the edits allowed, since the comparison below is strict: a name of 4 letters may
  // differ by 2 and one of 12 by 4. Among equally near names the first in sorted order stays, and
  // with none near enough the result is empty.
  size_t best = std::max<size_t>(2, name.size() / 3) + 1;
  for (const std::string& known : KnownExports()) {
    if (const size_t d = EditDistance(name, known); d < best) {
      best = d;
      nearest = known;
    }
  }
  return nearest;
}

}  // namespace

std::vector<std::string> KnownExports() {
  std::vector<std::string> names;
  for (const auto& [name, call] : HostCalls()) names.push_back(name);
  for (const auto& [name, signature] : DeclaredExports()) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

void CheckExport(const TLibrary& library, const std::string& name, const std::string& signature) {
  // A known name passes without asking the library; if an export it needs is missing, Export
  // throws when the call is made.
  if (signature.empty() && IsKnown(name)) return;
  // Tested before the missing signature, so that a misspelt name gets a suggestion instead of a
  // request to declare it.
  if (!library.Has(name.c_str())) {
    const std::string nearest = NearestExport(name);
    throw TExportMistake("the library has no export " + name +
                         (nearest.empty() ? "; gisdesk --help lists the exports it calls" : "; did you mean " + nearest + "?"));
  }
  if (signature.empty()) throw TExportMistake("gisdesk does not know how to call " + name + "; declare it with --signature");
}

int CallExport(const TScriptContext& c, const std::string& name, const std::vector<std::string>& args,
               const std::string& signature) {
  // Checked here too, so callers need not have done it; after it, a name without a signature is in
  // one of the two maps and the at() below finds it.
  CheckExport(c.library, name, signature);
  // A signature from the caller takes precedence even for a name the host knows.
  if (!signature.empty()) return CallDeclared(c, name, signature, args);
  if (const auto host = HostCalls().find(name); host != HostCalls().end()) return host->second(c, args);
  return CallDeclared(c, name, DeclaredExports().at(name), args);
}

}  // namespace gisdesk
