// The scripts' read access to any XML file: a document behind a handle, the node list of the
// last selection, attribute and text reads into the XML result buffer.
#include <map>
#include <memory>
#include <stdexcept>

#include "_common/export_guard.h"
#include "_common/result_buffers.h"
#include "_common/xml.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {
namespace {

// Handles are keys of this table, never addresses: a handle the scripts never got or already
// closed is rejected instead of being followed into freed memory.
class TXmlHandles {
 public:
  uint64_t Add(std::unique_ptr<TXml> xml) {
    const uint64_t handle = next_++;
    documents_.emplace(handle, std::move(xml));
    return handle;
  }

  TXml& Find(uint64_t handle) const {
    const auto it = documents_.find(handle);
    if (it == documents_.end()) throw std::runtime_error("Документ XML не открыт (неверный дескриптор).");
    return *it->second;
  }

  void Remove(uint64_t handle) {
    Find(handle);
    documents_.erase(handle);
  }

 private:
  std::map<uint64_t, std::unique_ptr<TXml>> documents_;
  // Both halves carry bits from the first handle on, so a script that loses one half fails
  // at once rather than only when handles grow.
  uint64_t next_ = 0x0000000100000001ull;
};

TXmlHandles& Handles() {
  static TXmlHandles handles;
  return handles;
}

uint64_t Join(int32_t low, int32_t high) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | static_cast<uint32_t>(low);
}

xml::TXmlNode SelectedItem(int32_t low, int32_t high, int32_t index) {
  const TXml& xml = Handles().Find(Join(low, high));
  const auto* list = std::get_if<xml::TXmlNodeList>(&xml.xmlCurrentNode);
  if (!list) throw std::runtime_error("Узлы документа XML не выбраны.");
  const xml::TXmlNode node = list->Item(index);
  if (!node) throw std::runtime_error(text::Format("Узел с номером %d не выбран (выбрано узлов: %d).", {index, list->Length()}));
  return node;
}

}  // namespace
}  // namespace zemdesk

using zemdesk::GuardExport;

ZD_EXPORT int32_t xmlOpenFile(const char* fileName, int32_t* low, int32_t* high) {
  return GuardExport<int32_t>(0, [&] {
    if (!low || !high) throw std::runtime_error("Нет места для дескриптора документа XML.");
    auto xml = std::make_unique<zemdesk::TXml>(zemdesk::text::FromAnsiArg(fileName));
    const uint64_t handle = zemdesk::Handles().Add(std::move(xml));
    *low = static_cast<int32_t>(static_cast<uint32_t>(handle));
    *high = static_cast<int32_t>(static_cast<uint32_t>(handle >> 32));
    return 0;
  });
}

ZD_EXPORT void xmlCloseFile(int32_t* low, int32_t* high) {
  GuardExport([&] {
    if (!low || !high || (*low == 0 && *high == 0)) return;
    zemdesk::Handles().Remove(zemdesk::Join(*low, *high));
    *low = 0;
    *high = 0;
  });
}

ZD_EXPORT int32_t xmlSelectNodes(int32_t low, int32_t high, const char* xpath) {
  if (low == 0 && high == 0) return 0;
  return GuardExport<int32_t>(0, [&] {
    zemdesk::TXml& xml = zemdesk::Handles().Find(zemdesk::Join(low, high));
    // Always from the document: a selection never starts from the previous one.
    zemdesk::xml::TXmlNodeList list = xml.xmlRoot.SelectNodes(zemdesk::text::FromAnsiArg(xpath));
    const int32_t count = list.Length();
    xml.SetCurrentNode(std::move(list));
    return count;
  });
}

ZD_EXPORT const char* xmlNodeGetAttribute(int32_t low, int32_t high, int32_t index, const char* name) {
  if (low == 0 && high == 0) return zemdesk::EmptyText();
  return GuardExport(zemdesk::EmptyText(), [&] {
    const std::string value = zemdesk::SelectedItem(low, high, index).GetAttribute(zemdesk::text::FromAnsiArg(name));
    return zemdesk::ReturnText(zemdesk::TResultBuffer::rbXml, value);
  });
}

ZD_EXPORT const char* xmlNodeGetValue(int32_t low, int32_t high, int32_t index) {
  if (low == 0 && high == 0) return zemdesk::EmptyText();
  return GuardExport(zemdesk::EmptyText(), [&] {
    return zemdesk::ReturnText(zemdesk::TResultBuffer::rbXml, zemdesk::SelectedItem(low, high, index).Text());
  });
}
