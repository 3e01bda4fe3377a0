#pragma once
// The check of a kind's table as the base's verification runs it: its messages.
#include <string>

#include "core/services/Verification.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {

// The table checked (with corrections when asked): the messages, empty when all is right.
inline std::string VerifierTableGenre(TNetGenre* table, bool corriger) {
  TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
  if (corriger) options |= OptionVerification(OV_AvecCorrection);
  auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
  TErreur* e = table->Verifier(o.get());
  const std::string texte = e != nullptr ? e->Message() : "";
  Liberer(e);
  return texte;
}

}  // namespace brevanor::test
