#include "reports/document_gate.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "platform/xml/xml_document.h"
#include "reports/document_export.h"
#include "reports/earlier_document.h"
#include "reports/pdf_copies.h"
#include "reports/word_opener.h"
#include "reports/xml_report.h"

namespace zemdesk::reports {

namespace {

// Whether the file at `target` may be this document's earlier run: a folder there is none; a file
// is, unless `heading` names how this document begins and the file is a Word document that begins
// with other text (the other document saved under the shared name).
bool MayBeEarlierRun(const std::string& target, std::string_view heading) {
  std::error_code none;
  if (std::filesystem::is_directory(target, none)) return false;
  if (heading.empty()) return true;
  bool noBody = false;
  const TXmlReport earlier(target, noBody);
  if (noBody) return true;
  const xml::TXmlNode first = xml::FirstElement(earlier.Body, [](const xml::TXmlNode& node) {
    return node.NodeName() == "w:t" && !text::Trim(node.Text()).empty();
  });
  return !first || text::Trim(first.Text()) == heading;
}

// The earlier run's document under the name set aside, told on a line of the box.
std::string SetAsideTold(const std::string& target) {
  try {
    const std::string earlier = SetEarlierDocumentAside(target);
    if (earlier.empty()) return {};
    return text::Format("\r\nПрежний документ переименован в \"%s\".",
                        {std::filesystem::path(earlier).filename().string()});
  } catch (const std::exception& e) {
    return text::Format("\r\nПрежний документ остался под этим именем: %s", {std::string(e.what())});
  }
}

}  // namespace

bool DeliverDocument(const TDocumentRun& run, std::string_view projectFolder, uintptr_t owner,
                     std::string_view fileName, std::string_view heading) {
  const std::string target = ProjectFile(projectFolder, fileName);
  std::string cause = run.cause;
  if (!run.failed) {
    // A run the user cancelled hands nothing over and has nothing to tell.
    if (!run.show) return false;
    try {
      // Its copies are stored once the document is whole beside its name and before it takes it:
      // copies that cannot be stored leave the earlier document as it stood.
      const auto storeCopies = [&run, fileName] {
        if (run.copies) run.copies->Store(fileName);
      };
      if (OpenInWord(run.document, target, storeCopies)) return true;
      cause = "Документ не найден во временной папке.";
    } catch (const std::exception& e) {
      cause = e.what();
    }
  }
  std::string told =
      cause.empty()
          ? text::Format("Документ \"%s\" не создан целиком и не сохранен в папке проекта (чего в нем не хватает, "
                         "сказано выше).",
                         {std::string(fileName)})
          : text::Format("Документ \"%s\" не создан и не сохранен в папке проекта.\r\n%s", {std::string(fileName), cause});
  if (MayBeEarlierRun(fs::NativePath(target), heading)) told += SetAsideTold(target);
  ui::ShowError(told, owner);
  return false;
}

}  // namespace zemdesk::reports
