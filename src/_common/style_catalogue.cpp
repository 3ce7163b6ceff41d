/*
 * Opens an XML catalogue of map styles, picks one layer by name and returns attributes of its
 * styles and symbols by number. Open catalogues are kept in a process-wide table:
 * RegisterStyleCatalogue takes ownership and gives out a handle, StyleCatalogue looks it up, and
 * CloseStyleCatalogue destroys the catalogue.
 */
#include "_common/style_catalogue.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>


namespace zemdesk {
namespace {

// Numbers count from 1, the node list from 0. The result has one entry for each requested
// attribute even when the node is null, so callers can index it without checking its size.
std::vector<std::string> Attributes(const xml::TXmlNodeList& nodes, int number,
                                    const std::vector<const char*>& attributes) {
  std::vector<std::string> values(attributes.size());
  const xml::TXmlNode node = nodes.Item(number - 1);
  if (!node) return values;
  for (size_t i = 0; i < attributes.size(); ++i) values[i] = node.GetAttribute(attributes[i]);
  return values;
}

}  // namespace

TStyleCatalogue::TStyleCatalogue(const std::string& path, const std::string& layer) : xml_(path) {
  // The layer is compared as a value, never put into a query, so any name is only a name.
  const xml::TXmlNodeList layers = xml_.xmlRoot.SelectNodes("root/layer");
  // Stops at the first layer of the name; a later duplicate is ignored.
  for (int i = 0; i < layers.Length() && !layer_; ++i) {
    if (layers.Item(i).GetAttribute("name") == layer) layer_ = layers.Item(i);
  }
  // An unknown layer is not an error: the node lists stay empty and the field names read as "".
  if (!layer_) return;
  xml_.SetCurrentNode(layer_);
  styles_ = layer_.SelectNodes("styles/style");
  symbols_ = layer_.SelectNodes("symbols/symbol");
}

std::string TStyleCatalogue::TypeField() const { return layer_ ? layer_.GetAttribute("type_field") : ""; }

std::string TStyleCatalogue::ValueField() const { return layer_ ? layer_.GetAttribute("value_field") : ""; }

std::vector<std::string> TStyleCatalogue::Style(int number, const std::vector<const char*>& attributes) const {
  return Attributes(styles_, number, attributes);
}

std::vector<std::string> TStyleCatalogue::Symbol(int number, const std::vector<const char*>& attributes) const {
  return Attributes(symbols_, number, attributes);
}

namespace {

struct TCatalogues {
  std::map<uint64_t, std::unique_ptr<TStyleCatalogue>> open;
  // Counting starts at 1 and only goes up, so 0 is not issued as a handle and a closed handle is
  // not given to a later catalogue.
  uint64_t next = 1;
};

TCatalogues& Catalogues() {
  static TCatalogues catalogues;
  return catalogues;
}

}  // namespace

uint64_t RegisterStyleCatalogue(std::unique_ptr<TStyleCatalogue> catalogue) {
  TCatalogues& c = Catalogues();
  const uint64_t handle = c.next++;
  c.open[handle] = std::move(catalogue);
  return handle;
}

// The reference is valid only until the handle is closed.
const TStyleCatalogue& StyleCatalogue(uint64_t handle) {
  const auto it = Catalogues().open.find(handle);
  if (it == Catalogues().open.end()) throw std::invalid_argument("Неизвестный дескриптор каталога стилей");
  return *it->second;
}

// Closing an unknown or already closed handle does nothing.
void CloseStyleCatalogue(uint64_t handle) { Catalogues().open.erase(handle); }

// Unlike ReadCfgValue, this always terminates the field, at the cost of one byte: "JPEG" in a
// field of 4 is stored as "JPE". A width of 0 must return first, since width - 1 would wrap around
// to a huge size.
void CopyToField(const std::string& ansi, char* field, size_t width) {
  if (width == 0) return;
  const size_t n = std::min(ansi.size(), width - 1);
  std::memcpy(field, ansi.data(), n);
  field[n] = '\0';
}

}  // namespace zemdesk
