#pragma once
// Keeps a record table's position for a scope: pushed when made, popped when the scope ends
// (also when an exception passes). Nil table: nothing.
#include "netbase/NetQo.h"

namespace brevanor {

class TPositionGardee {
 public:
  explicit TPositionGardee(TNetQo* table) : Table(table != nullptr && table->Curseur() != nullptr ? table : nullptr) {
    if (Table != nullptr) Table->EmpilerPosition();
  }
  ~TPositionGardee() {
    if (Table != nullptr) Table->DepilerPosition();
  }
  TPositionGardee(const TPositionGardee&) = delete;
  TPositionGardee& operator=(const TPositionGardee&) = delete;

 private:
  TNetQo* Table;
};

}  // namespace brevanor
