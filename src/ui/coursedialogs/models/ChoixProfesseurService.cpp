/*
 * Fills the teacher selection table and the summary lines for a set of services.
 * PreparerChoixProfesseur stores the services and caches their disciplines and subjects in the
 * state; the two other public functions read those cached sets, so it must run first, and again
 * whenever the services change. Both of them walk the teacher table through PourChaqueProfesseur.
 * Teacher records hold durations in days while the source answers in minutes, so the rows convert
 * to minutes before comparing.
 */
#include "ui/coursedialogs/models/ChoixProfesseurService.h"

#include <cmath>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// A duration of 1.0 is one day, that is 1440 minutes, so 0.75 gives 1080. Rounding to the nearest
// minute absorbs the binary error of fractions such as 1/24, which truncation could bring down to
// 59.
std::int32_t Minutes(double jours) { return static_cast<std::int32_t>(std::lround(jours * 1440.0)); }

// The teachers in the order of the teacher table, with their records.
template <class F>
void PourChaqueProfesseur(TNetBase* base, F&& visite) {
  TNetGenre* table = TAccesProfesseurs::Table(base);
  // Without a table nothing is visited: the list then stays empty and the sum stays 0.
  if (table == nullptr) return;
  TypeProfesseur p;
  // Positions start at 1, and one that yields record number 0 is skipped. The same p is refilled
  // at each turn, so a visitor must copy whatever it wants to keep.
  for (std::uint32_t position = 1; position <= TypeQo::NombreArticles(table->Curseur()); ++position)
    if (const std::uint32_t n = TypeQo::LireALaPosition(table->Curseur(), 0, position, &p); n != 0) visite(n, p);
}

// The subtraction is done in days and rounded once, so three separate roundings cannot add up. The
// result is negative when the deductions exceed the service.
std::int32_t MinutesApport(const TypeProfesseur& p) { return Minutes(p.QuotiteService - p.AHE - p.Decharge); }

std::string Texte(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

}  // namespace

void PreparerChoixProfesseur(ISourceServicesDistribution& source, TEtatChoixProfesseur& etat,
                             std::vector<std::uint32_t> services) {
  etat.Services = std::move(services);
  // Emptied here because the source receives both sets by reference: disciplines of the previous
  // services cannot remain, whether it adds to them or replaces them.
  etat.Disciplines1.clear();
  etat.Disciplines2.clear();
  source.DisciplinesDesServices(etat.Services, etat.Disciplines1, etat.Disciplines2);
  etat.Matieres = source.MatieresDesServices(etat.Services);
  // This only turns the filter on. With an empty first set the flag keeps the user's setting,
  // which is also the case where FiltreDisciplinesModifiable lets it be edited.
  if (!etat.Disciplines1.empty()) etat.FiltreDisciplines = true;
}

void RemplirListeProfesseurs(TNetBase* base, ISourceServicesDistribution& source, const TEtatChoixProfesseur& etat,
                             TTableLignesSelection& table) {
  table.Vider();
  const std::set<std::uint32_t> possibles = source.ProfesseursPossibles(etat.Services);
  PourChaqueProfesseur(base, [&](std::uint32_t professeur, const TypeProfesseur& p) {
    if (TAccesProfesseurs::EstNonDesigne(p)) return;
    TypeLigneListeSelection l;
    l.Genre = LigneSelectionProfesseur;
    l.Numero = professeur;
    l.NomCourt = TAccesProfesseurs::GetNomFormate(base, professeur, 3);
    // A teacher whose formatted name is empty bypasses the filters, the hours and the colour: the
    // row is still added, with just its kind and number.
    if (!l.NomCourt.empty()) {
      // A teacher record carries a single discipline, so two or more in the first set exclude all
      // named teachers, whatever the filters say.
      if (etat.Disciplines1.size() >= 2) return;
      const std::uint32_t a = p.Discipline;
      if (etat.Disciplines1.size() == 1 && a != *etat.Disciplines1.begin()) return;
      // When the first set holds one discipline, the line above has already ensured the match.
      // This test therefore matters when the first set is empty: the second set decides, and if
      // that is empty too no named teacher passes.
      if (etat.FiltreDisciplines && etat.Disciplines1.count(a) == 0 && etat.Disciplines2.count(a) == 0) return;
      if (etat.FiltreMatieres) {
        bool lie = false;
        // One linked subject is enough, and the source is not asked again once a link is found.
        // With no subject at all, lie stays false and the teacher is dropped.
        for (const std::uint32_t m : etat.Matieres) lie = lie || source.LieAMatiere(professeur, m);
        if (!lie) return;
      }
      l.Apport = MinutesApport(p);
      l.Utilise = source.MinutesDistribuees(professeur);
      l.HSMax = Minutes(p.MaxHeuresServices);
      // Overtime counts as free time: with Apport 1080 and HSMax 120, a teacher at 1199 minutes
      // stays and one at 1200 is left out.
      if (etat.FiltreLibres && l.Utilise >= l.Apport + l.HSMax) return;
      // Not being possible for the services does not remove the row, it marks it. The failure
      // cause is asked for these teachers alone.
      if (possibles.count(professeur) == 0) {
        l.Cause = source.CausesEchec(professeur);
        l.Couleur = CouleurProfesseurImpossible;
      }
    }
    table.Ajouter(std::move(l));
  });
}

std::vector<std::string> CommentaireServices(const TContexteApplication& contexte, TNetBase* base,
                                             ISourceServicesDistribution& source, const TEtatChoixProfesseur& etat) {
  std::set<std::uint32_t> toutes = etat.Disciplines1;
  toutes.insert(etat.Disciplines2.begin(), etat.Disciplines2.end());
  // The union counts a shared discipline once: {4} and {4} give a comment, {4} and {7} give none,
  // and neither do two empty sets.
  if (toutes.size() != 1) return {};
  const std::uint32_t discipline = *toutes.begin();
  std::string d = TDiscipline::GetLibelle(base, discipline);
  if (d.empty()) d = TDiscipline::GetNom(base, discipline);
  if (d.empty()) d = Texte("FicLstSelectionAucune");
  double apport = 0;
  PourChaqueProfesseur(base, [&](std::uint32_t professeur, const TypeProfesseur& p) {
    if (professeur != TAccesProfesseurs::NumeroVide(base) && !TAccesProfesseurs::EstNonDesigne(p))
      apport += p.QuotiteService - p.AHE - p.Decharge;
  });
  std::string texteApport, besoins, consomme;
  TOutilDuree::FormaterDuree(contexte, TDuree(apport), texteApport);
  const std::int32_t minutes = source.MinutesServicesDiscipline(discipline, false);
  TOutilDuree::FormaterMinutes(contexte, minutes, besoins);
  // Consumed minutes are obtained by difference: 600 in all with 240 in the states 0 or 3 show
  // 360.
  TOutilDuree::FormaterMinutes(contexte, minutes - source.MinutesServicesDiscipline(discipline, true), consomme);
  std::vector<std::string> lignes{Texte("FicLstSelectionServiceDestination"), Texte("FicLstSelectionDiscipline") + d,
                                  Texte("FiclstSelectionApport") + texteApport, Texte("FicLstSelectionBesoins") + besoins,
                                  Texte("FicLstSelectionDejaConsomme") + consomme};
  // A single subject is named by its label, else by its code, and no subject shows the "none"
  // text. Several subjects get one fixed line without names.
  if (etat.Matieres.size() <= 1) {
    std::string m;
    if (!etat.Matieres.empty()) {
      m = TMatiere::LibelleDe(base, *etat.Matieres.begin());
      if (m.empty()) m = TMatiere::GetCode(base, *etat.Matieres.begin());
    }
    if (m.empty()) m = Texte("FicLstSelectionAucune");
    lignes.push_back(Texte("FicLstSelectionMatiere") + m);
  } else {
    lignes.push_back(Texte("FicLstSelectionMatieres"));
  }
  return lignes;
}

}  // namespace brevanor
