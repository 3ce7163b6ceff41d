// Fuzz target: a register file, whatever its bytes, through kind detection and both passes of
// its reader into an extract store. Failures the readers report are fine; a crash, a sanitizer
// finding or an exception escaping the readers is not.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "loader/readers.h"
#include "loader/store.h"
#include "work_folder.h"

namespace {

std::string WorkFolder() {
  static const std::string folder = zdfuzz::WorkFolder("regfeed_fuzz_");
  return folder;
}

regfeed::TdmFib& Store() {
  static regfeed::TdmFib* store = [] {
    auto* s = new regfeed::TdmFib(ZEMDESK_PROGRAM_DIR "/");
    s->Handle = [](const std::string&, const std::string&) {};
    s->dbPath = WorkFolder();
    s->dbName = "Проект.mdb";
    if (!s->Connect()) std::abort();
    return s;
  }();
  return *store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = WorkFolder() + "input.xml";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  regfeed::TdmFib& store = Store();
  const std::uint16_t kind = regfeed::DetectXmlType(file);
  if (kind == 0) return 0;
  regfeed::TPrepareData prepared;
  try {
    regfeed::PrepareXmlFile(kind, file, store, prepared);
  } catch (const std::exception&) {
    return 0;  // the prepare pass reports its errors to the caller
  }
  prepared.XmlFile = file;
  regfeed::LoadXmlFile(kind, prepared, store, {}, {});
  return 0;
}
