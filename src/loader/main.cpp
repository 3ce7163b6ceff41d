// regfeed until its main window exists: loads one register file given on the command line into
// the store "EGRN.fdb" of a database folder and prints the store's log.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "loader/readers.h"
#include "platform/text/format.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: regfeed FILE.xml DATABASE_FOLDER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using zemdesk::text::Format;
  if (argc != 3) return Usage();
  const std::string program = fs::absolute(argv[0]).parent_path().parent_path().string() + "/";
  const std::string file = fs::absolute(argv[1]).string();
  const std::string folder = fs::absolute(argv[2]).string() + "/";

  regfeed::TdmFib store(program);
  std::vector<std::string> log;
  store.Log = &log;
  store.Handle = [](const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  };
  store.dbPath = folder;
  // A folder without a store starts from the empty template, as a project database would.
  store.dbName = fs::exists(folder + "EGRN.fdb") ? "EGRN.fdb" : "Проект.mdb";
  if (!store.Connect()) return 1;

  const auto kind = regfeed::DetectXmlType(file);
  if (kind == 0) {
    std::fprintf(stderr, "%s: not a register file that regfeed reads\n", file.c_str());
    return 1;
  }
  const auto started = std::chrono::steady_clock::now();
  regfeed::TPrepareData data;
  regfeed::PrepareXmlFile(kind, file, store, data);
  data.XmlFile = file;
  const auto result = regfeed::LoadXmlFile(kind, data, store, {}, {});
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  store.WriteLog("Время работы: %s", {Format("%.2f s", {elapsed.count()})});
  for (const auto& line : log) std::printf("%s\n", line.c_str());
  return result >= 1 ? 0 : 1;
}
