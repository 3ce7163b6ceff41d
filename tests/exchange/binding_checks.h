// What the binding tests share: a walk that touches every member of a document's classes, the
// check of a document against its structural schema, and the golden files.
#pragma once

#include <set>
#include <string>

#include "_common/xml.h"
#include "exchange/xml_binding.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zdtest {

// The alternatives a walk has taken so far.
using TTakenAlternatives = std::set<const zemdesk::exchange::TBindingMember*>;

// Whether some alternative reachable from `cls` has not been taken yet.
inline bool Uncovered(const zemdesk::exchange::TNodeClass& cls, const TTakenAlternatives& taken) {
  for (size_t i = 0; i < cls.memberCount; ++i) {
    const zemdesk::exchange::TBindingMember& m = cls.members[i];
    if (m.kind == zemdesk::exchange::TMemberKind::mkChoice && !taken.count(&m)) return true;
    if (!m.target) continue;
    if (Uncovered(m.target->IsCollection() ? *m.target->itemClass : *m.target, taken)) return true;
  }
  return false;
}

// Touches the members of `node`'s class in their declared order, as a writer that fills
// everything would: a sample value for each simple member, the same walk below each complex
// child and below one new item of each list. Of a run of alternatives it takes the first one
// that leads to an alternative not taken yet, so that repeated walks over new documents reach
// every alternative.
inline void TouchEveryMember(const zemdesk::exchange::TBindingNode& node, TTakenAlternatives& taken) {
  using zemdesk::exchange::TMemberKind;
  using zemdesk::exchange::TValueKind;
  const zemdesk::exchange::TNodeClass& cls = *node.NodeClass();
  for (size_t i = 0; i < cls.memberCount; ++i) {
    const zemdesk::exchange::TBindingMember& m = cls.members[i];
    switch (m.kind) {
      case TMemberKind::mkAttribute: node.SetAttributeText(m.tag, "1"); break;
      case TMemberKind::mkElement:
        if (m.value == TValueKind::vkText) node.SetChildText(m.tag, "1");
        if (m.value == TValueKind::vkUnsigned) node.SetChildUnsigned(m.tag, 1);
        if (m.value == TValueKind::vkDouble) node.SetChildDouble(m.tag, 1.5);
        if (m.value == TValueKind::vkBoolean) node.SetChildBoolean(m.tag, true);
        break;
      case TMemberKind::mkNode: TouchEveryMember(node.ChildNode(m.tag), taken); break;
      case TMemberKind::mkChoice: {
        size_t end = i;
        while (end < cls.memberCount && cls.members[end].kind == TMemberKind::mkChoice) ++end;
        const zemdesk::exchange::TBindingMember* pick = &m;
        for (size_t k = end; k-- > i;) {
          if (!taken.count(&cls.members[k]) || Uncovered(*cls.members[k].target, taken)) pick = &cls.members[k];
        }
        taken.insert(pick);
        TouchEveryMember(node.ChildNode(pick->tag), taken);
        i = end - 1;
        break;
      }
      case TMemberKind::mkList:
        TouchEveryMember(zemdesk::exchange::TBindingCollection(node.ChildNode(m.tag)).AddItem(), taken);
        break;
      case TMemberKind::mkHosted: TouchEveryMember(node.HostedList(m.tag).AddItem(), taken); break;
    }
  }
}

// The structural schemas kept beside the tests, one folder per binding.
inline std::string StructuralSchema(const std::string& binding, const std::string& file) {
  return std::string(ZEMDESK_SOURCE_DIR) + "/tests/fixtures/exchange/structural_xsd/" + binding + "/" + file;
}

inline std::string Golden(const std::string& name) {
  return ReadAll(std::string(ZEMDESK_SOURCE_DIR) + "/tests/fixtures/exchange/golden/" + name);
}

// Saves the document and checks it against the schema: empty when valid, else the report.
inline std::string SchemaErrors(const zemdesk::exchange::TBindingDocument& document, const std::string& xsd,
                                const std::string& targetNamespace) {
  TTempFolder tmp;
  document.SaveToFile(tmp / "document.xml");
  TMessageBoxRecorder boxes;
  if (zemdesk::ValidateXmlBySchema(0, tmp / "document.xml", xsd, targetNamespace)) return {};
  return boxes.Boxes().empty() ? std::string("invalid") : boxes.Boxes().front().text;
}

}  // namespace zdtest
