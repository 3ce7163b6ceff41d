#include "reports/word_opener.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/fs/full_disk.h"
#include "platform/fs/paths.h"
#include "platform/fs/write_fault.h"
#include "platform/office/document_opener.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

namespace {

// What the user is told when the copy over `target` fails, by what stopped it where it stopped,
// with what to change. The copy is made beside the target first: a folder the user may not write
// refuses it, whatever program has the target open.
std::string CopyRefusal(const std::system_error& failure, std::string_view target, const std::string& native) {
  const std::string_view folder = target.substr(0, target.find_last_of("\\/"));
  const std::string notSaved = text::Format("Не удалось сохранить файл \"%s\": ", {target});
  switch (fs::WriteFaultAt(native, failure.code())) {
    case fs::TWriteFault::DiskFull:
      return fs::NoRoomSentence({.lead = notSaved, .folder = folder, .again = "повторите"});
    case fs::TWriteFault::NameIsFolder:
      return notSaved + "под этим именем стоит папка. Переименуйте или перенесите ее, затем повторите.";
    case fs::TWriteFault::OthersFile:
      return notSaved + text::Format("это файл другого пользователя (%s), и заменить его нельзя. Попросите его "
                                     "удалить файл или разрешить вам запись в него, затем повторите.",
                                     {fs::FileOwner(native)});
    case fs::TWriteFault::ReadOnlyFile:
      return notSaved + "файл защищен от записи. Снимите с него запрет записи, затем повторите.";
    case fs::TWriteFault::FolderClosed:
      return notSaved + text::Format("в папку \"%s\" нельзя записывать.", {folder});
    case fs::TWriteFault::FileBusy:
      return text::Format("Файл \"%s\" используется другим приложением.", {target});
    case fs::TWriteFault::Other:
      break;
  }
  return notSaved + failure.code().message() + ".";
}

}  // namespace

bool OpenInWord(std::string_view source, std::string_view target, const std::function<void()>& whole) {
  const std::string from = fs::NativePath(source);
  if (!fs::FileExists(from)) return false;
  const std::string to = fs::NativePath(target);
  // A folder under the name would refuse the copy only as it takes the name, after `whole` ran.
  std::error_code none;
  if (std::filesystem::is_directory(to, none)) {
    throw std::runtime_error(CopyRefusal(std::system_error(std::make_error_code(std::errc::is_a_directory)), target, to));
  }
  // The copy replaces what stands at the name, a link included, only once it is complete; a copy
  // cut short by a disk that filled up is told as that, with the system's reason.
  try {
    fs::ReplaceFile(to, [&](const std::string& part) {
      fs::CopyFileBytes(from, part);
      if (whole) whole();
    });
  } catch (const std::system_error& e) {
    throw std::runtime_error(CopyRefusal(e, target, to));
  }
  // The document stands whole under its name, its copies stored: a viewer that does not start
  // leaves it this run's document and says where it is.
  try {
    office::OpenDocument(to);
  } catch (const office::TOpenError& e) {
    ui::ShowError(text::Format("Документ \"%s\" сохранен в папке проекта, но не открыт: %s. Откройте его сами.",
                               {target, std::string(e.what())}),
                  ui::OwnerWindow());
  }
  return true;
}

}  // namespace zemdesk
