#include "_common/style_catalogue.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "platform/fs/paths.h"

namespace zemdesk {
namespace {

bool IsElement(const xmlNode* n, const char* name) {
  return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

std::string Attribute(const void* node, const char* name) {
  xmlChar* value = xmlGetProp(static_cast<const xmlNode*>(node), reinterpret_cast<const xmlChar*>(name));
  if (!value) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// The elements that "<group>/<item>" selects from the node, in document order.
std::vector<void*> Items(xmlNode* node, const char* group, const char* item) {
  std::vector<void*> items;
  for (xmlNode* g = node->children; g; g = g->next) {
    if (!IsElement(g, group)) continue;
    for (xmlNode* i = g->children; i; i = i->next) {
      if (IsElement(i, item)) items.push_back(i);
    }
  }
  return items;
}

std::vector<std::string> Attributes(const std::vector<void*>& nodes, int number,
                                    const std::vector<const char*>& attributes) {
  std::vector<std::string> values(attributes.size());
  if (number < 1 || number > static_cast<int>(nodes.size())) return values;
  for (size_t i = 0; i < attributes.size(); ++i) values[i] = Attribute(nodes[number - 1], attributes[i]);
  return values;
}

}  // namespace

struct TStyleCatalogue::TDoc {
  xmlDocPtr doc = nullptr;
  ~TDoc() { xmlFreeDoc(doc); }
};

TStyleCatalogue::TStyleCatalogue(const std::string& path, const std::string& layer) : doc_(new TDoc) {
  // The catalogue is a local file; nothing it names is fetched.
  doc_->doc = xmlReadFile(fs::NativePath(path).c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                                     XML_PARSE_NOWARNING);
  xmlNode* root = doc_->doc ? xmlDocGetRootElement(doc_->doc) : nullptr;
  if (!root || !IsElement(root, "root")) return;
  // The layer is compared as a value, never put into a query, so any name is only a name.
  for (xmlNode* n = root->children; n; n = n->next) {
    if (IsElement(n, "layer") && Attribute(n, "name") == layer) {
      layer_ = n;
      break;
    }
  }
  if (!layer_) return;
  styles_ = Items(static_cast<xmlNode*>(layer_), "styles", "style");
  symbols_ = Items(static_cast<xmlNode*>(layer_), "symbols", "symbol");
}

TStyleCatalogue::~TStyleCatalogue() = default;

std::string TStyleCatalogue::TypeField() const { return layer_ ? Attribute(layer_, "type_field") : ""; }

std::string TStyleCatalogue::ValueField() const { return layer_ ? Attribute(layer_, "value_field") : ""; }

std::vector<std::string> TStyleCatalogue::Style(int number, const std::vector<const char*>& attributes) const {
  return Attributes(styles_, number, attributes);
}

std::vector<std::string> TStyleCatalogue::Symbol(int number, const std::vector<const char*>& attributes) const {
  return Attributes(symbols_, number, attributes);
}

namespace {

struct TCatalogues {
  std::map<uint64_t, std::unique_ptr<TStyleCatalogue>> open;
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

const TStyleCatalogue& StyleCatalogue(uint64_t handle) {
  const auto it = Catalogues().open.find(handle);
  if (it == Catalogues().open.end()) throw std::invalid_argument("Неизвестный дескриптор каталога стилей");
  return *it->second;
}

void CloseStyleCatalogue(uint64_t handle) { Catalogues().open.erase(handle); }

void CopyToField(const std::string& ansi, char* field, size_t width) {
  if (width == 0) return;
  const size_t n = std::min(ansi.size(), width - 1);
  std::memcpy(field, ansi.data(), n);
  field[n] = '\0';
}

}  // namespace zemdesk
