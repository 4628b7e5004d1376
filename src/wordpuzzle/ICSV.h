#pragma once

// A level spreadsheet row: the reader calls Analysis once after it has typed the row's columns.
class ICSV {
 public:
  virtual ~ICSV() = default;
  virtual void Analysis() = 0;
};
