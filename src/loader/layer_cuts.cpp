#include "loader/layer_cuts.h"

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
    {"PARCELS_CONTOURS", "PARCEL_NUMBER", "LOCATION", "ГКН_Участки", "Местоположение"},
    {"OKS_CONTOURS", "OKS_NUMBER", "LOCATION", "ГКН_Объекты_КС", "Местоположение"},
    {"OKS_CONTOURS", "OKS_NUMBER", "ASSIGNATION", "ГКН_Объекты_КС", "Назначение"},
};

}  // namespace

std::vector<std::string> LayerCutLines(TdmFib& store) {
  std::vector<std::string> lines;
  for (const TWideColumn& wide : kWideColumns) {
    // Names from the table above, never from a file.
    fb::TFbQuery query(store.Connection(),
                       text::Format("Select Distinct \"BLOCK\", %s From %s Where Char_Length(%s) > %d Order By 1, 2",
                                    {wide.number, wide.table, wide.column, kLayerTextWidth}),
                       true);
    std::string objects;
    for (query.Open(); !query.Eof(); query.Next()) {
      objects += (objects.empty() ? "" : ", ") + fb::ValueText(query.Field(0)) + ":" + fb::ValueText(query.Field(1));
    }
    if (objects.empty()) continue;
    lines.push_back(text::Format(
        "Слой \"%s\": текст не поместился в столбец \"%s\" (знаков - %d) и обрезан у объектов: %s; в базе он "
        "сохранен полностью.",
        {wide.layer, wide.layerColumn, kLayerTextWidth, objects}));
  }
  return lines;
}

}  // namespace regfeed
