#include "_common/earlier_package.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "_common/field_check.h"
#include "platform/fs/paths.h"
#include "platform/xml/xml_document.h"

namespace zemdesk {
namespace stdfs = std::filesystem;

namespace {

bool IsPackageFile(const std::string& name, std::string_view prefix, std::string_view extension) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return RegexFinds(name.substr(prefix.size()), "^" + std::string(kGuidPattern) + "\\." + std::string(extension) + "$");
}

// The attachments the exchange file names, as paths inside the package with "/" between levels.
std::set<std::string> NamedFiles(const stdfs::path& exchangeFile) {
  std::set<std::string> names;
  xml::TXmlDocument doc;
  if (!doc.Load(exchangeFile.string())) return names;
  const xml::TXmlNodeList named = doc.SelectNodes("//*[@Name]");
  for (int i = 0; i < named.Length(); ++i) {
    std::string name = named.Item(i).GetAttribute("Name");
    std::replace(name.begin(), name.end(), '\\', '/');
    names.insert(name);
  }
  return names;
}

}  // namespace

bool HoldsOnlyEarlierPackage(std::string_view folder, std::string_view prefix) {
  const stdfs::path root(fs::NativePath(folder));
  std::error_code ec;
  std::string exchange;
  std::string archive;
  int topLevel = 0;
  for (const auto& entry : stdfs::directory_iterator(root, ec)) {
    ++topLevel;
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(ec)) continue;
    if (IsPackageFile(name, prefix, "xml")) exchange = exchange.empty() ? name : "<several>";
    if (IsPackageFile(name, prefix, "zip")) archive = name;
  }
  if (ec) return false;
  if (!archive.empty()) return topLevel == 1;
  if (exchange.empty() || exchange == "<several>") return false;
  const std::set<std::string> named = NamedFiles(root / exchange);
  for (auto it = stdfs::recursive_directory_iterator(root, ec); it != stdfs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) return false;
    if (it->is_directory(ec)) continue;
    const std::string relative = it->path().lexically_relative(root).generic_string();
    const bool signature = relative.size() > 4 && relative.ends_with(".sig");
    const std::string file = signature ? relative.substr(0, relative.size() - 4) : relative;
    if (file != exchange && !named.contains(file)) return false;
  }
  return !ec;
}

}  // namespace zemdesk
