/*
 * The folder and file name are copies, read at construction and after each accepted choice, so a
 * root changed elsewhere shows only once Actualiser runs again.
 */
#include "ui/parameters/models/PageHTML.h"

#include <filesystem>

namespace brevanor {

TPageHTML::TPageHTML(TContexteApplication& contexte, IPublicationHTML& publication, bool consultation)
    : Consultation(consultation), Contexte(contexte), Publication(publication) {
  Actualiser();
}

void TPageHTML::Actualiser() {
  Dossier = RepertoireHTMLCourant(Contexte);
  FichierRacine = std::filesystem::path(RacineHTMLCourante(Contexte)).filename().string();
}

bool TPageHTML::Modifier() {
  // Consultation is tested first, so the chooser does not open in read-only use.
  if (Consultation || !Publication.ChoisirRacineHTML()) return false;
  Actualiser();
  return true;
}

}  // namespace brevanor
