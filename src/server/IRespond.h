#pragma once
// The handler of one data key of the server save. The value handed in is the key's JSON text.
//   Process         adopt: the server's value replaces the local one in the owning model.
//   SpecialProcess  conflict, the local game wins: the local value is queued as a change of the key.
//   Toobtain        the local value for a full upload, or none when there is nothing to report.
// Handlers hold no state; they reach their model through ObjectManager at every call.
#include <optional>
#include <string>

class IRespond {
 public:
  virtual ~IRespond() = default;
  virtual void Process(const std::string& data) = 0;
  virtual void SpecialProcess(const std::string& data) = 0;
  virtual std::optional<std::string> Toobtain() = 0;
};
