#pragma once
// The HTML preferences page without a window: the publication folder and the name of the
// root file of the current base, and its one action, the choice of another root file through
// the publication (IPublicationHTML), refused in consultation.
#include <string>

#include "ui/parameters/models/RacineHTML.h"

namespace brevanor {

class TPageHTML {
 public:
  // Nothing is owned. `consultation`: the base is open read-only.
  TPageHTML(TContexteApplication& contexte, IPublicationHTML& publication, bool consultation);

  // Reads the folder and the root file's name.
  void Actualiser();
  // The button "Modifier": the publication's choice; the page read again when a root was
  // chosen. True when it was.
  bool Modifier();

  std::string Dossier;
  std::string FichierRacine;
  const bool Consultation;
  bool BoutonModifierActif() const { return !Consultation; }

 private:
  TContexteApplication& Contexte;
  IPublicationHTML& Publication;
};

}  // namespace brevanor
