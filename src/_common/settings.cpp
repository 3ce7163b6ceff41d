/*
 * Loads the user's settings from the reference-book database into the fixed-width ANSI fields of a
 * TCfgBase record, and builds connection strings from one template shared by the process.
 * FillCfgBase drives the load: GetConProvider fixes the template, ConnectionString fills it with
 * the folder and file, and ReadCfgValue then runs for each row of the key table. The order
 * matters, because ConnectionString formats whatever the template holds, and that is empty until
 * GetConProvider has run. Connection strings are masked before they are logged.
 */
#include "_common/settings.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "_common/export_guard.h"
#include "_common/files.h"
#include "_common/gis/statement_text.h"
#include "_common/log.h"
#include "_common/result_buffers.h"
#include "platform/db/query.h"
#include "platform/text/codepage.h"
#include "platform/text/connection_string.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {
namespace {

// The first placeholder takes the folder and the second the database file name, in the argument
// order ConnectionString uses; a template from the ini file is filled in the same order.
const char* const kBuiltInTemplate =
    "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%s\\%s;Persist Security Info=False";

// An empty value means the template is not fixed yet, which is the test GetConProvider makes.
std::string& Template() {
  static std::string value;
  return value;
}

// One row ties a key to a place in TCfgBase by byte offset and width, so a single loop can fill
// the whole record and CfgFieldNumber can find a field by its key.
struct TCfgKey {
  const char* key;
  size_t offset;
  size_t width;
  bool lowerCase;
  const char* defaultValue;
};

// Gives the offset and the width from the same member name, so the two cannot disagree within a
// row.
#define ZD_FIELD(name) offsetof(TCfgBase, name), sizeof(TCfgBase::name)

// In the order of the record; the reserved field is the caller's and is skipped.
const TCfgKey kCfgKeys[] = {
    {"projection", ZD_FIELD(projection), false, "NonEarth Units \"m\" Bounds (0,0)(2000000,2000000)"},
    {"export_kind", ZD_FIELD(export_kind), false, "JPEG"},
    {"export_size", ZD_FIELD(export_size), false, "300"},
    {"export_pdf", ZD_FIELD(export_pdf), true, "да"},
    {"style_file", ZD_FIELD(style_file), false, "cfg_styles.xml"},
    {"win_scale", ZD_FIELD(win_scale), false, "100"},
    {"usl_width", ZD_FIELD(usl_width), false, "6"},
    {"usl_height", ZD_FIELD(usl_height), false, "3.2"},
    {"mod_kartaplan", ZD_FIELD(mod_kartaplan), true, "нет"},
    {"mod_pplan", ZD_FIELD(mod_pplan), true, "нет"},
    {"year", ZD_FIELD(cur_year), false, "2022"},
    {"kladr_update", ZD_FIELD(kladr_update), true, "да"},
};

#undef ZD_FIELD

}  // namespace

// The length is bounded by the width because a value that fills its field has no terminator; an
// unbounded read would run on into the next field.
std::string CfgFieldText(const char* field, size_t width) {
  const size_t len = strnlen(field, width);
  return text::AnsiToUtf8(std::string_view(field, len));
}

// The default is returned as the table spells it, not reformatted: a usl_height field holding
// "abc" gives "3.2". A key absent from the table throws, since there is then neither a field nor a
// default to fall back on.
std::string CfgFieldNumber(const TCfgBase& cfg, std::string_view key) {
  const auto k = std::find_if(std::begin(kCfgKeys), std::end(kCfgKeys), [&](const TCfgKey& c) { return c.key == key; });
  if (k == std::end(kCfgKeys)) throw std::invalid_argument("no setting " + std::string(key));
  double value = 0;
  const char* field = reinterpret_cast<const char*>(&cfg) + k->offset;
  if (!mi_text::ReadNumber(CfgFieldText(field, k->width), value)) return k->defaultValue;
  return text::FloatToGeneral(value);
}

// Takes only the first row found for the key. The query must already have its connection string;
// it is closed at the end so that the next key can reuse it.
void ReadCfgValue(db::TQuery& query, std::string_view key, char* field, size_t width, bool lowerCase,
                  std::string_view defaultValue) {
  // Documented text: "Select Значение From %s Where Параметр = '%s'"; the key goes in as a
  // parameter.
  query.SetSQL("Select Значение From Настройки Where Параметр = :Key");
  query.SetParam("Key", std::string(key));
  query.Open();
  std::string value = query.Eof() ? std::string() : query.Field(0).AsString();
  if (value.empty()) value = std::string(defaultValue);
  // Runs after the default is chosen, so a default is lower-cased as well, and before the
  // conversion, while the text is still UTF-8.
  if (lowerCase) value = text::LowerCase(value);
  const std::string ansi = text::Utf8ToAnsi(value);
  const size_t n = std::min(ansi.size(), width);
  std::memcpy(field, ansi.data(), n);
  // The terminator is written only when there is room. In a field of 3 bytes "300" fills it with
  // none, while "6" puts the terminator at index 1 and leaves the last byte as it was. Readers
  // must therefore go through CfgFieldText or bound the length themselves.
  if (n < width) field[n] = '\0';
  query.Close();
}

void FillCfgBase(std::string_view folder, TCfgBase& cfg) {
  AppendLogLine(folder, 1, "Начало GetCfgBase");
  db::TQuery query;
  // Shared by the success and the failure path, so the log shows these three settings either way.
  // After a failure, the fields not reached still show what the caller's record held.
  auto finish = [&] {
    AppendLogLine(folder, 4, " Карта-план: " + CfgFieldText(cfg.mod_kartaplan, sizeof cfg.mod_kartaplan));
    AppendLogLine(folder, 8, " Проект межевания: " + CfgFieldText(cfg.mod_pplan, sizeof cfg.mod_pplan));
    AppendLogLine(folder, 1, " Обновление ФИАС: " + CfgFieldText(cfg.kladr_update, sizeof cfg.kladr_update));
  };
  try {
    // Must come before ConnectionString, which reads the template fixed here.
    GetConProvider(folder, 1);
    const std::string cs = ConnectionString(text::LowerCase(folder), "Справочники.mdb");
    AppendLogLine(folder, 1, " ConnectionString: " + MaskConnectionSecrets(cs));
    query.SetConnectionString(cs);
    auto* bytes = reinterpret_cast<char*>(&cfg);
    for (const TCfgKey& k : kCfgKeys) {
      ReadCfgValue(query, k.key, bytes + k.offset, k.width, k.lowerCase, k.defaultValue);
    }
  } catch (...) {
    // The settings are logged before the error goes on to the caller; the closing log line is
    // written only on success.
    finish();
    throw;
  }
  finish();
  AppendLogLine(folder, 1, "Конец GetCfgBase");
}

void GetConProvider(std::string_view folder, int32_t kind) {
  try {
    std::string& tpl = Template();
    // The ini file is read only while the template is empty. If the read throws, the assignment
    // never happens, the error is reported below, and the next call tries again.
    if (tpl.empty()) {
      tpl = text::AnsiToUtf8(ReadIniString(std::string(folder) + "zrc_cfg.ini", "Win64", "CON"));
    }
    if (tpl.empty()) tpl = kBuiltInTemplate;
    AppendLogLine(folder, kind, "CON_PROVIDER__ - " + MaskConnectionSecrets(tpl));
  } catch (...) {
    ReportError(0, folder, kind, "Ошибка", "GetConProvider", CurrentErrorText());
  }
  // Stands outside the try block so that the buffer is emptied after a reported error too.
  ClearResultBuffer(TResultBuffer::rbCommon);
}

const std::string& ConnectionTemplate() { return Template(); }

std::string ConnectionString(std::string_view folder, std::string_view fileName) {
  // These characters have a meaning in a connection string. A folder and file name without them go
  // straight into the template, with no quoting added.
  const auto special = [](std::string_view part) { return part.find_first_of(";\"'") != std::string_view::npos; };
  if (!special(folder) && !special(fileName)) return text::Format(Template(), {folder, fileName});
  // A folder with ";" (or a quote) in its name would end the value early: the pair the
  // placeholders fill gets its whole value quoted.
  const std::string marked = text::Format(Template(), {"\x01", "\x02"});
  std::string out;
  // Splits the marked template, not the finished string, so each ";" met here is the template's
  // own and never one from the folder. The "<=" lets a template ending in ";" yield an empty last
  // part and then stop.
  for (size_t at = 0; at <= marked.size();) {
    size_t end = marked.find(';', at);
    if (end == std::string::npos) end = marked.size();
    std::string part = marked.substr(at, end - at);
    const size_t eq = part.find('=');
    // Only a pair holding a mark is rebuilt; the others are copied unchanged. With the built-in
    // template, folder "C:\a;b" and file "x.mdb", the value becomes C:\a;b\x.mdb and is quoted as
    // a whole, while Provider stays as it is.
    if (eq != std::string::npos && part.find_first_of("\x01\x02") != std::string::npos) {
      std::string value = part.substr(eq + 1);
      for (const auto& [mark, text] : {std::pair<char, std::string_view>{'\x01', folder}, {'\x02', fileName}}) {
        for (size_t m; (m = value.find(mark)) != std::string::npos;) value.replace(m, 1, text);
      }
      // The name and its "=" stay outside the quoted value.
      part = part.substr(0, eq + 1) + text::QuotedConnectionValue(value);
    }
    out += part;
    if (end < marked.size()) out += ';';
    at = end + 1;
  }
  return out;
}

// Walks the string pair by pair and puts the separators back where they were, so "Data
// Source=a;Pwd=x" becomes "Data Source=a;Pwd=***". The result is for display only; the query needs
// the unmasked string.
std::string MaskConnectionSecrets(std::string_view cs) {
  std::string out;
  size_t pos = 0;
  while (pos <= cs.size()) {
    size_t end = cs.find(';', pos);
    if (end == std::string_view::npos) end = cs.size();
    std::string_view part = cs.substr(pos, end - pos);
    const size_t eq = part.find('=');
    if (eq != std::string_view::npos) {
      // Trimmed for the comparison alone; the output keeps the spacing of the input.
      const std::string name = text::Trim(part.substr(0, eq));
      if (text::SameText(name, "Password") || text::SameText(name, "Pwd")) {
        part = part.substr(0, eq + 1);
        out.append(part).append("***");
      } else {
        out.append(part);
      }
    } else {
      out.append(part);
    }
    if (end < cs.size()) out.push_back(';');
    pos = end + 1;
  }
  return out;
}

}  // namespace zemdesk

// An error of the work (an unreadable reference-book database, say) is shown in the "Ошибка" box
// by the guard instead of reaching the host.
ZD_EXPORT void GetCfgBase(const char* folder, TCfgBase* cfg) {
  // The null check and the conversion of the folder run inside the guard, so their exceptions are
  // handled like those of the load itself.
  zemdesk::GuardExport([&] {
    if (!cfg) throw std::invalid_argument("GetCfgBase: no settings record");
    zemdesk::FillCfgBase(zemdesk::text::FromAnsiArg(folder), *cfg);
  });
}
