/*
 * Works out which courses open the updated card, which frames of a family it shows, the durations
 * in its labels, whether given weeks concern it and why a subject change is refused. A family is
 * ordered with the normal course at index 0 and its substitutes after it, and both DefilerFamille
 * and DureesFamille rely on that order. Each function works on its arguments alone.
 */
#include "daily/windows/models/FicheCoursActualiseeModele.h"

#include <algorithm>

#include "model/courses/Cours.h"
#include "model/timetable/weeks/ServicesParSemaine.h"

namespace brevanor {

bool FicheCoursActualiseeOuvrable(std::uint8_t statut, std::uint8_t parente, std::uint8_t etatPlacement) {
  if (parente == PC_CoursPere) return false;
  if (statut >= 2 && statut <= 4) return true;
  return etatPlacement != 0 && etatPlacement != 4;
}

TDefilementFamille DefilerFamille(int nombreCours, int premierSubstitut, bool nouveau, int indiceCourant) {
  TDefilementFamille d;
  const int substituts = std::max(nombreCours - 1, 0);
  d.PremierSubstitut = std::max(premierSubstitut, 1);
  if (substituts <= SubstitutsAffichesFicheCours) {
    d.PremierSubstitut = 1;
  } else if (nouveau && indiceCourant > 0 &&
             (indiceCourant < d.PremierSubstitut || indiceCourant >= d.PremierSubstitut + SubstitutsAffichesFicheCours)) {
    // Scrolls to the wanted substitute without going past the last full page. With 7 courses and
    // index 6, the start is min(6, 4) = 4 and the frames are 0, 4, 5 and 6.
    d.PremierSubstitut = std::min(indiceCourant, nombreCours - SubstitutsAffichesFicheCours);
  }
  if (nombreCours > 0) d.Indices.push_back(0);
  for (int i = d.PremierSubstitut; i < nombreCours && d.Indices.size() < 1 + SubstitutsAffichesFicheCours; ++i)
    d.Indices.push_back(i);
  d.BarreVisible = substituts > SubstitutsAffichesFicheCours;
  d.Maximum = substituts;
  return d;
}

TDureesFamille DureesFamille(const std::vector<std::uint32_t>& durees) {
  TDureesFamille d;
  if (durees.empty()) return d;
  d.Initiale = durees.front();
  // Starts at 1 because the normal course's duration is already in Initiale; durations 4, 2, 1
  // give Initiale 4 and Assuree 3.
  for (std::size_t i = 1; i < durees.size(); ++i) d.Assuree += durees[i];
  d.LibellesVisibles = durees.size() > 1;
  d.CleAssuree = durees.size() == 2 ? "FicRubriActualiseCoursAyantLieu" : "FicRubriActualiseCoursAyantLieus";
  return d;
}

bool UnCadreConcerne(const std::vector<TCadreConcerne>& cadres, const TypeDomaineHebdomadaire& semaines) {
  return std::any_of(cadres.begin(), cadres.end(), [&](const TCadreConcerne& c) {
    const bool rencontre = !(c.Semaines & semaines).EstVide();
    // A substitute in state 4 concerns any weeks, even those it does not meet.
    if (c.Statut >= 2 && c.Statut <= 4) return rencontre || c.Etat == 4;
    if (c.Statut == SC_EnseignementNormal) return rencontre && !c.PlaceFeriee;
    return false;
  });
}

std::string CleRefusMatiereSubstitut(std::uint32_t genes) {
  // Absence is tested first, so it gives the message when both kinds are present.
  if ((genes & GS_Absence) != 0) return "FicRubriActualiseeSubstitutAvecRessourceAbsenteALaPlace";
  if ((genes & GS_Substitut) != 0) return "FicRubriActualiseeSubstitutAvecRessourcePresentALaPlace";
  return {};
}

}  // namespace brevanor
