// The style catalogue: per GIS layer, the styles and symbols with which the scripts draw its
// objects. One catalogue is opened per layer the scripts style; they address it by a handle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "_common/xml.h"

namespace zemdesk {

class TStyleCatalogue {
 public:
  // Parses the file (an absent layer or a file that does not parse gives a catalogue without
  // styles and symbols).
  TStyleCatalogue(const std::string& path, const std::string& layer);

  bool HasLayer() const { return layer_.Assigned(); }
  std::string TypeField() const;
  std::string ValueField() const;
  int StyleCount() const { return styles_.Length(); }
  int SymbolCount() const { return symbols_.Length(); }

  // The attributes of style or symbol number (from 1), in the order asked; empty texts for a
  // number out of range or a missing attribute.
  std::vector<std::string> Style(int number, const std::vector<const char*>& attributes) const;
  std::vector<std::string> Symbol(int number, const std::vector<const char*>& attributes) const;

 private:
  TXml xml_;
  xml::TXmlNode layer_;  // the chosen layer element, also the document's current node
  xml::TXmlNodeList styles_;
  xml::TXmlNodeList symbols_;
};

// Handles given to the scripts: 0 is no catalogue; a handle the library never gave, or one
// already closed, names none.
uint64_t RegisterStyleCatalogue(std::unique_ptr<TStyleCatalogue> catalogue);
// Throws for an unknown handle.
const TStyleCatalogue& StyleCatalogue(uint64_t handle);
void CloseStyleCatalogue(uint64_t handle);

// Copies a value into a fixed field of a script record: cut to the field less one byte and
// always terminated, so that a long value never writes past the record.
void CopyToField(const std::string& ansi, char* field, size_t width);

}  // namespace zemdesk
