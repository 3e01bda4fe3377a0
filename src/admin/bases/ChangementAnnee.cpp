/*
 * Prepares and launches the change of school year. LireFaitsBaseAnnee takes a snapshot of the
 * base, InitialiserOptionsChangementAnnee proposes the options, and TModeleChangementAnnee holds
 * them as controls without touching the base. In the model, AppliquerRecord turns the options into
 * controls, AppliquerActivation derives which ones can be used, and LireControles writes the
 * controls back into the options. AppliquerChangementAnnee then carries the chosen options out on
 * the base.
 */
#include "admin/bases/ChangementAnnee.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/SemaineScolaire.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using CA = TControleAnnee;

// Null for a null base, and otherwise whatever the lookup gives, so callers test the pointer
// before reading.
const TypeInfosBase* changementAnneeInfos(TNetBase* base) {
  return base != nullptr ? InfosBases(*base->Contexte(), base->GetNumero()) : nullptr;
}

bool changementAnneeCoursDeStatut(TNetBase* base, std::uint8_t statut) {
  // The answer comes from the flag set in the second callback; the walk's own return value is
  // discarded.
  bool trouve = false;
  (void)TCours::PourChaqueSelon(
      base, [statut](const TypeCours& c) { return c.StatutCours == statut; },
      [&](std::uint32_t) {
        trouve = true;
        return true;
      });
  return trouve;
}

// The periods of the calendar of that rank: its own in their order, or the whole-year period
// when it has none.
TPeriodesCalendrierAnnee changementAnneePeriodes(TNetBase* base, std::uint32_t rang) {
  TPeriodesCalendrierAnnee p;
  const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, rang);
  // No calendar of that rank gives an empty result, which LireControles later skips.
  if (calendrier == 0) return p;
  p.NomCalendrier = TCalendrier::GetNom(base, calendrier);
  std::vector<std::uint32_t> periodes = TPeriode::PeriodesDuCalendrier(base, calendrier, false);
  if (periodes.empty()) periodes = TPeriode::PeriodesDuCalendrier(base, calendrier, true);
  for (const std::uint32_t n : periodes) {
    TypePeriode a;
    // An unreadable period is dropped from both lists. Noms and Semaines must keep the same length
    // and order, since an index checked against Noms is used to read Semaines.
    if (!TPeriode::LireArticle(base, n, a)) continue;
    p.Noms.push_back(LireTexteCourt(&a.Libelle));
    p.Semaines.push_back(a.DomainePeriode);
  }
  return p;
}

}  // namespace

TFaitsBaseAnnee LireFaitsBaseAnnee(TNetBase* base) {
  TFaitsBaseAnnee f;
  const TypeInfosBase* infos = changementAnneeInfos(base);
  // Without a base the default facts are returned, not an error.
  if (infos == nullptr) return f;
  // Keeps the file name without its folder.
  f.NomBase = std::filesystem::path(base->GetChemin()).filename().string();
  f.AncienDebut = infos->DebutAnnee();
  f.AncienFin = infos->FinAnnee();
  f.PremierJour = static_cast<std::int32_t>(infos->PremierJourSemaine());
  f.AvecCours = changementAnneeCoursDeStatut(base, SC_EnseignementNormal);
  f.AvecConseils = changementAnneeCoursDeStatut(base, SC_ConseilDeClasse);
  f.AvecContraintesMatieres = TContrainteMatiereClasse::Nombre(base) > 0;
  f.GereEleves = LireChamp<ChampGestionEleves>(*infos);
  f.Professeurs = TAccesProfesseurs::Nombre(base);
  f.Classes = TAccesClasses::Nombre(base);
  f.Salles = TAccesSalles::Nombre(base);
  f.Calendriers = TCalendrier::Nombre(base);
  // Ranks count from 1 and the array from 0; both entries are filled even when the base has fewer
  // than two calendars.
  for (std::uint32_t rang = 1; rang <= 2; ++rang) f.Periodes[rang - 1] = changementAnneePeriodes(base, rang);
  return f;
}

void InitialiserOptionsChangementAnnee(TNetBase* base, double aujourdhui, TypeChangementAnneeScolaire& r) {
  const TypeInfosBase* infos = changementAnneeInfos(base);
  // 2 is the first day of the week used when there is no base to ask.
  const std::int32_t premier = infos != nullptr ? static_cast<std::int32_t>(infos->PremierJourSemaine()) : 2;
  r = TypeChangementAnneeScolaire{};
  // Trunc drops the time of day, so the dates are whole days. The end is looked up 362 days after
  // today, that is 51 weeks and 5 days, and then moved to the end of its week.
  r.NouveauPremier = DebutDeSemaine(std::trunc(aujourdhui), premier);
  r.NouveauDernier = FinDeSemaine(std::trunc(aujourdhui) + 364 - 2, premier);
  r.NombreCalendriers = 1;
  // Runs last so that it receives a record whose defaults are already set; without a base those
  // defaults stand.
  if (infos != nullptr) InitialiserChangementAnneeScolaire(base, r);
}

// Aligns the start on its week and then keeps the end if it lies 21 to 363 days later. With a new
// start of 1000, an end of 1200 stays, 1010 (gap 10) becomes 1021, and both 1400 (gap 400) and 900
// (before the start) become 1363.
void AjusterSurDebut(double debut, std::int32_t premierJour, double& nouveauDebut, double& fin) {
  nouveauDebut = DebutDeSemaine(std::trunc(debut), premierJour);
  const double ecart = fin - nouveauDebut;
  if (ecart >= 21 && ecart < 364) return;
  fin = ecart >= 0 && ecart < 21 ? nouveauDebut + 21 : nouveauDebut + 363;
}

// The mirror of AjusterSurDebut: the end is fixed and the start gives way. With a new end of 2000,
// a start of 1990 moves back to 1979, while 1500 and 2100 both become 1637.
void AjusterSurFin(double fin, std::int32_t premierJour, double& debut, double& nouvelleFin) {
  nouvelleFin = FinDeSemaine(std::trunc(fin), premierJour);
  const double ecart = nouvelleFin - debut;
  if (ecart >= 21 && ecart < 364) return;
  debut = ecart >= 0 && ecart < 21 ? nouvelleFin - 21 : nouvelleFin - 363;
}

// ---------------------------------------------------------------------------
// The window's model

TModeleChangementAnnee::TModeleChangementAnnee(TFaitsBaseAnnee faits, const TypeChangementAnneeScolaire& record)
    : Base(std::move(faits)), Options(record) {
  // The two calls make a round trip: the record sets the controls, the activation rules correct
  // them, and reading back leaves Options consistent with what is displayed, even if the record
  // held a combination the controls do not allow.
  AppliquerRecord();
  LireControles();
}

bool TModeleChangementAnnee::TitreIndisposActif() const {
  // One control stands for its whole group, because AppliquerActivation enables the members of
  // each unavailability group together.
  return Etat(CA::ConserverIndisposProfs).Actif || Etat(CA::ConserverIndisposClasses).Actif ||
         Etat(CA::ConserverIndisposSalles).Actif;
}

void TModeleChangementAnnee::Radio(std::initializer_list<TControleAnnee> groupe, TControleAnnee choisi) {
  // Checks the chosen control and unchecks the rest of the group; choisi must belong to groupe, or
  // nothing stays checked.
  for (const TControleAnnee c : groupe) E(c).Coche = c == choisi;
}

// Every control takes the record's value.
void TModeleChangementAnnee::AppliquerRecord() {
  const TypeChangementAnneeScolaire& r = Options;
  Radio({CA::ConserverCours, CA::SupprimerCours}, r.GarderCours ? CA::ConserverCours : CA::SupprimerCours);
  E(CA::SeulementCoursSimples).Coche = r.GarderSeulementCoursSimples;
  E(CA::DepositionnerCours).Coche = r.DeplacerCours;
  E(CA::EnleverSallesCours).Coche = r.SupprimerSalles;
  // This box and SeulementCoursSimples exclude each other, and the latter wins when the record
  // asks for both.
  E(CA::DepersonnaliserCoursComplexe).Coche = r.SupprimerModeRepartition && !r.GarderSeulementCoursSimples;
  Radio({CA::ConserverConseils, CA::SupprimerConseils}, r.GarderConseils ? CA::ConserverConseils : CA::SupprimerConseils);
  E(CA::DepositionnerConseils).Coche = r.DeplacerConseils;
  Radio({CA::ConserverPeriodes, CA::SupprimerPeriodes}, r.GarderCalendriers ? CA::ConserverPeriodes : CA::SupprimerPeriodes);
  // The period choices are not taken from the record; both combos return to their first entry.
  Combos = {0, 0};
  Radio({CA::ConserverContraintesMatieres, CA::ReinitialiserContraintesMatieres},
        r.GarderContraintesMatieres ? CA::ConserverContraintesMatieres : CA::ReinitialiserContraintesMatieres);
  // The order of these arrays is the stored code: 0 keeps, 1 resets, 2 deletes. LireControles
  // writes the same codes, so a change here must be made there as well.
  constexpr TControleAnnee profs[] = {CA::ConserverIndisposProfs, CA::ReinitialiserIndisposProfs,
                                      CA::SupprimerIndisposProfs};
  constexpr TControleAnnee classes[] = {CA::ConserverIndisposClasses, CA::ReinitialiserIndisposClasses,
                                        CA::SupprimerIndisposClasses};
  // Any code above 2 is read as 2, which keeps the index inside the array: a stored 5 selects the
  // deletion.
  Radio({profs[0], profs[1], profs[2]}, profs[std::min<std::uint8_t>(r.IndisponibilitesProfesseurs, 2)]);
  Radio({classes[0], classes[1], classes[2]}, classes[std::min<std::uint8_t>(r.IndisponibilitesClasses, 2)]);
  Radio({CA::ConserverIndisposSalles, CA::SupprimerIndisposSalles},
        r.GarderIndisponibilitesSalles ? CA::ConserverIndisposSalles : CA::SupprimerIndisposSalles);
  // These two boxes say "delete" while the record says "keep", hence the negation; LireControles
  // negates them back.
  E(CA::SupprimerProfs).Coche = !r.GarderContraintesProfesseurs;
  E(CA::SupprimerRessClasses).Coche = !r.GarderContraintesClasses;
  Radio({CA::ElevesDansClasse, CA::ElevesHistorique, CA::SupprimerEleves},
        !r.GarderEleves ? CA::SupprimerEleves
                        : (r.GarderSeulementHistorique ? CA::ElevesHistorique : CA::ElevesDansClasse));
  // The box reads "ignore the students who left": checked when they are not kept.
  E(CA::IgnorerElevesSortis).Coche = r.SupprimerElevesPartis;
  // Has to follow the checks above, since the enabled states are derived from them.
  AppliquerActivation();
}

// Recomputes the enabled states from the facts and the current checks, so it is called after every
// change of a check. Disabling a control leaves its check in place, with one exception below, so
// the choice is still there when the control is enabled again.
void TModeleChangementAnnee::AppliquerActivation() {
  const bool cours = Base.AvecCours, garder = C(CA::ConserverCours);
  E(CA::ConserverCours).Actif = cours;
  E(CA::SupprimerCours).Actif = cours;
  E(CA::SeulementCoursSimples).Actif = cours && garder;
  E(CA::DepositionnerCours).Actif = cours && garder;
  E(CA::EnleverSallesCours).Actif = cours && garder;
  E(CA::DepersonnaliserCoursComplexe).Actif = cours && garder && !C(CA::SeulementCoursSimples);
  // The one check that is cleared and not merely disabled: it does not come back when
  // SeulementCoursSimples is unchecked.
  if (C(CA::SeulementCoursSimples)) E(CA::DepersonnaliserCoursComplexe).Coche = false;
  E(CA::DepositionnerConseils).Actif = C(CA::ConserverConseils);
  const bool supprimer = C(CA::SupprimerPeriodes);
  // The combos serve the case where the periods are deleted, and each needs its calendar: with one
  // calendar, only the first can be enabled.
  E(CA::PeriodeCalendrier1).Actif = supprimer && Base.Calendriers >= 1;
  E(CA::PeriodeCalendrier2).Actif = supprimer && Base.Calendriers >= 2;
  const bool matieres = Base.AvecContraintesMatieres;
  E(CA::ConserverContraintesMatieres).Actif = matieres;
  E(CA::ReinitialiserContraintesMatieres).Actif = matieres;
  // The group opens from three teachers upwards; the class and room groups below open from two.
  for (const TControleAnnee c : {CA::ConserverIndisposProfs, CA::ReinitialiserIndisposProfs, CA::SupprimerIndisposProfs})
    E(c).Actif = Base.Professeurs > 2;
  for (const TControleAnnee c :
       {CA::ConserverIndisposClasses, CA::ReinitialiserIndisposClasses, CA::SupprimerIndisposClasses})
    E(c).Actif = Base.Classes > 1;
  for (const TControleAnnee c : {CA::ConserverIndisposSalles, CA::SupprimerIndisposSalles}) E(c).Actif = Base.Salles > 1;
  E(CA::IgnorerElevesSortis).Actif = !C(CA::SupprimerEleves);
}

void TModeleChangementAnnee::Cliquer(TControleAnnee c) {
  switch (c) {
    case CA::ConserverCours:
    case CA::SupprimerCours:
      // A click on a disabled control is ignored. The groups without this test (class councils,
      // periods, students) are not disabled by AppliquerActivation.
      if (E(c).Actif) Radio({CA::ConserverCours, CA::SupprimerCours}, c);
      break;
    case CA::ConserverConseils:
    case CA::SupprimerConseils:
      Radio({CA::ConserverConseils, CA::SupprimerConseils}, c);
      break;
    case CA::ConserverPeriodes:
    case CA::SupprimerPeriodes:
      Radio({CA::ConserverPeriodes, CA::SupprimerPeriodes}, c);
      break;
    case CA::ConserverContraintesMatieres:
    case CA::ReinitialiserContraintesMatieres:
      if (E(c).Actif) Radio({CA::ConserverContraintesMatieres, CA::ReinitialiserContraintesMatieres}, c);
      break;
    case CA::ConserverIndisposProfs:
    case CA::ReinitialiserIndisposProfs:
    case CA::SupprimerIndisposProfs:
      if (E(c).Actif) Radio({CA::ConserverIndisposProfs, CA::ReinitialiserIndisposProfs, CA::SupprimerIndisposProfs}, c);
      break;
    case CA::ConserverIndisposClasses:
    case CA::ReinitialiserIndisposClasses:
    case CA::SupprimerIndisposClasses:
      if (E(c).Actif)
        Radio({CA::ConserverIndisposClasses, CA::ReinitialiserIndisposClasses, CA::SupprimerIndisposClasses}, c);
      break;
    case CA::ConserverIndisposSalles:
    case CA::SupprimerIndisposSalles:
      if (E(c).Actif) Radio({CA::ConserverIndisposSalles, CA::SupprimerIndisposSalles}, c);
      break;
    case CA::ElevesDansClasse:
    case CA::ElevesHistorique:
    case CA::SupprimerEleves:
      Radio({CA::ElevesDansClasse, CA::ElevesHistorique, CA::SupprimerEleves}, c);
      break;
    // A click on a period combo changes no check; its choice arrives through ChoisirPeriode.
    case CA::PeriodeCalendrier1:
    case CA::PeriodeCalendrier2:
    case CA::Nombre:
      break;
    default:
      // The remaining controls are independent boxes, toggled if they are enabled.
      if (E(c).Actif) E(c).Coche = !E(c).Coche;
      break;
  }
  // The order matters: the activation can uncheck DepersonnaliserCoursComplexe, and LireControles
  // must read that corrected state. Checking SeulementCoursSimples while the other box is checked
  // therefore gives SupprimerModeRepartition = false.
  AppliquerActivation();
  LireControles();
}

void TModeleChangementAnnee::ChoisirPeriode(std::int32_t calendrier, std::int32_t index) {
  // Calendars count from 1 and indices from 0. Anything out of range is ignored, which keeps
  // Combos usable as an index in LireControles.
  if (calendrier < 1 || calendrier > 2) return;
  const auto& p = Base.Periodes[static_cast<std::size_t>(calendrier - 1)];
  if (index < 0 || static_cast<std::size_t>(index) >= p.Noms.size()) return;
  Combos[static_cast<std::size_t>(calendrier - 1)] = index;
  // Refreshes the kept weeks, which depend on the combo.
  LireControles();
}

// A negative day is refused and leaves both dates unchanged. Otherwise the end may move too, so
// the caller must show both dates again.
bool TModeleChangementAnnee::ChangerDebut(double jour) {
  if (jour < 0) return false;
  AjusterSurDebut(jour, Base.PremierJour, Options.NouveauPremier, Options.NouveauDernier);
  return true;
}

// Same contract as ChangerDebut, with the start as the date that may move.
bool TModeleChangementAnnee::ChangerFin(double jour) {
  if (jour < 0) return false;
  AjusterSurFin(jour, Base.PremierJour, Options.NouveauPremier, Options.NouveauDernier);
  return true;
}

void TModeleChangementAnnee::LireControles() {
  TypeChangementAnneeScolaire& r = Options;
  r.GarderCours = C(CA::ConserverCours);
  r.GarderSeulementCoursSimples = C(CA::SeulementCoursSimples);
  // The box can still be checked while it is disabled, so it counts only if the courses are kept;
  // the same holds for the rooms and the councils.
  r.DeplacerCours = r.GarderCours && C(CA::DepositionnerCours);
  r.SupprimerSalles = r.GarderCours && C(CA::EnleverSallesCours);
  r.SupprimerModeRepartition = (r.GarderCours || r.GarderSeulementCoursSimples) && C(CA::DepersonnaliserCoursComplexe);
  r.GarderConseils = C(CA::ConserverConseils);
  r.DeplacerConseils = r.GarderConseils && C(CA::DepositionnerConseils);
  r.GarderCalendriers = C(CA::ConserverPeriodes);
  r.GarderContraintesMatieres = C(CA::ConserverContraintesMatieres);
  r.GarderIndisponibilitesSalles = C(CA::ConserverIndisposSalles);
  r.GarderContraintesProfesseurs = !C(CA::SupprimerProfs);
  r.GarderContraintesClasses = !C(CA::SupprimerRessClasses);
  r.GarderEleves = !C(CA::SupprimerEleves);
  r.GarderSeulementHistorique = C(CA::ElevesHistorique);
  r.SupprimerElevesPartis = C(CA::IgnorerElevesSortis);
  // Deletion is tested first, then the reset; anything else means keep, code 0.
  r.IndisponibilitesProfesseurs = C(CA::SupprimerIndisposProfs) ? 2 : (C(CA::ReinitialiserIndisposProfs) ? 1 : 0);
  r.IndisponibilitesClasses = C(CA::SupprimerIndisposClasses) ? 2 : (C(CA::ReinitialiserIndisposClasses) ? 1 : 0);
  // Both sets are cleared first, so that weeks from an earlier choice do not remain when the
  // calendars are kept or a calendar has no period.
  r.SemainesGardeesCalendrier1 = {};
  r.SemainesGardeesCalendrier2 = {};
  if (r.GarderCalendriers) return;
  for (std::size_t k = 0; k < 2; ++k) {
    // The second calendar counts only if the record itself announces two, whatever the facts hold.
    if (k == 1 && r.NombreCalendriers < 2) break;
    const TPeriodesCalendrierAnnee& p = Base.Periodes[k];
    TypeDomaineHebdomadaire& semaines = k == 0 ? r.SemainesGardeesCalendrier1 : r.SemainesGardeesCalendrier2;
    if (p.Semaines.empty()) continue;
    // A single period stands for the whole year, weeks 1 to 52, whatever its own weeks are. With
    // several, the combo decides: index 1 takes the weeks of the second period.
    semaines = p.Semaines.size() == 1 ? TypeDomaineHebdomadaire::Intervalle(1, 52)
                                      : p.Semaines[static_cast<std::size_t>(Combos[k])];
  }
}

// ---------------------------------------------------------------------------
// Validation

bool AppliquerChangementAnnee(TNetBase* base, const TypeChangementAnneeScolaire& r, double o1, double o2) {
  TypeInfosBase* infos = base != nullptr ? InfosBases(*base->Contexte(), base->GetNumero()) : nullptr;
  // Returns before any transaction is opened when there is no base or no information on it.
  if (infos == nullptr) return false;
  TContexteApplication& contexte = *base->Contexte();
  // The dates and the carry-over (its own transaction, waiting window and suspended displays)
  // inside one transaction: a refusal of either puts both back.
  return EssayerDansTransaction(base, [&] {
    // The && chain fixes the order: the end date is set after the start was accepted, and the
    // carry-over runs once both dates are in place. The first failure skips the remaining steps.
    return ReglageReussi(SetDateDebutAnnee(contexte, *infos, r.NouveauPremier)) &&
           ReglageReussi(SetDateFinAnnee(contexte, *infos, r.NouveauDernier)) &&
           ExecuterChangementAnneeScolaire(base, r, o1, o2);
  });
}

}  // namespace brevanor
