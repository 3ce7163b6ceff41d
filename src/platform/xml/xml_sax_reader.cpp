#include "platform/xml/xml_sax_reader.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/xml/parser_setup.h"

namespace zemdesk::xml {

std::string TXmlSaxElement::Attribute(std::string_view name) const {
  for (const auto& a : attributes) {
    if (a.localName == name) return std::string(a.value);
  }
  return {};
}

namespace {

std::string_view S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

// Asked of the indentation before every element: a plain loop, not a character-set search per
// character.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

class TSaxRun {
 public:
  explicit TSaxRun(TXmlSaxHandler& handler) : handler_(handler) {
    sax_.initialized = XML_SAX2_MAGIC;
    sax_.startElementNs = &TSaxRun::OnStart;
    sax_.endElementNs = &TSaxRun::OnEnd;
    sax_.characters = &TSaxRun::OnText;
    sax_.ignorableWhitespace = &TSaxRun::OnText;
    sax_.cdataBlock = &TSaxRun::OnText;
    sax_.serror = &TSaxRun::OnError;
  }

  // Feeds one chunk; `last` ends the document.
  void Feed(const char* data, size_t size, bool last) {
    if (!ctxt_) {
      // The first bytes go in at creation: they are where the encoding (a byte-order mark) is seen.
      const size_t head = size < 4 ? size : 4;
      ctxt_.reset(xmlCreatePushParserCtxt(&sax_, this, data, static_cast<int>(head), nullptr));
      if (!ctxt_) throw std::bad_alloc();
      xmlCtxtUseOptions(ctxt_.get(), SafeParseOptions());
      data += head;
      size -= head;
    }
    last_ = last;
    const int rc = xmlParseChunk(ctxt_.get(), data, static_cast<int>(size), last ? 1 : 0);
    if (failure_) std::rethrow_exception(failure_);
    if (!cutIn_.empty()) {
      throw std::runtime_error(
          text::Format("Файл обрывается: он кончается в строке %d внутри элемента \"%s\".", {errorLine_, cutIn_}));
    }
    if (rc != 0 || !error_.empty()) {
      const std::string what = error_.empty() ? std::string("?") : error_;
      // Without an element read, the parser's reason is about text that is no XML at all.
      if (!sawRoot_) throw std::runtime_error(text::Format("Это не XML-файл (строка %d: %s).", {errorLine_, what}));
      throw std::runtime_error(text::Format("Ошибка XML в строке %d: %s", {errorLine_, what}));
    }
    if (last && !sawRoot_) throw std::runtime_error("Ошибка XML: документ пуст.");
  }

 private:
  struct TLevel {
    TXmlSaxElement element;
    std::string text;
    size_t pathLength = 0;
    bool hasChildren = false;
  };

  // The indentation between child elements is not kept: under a container of millions of
  // elements it would grow with the file.
  static void DropBlankText(TLevel& level) {
    if (level.hasChildren && IsBlank(level.text)) level.text.clear();
  }

  template <typename Work>
  void Guard(Work&& work) {
    if (failure_) return;
    try {
      work();
    } catch (...) {
      failure_ = std::current_exception();
      xmlStopParser(ctxt_.get());
    }
  }

  // The levels stay allocated as the reading goes down and up again: an element costs no
  // allocation once the document's depth has been reached.
  static void OnStart(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int, const xmlChar**,
                      int attributeCount, int, const xmlChar** attributes) {
    TSaxRun& self = *static_cast<TSaxRun*>(ctx);
    self.Guard([&] {
      self.sawRoot_ = true;
      if (self.depth_ > 0) {
        TLevel& parent = self.levels_[self.depth_ - 1];
        parent.hasChildren = true;
        DropBlankText(parent);
      }
      // The push parser counts no depth of its own: a file of nothing but opening tags would take
      // memory without end.
      if (self.depth_ >= kMaxXmlDepth) {
        throw std::runtime_error(text::Format("Вложенность элементов XML глубже %d уровней (строка %d).",
                                              {static_cast<long long>(kMaxXmlDepth),
                                               static_cast<long long>(xmlSAX2GetLineNumber(self.ctxt_.get()))}));
      }
      if (self.depth_ == self.levels_.size()) self.levels_.emplace_back();
      TLevel& level = self.levels_[self.depth_++];
      level.element.localName = S(localname);
      level.element.prefix = S(prefix);
      level.element.namespaceUri = S(uri);
      level.element.line = xmlSAX2GetLineNumber(self.ctxt_.get());
      level.element.attributes.clear();
      for (int i = 0; i < attributeCount; ++i) {
        const xmlChar** a = attributes + 5 * i;  // local name, prefix, URI, value start, value end
        level.element.attributes.push_back(
            {S(a[0]), S(a[1]), S(a[2]),
             std::string_view(reinterpret_cast<const char*>(a[3]), static_cast<size_t>(a[4] - a[3]))});
      }
      level.text.clear();
      level.hasChildren = false;
      level.pathLength = self.path_.size();
      self.path_ += '/';
      self.path_ += level.element.localName;
      self.handler_.StartElement(self.path_, level.element);
      // The values lie in the parser's buffer, which moves on.
      self.levels_[self.depth_ - 1].element.attributes.clear();
    });
  }

  static void OnEnd(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    TSaxRun& self = *static_cast<TSaxRun*>(ctx);
    self.Guard([&] {
      TLevel& level = self.levels_[self.depth_ - 1];
      DropBlankText(level);
      self.handler_.EndElement(self.path_, level.element, level.text);
      self.path_.resize(level.pathLength);
      --self.depth_;
    });
  }

  static void OnText(void* ctx, const xmlChar* text, int length) {
    TSaxRun& self = *static_cast<TSaxRun*>(ctx);
    if (self.failure_ || self.depth_ == 0) return;
    self.levels_[self.depth_ - 1].text.append(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
  }

  static void OnError(void* ctx, xmlErrorPtr error) {
    TSaxRun& self = *static_cast<TSaxRun*>(ctx);
    if (!error || error->level < XML_ERR_ERROR || !self.error_.empty()) return;
    const TXmlError e = ToXmlError(error);
    self.error_ = e.message.empty() ? "?" : e.message;
    self.errorLine_ = e.line;
    // The input ran out inside an element: the file is cut short. What is left unread then is at
    // most the "<" of a tag the parser waited to see whole; a closing tag that does not match its
    // element is a fault of what the file holds, wherever it stands.
    const xmlParserInputPtr input = self.ctxt_ ? self.ctxt_->input : nullptr;
    if (self.last_ && self.depth_ > 0 && input && input->end - input->cur <= 1 &&
        error->code != XML_ERR_TAG_NAME_MISMATCH) {
      self.cutIn_ = std::string(self.levels_[self.depth_ - 1].element.localName);
    }
  }

  struct TCtxtFree {
    void operator()(xmlParserCtxtPtr c) const { xmlFreeParserCtxt(c); }
  };

  TXmlSaxHandler& handler_;
  xmlSAXHandler sax_{};
  std::unique_ptr<xmlParserCtxt, TCtxtFree> ctxt_;
  std::vector<TLevel> levels_;
  size_t depth_ = 0;  // levels open
  std::string path_;
  std::exception_ptr failure_;
  std::string error_;
  int errorLine_ = 0;
  // The innermost element open where the input ran out, when it did.
  std::string cutIn_;
  bool last_ = false;
  bool sawRoot_ = false;
};

}  // namespace

void ReadXmlFile(std::string_view path, TXmlSaxHandler& handler) {
  EnsureXmlLayer();
  std::ifstream in(fs::NativePath(path), std::ios::binary);
  if (!in) throw std::runtime_error(text::Format("Не удалось открыть файл %s", {std::string(path)}));
  TSaxRun run(handler);
  std::vector<char> chunk(kXmlReadChunk);
  while (true) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto got = static_cast<size_t>(in.gcount());
    const bool last = got < chunk.size();
    run.Feed(chunk.data(), got, last);
    if (last) break;
  }
}

std::string XmlFileFault(std::string_view path) {
  struct TNoHandler : TXmlSaxHandler {
    void StartElement(const std::string&, const TXmlSaxElement&) override {}
    void EndElement(const std::string&, const TXmlSaxElement&, const std::string&) override {}
  } none;
  try {
    ReadXmlFile(path, none);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

void ReadXmlText(std::string_view text, TXmlSaxHandler& handler) {
  EnsureXmlLayer();
  TSaxRun run(handler);
  run.Feed(text.data(), text.size(), true);
}

}  // namespace zemdesk::xml
