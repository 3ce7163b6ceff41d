/*
 * Turns a parsed register file into a tree of captioned nodes. The document code picks a root
 * rule, which names the quarter element; one walk then sorts the elements into eight buckets by
 * name, namespace, parent and filter, and each bucket is captioned and marked by its group's rule,
 * parcels also receiving their parts. Numbering comes last, over the finished tree. The group
 * captions, group rules and group nodes are parallel lists: position g stands for the same group
 * in all three, so a change of order or count must be made in each of them.
 */
#include "import/object_tree.h"

#include <functional>
#include <initializer_list>
#include <optional>

#include "import/document_kind.h"
#include "platform/text/unicode.h"

namespace zemdesk::import {

const char* const kGroupCaptions[8] = {"Участки",          "Пункты ОМС", "Территориальные зоны",
                                       "Охранные зоны",    "Береговые линии", "Здания",
                                       "Сооружения",       "Объекты незавершенного строительства"};

namespace {

bool OneOf(int code, std::initializer_list<int> codes) {
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

// Matches on the local name in whatever namespace, so no prefix has to be known. The name goes in
// unescaped and must hold no double quote.
std::string Local(std::string_view name) { return "*[local-name()=\"" + std::string(name) + "\"]"; }
// The paths say "descendant::x" for ".//x": the same elements, but libxml2 walks them without a
// node set of every node on the way, which on a large plan is most of the time the tree takes.
std::string AnyLocal(std::string_view name) { return "descendant::" + Local(name); }

// The text of the first node the path finds; none when it finds nothing.
std::optional<std::string> Found(const xml::TXmlNode& from, const std::string& path) {
  const xml::TXmlNode node = from.SelectSingleNode(path);
  // An absent node and an empty one differ: an empty text is still a caption, while none drops a
  // boundary, zone or coastline from the tree.
  if (!node) return std::nullopt;
  return node.Text();
}

// What the root of each code stands for.
struct TRootRule {
  // The list does not own its numbers; they live as long as the rule because the table is
  // initialized in place at namespace scope. A rule built inside a function and returned would
  // point at dead numbers.
  std::initializer_list<int> codes;
  const char* element;
  // The root's caption: the element's text, an attribute or the text of a path, "0" for zones and
  // boundaries; with a geometry path the caption is marked when the element has it.
  enum { rcText, rcAttribute, rcPath, rcZero } caption;
  // An attribute name for rcAttribute, an XPath for rcPath; the other two kinds do not read it.
  const char* source;
  const char* geometry;
  // Whether the root node keeps the element found. Without it no further quarters are collected
  // either.
  bool holdsElement;
};

// Each code stands in one row, so the order of the rows does not matter; a code without a row gets
// no tree.
const TRootRule kRootRules[] = {
    {{1, 2, 201, 202, 301}, "CadastralBlock", TRootRule::rcText, "", "", false},
    {{401, 501, 701}, "quarter_cad_number", TRootRule::rcText, "", "", false},
    {{101}, "Cadastral_Block", TRootRule::rcAttribute, "CadastralNumber",
     "*[local-name()=\"SpatialData\"]/*[local-name()=\"EntitySpatial\"]", true},
    {{102}, "CadastralBlock", TRootRule::rcAttribute, "CadastralNumber",
     "*[local-name()=\"SpatialData\"]/*[local-name()=\"EntitySpatial\"]", true},
    {{601}, "cadastral_block", TRootRule::rcPath, "descendant::cadastral_number", "spatial_data/entity_spatial", true},
    {{1001}, "Zone", TRootRule::rcZero, "", "", true},
    {{1101}, "zone_territory_coastline_surveying", TRootRule::rcZero, "", "", true},
    {{1201}, "Bound", TRootRule::rcZero, "", "", true},
    {{1301}, "boundary_record", TRootRule::rcZero, "", "", true},
};

const TRootRule* RootRuleOf(int code) {
  for (const TRootRule& rule : kRootRules) {
    if (OneOf(code, rule.codes)) return &rule;
  }
  return nullptr;
}

std::string RootCaption(const TRootRule& rule, const xml::TXmlNode& element) {
  std::string caption;
  switch (rule.caption) {
    case TRootRule::rcText: return element.Text();
    case TRootRule::rcZero: return "0";
    case TRootRule::rcAttribute: caption = element.GetAttribute(rule.source); break;
    case TRootRule::rcPath: caption = Found(element, rule.source).value_or(std::string()); break;
  }
  // Reached by the attribute and path kinds alone, whose rows have a geometry path; the rows with
  // an empty one have returned above, so no empty XPath is evaluated here.
  return element.SelectSingleNode(rule.geometry) ? GeometryMark(caption) : caption;
}

// The caption of an object: none when its caption path finds nothing.
using TCaptionOf = std::function<std::optional<std::string>(const xml::TXmlNode&, int code)>;

const char* const kExtractBorderNumber =
    "descendant::b_object/reg_numb_border | descendant::object_public_easement/reg_numb_border";

// An element a group takes: its local name, whether it may stand in any namespace or only in
// none, the local name its parent must have, and whether the parcel filter applies to it.
struct TMember {
  const char* name;
  bool anyNamespace;
  const char* parent = nullptr;
  bool filtered = false;
};

// One group: the elements it takes below the root, its captions, its geometry path by code, and
// whether an object without caption is left out.
struct TGroupRule {
  std::vector<TMember> members;
  TCaptionOf caption;
  std::function<std::string(int code)> geometry;
  bool leaveOutUncaptioned;
};

std::optional<std::string> ParcelCaption(const xml::TXmlNode& e, int code) {
  // A parcel of this code without a definition still gets a caption, the fixed one.
  if (code == 301) return e.HasAttribute("Definition") ? e.GetAttribute("Definition") : "ЗУ1";
  if (OneOf(code, {401, 501, 601})) return Found(e, "descendant::cad_number");
  if (code == 1101) return Found(e, "descendant::nominal_number");
  return e.GetAttribute("CadastralNumber");
}

// Codes not listed here, such as 201 or 701, give an empty path, and Marked then leaves their
// parcels without a geometry mark.
std::string ParcelGeometry(int code) {
  if (OneOf(code, {1, 101, 301})) return AnyLocal("Entity_Spatial");
  if (OneOf(code, {2, 102})) return AnyLocal("EntitySpatial");
  if (OneOf(code, {401, 501, 601, 1101})) return AnyLocal("entity_spatial");
  return {};
}

std::optional<std::string> BuildingCaption(const xml::TXmlNode& e, int code) {
  if (OneOf(code, {401, 501, 601, 701})) return Found(e, "./object/common_data/cad_number");
  return e.GetAttribute("CadastralNumber");
}

std::string BuildingGeometry(int code) {
  // The older element is looked for among the direct children, the current one at any depth.
  return OneOf(code, {401, 501, 601, 701}) ? "descendant::entity_spatial" : Local("EntitySpatial");
}

// The geometry of boundaries and zones: the current extracts' element in them and in the one
// other code that writes it so, else the older element.
std::function<std::string(int)> ZoneGeometry(int currentCode) {
  // The code is captured by value because the returned function outlives this call. Boundaries
  // pass 1301, so code 1301 reads entity_spatial while code 1201 falls through to EntitySpatial.
  return [currentCode](int code) {
    return OneOf(code, {401, 501, 601, currentCode}) ? std::string("descendant::entity_spatial")
                                                     : AnyLocal("EntitySpatial");
  };
}

// Built on the first call and shared afterwards. No element name occurs in two groups, so the
// first rule that takes an element is the only one that could.
const std::vector<TGroupRule>& GroupRules() {
  // The last three groups differ in their element names alone: the older name may stand in any
  // namespace, the current one must stand in none.
  const auto building = [](const char* older, const char* current) {
    return TGroupRule{{{older, true}, {current, false}}, BuildingCaption, BuildingGeometry, false};
  };
  static const std::vector<TGroupRule> rules = {
      {{{"Parcel", true, nullptr, true},
        {"OffspringParcel", true, nullptr, true},
        {"NewParcel", true, nullptr, true},
        {"land_record", false},
        {"forming_parcel", false}},
       ParcelCaption, ParcelGeometry, false},
      {{{"OMSPoint", true}, {"oms_point", false}},
       [](const xml::TXmlNode& e, int code) {
         return Found(e, OneOf(code, {401, 501, 601}) ? "descendant::p_name" : "./" + Local("PName"));
       },
       [](int) { return std::string(); }, false},
      {{{"Bound", true},
        {"subject_boundary", false},
        {"municipal_boundary", false},
        {"inhabited_locality_boundary", false},
        {"municipal_boundary_record", false},
        {"inhabited_locality_boundary_record", false}},
       [](const xml::TXmlNode& e, int code) {
         if (OneOf(code, {401, 501, 601})) return Found(e, kExtractBorderNumber);
         if (code == 1201) return Found(e, "./" + Local("SpecialNote") + "|" + AnyLocal("Name"));
         if (code == 1301) return Found(e, "descendant::reg_numb_border");
         return Found(e, "./" + Local("AccountNumber"));
       },
       ZoneGeometry(1301),
       true},
      {{{"Zone", true},
        {"zones_and_territories_record", false},
        {"zones_and_territories", false},
        {"public_easement_record", false},
        {"public_easement", false},
        {"surveying_project_record", false}},
       [](const xml::TXmlNode& e, int code) {
         if (OneOf(code, {401, 501, 601})) return Found(e, kExtractBorderNumber);
         if (code == 1101) return Found(e, "descendant::reg_numb_border");
         return Found(e, "./" + Local("AccountNumber"));
       },
       ZoneGeometry(1101),
       true},
      // Coastlines have a caption only in the files that define one for them; elsewhere they are
      // left out like any other uncaptioned coastline.
      {{{"coastline", false}, {"coastline_record", false, "coastline_boundaries"}},
       [](const xml::TXmlNode& e, int code) -> std::optional<std::string> {
         if (code == 601) return Found(e, kExtractBorderNumber);
         if (code == 1101) return Found(e, "descendant::reg_numb_border");
         return std::nullopt;
       },
       [](int) { return std::string("descendant::entity_spatial"); }, true},
      building("Building", "build_record"),
      building("Construction", "construction_record"),
      building("Uncompleted", "object_under_construction_record"),
  };
  return rules;
}

bool Takes(const TMember& member, const xml::TXmlNode& e, const std::string& name) {
  // The name is compared first, so the namespace and parent are looked up only for elements that
  // bear a member's name.
  if (name != member.name) return false;
  if (!member.anyNamespace && !e.NamespaceURI().empty()) return false;
  return !member.parent || e.ParentNode().LocalName() == member.parent;
}

// The group an element belongs to, -1 for none; a filtered element the filter does not keep
// belongs to none.
int GroupOf(const std::vector<TGroupRule>& rules, const xml::TXmlNode& e, const std::string& filterPath) {
  const std::string name = e.LocalName();
  for (size_t g = 0; g < rules.size(); ++g) {
    for (const TMember& member : rules[g].members) {
      if (!Takes(member, e, name)) continue;
      // The path is built over self::*, so finding nothing means that this very element fails the
      // filter. An empty path means no filter was typed.
      if (member.filtered && !filterPath.empty() && !e.SelectSingleNode(filterPath)) return -1;
      return static_cast<int>(g);
    }
  }
  return -1;
}

std::string Marked(const std::string& caption, const xml::TXmlNode& e, const std::string& geometry) {
  // The empty path is ruled out before the XPath call.
  return !geometry.empty() && e.SelectSingleNode(geometry) ? GeometryMark(caption) : caption;
}

std::string PartCaption(const xml::TXmlNode& part, const std::string& parcelCaption, int code) {
  // The parcel's caption may already carry the blanks of the geometry mark, so it is trimmed
  // before its tail is taken.
  const std::string N = CadNumberTail(text::Trim(parcelCaption));
  // With a tail of 25 and part number 3 the caption is ":25/3".
  const auto numbered = [&](const std::string& number) { return ":" + N + "/" + number; };
  if (OneOf(code, {1, 101})) {
    const xml::TXmlNode entry = part.SelectSingleNode("Object_Entry[@Type=\"002001001000\"]");
    // A part with such an entry shows the entry's own number; the rest are numbered under their
    // parcel.
    return entry ? entry.GetAttribute("CadastralNumber") : numbered(part.GetAttribute("Number_Record"));
  }
  if (OneOf(code, {2, 102})) {
    return part.LocalName() == "SubParcel" ? numbered(part.GetAttribute("NumberRecord"))
                                           : part.GetAttribute("CadastralNumber");
  }
  if (OneOf(code, {401, 501})) {
    const std::optional<std::string> number = Found(part, "part_number");
    return number ? numbered(*number) : "Некорректная часть";
  }
  // For the remaining codes a part is still listed, with nothing but a possible geometry mark for
  // a caption.
  return {};
}

void AddParts(TObjectNode& parcel, int code, const std::string& geometry) {
  // The parts are searched at any depth below the parcel; an EntryParcel counts only directly
  // under a CompositionEZ.
  const xml::TXmlNodeList parts = parcel.Element.SelectNodes(
      AnyLocal("SubParcel") + "|descendant::" + Local("CompositionEZ") + "/" + Local("EntryParcel") + "|descendant::object_part");
  for (int i = 0; i < parts.Length(); ++i) {
    const xml::TXmlNode part = parts.Item(i);
    // Parts are tested with the parcel's own geometry path. As that path searches all descendants,
    // geometry that lies only in a part marks the parcel too.
    parcel.Children.push_back({Marked(PartCaption(part, parcel.Caption, code), part, geometry), part, false, 0, {}});
  }
}

void FillGroup(TObjectNode& group, const TGroupRule& rule, const std::vector<xml::TXmlNode>& elements, int code,
               bool parcels) {
  const std::string geometry = rule.geometry(code);
  for (const xml::TXmlNode& e : elements) {
    const std::optional<std::string> caption = rule.caption(e, code);
    // Groups that keep uncaptioned objects go on with an empty caption, so the object can still be
    // seen and picked by its place.
    if (!caption && rule.leaveOutUncaptioned) continue;
    group.Children.push_back({Marked(caption.value_or(std::string()), e, geometry), e, false, 0, {}});
    // The reference to the new child stays valid here: AddParts grows the child's own list, not
    // the group's.
    if (parcels) AddParts(group.Children.back(), code, geometry);
  }
}

// Numbers a node before its children, continuing the caller's counter. With one parcel of two
// parts, the parcel group gets 1, the parcel 2, the parts 3 and 4, and the next group 5.
void Number(TObjectNode& node, int& index) {
  node.AbsoluteIndex = index++;
  for (TObjectNode& child : node.Children) Number(child, index);
}

// Counts the node itself as well, visiting the same nodes as Number, so the last index given is
// one less than the total.
int Count(const TObjectNode& node) {
  int n = 1;
  for (const TObjectNode& child : node.Children) n += Count(child);
  return n;
}

}  // namespace

std::array<TObjectNode*, 8> GroupNodes(TImportTree& tree) {
  return {&tree.ParcelsNode, &tree.OmsNode,       &tree.BoundsNode,        &tree.ZonesNode,
          &tree.CoastlinesNode, &tree.BuildingsNode, &tree.ConstructionsNode, &tree.UncompletedNode};
}

std::array<const TObjectNode*, 8> GroupNodes(const TImportTree& tree) {
  // The cast serves to reuse the one list of groups: addresses are collected, nothing is written
  // through them, and the result makes them const again.
  const std::array<TObjectNode*, 8> nodes = GroupNodes(const_cast<TImportTree&>(tree));
  return {nodes[0], nodes[1], nodes[2], nodes[3], nodes[4], nodes[5], nodes[6], nodes[7]};
}

// The mark is part of the caption string, so code that needs the bare number has to trim it, as
// PartCaption does.
std::string GeometryMark(std::string_view caption) { return " " + std::string(caption) + " "; }

// The leading blank decides. An empty caption that was marked consists of two blanks and is still
// recognized.
bool HasGeometryMark(std::string_view caption) { return !caption.empty() && caption.front() == ' '; }

// Picks the quote that the text does not contain and falls back to concat() when it holds both
// kinds. For a"b'c the result is concat("a", '"', "b'c").
std::string XPathLiteral(std::string_view text) {
  if (text.find('"') == std::string_view::npos) return "\"" + std::string(text) + "\"";
  if (text.find('\'') == std::string_view::npos) return "'" + std::string(text) + "'";
  // XPath 1.0 has no escape inside a literal: the pieces between double quotes are joined.
  std::string joined = "concat(";
  size_t start = 0;
  for (size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"', start)) {
    // No piece is written for a quote at the start or right after another. concat() still gets the
    // two arguments it needs, since the quote's piece is always followed by the closing one, even
    // if that is empty.
    if (quote > start) joined += "\"" + std::string(text.substr(start, quote - start)) + "\", ";
    joined += "'\"', ";
    start = quote + 1;
  }
  joined += "\"" + std::string(text.substr(start)) + "\")";
  return joined;
}

std::string FilteredPath(std::string_view path, std::string_view filter) {
  if (filter.empty()) return std::string(path);
  const std::string P = "translate(";
  const std::string T = XPathLiteral(filter);
  // translate() maps by position, so both alphabets must keep the same length and order.
  const std::string Q =
      ",\"abcdefghijklmnopqrstuvwxyzёйцукенгшщзхъфывапролджэячсмитьбю\", "
      "\"ABCDEFGHIJKLMNOPQRSTUVWXYZЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ\")";
  // The path is pasted twice in front of a predicate, so it must be a single location path: in a
  // union the predicate would bind to the last branch alone.
  const std::string X(path);
  // XPath turns a node-set into text by its first node in document order. Hence
  // descendant-or-self::* inside contains() stands for the element itself with its whole text, and
  // @* for one attribute.
  return X + "[contains(" + P + "descendant-or-self::*" + Q + "," + T + ")]|" + X + "[count(descendant-or-self::*[" +
         P + "@*" + Q + "=" + T + "]|descendant-or-self::*[contains(" + P + "@*" + Q + "," + T + ")])>0]";
}

bool BuildImportTree(const xml::TXmlNode& XmlRoot, int DocumentCode, std::string_view filter, TImportTree& tree) {
  tree = {};
  const TRootRule* rule = RootRuleOf(DocumentCode);
  if (!rule || !XmlRoot) return false;
  const xml::TXmlNode quarter =
      xml::FirstElement(XmlRoot, [&](const xml::TXmlNode& e) { return e.LocalName() == rule->element; });
  if (!quarter) return false;
  tree.QuarterNode.Caption = RootCaption(*rule, quarter);
  // For codes such as 401 the element found merely carries the quarter's number, so the root gets
  // no element and QuarterOf falls back to the root.
  if (rule->holdsElement) tree.QuarterNode.Element = quarter;
  // A plan may hold several quarters, each with its own number and boundary.
  if (rule->holdsElement && rule->caption != TRootRule::rcZero) {
    xml::VisitElements(XmlRoot, [&](const xml::TXmlNode& e) {
      if (e.LocalName() == rule->element && !(e == quarter)) {
        // Further quarters stay outside the numbering and CountNodes; they keep index 0 and are
        // reached through Quarters.
        tree.OtherQuarters.push_back({RootCaption(*rule, e), e, false, 0, {}});
      }
      return true;
    });
  }

  // One walk of the document sorts its elements into the groups, each in document order.
  const std::vector<TGroupRule>& rules = GroupRules();
  // Built once before the walk, since the same path is tested against every candidate parcel.
  const std::string filterPath = filter.empty() ? std::string() : FilteredPath("self::*", filter);
  std::vector<std::vector<xml::TXmlNode>> members(rules.size());
  xml::VisitElements(XmlRoot, [&](const xml::TXmlNode& e) {
    if (const int g = GroupOf(rules, e, filterPath); g >= 0) members[g].push_back(e);
    return true;
  });
  const std::array<TObjectNode*, 8> groups = GroupNodes(tree);
  // The loop runs over the nodes and indexes the rules and members unchecked, so there must be at
  // least as many rules as nodes.
  for (size_t g = 0; g < groups.size(); ++g) {
    groups[g]->Caption = kGroupCaptions[g];
    // Group 0 is the parcels, the one group whose objects receive parts.
    FillGroup(*groups[g], rules[g], members[g], DocumentCode, g == 0);
  }
  int index = 0;
  tree.QuarterNode.AbsoluteIndex = index++;
  for (TObjectNode* group : groups) Number(*group, index);
  return true;
}

int CountNodes(const TImportTree& tree) {
  // Starts with the root, which is not among the group nodes; a tree without objects therefore
  // counts 9.
  int n = 1;
  for (const TObjectNode* group : GroupNodes(tree)) n += Count(*group);
  return n;
}

std::vector<const TObjectNode*> Quarters(const TImportTree& tree) {
  // The pointers lead into the tree and hold only until it is rebuilt or its list of further
  // quarters changes.
  std::vector<const TObjectNode*> quarters = {&tree.QuarterNode};
  for (const TObjectNode& other : tree.OtherQuarters) quarters.push_back(&other);
  return quarters;
}

const TObjectNode& QuarterOf(const TImportTree& tree, const xml::TXmlNode& element) {
  const std::vector<const TObjectNode*> quarters = Quarters(tree);
  // Climbs from the element itself towards the document, so the nearest enclosing quarter wins. An
  // empty element ends the loop at once and gives the root's quarter.
  for (xml::TXmlNode e = element; e; e = e.ParentNode()) {
    for (const TObjectNode* quarter : quarters) {
      if (quarter->Element == e) return *quarter;
    }
  }
  return tree.QuarterNode;
}

}  // namespace zemdesk::import
