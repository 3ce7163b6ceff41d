#include "loader/layer_cuts.h"

#include "loader/layer_names.h"
#include "platform/firebird/firebird.h"
#include "platform/text/format.h"

namespace regfeed {

namespace fb = zemdesk::firebird;
namespace text = zemdesk::text;

namespace {

// A store column wider than its layer's, with the layer and the layer's name of it.
struct TWideColumn {
  const char* table;
  const char* number;  // the object's own number beside its block
  const char* column;
  const char* layer;
  const char* layerColumn;
};

const TWideColumn kWideColumns[] = {
    {"PARCELS_CONTOURS", "PARCEL_NUMBER", "LOCATION", kParcelsLayer, "Местоположение"},
    {"OKS_CONTOURS", "OKS_NUMBER", "LOCATION", kBuildingsLayer, "Местоположение"},
    {"OKS_CONTOURS", "OKS_NUMBER", "ASSIGNATION", kBuildingsLayer, "Назначение"},
};

}  // namespace

std::vector<std::string> LayerCutLines(TdmFib& store) {
  std::vector<std::string> lines;
  for (const TWideColumn& wide : kWideColumns) {
    // A text that fills the store's column may have been cut there too: the line says what the
    // store holds of it, never more, unless this run wrote it whole.
    const size_t storeWidth = store.TextWidth(wide.table, wide.column);
    // Names from the table above, never from a file.
    fb::TFbQuery query(store.Connection(),
                       // Each object once: an entry of a unified holding has rows of its own under the holding.
                       text::Format("Select \"BLOCK\", %s, Max(Char_Length(%s)) From %s Where Char_Length(%s) > %d "
                                    "Group By 1, 2 Order By 1, 2",
                                    {wide.number, wide.column, wide.table, wide.column, kLayerTextWidth}),
                       true);
    std::string whole, cut;
    for (query.Open(); !query.Eof(); query.Next()) {
      const std::string object = fb::ValueText(query.Field(0)) + ":" + fb::ValueText(query.Field(1));
      const bool full = fb::ValueNumber(query.Field(2)) >= static_cast<double>(storeWidth);
      std::string& objects = full && !store.KeptWhole(wide.table, wide.column, object) ? cut : whole;
      objects += (objects.empty() ? "" : ", ") + object;
    }
    const std::string head = text::Format("Слой \"%s\": текст не поместился в столбец \"%s\" (знаков - %d) и обрезан у объектов: ",
                                          {wide.layer, wide.layerColumn, kLayerTextWidth});
    if (!whole.empty()) lines.push_back(head + whole + "; в базе он сохранен полностью.");
    if (!cut.empty()) {
      lines.push_back(head + cut + text::Format("; в базе сохранены только его первые %d знаков.", {storeWidth}));
    }
  }
  return lines;
}

}  // namespace regfeed
