// What the register layer writers share: the row they build by column names of whatever table the
// user picked, and the inserter that gives every GIS object of a spatial element its own row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "_common/address_text.h"
#include "_common/code_page_text.h"
#include "_common/gis/map_info.h"
#include "_common/project_lookups.h"
#include "import/geometry_import.h"
#include "import/import_tree.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::import {

class TChangedTexts;

// One row under construction for one target table: columns are looked up by name without regard
// to case and left out when the table lacks them.
class TLayerRow {
 public:
  TLayerRow(TMapInfo& MI, std::string table) : MI(MI), table(std::move(table)) {}

  // The column under the name as written here, when the table has it.
  bool Has(std::string_view name);
  bool Add(std::string_view name, std::string value);
  // The first of two names the table has, under the table's own spelling; false when neither.
  bool Add(std::string_view name, std::string_view second, std::string value);
  // A text under the column, made fit for the table (TextColumn) and quoted; what the table changed
  // of it is noted in the texts that TellCuts names.
  bool AddText(std::string_view name, std::string value);
  bool AddText(std::string_view name, std::string_view second, std::string value);
  // A place line as AddText adds a text; an address cut before it came here is noted as well.
  bool AddPlace(std::string_view name, const TPlaceLine& place);
  // The texts added from now on that their columns change are noted in `cuts` under `object`.
  void TellCuts(TChangedTexts& cuts, std::string object);
  void Clear();

  const std::string& Table() const { return table; }
  TTextList names, values;

 private:
  bool AddText(std::string_view name, std::string_view second, std::string value, size_t cutBefore);

  TMapInfo& MI;
  std::string table;
  TChangedTexts* cuts_ = nullptr;
  std::string object_;
};

// The objects whose text a target column changes: a GIS table keeps its texts in Windows-1251
// and as many characters as a character column's width, while the register writes in Unicode and
// its texts (a location with its reference mark) run longer. The user is told once the writer is
// through.
class TChangedTexts {
 public:
  // Notes the object with the characters replaced in `text` to fit the code page (FitCodePage);
  // each object once per column with every replacement.
  void NoteSwaps(std::string_view table, std::string_view column, const std::vector<TCharSwap>& swaps,
                 const std::string& object);
  // Notes the object whose text the column cut to its `width`, or (`before`) whose text came cut
  // to `width` characters; each object once per column, whatever cut its text.
  void NoteCut(std::string_view table, std::string_view column, int width, bool before, const std::string& object);
  // One box "Информация" naming, per column that cut texts, the table, the column, its width and
  // the objects, and per column whose texts came cut, the length they were cut to; then per column
  // that replaced characters, the objects with what was replaced; nothing when no text was changed.
  void Report() const;

 private:
  struct TCut {
    std::string table, column;
    int width = 0;
    bool before = false;  // the texts came cut to `width` characters
    std::vector<std::string> objects;
  };
  std::vector<TCut> cuts_;
  struct TSwaps {
    std::string table, column;
    TSwappedObjects objects;
  };
  std::vector<TSwaps> swaps_;
};

// Makes a text fit the column of the table as the table would keep it (FitColumn, to the width the
// table itself gives a character column), noting in `cuts` (when given) under `object` what that
// changed of it, or else a cut to `cutBefore` characters it came with: every text a register layer
// is given goes through here.
void FitLayerText(TMapInfo& MI, std::string_view table, std::string_view column, std::string& text, TChangedTexts* cuts,
                  const std::string& object, size_t cutBefore = 0);

// The column of the table for a text of the file (TargetColumn), with the text made fit for it
// (FitLayerText); empty when the table has neither name.
std::string TextColumn(TMapInfo& MI, std::string_view table, std::string_view name, std::string_view second,
                       std::string& text, TChangedTexts* cuts, const std::string& object, size_t cutBefore = 0);

// The row once with its attributes alone when ObjectVars is empty, else once per variable with
// the variable as its "Obj"; the variables are released and ObjectVars emptied.
void InsertObjectRows(TMapInfo& MI, std::string_view table, TTextList names, TTextList values, TStrList& ObjectVars);

// The text of the first node the path finds from the element; empty when none.
std::string NodeText(const xml::TXmlNode& from, std::string_view path);
// The first node of the path, unassigned when none or when from is unassigned.
xml::TXmlNode FirstNode(const xml::TXmlNode& from, std::string_view path);

// A number of the file as the GIS reads it; none when the node is missing or its text is no
// number. The file's own text never goes into a statement.
std::optional<std::string> NumberLiteral(const xml::TXmlNode& node);

// Characters 9-10, 6-7 and 1-4 of a year-month-day text joined by points.
std::string DayMonthYear(const std::string& date);

// Shows a writer's error over the import window.
void ShowWriterError(const std::string& message);

// Names in a writer's box what is wrong with the rings of an area object that came in (`fault` as
// TGeometryImport::RingFault gives it; nothing when empty). `what` is the object in words, its
// kind in the genitive and its caption: "участка 26:05:1:1".
void ShowRingFault(const std::string& what, const std::string& fault);

}  // namespace zemdesk::import
