// How the XML layer parses outside input: no network, no DTD loading, no external entities,
// libxml2's entity-amplification limits left on, and parser errors collected instead of printed.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zemdesk::xml {

// One element on the way from the root to the element an error is about.
struct TXmlStep {
  std::string name;                                             // the local name
  std::vector<std::pair<std::string, std::string>> attributes;  // its own, local names and values
  // Its place among its parent's elements of its name, from 1; 0 when it is the only one.
  size_t place = 0;
};

// One error of a parse or a validation, with the line libxml2 reports (0 when unknown).
struct TXmlError {
  int line = 0;
  std::string message;  // without the trailing line feed
  // The element a validation error is about (an attribute's: its element's), from the root down;
  // empty when libxml2 names none.
  std::vector<TXmlStep> path;
};

// libxml2's error (an xmlError) as the layer reports it.
TXmlError ToXmlError(const void* error);

// The options every parse of the layer uses.
int SafeParseOptions();

// The deepest nesting of elements the layer reads (libxml2's own limit once its size limits are
// lifted): register files nest a few dozen levels, and a file of nothing but opening tags must
// not take memory without end.
inline constexpr size_t kMaxXmlDepth = 2048;

// Initialises libxml2 once per process and replaces its entity loader with one that never
// goes to the network, so xs:include, xs:import and any other resolution stays on local files.
void EnsureXmlLayer();

// Collects libxml2's structured errors (not its warnings) while alive, for the current thread.
class TXmlErrorCollector {
 public:
  TXmlErrorCollector();
  ~TXmlErrorCollector();
  TXmlErrorCollector(const TXmlErrorCollector&) = delete;
  TXmlErrorCollector& operator=(const TXmlErrorCollector&) = delete;

  const std::vector<TXmlError>& Errors() const { return errors_; }
  // The first error's text, or `fallback` when libxml2 said nothing.
  std::string FirstMessage(const std::string& fallback) const;

  // Signature of libxml2's structured error handler; `context` is the collector.
  static void Collect(void* context, void* error);

 private:
  std::vector<TXmlError> errors_;
  void* previousHandler_ = nullptr;  // restored at the end, so collectors nest
  void* previousContext_ = nullptr;
};

}  // namespace zemdesk::xml
