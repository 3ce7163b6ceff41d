// The style catalogue as the GIS scripts read it: one handle per layer, fixed records.
#include "_common/export_guard.h"
#include "_common/style_catalogue.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"
#include "zemdesk/zemdesk.h"

namespace {

using zemdesk::CopyToField;
using zemdesk::text::FromAnsiArg;
using zemdesk::text::Utf8ToAnsi;

// The scripts' buffers for the two field names hold 200 bytes.
constexpr size_t kFieldNameBuffer = 200;

// N is deduced from the field's array, so the width handed to CopyToField follows the record's
// declaration. The text is converted before it is cut, which makes the cut count bytes of the ANSI
// form and not of the longer UTF-8 form.
template <size_t N>
void Put(char (&field)[N], const std::string& utf8) {
  CopyToField(Utf8ToAnsi(utf8), field, N);
}

}  // namespace

ZD_EXPORT uint64_t OpenStyle(const char* path, const char* layer, char* typeField, char* valueField,
                             int32_t* styleCount, int32_t* symbolCount) {
  return zemdesk::GuardExport<uint64_t>(0, [&]() -> uint64_t {
    // Both counts are zeroed before anything can fail, so after a missing file or an error a
    // script that loops from 1 to the count does nothing.
    if (styleCount) *styleCount = 0;
    if (symbolCount) *symbolCount = 0;
    const std::string file = FromAnsiArg(path);
    // TXml passes over a file that does not exist without a word, so its absence has to be told
    // here, before a catalogue is made.
    if (!zemdesk::fs::FileExists(file)) {
      zemdesk::ui::ShowWarning(zemdesk::text::Format(
          "Файл стилей оформления\r\n%s\r\nне найден. Проверьте настройки программы.", {file}));
      return 0;
    }
    auto catalogue = std::make_unique<zemdesk::TStyleCatalogue>(file, FromAnsiArg(layer));
    // A catalogue without the layer still gets a handle to be closed later. The counts then stay 0
    // and the two name buffers are left as the caller passed them.
    if (catalogue->HasLayer()) {
      if (typeField) CopyToField(Utf8ToAnsi(catalogue->TypeField()), typeField, kFieldNameBuffer);
      if (valueField) CopyToField(Utf8ToAnsi(catalogue->ValueField()), valueField, kFieldNameBuffer);
      if (styleCount) *styleCount = catalogue->StyleCount();
      if (symbolCount) *symbolCount = catalogue->SymbolCount();
    }
    return zemdesk::RegisterStyleCatalogue(std::move(catalogue));
  });
}

ZD_EXPORT void CloseStyle(uint64_t handle) {
  zemdesk::GuardExport([&] { zemdesk::CloseStyleCatalogue(handle); });
}

ZD_EXPORT void GetStyles(uint64_t handle, TStyleRec* style, int32_t number) {
  // OpenStyle returns 0 when it opened nothing, so 0 is passed over silently and the record is
  // left alone. Any other unknown handle throws inside the guard.
  if (handle == 0 || !style) return;
  zemdesk::GuardExport([&] {
    // The texts come back in the order asked, one for each attribute, so the indexes below must
    // follow this list. A number out of range gives empty texts, which empty the fields.
    const auto v = zemdesk::StyleCatalogue(handle).Style(number, {"name", "shape", "label"});
    Put(style->name, v[0]);
    Put(style->shape, v[1]);
    Put(style->label, v[2]);
  });
}

ZD_EXPORT void GetSymbols(uint64_t handle, TSymbolRec* symbol, int32_t number) {
  if (handle == 0 || !symbol) return;
  zemdesk::GuardExport([&] {
    const auto v = zemdesk::StyleCatalogue(handle).Symbol(number, {"name", "style_name", "style_kind", "content"});
    Put(symbol->name, v[0]);
    Put(symbol->style_name, v[1]);
    Put(symbol->style_kind, v[2]);
    Put(symbol->content, v[3]);
  });
}
