// Register geometry into GIS objects: the spatial elements of one register object are written as
// a MIF/MID pair in the temporary folder, imported by the GIS into a scratch table, and every
// imported object is handed back in a host variable; the vertices can go into a point table on
// the way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "_common/gis/map_info.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::import {

using TStrList = std::vector<std::string>;

enum TElementKind : uint8_t { ekPoint = 0, ekPolyline = 1, ekRegion = 2, ekEmpty = 255 };

// One spatial element under conversion.
struct TPoligon {
  uint8_t ElementKind = ekEmpty;
  xml::TXmlNodeList Ordinates;
};
using TPoligons = std::vector<TPoligon>;

// How vertices added to a point table are numbered.
enum TPointNumbering { pnNone = 0, pnPointNumber = 1, pnGeopointNumber = 2, pnThrough = 3 };

// Results of ImportGeometry.
enum TGeometryResult : uint8_t { grNothing = 0, grImported = 1, grFailed = 2 };

class TChangedTexts;

class TGeometryImport {
 public:
  // TempDir ends with a path delimiter; DocumentCode chooses the element names.
  TGeometryImport(TMapInfo& MI, std::string TempDir, int DocumentCode);

  // Node: the register object, or with SingleElement one spatial element. CoordSys: the MIF's
  // coordinate-system line. ObjectVars receives the host variables of the imported objects (the
  // caller releases them). PointCounter and PointMt belong to the caller and carry over calls.
  uint8_t ImportGeometry(const xml::TXmlNode& Node, std::string_view CoordSys, TStrList& ObjectVars,
                         std::string_view SymbolStyle, std::string_view PenStyle, std::string_view BrushStyle,
                         std::string_view PointTable, int32_t& PointCounter, double& PointMt, int PointNumbering,
                         bool SingleElement, bool SwapXY);

  // What is wrong with the rings of the last call's object ("контур не замкнут", ...), each
  // fault once; empty when every ring is sound. Only the caller knows whether the object is an
  // area, whose rings must be sound.
  const std::string& RingFault() const { return ringFault_; }

  // The texts of the points written from now on that the point table's code page changes are
  // noted in `changed`, each under its point's number and its object's words (NameObject).
  void TellChanges(TChangedTexts& changed) { changed_ = &changed; }
  // The object whose points the next calls write, in words: "участка 26:05:1:7".
  void NameObject(std::string words) { objectWords_ = std::move(words); }

 private:
  // The point table's columns as the table spells them; empty where it has none.
  struct TPointColumns {
    std::string number, status, binding, fixing, mt, x, y;
  };
  struct TCall;
  // The interchange text so far, every line ended by CR LF.
  class TMifText {
   public:
    void Line(std::string_view line) {
      text_.append(line);
      text_.append("\r\n");
    }
    const std::string& Text() const { return text_; }

   private:
    std::string text_;
  };

  TPoligons ReadPoligons(const xml::TXmlNode& Node, bool SingleElement) const;
  std::string RingFaults(const TPoligons& poligons) const;
  uint8_t KindOf(const xml::TXmlNodeList& ordinates) const;
  std::string ScratchPath(std::string_view name) const;
  TPointColumns PointColumnsOf(std::string_view table);
  void WriteInterchange(const TPoligons& poligons, std::string_view CoordSys, TCall& call);
  void WriteOrdinates(TMifText& mif, const TPoligon& poligon, TCall& call);
  void AddPoint(const xml::TXmlNode& ordinate, double x, double y, TCall& call);
  TStrList FetchObjects(const std::string& tabFile);
  void RemoveScratch();

  TMapInfo& MI;
  std::string TempDir;
  int DocumentCode;
  std::string ringFault_;
  TChangedTexts* changed_ = nullptr;
  std::string objectWords_;
};

}  // namespace zemdesk::import
