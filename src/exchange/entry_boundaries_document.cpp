#include "exchange/entry_boundaries_document.h"

namespace zemdesk::exchange::entry_boundaries_v02 {
namespace {

// Only a public easement writes "h:" and "RLaw:" elements, so only its document declares them.
bool EasementOnly(const TNamespaceDeclaration& declaration) {
  const std::string_view attribute = declaration.attribute;
  return attribute == "xmlns:h" || attribute == "xmlns:RLaw";
}

}  // namespace

TXMLInteract_entry_boundaries NewEntryBoundariesDocument(std::string_view guid, int boundaryType) {
  const TBindingDocument document(kRootTag, TXMLInteract_entry_boundaries::Class, kRootNamespace);
  const TXMLInteract_entry_boundaries root(document.DocumentElement());
  root.Set_guid(guid);
  root.Set_version("02");
  for (const TNamespaceDeclaration& declaration : kDeclarations) {
    if (boundaryType == kPublicEasementBoundaryType || !EasementOnly(declaration)) document.Declare(declaration);
  }
  // The default declaration comes last, so collection items take the "iBND:" prefix.
  document.Declare({"xmlns", kRootNamespace});
  return root;
}

}  // namespace zemdesk::exchange::entry_boundaries_v02
