#include "app/application/Application.h"

namespace brevanor {

TApplicationBrevanor::TApplicationBrevanor(std::unique_ptr<IMinuterie> minuterie, THorloge horloge)
    : Periode(std::move(minuterie), std::move(horloge)) {}

TApplicationBrevanor::~TApplicationBrevanor() { Terminer(); }

void TApplicationBrevanor::Terminer() {
  if (Terminee) return;
  Terminee = true;
  Periode.DefinirPeriode(0);
}

}  // namespace brevanor
