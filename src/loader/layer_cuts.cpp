#include "loader/layer_cuts.h"

#include <cstdint>
#include <set>

#include "platform/firebird/firebird.h"
#include "platform/text/format.h"

namespace regfeed {

namespace fb = zemdesk::firebird;
namespace text = zemdesk::text;

namespace {

// A column of a layer's view wider than a layer's, with the table and the column under it.
struct TWideColumn {
  std::string layerColumn, table, column;
};

std::vector<TWideColumn> WideColumns(TdmFib& store, const std::string& view) {
  fb::TFbQuery query(store.Connection(),
                     "Select Trim(RF.RDB$FIELD_NAME), Trim(VR.RDB$RELATION_NAME), Trim(RF.RDB$BASE_FIELD) "
                     "From RDB$RELATION_FIELDS RF Join RDB$FIELDS F On F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                     "Join RDB$VIEW_RELATIONS VR On VR.RDB$VIEW_NAME = RF.RDB$RELATION_NAME "
                     "And VR.RDB$VIEW_CONTEXT = RF.RDB$VIEW_CONTEXT "
                     "Where RF.RDB$RELATION_NAME = ? And F.RDB$CHARACTER_LENGTH > ? Order By RF.RDB$FIELD_POSITION",
                     true);
  query.SetParams({view, static_cast<std::int64_t>(kLayerTextWidth)});
  std::vector<TWideColumn> wide;
  for (query.Open(); !query.Eof(); query.Next()) {
    wide.push_back({fb::ValueText(query.Field(0)), fb::ValueText(query.Field(1)), fb::ValueText(query.Field(2))});
  }
  return wide;
}

// The names of the view's columns.
std::set<std::string> ViewColumns(TdmFib& store, const std::string& view) {
  fb::TFbQuery query(store.Connection(),
                     "Select Trim(RDB$FIELD_NAME) From RDB$RELATION_FIELDS Where RDB$RELATION_NAME = ?", true);
  query.SetParams({view});
  std::set<std::string> names;
  for (query.Open(); !query.Eof(); query.Next()) names.insert(fb::ValueText(query.Field(0)));
  return names;
}

// The expression that names an object of the view as the store names it: its block and its own
// number, as far as the view shows them.
std::string ObjectName(const std::set<std::string>& columns) {
  const std::string number = columns.count("Номер")           ? "\"Номер\""
                             : columns.count("Учетный_номер") ? "\"Учетный_номер\""
                                                              : "ID";
  return columns.count("Квартал") ? "\"Квартал\" || ':' || " + number : number;
}

}  // namespace

std::vector<std::string> LayerCutLines(TdmFib& store, const std::vector<TLayerView>& layers) {
  std::vector<std::string> lines;
  for (const TLayerView& layer : layers) {
    const std::vector<TWideColumn> wide = WideColumns(store, layer.View);
    if (wide.empty()) continue;
    const std::string object = ObjectName(ViewColumns(store, layer.View));
    for (const TWideColumn& column : wide) {
      // A text that fills the store's column may have been cut there too: the line says what the
      // store holds of it, never more, unless this run wrote it whole.
      const size_t storeWidth = store.TextWidth(column.table, column.column);
      // Names from the catalogue, never from a file; each object once: an entry of a unified
      // holding has rows of its own under the holding.
      fb::TFbQuery query(store.Connection(),
                         text::Format("Select %s, Max(Char_Length(\"%s\")) From %s Where Char_Length(\"%s\") > %d "
                                      "Group By 1 Order By 1",
                                      {object, column.layerColumn, layer.View, column.layerColumn, kLayerTextWidth}),
                         true);
      std::string whole, cut;
      for (query.Open(); !query.Eof(); query.Next()) {
        const std::string name = fb::ValueText(query.Field(0));
        const bool full = fb::ValueNumber(query.Field(1)) >= static_cast<double>(storeWidth);
        std::string& objects = full && !store.KeptWhole(column.table, column.column, name) ? cut : whole;
        objects += (objects.empty() ? "" : ", ") + name;
      }
      const std::string head =
          text::Format("Слой \"%s\": текст не поместился в столбец \"%s\" (знаков - %d) и обрезан у объектов: ",
                       {layer.Layer, column.layerColumn, kLayerTextWidth});
      if (!whole.empty()) lines.push_back(head + whole + "; в базе он сохранен полностью.");
      if (!cut.empty()) {
        lines.push_back(head + cut + text::Format("; в базе сохранены только его первые %d знаков.", {storeWidth}));
      }
    }
  }
  return lines;
}

}  // namespace regfeed
