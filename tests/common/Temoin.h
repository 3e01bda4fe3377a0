#pragma once
// A test object that records its destruction, in order.
#include <vector>

#include "core/objects/Classe.h"

namespace brevanor::test {

inline std::vector<int> detruits;

class TTemoin : public TObject {
 public:
  explicit TTemoin(int n) : n(n) {}
  ~TTemoin() override { detruits.push_back(n); }
  int n;
};

}  // namespace brevanor::test
