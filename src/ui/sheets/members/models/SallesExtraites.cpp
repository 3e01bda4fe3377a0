#include "ui/sheets/members/models/SallesExtraites.h"

namespace brevanor {

bool& AfficherSallesDesGroupes() {
  static bool afficher = false;
  return afficher;
}

std::string TexteCompteurSalles(std::uint32_t listees, std::uint32_t extraites, std::uint32_t enregistrements) {
  return std::to_string(listees) + " / " + std::to_string(extraites) + " / " +
         std::to_string(enregistrements > 0 ? enregistrements - 1 : 0);
}

TEtatBoutonsSallesExtraites EtatBoutonsSallesExtraites(std::uint32_t total, std::uint32_t listees,
                                                       std::uint32_t selectionnees) {
  TEtatBoutonsSallesExtraites e;
  e.ExtraireSelection = e.EnleverSelection = selectionnees > 0;
  e.ToutExtraire = listees < total;
  return e;
}

void ExtractionSalle(TGenreListeSalles& genre, std::uint8_t tag) {
  if (tag <= EnleverSallesSelection) ExtraireSalles(genre, tag);
}

TDispositionSallesExtraites DisposerSallesExtraites(int largeurBoutons, int hauteurBoutons) {
  TDispositionSallesExtraites d;
  d.Liste = {0, 0, largeurBoutons, 300};
  d.Boutons = {0, 310, largeurBoutons, 310 + hauteurBoutons};
  d.LargeurClient = largeurBoutons;
  d.HauteurClient = d.Boutons.Bottom;
  return d;
}

}  // namespace brevanor
