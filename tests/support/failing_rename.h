// Makes one rename of this test program fail, as a full or vanished disk makes it fail part way
// through a save: the program's own `rename` stands before the C library's, so the standard
// library's renames come through it too.
#pragma once

namespace zdtest {

// While it lives, the `nth` rename from now on (1 the next) fails with EIO; every other one is
// done. Renames() counts those asked for since it was made.
class TFailingRename {
 public:
  explicit TFailingRename(int nth);
  ~TFailingRename();
  TFailingRename(const TFailingRename&) = delete;
  TFailingRename& operator=(const TFailingRename&) = delete;

  int Renames() const;
  // Whether the failing rename was asked for.
  bool Failed() const { return Renames() >= nth_; }

 private:
  int nth_;
};

}  // namespace zdtest
