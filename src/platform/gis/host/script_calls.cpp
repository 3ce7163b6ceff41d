#include "host/script_calls.h"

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

std::string Field(const char* bytes, size_t width) { return AnsiToUtf8(std::string(bytes, strnlen(bytes, width))); }

std::string Arg(const std::vector<std::string>& args, size_t i, const std::string& fallback) {
  return i < args.size() ? args[i] : fallback;
}

int CallGetCfgBase(const TScriptContext& c, const std::vector<std::string>& args) {
  auto fn = c.library.Export<void (*)(const char*, TCfgBase*)>("GetCfgBase");
  TCfgBase cfg;
  std::memset(&cfg, 0, sizeof cfg);
  fn(Utf8ToAnsi(Arg(args, 0, c.programFolder)).c_str(), &cfg);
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
  auto open = c.library.Export<decltype(&OpenStyle)>("OpenStyle");
  auto styles = c.library.Export<decltype(&GetStyles)>("GetStyles");
  auto symbols = c.library.Export<decltype(&GetSymbols)>("GetSymbols");
  auto close = c.library.Export<decltype(&CloseStyle)>("CloseStyle");
  char typeField[200] = {}, valueField[200] = {};
  int32_t styleCount = 0, symbolCount = 0;
  const uint64_t h = open(Utf8ToAnsi(Arg(args, 1, c.programFolder + "cfg_styles.xml")).c_str(),
                          Utf8ToAnsi(Arg(args, 0, "")).c_str(), typeField, valueField, &styleCount, &symbolCount);
  std::printf("fields %s, %s; styles %d; symbols %d\n", Field(typeField, sizeof typeField).c_str(),
              Field(valueField, sizeof valueField).c_str(), styleCount, symbolCount);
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

}  // namespace

int CallExport(const TScriptContext& c, const std::string& name, const std::vector<std::string>& args) {
  if (name == "GetCfgBase") return CallGetCfgBase(c, args);
  if (name == "CreateLogEx" || name == "WriteLogEx") return CallLog(c, name.c_str(), args);
  if (name == "GetWindowsTempDirEx") return CallTempDir(c, args);
  if (name == "StrWidthK") return CallStrWidthK(c, args);
  if (name == "OpenStyle") return CallOpenStyle(c, args);
  throw std::runtime_error("gisdesk does not know how to call " + name);
}

}  // namespace gisdesk
