/*
 * Holds the day lists and selected positions of the planning settings, with the prepared values
 * kept beside them to detect changes. Creer fills the lists from the current base and then calls
 * Preparer, which needs their sizes to bound the positions. The Choisir methods bound each new
 * choice in the same way.
 */
#include "ui/parameters/models/ConfigurerPlanning.h"

#include <algorithm>

#include "model/reference/FamillesAffichees.h"
#include "model/reference/JoursOuvres.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Texte.h"
#include "ui/displays/models/PlanningPole.h"
#include "ui/parameters/models/ContexteParametres.h"

namespace brevanor {

// An empty list gives -1, meaning no selection; otherwise the nearest valid position is kept: with
// five entries, 7 becomes 4 and -2 becomes 0.
int TModeleConfigurerPlanning::Borner(int indice, std::size_t taille) {
  if (taille == 0) return -1;
  return std::clamp(indice, 0, static_cast<int>(taille) - 1);
}

void TModeleConfigurerPlanning::Creer(TContexteApplication& contexte) {
  Jours.clear();
  Nombres.clear();
  const TypeInfosBase* infos =
      contexte.BaseCourante() != nullptr ? InfosBases(contexte, contexte.NumeroBaseCourante()) : nullptr;
  if (infos != nullptr)
    for (std::uint32_t jour = 0; jour < 7; ++jour)
      if (JourOuvre(*infos, jour)) {
        Jours.push_back(platform::MajusculeInitiale(
            TJoursOuvres::NomJourSelonPremierJour(infos->PremierJourSemaine(), jour, true)));
        // Numbers run from 1 alongside the open days, so position 4 stands for five days.
        Nombres.push_back(std::to_string(Jours.size()));
      }
  // Without a base the lists are empty, and Preparer turns these zeros into -1.
  const int dernier = infos != nullptr ? static_cast<int>(infos->NombreJours()) - 1 : 0;
  Preparer(0, dernier, dernier);
}

void TModeleConfigurerPlanning::Preparer(int premier, int dernier, int indiceNombre) {
  PremierJour = PremierPrepare = Borner(premier, Jours.size());
  DernierJour = DernierPrepare = Borner(dernier, Jours.size());
  IndiceNombre = NombrePrepare = Borner(indiceNombre, Nombres.size());
}

void TModeleConfigurerPlanning::ChoisirPremierJour(int indice) {
  PremierJour = Borner(indice, Jours.size());
  PremierJourPoleChange(PremierJour, DernierJour);
}

void TModeleConfigurerPlanning::ChoisirDernierJour(int indice) {
  DernierJour = Borner(indice, Jours.size());
  DernierJourPoleChange(PremierJour, DernierJour);
}

void TModeleConfigurerPlanning::ChoisirNombreJours(int indice) { IndiceNombre = Borner(indice, Nombres.size()); }

void TModeleConfigurerPlanning::PlanningModifie() {
  Application.RafraichirGrillePlanning();
  Application.SignalerModification();
}

// Compares with the prepared positions, so a choice changed and then put back does not count as a
// modification.
bool TModeleConfigurerPlanning::Modifie() const {
  return PremierJour != PremierPrepare || DernierJour != DernierPrepare || IndiceNombre != NombrePrepare;
}

void ActualiserGenreFamilleCourant(TContexteParametres& parametres, std::uint8_t genreAffichage) {
  parametres.GenreFamille = GenreFamilleCourantDeGenreAffichage(genreAffichage);
}

}  // namespace brevanor
