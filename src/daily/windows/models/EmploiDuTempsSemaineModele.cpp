/*
 * Prepares what a weekly timetable shows: the state of a course on the chosen weeks, the menu that
 * state allows, the titles of the day columns and the period shown at the start.
 * EtatCoursSemaineDeLaBase reads the base and sums up the course in a TEtatCoursSemaine, from
 * which MenuCoursSemaine builds the menu without touching the base. The titles and the starting
 * period depend on their arguments alone. Nothing is kept between calls.
 */
#include "daily/windows/models/EmploiDuTempsSemaineModele.h"

#include <cstdio>

#include "model/absences/AnnulationsCours.h"
#include "model/courses/Cours.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

// The answer has four entries in fixed places whatever the state, and those that don't apply keep
// their default values. A caller can therefore tell an action by its index.
std::vector<TItemMenuCours> MenuCoursSemaine(const TEtatCoursSemaine& e) {
  std::vector<TItemMenuCours> items(4);
  if (!e.Existe || e.Consultation) return items;
  if (e.Statut == SC_EnseignementNormal) {
    items[0] = {true, !e.Modifie, "FicGrilleAbsenceClasseAnnulerCours"};
    items[1] = {true, e.AnnuleSeulementParMain, "FicGrilleAbsenceClasseDesannuler"};
    items[2] = {true, !e.EnPermanence, "FicGrilleAbsenceClasseMettreEnPermanence"};
  } else if (e.Statut >= 2 && e.Statut <= 4) {
    items[0] = {true, true, "FicGrilleAbsenceClasseSupprimer"};
    // A cancelled substitute offers no study hall.
    if (e.Statut == 2) items[2] = {true, true, "FicGrilleAbsenceClasseMettreEnPermanence"};
    if (e.Statut == 4) items[2] = {true, true, "FicGrilleAbsenceClasseEnleverPermanence"};
  } else {
    return items;
  }
  items[3] = {true, true, "FicGrilleAbsenceClasseModifier"};
  return items;
}

// When the base, its context or the course is missing, the state comes back with Existe unset, and
// MenuCoursSemaine then fills no entry.
TEtatCoursSemaine EtatCoursSemaineDeLaBase(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TEtatCoursSemaine e;
  TypeCours c;
  if (base == nullptr || base->Contexte() == nullptr || !TCours::Lire(base, cours, c)) return e;
  e.Existe = true;
  e.Statut = c.StatutCours;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  e.Modifie = edt.CoursModifieSurDomaine(cours, semaines);
  // Cancelled by hand on the weeks, by nothing else, with no substitute there.
  bool parMain = false, autre = false;
  for (const std::uint32_t a : AnnulationsDuCours(base, cours)) {
    TypeAnnulationCours annulation;
    // Only cancellations touching the asked weeks count. With one by hand on week 5 and one for
    // another cause on week 6, week 5 alone gives true below, weeks 5 and 6 together give false.
    if (!LireAnnulationCours(base, a, annulation) || (annulation.DomaineAnnulation & semaines).EstVide()) continue;
    (annulation.CauseAnnulation == CauseAnnulationSansCause ? parMain : autre) = true;
  }
  e.AnnuleSeulementParMain = parMain && !autre && (DomaineSubstitueDuCours(base, cours) & semaines).EstVide();
  // A normal course is in study hall on the weeks when a study-hall substitute stands for it there.
  e.EnPermanence = c.StatutCours == 4;
  // One study-hall substitute on any of the weeks is enough; it need not cover them all.
  if (c.StatutCours == SC_EnseignementNormal)
    for (const std::uint32_t lien : RelationsDuCoursSurDomaine(base, cours, semaines)) {
      TypeRelationCoursSubstitut l;
      if (LireRelationCoursSubstitut(base, lien, l) && TCours::GetStatut(base, l.CoursSubstitut) == 4) e.EnPermanence = true;
    }
  return e;
}

std::vector<TTitreJourSemaine> TitresJoursSemaine(const TypeDomaineHebdomadaire& semaines, double debutAnnee,
                                                  const std::vector<bool>& joursOuverts,
                                                  const std::function<bool(double)>& estFerie,
                                                  const std::function<std::string(int jour)>& nomJour,
                                                  const std::string& texteFerie) {
  std::vector<TTitreJourSemaine> titres;
  const std::vector<std::int32_t> liste = semaines.Membres(PremiereSemaineAnnee, DerniereSemaineAnnee);
  for (int jour = 0; jour < static_cast<int>(joursOuverts.size()); ++jour) {
    // Closed days get no title, but jour still counts them, so the dates of the following days
    // stay right.
    if (!joursOuverts[static_cast<std::size_t>(jour)]) continue;
    const std::string nom = nomJour ? nomJour(jour) : std::string{};
    // A date makes sense for a single week only. With none or several, the bare day names are
    // given and holidays are not looked up.
    if (liste.size() != 1) {
      titres.push_back({nom, false});
      continue;
    }
    // Weeks count from 1 and days from 0, so day 2 of week 3 falls 7 * 2 + 2 = 16 days after
    // debutAnnee.
    const double date = debutAnnee + 7.0 * (liste.front() - 1) + jour;
    if (estFerie && estFerie(date)) {
      titres.push_back({texteFerie, true});
      continue;
    }
    const platform::TDateJMA d = platform::DecoderDate(date);
    char jm[8];
    std::snprintf(jm, sizeof jm, "%02d/%02d", d.Jour % 100, d.Mois % 100);
    titres.push_back({nom + " " + jm, false});
  }
  return titres;
}

TPeriodeAffichee PeriodeAuDepart(bool periodeExiste, const TypeDomaineHebdomadaire& semainesPeriode,
                                 std::uint32_t numero) {
  // Without a period, numero is ignored and the whole year is shown under number 1.
  if (periodeExiste) return {semainesPeriode, numero};
  return {TypeDomaineHebdomadaire::AnneeEntiere(), 1};
}

}  // namespace brevanor
