/*
 * Prepares the rows and layout of a pole's planning and applies the dialogs' choices to it.
 * Reading goes from the current pole to its teachers, sorted by rank, then to a layout sized by
 * their number. Writing replaces the pole's teachers as a whole inside one transaction, so a
 * refusal part way undoes the orders already passed.
 */
#include "ui/displays/models/PlanningPole.h"

#include <algorithm>
#include <stdexcept>

#include "core/services/Resultat.h"
#include "model/courses/Ressources.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/resources/models/ReglagesPlanning.h"

namespace brevanor {

std::vector<TProfesseurPole> ProfesseursPoleTries(TNetBase* base, const std::vector<std::uint32_t>& professeurs) {
  std::vector<TProfesseurPole> t;
  for (std::uint32_t p : professeurs)
    if (p != 0) t.push_back({RangRessource(base, RessourcePlanningProfesseur, p), p});
  std::sort(t.begin(), t.end(), [](const TProfesseurPole& a, const TProfesseurPole& b) {
    return a.Rang != b.Rang ? a.Rang < b.Rang : a.Professeur < b.Professeur;
  });
  // Removing repeats works because the sort has put equal entries side by side: a teacher given
  // twice has the same rank and number both times.
  t.erase(std::unique(t.begin(), t.end()), t.end());
  return t;
}

TEtatPlanningPole EtatPlanningPole(TNetBase* base, IPolesDisciplinaires& poles, const TJoursRessourcesChoisies& jours,
                                   int hauteurGrille, bool consultation) {
  TEtatPlanningPole e;
  e.Pole = poles.PoleCourant();
  // Consultation only takes the button away; the rows below are still built.
  e.BoutonProfesseur = e.Pole != 0 && !consultation;
  if (e.Pole == 0) return e;
  e.Professeurs = ProfesseursPoleTries(base, poles.ProfesseursPole(e.Pole));
  e.Disposition = DispositionRessourcesChoisies(jours, static_cast<int>(e.Professeurs.size()), hauteurGrille);
  return e;
}

void PremierJourPoleChange(int& premier, int& dernier) {
  if (dernier < premier) dernier = premier;
}

void DernierJourPoleChange(int& premier, int& dernier) {
  if (dernier < premier) premier = dernier;
}

bool StockerJoursPole(TJoursPlanning& jours, int premier, int dernier, int indiceNombre) {
  // The dialog gives an index and the record holds a count, hence the + 1: index 4 is a count of
  // 5.
  if (premier == jours.PremierJour && dernier == jours.DernierJour && indiceNombre + 1 == jours.NombreJours) return false;
  jours.PremierJour = premier;
  jours.DernierJour = std::max(premier, dernier);
  // An index of -1, a combo without a selection, is stored as a count of 1.
  jours.NombreJours = std::max(1, indiceNombre + 1);
  return true;
}

TResultatChoixPole AppliquerChoixProfesseursPole(TNetBase* base, IPolesDisciplinaires& poles, std::uint32_t pole,
                                                 const std::vector<std::uint32_t>& choisis) {
  TResultatChoixPole r;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // The cast also gives null for a null base. In these cases the result says not written, with an
  // empty refusal text.
  if (pole == 0 || zok == nullptr) return r;
  // Read before any order changes the pole, so the test below is made on the coordinator it had at
  // the start.
  const std::uint32_t coordinateur = poles.CoordinateurPole(pole);
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  bool ok = poles.SupprimerProfesseursPole(pole, r.Refus);
  // The loop stops at the first refusal, which leaves its text in the result. An empty choice
  // simply leaves the pole without teachers, and then its coordinator is cleared too.
  for (std::size_t i = 0; ok && i < choisis.size(); ++i) ok = poles.AjouterProfesseurPole(pole, choisis[i], r.Refus);
  if (ok && coordinateur != 0 && std::find(choisis.begin(), choisis.end(), coordinateur) == choisis.end()) {
    ok = poles.ModifierCoordinateurPole(pole, 0, r.Refus);
    r.CoordinateurRetire = ok;
  }
  if (!ok) {
    transaction.Annuler();
    // The flag may have been raised before the end, and must not announce a change that was
    // undone.
    r.CoordinateurRetire = false;
    return r;
  }
  if (TErreur* erreur = transaction.Valider()) {
    // The message is copied before the error is freed.
    r.Refus = erreur->Message();
    Liberer(erreur);
    r.CoordinateurRetire = false;
    return r;
  }
  r.Ecrit = true;
  return r;
}

}  // namespace brevanor
