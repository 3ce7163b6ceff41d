// A file the register's schema refuses is told in the words of the windows the user filled: the
// object, the field the refused element or attribute is filled from, and what is wrong with its
// value, in place of the validator's own text.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/parser_setup.h"
#include "platform/xml/xml_document.h"

namespace zemdesk {

// The field a node of the file is filled from. `key` is the node's local name with as many of its
// ancestors' as tell it apart, each after a "/" ("fio/name"; "District/@Name" for an attribute);
// the caption is the field's in the window named by `window` ("" for the object's own window),
// on its page `page` ("" for a window of one page); `part` says which part of the field it is
// ("тип" for the type beside a name), "" for the field. A box of no caption is named by its
// part alone. A value typed in a column of a map layer names the column as its caption and the
// layer as `layer`; a value the program works out or sets itself is named by its part alone.
struct TFieldCaption {
  std::string_view key, caption, window, part, page = {}, layer = {};
};

// What every exchange file holds that the program sets or works out itself, in the same words for
// every file.
inline constexpr std::string_view kFileGuidWords = "идентификатор файла, который задаёт программа";
inline constexpr std::string_view kFormatVersionWords = "версия формата файла, которую задаёт программа";
inline constexpr std::string_view kAreaWords = "площадь, вычисленная по границам на карте";
inline constexpr std::string_view kAreaInaccuracyWords = "погрешность площади, вычисленная по Mt точек";

// An element the file repeats once for each row of a list the user fills: `key` as a caption's
// key, `word` the name of one row ("заказчик"), followed by its place in the list.
struct TListedElement {
  std::string_view key, word;
};

// The object a refused node belongs to, in the user's words, from the node's path.
using TRefusedObject = std::function<std::string(const std::vector<xml::TXmlStep>&)>;

// The field a node is filled from, by its local names from the root down ("@name" last for an
// attribute), in the words a refusal names it by ("поле \"…\" окна \"…\""), so that a writer's own
// check names the field as the schema's refusal would.
std::string FieldWords(std::span<const TFieldCaption> captions, const std::vector<std::string>& names);
// The same of a field by the key of its node ("GeneralCadastralWorks/@DateCadastral"), for a
// document that prints the value the file is filled with.
std::string FieldWords(std::span<const TFieldCaption> captions, std::string_view key);

// The words of a file's field by the key of its node, as the windows that fill the file name it:
// what a document that prints the field names it by when the value cannot be printed.
using TFieldWords = std::function<std::string(std::string_view key)>;

// Two tables of captions as one, the first's rows first, for a file whose fields are filled partly
// from windows of a folder below the file's own.
template <size_t N, size_t M>
constexpr std::array<TFieldCaption, N + M> JoinedCaptions(const TFieldCaption (&first)[N],
                                                          const TFieldCaption (&second)[M]) {
  std::array<TFieldCaption, N + M> joined{};
  for (size_t i = 0; i < N; ++i) joined[i] = first[i];
  for (size_t i = 0; i < M; ++i) joined[N + i] = second[i];
  return joined;
}

// The local names of `parent` from the root down, and those of `leaf` (a child's name, "@name" for
// an attribute, a path of them "MinArea/Area" below `parent`) last: the names of a leaf about to be
// written.
std::vector<std::string> LeafNames(const xml::TXmlNode& parent, std::string_view leaf);

// The parcel or part nearest the node, by the designation or the cadastral number the file gives
// it ("Участок :ЗУ1", "Часть участка ..."); `whole` for a node outside every parcel.
std::string RefusedParcel(const std::vector<xml::TXmlStep>& path, std::string_view whole);

// `object` followed by the row of each list the node lies in, by its word and its place among the
// elements of its name, so that a fault of one row never reads as a fault of another: "Межевой
// план, заказчик 2". A list of one row adds nothing.
std::string InListedRows(std::string object, const std::vector<xml::TXmlStep>& path,
                         std::span<const TListedElement> listed);

// One line per refused field of an object (its first reason): "<object>: <field> — <what>.".
// A node of no caption is named by its name in the file. An element in place of another the
// schema expects is the one refused when a field fills it and none fills the expected one (a
// branch the schema does not take); otherwise the expected one is what was left unfilled.
std::vector<std::string> SchemaRefusals(const std::vector<xml::TXmlError>& errors,
                                        std::span<const TFieldCaption> captions, const TRefusedObject& object);

// A node of the written file whose value the writer refused in a message of its own: an element's
// text, or one attribute of the element; or a child the writer left out of the element.
struct TToldNode {
  xml::TXmlNode element;
  std::string attribute;  // "" for the element's text
  std::string child = {};  // the local name of the child left out, "" for a value
};

// The errors about a node not among `told`, from the document the file was saved from: a value
// the writer refused, or a child it left out, is told once, in the writer's words, and every
// other fault of the file still in the schema's.
std::vector<xml::TXmlError> UntoldErrors(const std::vector<xml::TXmlError>& errors, const xml::TXmlDocument& document,
                                         std::span<const TToldNode> told);

}  // namespace zemdesk
