/*
 * Sends a report by e-mail: it lays out the pages when there are none yet, closes them and hands
 * them with the documents to the mail subsystem.
 */
#include "print/sorties/CibleMail.h"

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleRapportMailImprimante, TCibleRapportImprimante)

void TCibleRapportMailImprimante::Construire() {
  TCibleRapportImprimante::Construire();
  optionsEmail_ = CreerOptionsEmail();
}

void TCibleRapportMailImprimante::SetOptionsImprimante(const TCibleRapport& imprimante) {
  if (dynamic_cast<const TOptionsCibleImprimante*>(imprimante.Options.get()) != nullptr) Options = imprimante.Options;
}

bool TCibleRapportMailImprimante::Executer() {
  // Terminer runs from this destructor, so the report ends on a false return and when the layout
  // or the sending throws.
  struct Garde {
    TRapport& r;
    ~Garde() { r.Terminer(); }
  } garde{*Rapport};
  if (Rapport->NombrePages() == 0) {
    std::string texte;
    TraduireCle("ImpressionMecanismeTxtCibleGenerationImage", texte);
    Rapport->SetTexteProgression(texte);
    Rapport->Calculer();
  }
  Rapport->FermerPages();
  return Envoi != nullptr && Envoi->EnvoyerRapport(*Rapport, Documents, GetOptionsEmail());
}

}  // namespace brevanor
