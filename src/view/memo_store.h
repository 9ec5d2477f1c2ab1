// The memos: one line of text per date, kept in insertion order, and the
// memo file a person can read and edit (";" comments, "YYYY/MM/DD=text").
#pragma once

#include "dates/date.h"
#include "slib/error.h"
#include "slib/map.h"
#include "slib/text.h"

namespace slib {

class UMemoStore {
 public:
  using Pairs = SMap<SDate, SString>;

  // The text of the first pair of the date; empty when none.
  SString FindMemo(SDate date) const;
  // An empty text removes every pair of the date (a change only when one
  // existed); any other text replaces the first pair's text or appends a pair
  // and always counts as a change. Line breaks and NUL bytes in the text
  // become spaces: a memo is one line of the file.
  bool SetMemo(SDate date, const SString& text);
  void Clear() { memos_.Clear(); }
  const Pairs& GetPairs() const { return memos_; }

  // Reads the memo file: a file that does not exist gives an empty store and
  // no error; a file that cannot be read gives its error and an empty store.
  SError Load(const SString& path);
  // Writes the comment line and the pairs, replacing the file safely: when
  // anything fails the old file stays as it was.
  SError Save(const SString& path, const SString& commentLine) const;

  // Reads memo lines, replacing the store. Comment and blank lines are
  // skipped; a line whose key does not end at "=" or "#" stops the reading
  // with an error (the pairs before it stay).
  SError ReadLines(const SText& lines);
  // The lines of the memo file: the comment line, then one line per pair.
  SError WriteLines(const SString& commentLine, SText& lines) const;

 private:
  Pairs memos_;
};

}  // namespace slib
