// The hindering courses of a session as listed, their sort and the quick priority dialog.
#include "meetings/ui/councils/models/CoursGenantsListe.h"

#include <algorithm>
#include <set>

#include "kernel/Traduire.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/courses/Cours.h"

namespace brevanor {

std::uint8_t IdCleColonneCoursGenants(std::string_view colonne) {
  static constexpr std::uint8_t ids[] = {2, 1, CleTriPriorite, 11, 12, 13};
  if (colonne.size() != 1 || colonne[0] < '1' || colonne[0] > '6') return ids[3];
  return ids[colonne[0] - '1'];
}

bool PrioriteCoursGenantSession(TNetBase* base, std::uint32_t session, std::uint32_t cours) {
  const std::uint32_t fiche = TCoursGenantSession::Chercher(base, session, cours);
  TypeCoursGenantSession a;
  return fiche == 0 || (TCoursGenantSession::Lire(base, fiche, a) && a.EstGenant != 0);
}

void TCoursGenantsSession::Remplir(TNetBase* base, std::uint32_t session) {
  Rangees.clear();
  if (session == 0) return;
  std::set<std::uint32_t> vus;
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, session)) {
    (void)TCoursGenantSession::CoursGenantsDuConseil(base, conseil, false, 0.0, [&](std::uint32_t cours) {
      if (vus.contains(cours)) return false;
      TypeCours c;
      if (!TCours::Lire(base, cours, c) || !TCoursGenantSession::PeutGener(c) ||
          (c.Etat != EC_Impose && c.Etat != EC_ToujoursPose && c.Etat != EC_Pose))
        return false;
      // Placed at least once in the session.
      if (!TCoursGenantSession::PlacesCoursDansSession(base, session, cours, true,
                                                       [](const TPlacesSession&) { return true; }))
        return false;
      vus.insert(cours);
      return false;
    });
  }
  for (const std::uint32_t cours : vus) Rangees.push_back({cours, PrioriteCoursGenantSession(base, session, cours), 0});
}

void TCoursGenantsSession::Trier(std::uint8_t idCle,
                                 const std::function<std::int64_t(std::uint32_t, std::uint8_t)>& valeur) {
  for (TLigneCoursGenant& l : Rangees)
    l.Cle = idCle == CleTriPriorite ? (l.Prioritaire ? 0 : 1) : (valeur ? valeur(l.Cours, idCle) : 0);
  std::stable_sort(Rangees.begin(), Rangees.end(), [](const TLigneCoursGenant& a, const TLigneCoursGenant& b) {
    return a.Cle != b.Cle ? a.Cle < b.Cle : a.Cours < b.Cours;
  });
}

std::uint32_t TCoursGenantsSession::Ligne(std::uint32_t cours) const {
  for (std::size_t i = 0; i < Rangees.size(); ++i)
    if (Rangees[i].Cours == cours) return static_cast<std::uint32_t>(i + 1);
  return 0;
}

std::vector<std::uint32_t> TCoursGenantsSession::CoursDesLignes(const std::vector<std::uint32_t>& lignes) const {
  std::vector<std::uint32_t> cours;
  for (const std::uint32_t l : lignes)
    if (l >= 1 && l <= Rangees.size()) cours.push_back(Rangees[l - 1].Cours);
  return cours;
}

std::vector<std::uint32_t> TCoursGenantsSession::LignesDesCours(const std::vector<std::uint32_t>& cours) const {
  std::vector<std::uint32_t> lignes;
  for (const std::uint32_t c : cours)
    if (const std::uint32_t l = Ligne(c); l != 0) lignes.push_back(l);
  return lignes;
}

TEtatChoixPriorite EtatChoixPriorite(std::uint32_t selection) {
  const std::string p = "FicChoixAffectationPrioriteCours";
  TEtatChoixPriorite e{TraduireOuCle(p + "AffecterTous"), TraduireOuCle(p + "AffecterSelection"),
                       TraduireOuCle(p + "EnleverTous"), TraduireOuCle(p + "EnleverSelection"), true};
  if (selection <= 1) {
    const std::string n = selection == 0 ? "0Selection" : "1Selection";
    e.AffecterSelection = TraduireOuCle(p + "Affecter" + n);
    e.EnleverSelection = TraduireOuCle(p + "Enlever" + n);
    e.SelectionPossible = selection == 1;
  }
  return e;
}

TChoixPriorite ChoixPriorite(std::uint8_t choix) { return {choix <= 1, choix == 0 || choix == 2}; }

}  // namespace brevanor
