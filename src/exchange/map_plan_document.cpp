#include "exchange/map_plan_document.h"

#include <span>

namespace zemdesk::exchange {
namespace {

// The two versions differ only in their namespaces and in the version text.
template <class TRoot>
TRoot NewMapPlan(std::string_view guid, std::string_view version, const char* rootTag, const char* rootNamespace,
                 std::span<const TNamespaceDeclaration> declarations) {
  const TBindingDocument document(rootTag, TRoot::Class, rootNamespace);
  document.Declare({"xmlns", rootNamespace});
  for (const TNamespaceDeclaration& declaration : declarations) document.Declare(declaration);
  const TRoot root(document.DocumentElement());
  root.Set_guid(guid);
  root.Set_version(version);
  return root;
}

}  // namespace

namespace map_plan_v01 {
TXMLMap_plan NewMapPlanDocument(std::string_view guid) {
  return NewMapPlan<TXMLMap_plan>(guid, "01", kRootTag, kRootNamespace, kDeclarations);
}
}  // namespace map_plan_v01

namespace map_plan_v02 {
TXMLMap_plan NewMapPlanDocument(std::string_view guid) {
  return NewMapPlan<TXMLMap_plan>(guid, "02", kRootTag, kRootNamespace, kDeclarations);
}
}  // namespace map_plan_v02

}  // namespace zemdesk::exchange
