#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/office/office_run.h"
#include "platform/office/pdf_export.h"
#include "platform/process/group_process.h"
#include "platform/xml/xml_document.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {

// The stand-in office program's parts: it reads the output folder and the document's name from
// its words as the real one does, then behaves as a case tells.
const std::string kReadWords =
    "while [ $# -gt 0 ]; do case \"$1\" in\n"
    "  --outdir) dir=$2; shift ;;\n"
    "  --convert-to) shift ;;\n"
    "  -*) ;;\n"
    "  *) name=$(basename \"$1\" .docx) ;;\n"
    "esac; shift; done\n"
    "pdf=\"$dir/$name.pdf\"\n";
const std::string kWholePdf = "{ echo '%PDF-1.4'; echo made; echo '%%EOF'; } > \"$pdf\"\n";
const std::string kPartOfPdf = "{ echo '%PDF-1.4'; echo '1 0 obj'; } > \"$pdf\"\n";
// What the office program keeps beside a document while it writes it, and a temporary file of its
// own that it leaves where TMPDIR says when it is stopped.
const std::string kLockFiles = ": > \"$dir/.~lock.$name.pdf#\"; : > \"$dir/lu2961ab.tmp\"; : > \"$TMPDIR/lu2961ac.tmp\"\n";
// Works (uses the processor) three times as long as the program may stay idle.
const std::string kSlowWork = "while [ $SECONDS -lt 6 ]; do :; done\n";
// The same time at a few hundredths of a processor: bursts of two clock ticks of the program's
// own time, measured, not guessed from a loop's speed, and pauses between them.
const std::string kWorkInBursts =
    "ticks() { read -r line < /proc/$$/stat; set -- ${line##*) }; used=$((${12} + ${13})); }\n"
    "while [ $SECONDS -lt 6 ]; do\n"
    "  ticks; end=$((used + 2)); while ticks; [ $used -lt $end ]; do :; done; sleep 0.4\n"
    "done\n";
// The same time in the kernel: a copy of zeros costs system time only.
const std::string kWorkInTheKernel =
    "dd if=/dev/zero of=/dev/null bs=64M count=100000000 2>/dev/null & copy=$!\n"
    "sleep 6; kill $copy; wait $copy\n";
// The same time in a helper the program starts once it has run a while, as the real one starts
// its main process from a small launcher.
const std::string kWorkInALaterChild = "sleep 1\nbash -c 'while [ $SECONDS -lt 6 ]; do :; done'\n";
// A hang that a watch which fails to see it outlasts: the program then ends on its own, with a code
// of its own, instead of holding the test for ever.
const std::string kHang = "sleep 60; exit 9\n";

const std::string kEarlier = "earlier copy\n";
const std::string kMade = "%PDF-1.4\nmade\n%%EOF\n";

class PdfConversionTest : public ::testing::Test {
 protected:
  PdfConversionTest()
      : command_("ZEMDESK_SOFFICE_COMMAND", "bash " + folder_ / "office.sh"),
        idle_("ZEMDESK_OFFICE_IDLE_SECONDS", "2"),
        tmpdir_("TMPDIR", temp_) {
    std::filesystem::create_directory(folder_ / "out");
    std::filesystem::create_directory(temp_);
    zdtest::WriteAll(document_,
                     "<w:wordDocument xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\">"
                     "<w:body><w:p><w:r><w:t>Текст</w:t></w:r></w:p></w:body></w:wordDocument>");
    // The user's folder holds the copy of an earlier run.
    zdtest::WriteAll(out_ + "Документ.pdf", kEarlier);
  }

  void SetBehaviour(const std::string& behaviour) const { zdtest::WriteAll(folder_ / "office.sh", kReadWords + behaviour); }

  // Every entry of the user's folder, hidden ones included, with its content.
  std::map<std::string, std::string> OutFolder() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(out_)) {
      entries[entry.path().filename().string()] = zdtest::ReadAll(entry.path().string());
    }
    return entries;
  }

  // Whatever the conversion made in the temporary folder (its private folder) is left.
  bool TempLeft() const { return !std::filesystem::is_empty(temp_); }

  const zdtest::TTempFolder folder_;
  const std::string document_ = folder_ / "Документ.xml";
  const std::string out_ = folder_ / "out/";
  const std::string temp_ = folder_ / "tmp/";

 private:
  const zdtest::TScopedEnv command_;
  const zdtest::TScopedEnv idle_;
  const zdtest::TScopedEnv tmpdir_;
};

// The office program is waited for as long as it works, and whatever it made whole is the user's
// however it ended; its lock and temporary files and a PDF it did not finish never reach the
// user's folder, which keeps the earlier copy when no new one was made.
TEST_F(PdfConversionTest, TheUsersFolderReceivesOnlyAWholePdf) {
  struct Case {
    const char* name;
    std::string behaviour;
    std::string error;  // empty: the PDF is made
  };
  const std::string hung = "\"bash\" перестал отвечать: 2 с он не расходовал процессорного времени и был остановлен.";
  const std::vector<Case> cases = {
      {"slow but working", kSlowWork + kLockFiles + kWholePdf, ""},
      {"working in short bursts", kWorkInBursts + kLockFiles + kWholePdf, ""},
      {"working in the kernel", kWorkInTheKernel + kLockFiles + kWholePdf, ""},
      {"working in a child started later", kWorkInALaterChild + kLockFiles + kWholePdf, ""},
      {"hung while writing", kLockFiles + kPartOfPdf + kHang, hung},
      {"hung after working a while", "while [ $SECONDS -lt 2 ]; do :; done\n" + kLockFiles + kPartOfPdf + kHang, hung},
      {"fails after a whole PDF", kLockFiles + kWholePdf + "exit 3\n", ""},
      {"hangs after a whole PDF", kLockFiles + kWholePdf + kHang, ""},
      {"fails while writing", kLockFiles + kPartOfPdf + "exit 3\n", "\"bash\" завершился с кодом 3."},
      {"makes no PDF", kLockFiles, "Не удалось преобразовать \"" + document_ + "\" в PDF."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::WriteAll(out_ + "Документ.pdf", kEarlier);
    SetBehaviour(c.behaviour);
    std::string error;
    std::vector<std::string> pdfs;
    try {
      pdfs = zemdesk::office::ConvertToPdf({document_}, out_);
    } catch (const zemdesk::office::TPdfError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
    const std::map<std::string, std::string> expected = {{"Документ.pdf", c.error.empty() ? kMade : kEarlier}};
    EXPECT_EQ(OutFolder(), expected);
    EXPECT_EQ(pdfs, c.error.empty() ? std::vector<std::string>{out_ + "Документ.pdf"} : std::vector<std::string>{});
    EXPECT_FALSE(TempLeft());
  }
}

// The watch reads the program's processor time from /proc/<pid>/stat, where the command name
// stands in parentheses before the fields and may hold parentheses itself.
TEST_F(PdfConversionTest, AProgramWhoseNameHoldsAParenthesisIsSeenWorking) {
  const std::string office = folder_ / "office)";
  std::filesystem::create_symlink("/bin/bash", office);
  const zdtest::TScopedEnv command("ZEMDESK_SOFFICE_COMMAND", office + " " + folder_ / "office.sh");
  SetBehaviour(kSlowWork + kWholePdf);
  EXPECT_EQ(zemdesk::office::ConvertToPdf({document_}, out_), std::vector<std::string>{out_ + "Документ.pdf"});
  EXPECT_EQ(zdtest::ReadAll(out_ + "Документ.pdf"), kMade);
}

// The PDF is made in the private folder under TMPDIR, which may lie on another file system than
// the user's folder (a memory file system): it cannot be renamed into place there.
TEST_F(PdfConversionTest, APdfReachesAFolderOnAnotherFileSystem) {
  struct stat out {};
  ASSERT_EQ(::stat(out_.c_str(), &out), 0);
  std::string otherFileSystem;
  for (const char* candidate : {"/dev/shm", "/run/shm", "/tmp"}) {
    struct stat st {};
    if (::stat(candidate, &st) == 0 && st.st_dev != out.st_dev && ::access(candidate, W_OK) == 0) {
      otherFileSystem = candidate;
      break;
    }
  }
  if (otherFileSystem.empty()) GTEST_SKIP() << "no second file system to write to";
  const zdtest::TTempFolder temp(otherFileSystem);
  const zdtest::TScopedEnv tmpdir("TMPDIR", temp.Path());
  SetBehaviour(kLockFiles + kWholePdf);
  EXPECT_EQ(zemdesk::office::ConvertToPdf({document_}, out_), std::vector<std::string>{out_ + "Документ.pdf"});
  const std::map<std::string, std::string> expected = {{"Документ.pdf", kMade}};
  EXPECT_EQ(OutFolder(), expected);
  EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST_F(PdfConversionTest, AMissingFolderIsMadeForThePdf) {
  SetBehaviour(kWholePdf);
  const std::string folder = folder_ / "new/pdf/";
  EXPECT_EQ(zemdesk::office::ConvertToPdf({document_}, folder), std::vector<std::string>{folder + "Документ.pdf"});
  EXPECT_EQ(zdtest::ReadAll(folder + "Документ.pdf"), kMade);
}

// The program started with the converter does the work the conversion hands over to it, while
// the run that handed it over waits without using the processor, as the real one does: the two
// are one office program at work, not a hung one.
TEST_F(PdfConversionTest, AConversionHandedToTheStartedProgramIsWaitedForWhileItWorks) {
  const std::string handed = folder_ / "handed";
  const std::string waiting = folder_ / "waiting";
  // The run that hands a document over names it; the started program names none.
  SetBehaviour("if [ -n \"$name\" ]; then\n"
               "  sleep 600 & echo $! > \"" + waiting + "\"\n"
               "  echo \"$pdf\" > \"" + handed + ".part\"; mv \"" + handed + ".part\" \"" + handed + "\"\n"
               "  wait; exit 0\n"
               "fi\n"
               "while [ ! -e \"" + handed + "\" ]; do sleep 0.1; done\n"
               "SECONDS=0\n" + kSlowWork +
               "pdf=$(cat \"" + handed + "\")\n" + kWholePdf +
               "kill $(cat \"" + waiting + "\")\n" + kHang);
  zemdesk::xml::TXmlDocument word;
  ASSERT_TRUE(word.Load(document_));
  {
    zemdesk::office::TPdfConverter converter;
    converter.Add(word, "План");
    std::vector<zemdesk::office::TPdfCopy> pdfs;
    ASSERT_NO_THROW(pdfs = converter.Convert());
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(pdfs[0].name, "План");
    EXPECT_EQ(zdtest::ReadAll(pdfs[0].file), kMade);
  }
  EXPECT_FALSE(TempLeft());
}

// An office program whose group has ended lends the run no work: its group is told as 0, the
// group of the kernel's own threads, which always work.
TEST_F(PdfConversionTest, AHelperThatHasEndedLendsAHungProgramNoWork) {
  zemdesk::process::TStartOptions options;
  options.searchPath = true;
  zemdesk::process::TGroupProcess ended({"true"}, options);
  ASSERT_EQ(ended.WaitUntil(std::chrono::steady_clock::now() + std::chrono::minutes(1)), 0);
  SetBehaviour(kHang);
  EXPECT_EQ(zemdesk::office::RunOffice({"bash", folder_ / "office.sh"}, {ended.Group()}, temp_), std::nullopt);
}

// A setting of the idle time that is no number of seconds leaves the minute: a pause of the
// program (its start, a disk that is slow) never stops it.
TEST_F(PdfConversionTest, AnIdleSettingThatIsNoNumberOfSecondsLeavesTheMinute) {
  SetBehaviour("sleep 2\n");
  for (const char* setting : {"0", "-5", "минута", ""}) {
    SCOPED_TRACE(setting);
    const zdtest::TScopedEnv idle("ZEMDESK_OFFICE_IDLE_SECONDS", setting);
    EXPECT_EQ(zemdesk::office::RunOffice({"bash", folder_ / "office.sh"}, {}, temp_), 0);
    EXPECT_EQ(zemdesk::office::HungText("soffice"),
              "\"soffice\" перестал отвечать: 60 с он не расходовал процессорного времени и был остановлен.");
  }
}

}  // namespace
