/*
 * Changes one property at a time (label, weighting, alternation, discipline, site, modality,
 * co-teaching, duration, frequency, break flag) on a set of courses, mostly the one held by the
 * context's global sheet. The usual path copies that set, prepares the confirmation question, lets
 * the user choose a value, asks, runs a per-course step through the batch driver, reports and
 * refreshes the displays. Choosers and steps communicate through the running context:
 * ValeurChoisie or DureeChoisie must be set before the batch starts, because the steps read it for
 * each course. Each step works on the course table's current course and leaves the change itself
 * to an order given the facade.
 */
#include "ui/resources/courses/ModificationsCours.h"

#include <functional>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/establishment/LibellesCours.h"
#include "model/orders/Genres.h"
#include "model/orders/PositionGardee.h"
#include "model/reference/Disciplines.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FrequencePossible.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/people/Salles.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/RedimensionnementCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/EnsemblesCours.h"
#include "ui/resources/courses/FrequencesCours.h"
#include "ui/resources/courses/models/ColonnesCours.h"
#include "ui/resources/TraitementParLot.h"

namespace brevanor {

namespace {

using TChoix = IAffichagesFichesCours::TChoixSelectionCours;

// Turns the output parameter of TraduireCle into a return value, the form in which the question,
// report and frequency-row builders take their translator.
std::string traduire(std::string_view cle) {
  std::string texte;
  TraduireCle(std::string(cle), texte);
  return texte;
}

TDomaineAffiche& domaine(TNetBase* base) { return DomaineAffiche(*base->Contexte(), base->GetNumero()); }

// The open weeks of the active period for the course's calendar rank.
TypeDomaineHebdomadaire semainesOuvertes(TNetBase* base, std::uint32_t cours) {
  // The calendar rank belongs to the course, so two courses of one selection can have different
  // open weeks; the steps therefore ask for them course by course.
  return SemainesOuvertesPeriodeActive(*base->Contexte(), base->GetNumero(), TCours::RangCalendrier(base, cours));
}

// The course's weeks of the year within the active period.
TypeDomaineHebdomadaire semainesDansPeriodeActive(TNetBase* base, std::uint32_t cours) {
  // An intersection: a course held in weeks 1 to 10, with weeks 5 to 20 displayed, gives weeks 5
  // to 10.
  return TCours::GetSemainesDeLAnnee(base, cours) & domaine(base).Domaine;
}

// The base's set of resources to refresh (nil when it has none).
TRessourcesARafraichir* aRafraichir(TNetBase* base) { return RessourcesAMettreAJour(*base->Contexte(), base->GetNumero()); }

// A notice with the OK button, shown only when the confirmations are on.
void signaler(const TContexteFichesCours& k, const std::string& texte, const std::string& titre = "") {
  if (k.AfficherConfirmations && !texte.empty()) AfficherMessage(true, texte, titre, 0, MDBOk);
}

// What a field change works on: the initial count and the confirmation built for the
// treatable courses.
struct TPreparation {
  // Counted before any filter, so that the final report can compare the courses asked for with
  // those really changed.
  std::int32_t Initial = 0;
  TTableauIndices Traitables;
  TQuestionAction Question;
};

// Steps shared by every member: the untreatable courses dropped from a copy of the set (the
// batch driver drops them again), their report shown when none is left, the confirmation
// built. False when nothing can be treated.
bool preparer(TContexteFichesCours& k, TChampModifieCours champ, const TTableauIndices& cours, bool extraits,
              bool filtrer, TPreparation& p, bool singulier = false) {
  TNetBase* base = k.Base;
  p.Initial = cours.GetNombreElements();
  p.Traitables.Assigner(cours);
  std::string compteRendu;
  // Without the filter, compteRendu stays empty and the courses are kept as they came.
  if (filtrer) RetirerCoursHorsPeriodeActive(base, p.Traitables, compteRendu);
  const std::int32_t n = p.Traitables.GetNombreElements();
  // An empty selection ends here silently; a selection of three courses that the filter empties
  // has Initial 3 and n 0, and shows the filter's report.
  if (n == 0) {
    if (p.Initial > 0) signaler(k, compteRendu);
    return false;
  }
  TEtatModificationCours e;
  e.Nombre = n;
  // This and the following tests look at the filtered set, so the question describes the courses
  // that remain and not the whole selection.
  e.Fixes = NombreCoursFixes(base, p.Traitables);
  const TDomaineAffiche& d = domaine(base);
  e.AnneeEntiere = d.Domaine == TypeDomaineHebdomadaire::AnneeEntiere();
  e.TousDansPeriodeActive = TousCoursEntierementDansPeriodeActive(base, p.Traitables);
  e.NomPeriodeActive = TPeriode::GetNom(base, d.PeriodeCourante);
  e.DansPeriodesCloturees = ContientCoursDansPeriodesCloturees(base, p.Traitables);
  // The details on closed periods are worked out only when the whole year is displayed and a
  // course touches a closed period; otherwise these fields keep their initial values.
  if (e.AnneeEntiere && e.DansPeriodesCloturees) {
    e.UnePeriodeCloturee = UnePeriodeCloturee(base, p.Traitables);
    e.PlusieursPeriodesCloturees = PlusieursPeriodesCloturees(base, p.Traitables);
    e.NomsPeriodesCloturees = NomsPeriodesCloturees(base, p.Traitables);
  }
  e.CoursExtraits = extraits;
  e.SingulierSeulement = singulier;
  p.Question = QuestionModificationCours(champ, e, traduire);
  return true;
}

// The question of step 8; true when the change may go on.
bool demander(const TContexteFichesCours& k, const TQuestionAction& q) {
  // When no question is needed the change goes on without a message; once asked, an answer other
  // than Yes stops it.
  if (!DemanderQuestionModification(q, k.AfficherConfirmations)) return true;
  return AfficherMessage(true, q.Texte, q.Titre, 1, MDBYes | MDBNo) == mrYes;
}

// The run through the batch driver and the report of the courses left unchanged.
std::vector<std::uint32_t> executer(TContexteFichesCours& k, std::int32_t initial, const TRoutineCours& etape,
                                    const TOptionsTraitementParLot& options) {
  // The driver gives back the numbers of the changed courses. Their count feeds the report, and
  // the list itself is returned for callers that have work left to do on those courses.
  const std::vector<std::uint32_t> modifies = TraiterCoursParLot(etape, nullptr, options);
  const TQuestionAction r = CompteRenduModificationCours(initial, static_cast<std::int32_t>(modifies.size()),
                                                         k.AfficherConfirmations, traduire);
  if (r.Demander) AfficherMessage(true, r.Texte, r.Titre, 0, MDBOk);
  return modifies;
}

TOptionsTraitementParLot optionsFiche() {
  TOptionsTraitementParLot o;
  o.AvecJauge = true;
  return o;
}

// Step 10: the course list, the cards of the selected courses, the course sheet.
void actualiser(TContexteFichesCours& k, bool complet) {
  IAffichagesFichesCours& a = k.GetAffichages();
  a.ActualiserListeCours(0);
  // The short form stops after the list and is used by the label cell, modality and co-teaching
  // members.
  if (!complet) return;
  TTableauIndices selection;
  if (k.FicheGlobale) selection.Assigner(k.FicheGlobale->Cours);
  // The courses are redrawn either in the open zoom grids or on the planning, not in both.
  if (a.GrilleZoomOuverte())
    a.ActualiserCoursDesGrillesZoom(selection);
  else
    a.ActualiserCoursSurPlanning(selection);
  a.ActualiserFicheCours(true);
}

void lireSelection(const TContexteFichesCours& k, TTableauIndices& s) {
  // Without a global sheet the set stays empty, which makes preparer return false without a
  // message.
  s.Vider();
  if (k.FicheGlobale) s.Assigner(k.FicheGlobale->Cours);
}

// The per-course frame: the current course, read; nothing (and not changed) for a course
// that is not a normal teaching one. A course whose field already holds the value counts as
// changed (it has the value asked); else the facade's order decides: changed only when it
// refused nothing. The sort values of the member's columns recomputed after.
using TLireChamp = std::function<std::uint32_t(const TypeCours&)>;
using TOrdreChamp = std::function<bool(TNetBase*, TEmploiDuTemps&, std::uint32_t)>;
// The returned routine owns its functions and columns but refers to the context, which must
// outlive it. With comparer false the order runs even on a course that already has the value; with
// trierFils false the sort values of child courses are left alone.
TRoutineCours etapeChamp(TContexteFichesCours& k, TLireChamp lire, TOrdreChamp ordre,
                         std::vector<std::uint8_t> colonnes, bool comparer = true, bool trierFils = true) {
  return [&k, lire = std::move(lire), ordre = std::move(ordre), colonnes = std::move(colonnes), comparer,
          trierFils](bool& modifie) {
    modifie = false;
    // Noted at the start because the order may move the table; the step returns to this course at
    // its end, so that the driver finds its place again.
    const std::uint32_t n = TCours::Courant(k.Base);
    TypeCours c;
    // The fields of c are looked at only after a successful read, hence the order of the tests. A
    // missing facade also leaves the course unchanged.
    if (n == 0 || !TCours::Lire(k.Base, n, c) || c.StatutCours != SC_EnseignementNormal || !k.Facade) return;
    if (comparer && lire(c) == k.ValeurChoisie) {
      modifie = true;
      return;
    }
    modifie = ordre(k.Base, *k.Facade, n);
    // Done whether or not the order was refused; the parent kind tested is the one read before the
    // order.
    if (trierFils || c.Parente != PC_CoursFils) k.GetAffichages().RecalculerTriCours(n, colonnes);
    TCours::Table(k.Base)->AllerA(n);
  };
}

// For orders that return a list of refusals; the single-course orders return a number instead,
// which the steps compare with 0.
bool sansRefus(const TypeRefusMultiple& refus) { return refus.empty(); }

// The road of a member whose value comes from a chooser: steps 1 to 10.
struct TMembreChoix {
  TChampModifieCours Champ;
  std::function<bool(TContexteFichesCours&)> Choisir;  // sets ValeurChoisie; false when cancelled
  // Tells whether the treatable courses all have the chosen value already, in which case nothing
  // is asked or run. May be left empty, and the test is then skipped.
  std::function<bool(TNetBase*, const TTableauIndices&, std::uint32_t)> TousMeme;
  TRoutineCours Etape;
};

// The preparation comes before the choice, so the chooser does not open when no course can be
// treated. The question is thus built without knowing the value, and is shown only after the
// choice.
void modifierSelonChoix(TContexteFichesCours& k, const TMembreChoix& m) {
  TPreparation p;
  TTableauIndices s;
  lireSelection(k, s);
  if (!preparer(k, m.Champ, s, false, true, p)) return;
  k.ChoixFait = m.Choisir(k);
  // Evaluated from left to right: a cancelled choice, a value already held everywhere or a
  // declined question each prevents the run. The displays are refreshed in all these cases.
  if (k.ChoixFait && !(m.TousMeme && m.TousMeme(k.Base, p.Traitables, k.ValeurChoisie)) && demander(k, p.Question))
    executer(k, p.Initial, m.Etape, optionsFiche());
  actualiser(k, true);
}

// The row chosen in the common selection dialog, turned into a record number.
bool choisirLigne(TContexteFichesCours& k, const TChoix& choix,
                  const std::function<std::uint32_t(std::int32_t ligne)>& valeurDeLigne) {
  const std::int32_t ligne = k.GetAffichages().ChoisirDansSelection(choix);
  // Rows count from 1. An answer outside the list is taken as a cancellation and leaves
  // ValeurChoisie as it was.
  if (ligne < 1 || ligne > static_cast<std::int32_t>(choix.Lignes.size())) return false;
  k.ValeurChoisie = valeurDeLigne(ligne);
  return true;
}

// The record at a position (from 1) of a table's index; 0 beyond it.
std::uint32_t aLaPosition(const std::vector<std::uint32_t>& numeros, std::int32_t position) {
  // For the numbers {4, 9}, position 2 gives 9, and positions 0 and 3 give 0.
  return position >= 1 && position <= static_cast<std::int32_t>(numeros.size()) ? numeros[position - 1] : 0;
}

TChoix choix(const char* legende, std::vector<std::pair<std::string, std::int32_t>> colonnes) {
  TChoix c;
  c.Legende = legende;
  c.Colonnes = std::move(colonnes);
  return c;
}

void ajouterLigne(TChoix& c, std::vector<std::string> textes, bool rouge = false) {
  // Both vectors grow together, so that an index names the same row in each; adding to only one
  // would shift the red marks.
  c.Lignes.push_back(std::move(textes));
  c.Rouges.push_back(rouge);
}

// These helpers serve both to fill a chooser's rows and to turn the chosen row back into a record.
// Both uses must keep the same table index, or a row would select another record than the one
// displayed.
std::vector<std::uint32_t> numerosLibelles(TNetBase* base) { return NumerosSelonIndex(TableLibelleCours(base), 3); }
std::vector<std::uint32_t> numerosAlternances(TNetBase* base) { return NumerosSelonIndex(TAlternance::Table(base), 3); }
std::vector<std::uint32_t> numerosDisciplines(TNetBase* base) { return NumerosSelonIndex(TDiscipline::Table(base), 6); }
std::vector<std::uint32_t> numerosSites(TNetBase* base) { return NumerosSelonIndex(TSite::Table(base), 3); }

// A child course with teachers on the weeks: the precision group of its father whose teacher
// is the child's first teacher gets the weighting too. True when nothing was refused.
bool ponderationPrecisionDuPere(TNetBase* base, std::uint32_t cours, std::uint32_t ponderation,
                                const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  // True here means that there is nothing to pass on, which is not a refusal: the course is
  // unreadable, is not a child, or has no father other than itself.
  if (!TCours::Lire(base, cours, c) || c.Parente != PC_CoursFils || c.CoursPere == 0 || c.CoursPere == cours)
    return true;
  // Only teachers attached during the given weeks are considered, and the first relation alone
  // decides which teacher is searched for in the father's groups.
  const std::vector<std::uint32_t> professeurs =
      TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, semaines);
  if (professeurs.empty()) return true;
  const std::uint32_t professeur = TRelationCoursRessource::GetNumeroRessource(base, professeurs.front());
  // The guard lasts until the function ends, so it covers the returns inside the loop and the
  // caught exception too.
  const TPositionGardee position(TCours::Table(base));
  try {
    TPrecisionsCoursComplexe precisions(*base->Contexte(), base->GetNumero(), c.CoursPere, nullptr, semaines);
    for (std::int32_t i = 0; i < precisions.NombreGroupes(); ++i) {
      const std::uint32_t relation = precisions.Groupe(i).RelationProfesseur;
      // Groups without a teacher or with another teacher are passed over. The first matching group
      // ends the search, so a later group of the same teacher is not touched.
      if (relation == 0 || TRelationCoursRessource::GetNumeroRessource(base, relation) != professeur) continue;
      // The teacher is noted for refresh before the order is given, and so also when the order is
      // refused.
      if (TRessourcesARafraichir* r = aRafraichir(base)) r->AjouterRessource(GenreProfesseur, professeur);
      return ModifierPrecisionRelationCoursRessource(base->Contexte(), base->GetNumero(), relation, MPPonderation, "",
                                                     ponderation, 0, 0);
    }
  } catch (const ExceptionPrecisions&) {
    // Precisions that cannot be built count as a refusal: the weighting step then reports the
    // course as not changed.
    return false;
  }
  return true;
}

TRoutineCours etapeLibelle(TContexteFichesCours& k) {
  return etapeChamp(
      k, [](const TypeCours& c) { return c.LibelleCours; },
      [&k](TNetBase* b, TEmploiDuTemps& f, std::uint32_t n) {
        // The order takes a sequence of courses; an array of one lets the step treat, and count,
        // each course separately.
        const std::uint32_t cours[] = {n};
        // The label is written on the course's own weeks within the active period, while
        // discipline, site and modality are written on the open weeks.
        return sansRefus(ModifierLibelleCours(f, cours, k.ValeurChoisie, semainesDansPeriodeActive(b, n)));
      },
      {ColCoursPeriodes, ColCoursAlt, ColLibelleCours});
}

}  // namespace

// ---- The choosers' rows.

TChoix ChoixLibelles(TNetBase* base) {
  TChoix c = choix("WinAffCoursLibelleDesCours", {{"1", 140}});
  // Row 1 means no label, so the records start at row 2. Callers must subtract one before looking
  // up the record.
  ajouterLigne(c, {traduire("FicCoursAucun")});
  for (const std::uint32_t n : numerosLibelles(base)) ajouterLigne(c, {LibelleDeLibelleCours(base, n)});
  return c;
}

TChoix ChoixAlternances(TNetBase* base) {
  TChoix c = choix("WinCoursAlternances", {{"1", 70}, {"2", 70}});
  // Row r shows numeros[r]: for {3, 5, 8} the rows are 5 and 8. An index with fewer than two
  // records gives no row.
  const std::vector<std::uint32_t> numeros = numerosAlternances(base);
  // The first alternation is never offered.
  for (std::size_t i = 1; i < numeros.size(); ++i)
    ajouterLigne(c, {TAlternance::Code(base, numeros[i]), std::to_string(TAlternance::Numerateur(base, numeros[i]))});
  return c;
}

TChoix ChoixDisciplines(TNetBase* base) {
  TChoix c = choix("WinCoursDisciplinesing", {{"1", 70}, {"2", 120}});
  for (const std::uint32_t n : numerosDisciplines(base)) {
    // Having no discipline is a record of its own here, not the value 0 used for labels and sites.
    // No row is added in front, and row r is simply position r.
    const bool vide = n == TDiscipline::NumeroVide(base);
    ajouterLigne(c, {vide ? traduire("FicCoursAucune") : TDiscipline::GetNom(base, n),
                     vide ? std::string() : TDiscipline::GetLibelle(base, n)});
  }
  return c;
}

TChoix ChoixSites(TNetBase* base) {
  // The red rows come from SitesRefuses, which CalculerSitesRefuses must have filled beforehand.
  // Without a running context no row is red.
  const TContexteFichesCours* k = ContexteFichesCours();
  TChoix c = choix("WinCoursSite", {{"1", 140}});
  ajouterLigne(c, {traduire("WinCoursAucun")});
  for (const std::uint32_t n : numerosSites(base))
    ajouterLigne(c, {TSite::NomSite(base, n)}, k && k->SitesRefuses.Contient(n));
  return c;
}

TChoix ChoixDurees(TNetBase* base) {
  TChoix c = choix("WinCoursDurees", {{"1", 140}});
  const TGrilleSemaine grille = GrilleDeBase(base);
  // One row for each number of grid steps up to a full day, so the row number is itself the
  // duration: row 3 stands for 3 steps.
  for (std::uint32_t r = 1; r <= grille.PasParJour; ++r) {
    std::string texte;
    TOutilDuree::FormaterPasDeGrille(*base->Contexte(), TDuree(grille.LongueurPas), r, texte);
    ajouterLigne(c, {texte});
  }
  return c;
}

TChoix ChoixFrequences(bool tousPlaces) {
  TChoix c = choix("WinCoursPeriode", {{"1", 210}});
  for (const TLigneFrequenceCours& l : LignesChoixFrequence(tousPlaces, traduire))
    ajouterLigne(c, {l.Prefixe + l.Texte});
  return c;
}

// ---- The members.

void ModifierLibelleSelection() {
  TContexteFichesCours& k = *ContexteFichesCours();
  TNetBase* base = k.Base;
  TMembreChoix m;
  m.Champ = TChampModifieCours::Libelle;
  m.Choisir = [base](TContexteFichesCours& kk) {
    const std::vector<std::uint32_t> numeros = numerosLibelles(base);
    // For the labels {12, 15, 20}, row 1 gives 0 (no label) and row 3 gives position 2, that is
    // 15.
    return choisirLigne(kk, ChoixLibelles(base), [&](std::int32_t r) { return r == 1 ? 0u : aLaPosition(numeros, r - 1); });
  };
  m.TousMeme = TousCoursMemeLibelle;
  m.Etape = etapeLibelle(k);
  modifierSelonChoix(k, m);
}

// The result tells whether the current course had no label before the edit, whatever the user then
// chose or cancelled. It is also false when editing is barred.
bool ModifierLibelleCellule(bool lectureSeule) {
  TContexteFichesCours& k = *ContexteFichesCours();
  TNetBase* base = k.Base;
  const std::uint32_t courant = TCours::Courant(base);
  TypeCours c;
  // Editing needs a writable cell, a readable current course and a displayed period that is not
  // closed.
  if (lectureSeule || courant == 0 || !TCours::Lire(base, courant, c) ||
      TPeriode::EstCloturee(base, domaine(base).PeriodeCourante))
    return false;
  // A course without label holds 0 (every label record, the first too, is a label).
  const bool sansLibelle = c.LibelleCours == 0;
  // No untreatable filter and no report; the question speaks of the one course.
  TTableauIndices s;
  // The courses to change come from the sheet's set; the current course serves only for the checks
  // above and for the returned value.
  lireSelection(k, s);
  TPreparation p;
  if (!preparer(k, TChampModifieCours::Libelle, s, false, false, p, true)) return sansLibelle;
  const std::vector<std::uint32_t> numeros = numerosLibelles(base);
  k.ChoixFait = choisirLigne(k, ChoixLibelles(base),
                             [&](std::int32_t r) { return r == 1 ? 0u : aLaPosition(numeros, r - 1); });
  if (k.ChoixFait && !TousCoursMemeLibelle(base, p.Traitables, k.ValeurChoisie) && demander(k, p.Question)) {
    TOptionsTraitementParLot o = optionsFiche();
    // Agrees with the preparation, which did not filter either; otherwise the driver could drop
    // courses that the question has counted.
    o.SansFiltre = true;
    // Calls the driver directly rather than through executer, and therefore shows no report of
    // unchanged courses.
    TraiterCoursParLot(etapeLibelle(k), nullptr, o);
  }
  actualiser(k, false);
  return sansLibelle;
}

void ModifierPonderationSelection() {
  TContexteFichesCours& k = *ContexteFichesCours();
  TMembreChoix m;
  m.Champ = TChampModifieCours::Ponderation;
  // The chooser writes the weighting straight into ValeurChoisie; there is no row to convert.
  m.Choisir = [](TContexteFichesCours& kk) { return kk.GetAffichages().ChoisirPonderation(kk.ValeurChoisie); };
  m.TousMeme = TousCoursMemePonderation;
  m.Etape = etapeChamp(
      k, [](const TypeCours& c) { return c.Ponderation; },
      [&k](TNetBase* b, TEmploiDuTemps& f, std::uint32_t n) {
        const TypeDomaineHebdomadaire semaines = semainesDansPeriodeActive(b, n);
        // A refusal stops here, before anything is marked for refresh or passed on to the father's
        // precisions.
        if (ModifierPonderationUnCours(f, n, k.ValeurChoisie, semaines) != 0) return false;
        if (TRessourcesARafraichir* r = aRafraichir(b)) r->AjouterRessourcesDuCours(n);
        // Both parts must succeed for the course to count as changed: its own weighting, then that
        // of its teacher's group in the father.
        return ponderationPrecisionDuPere(b, n, k.ValeurChoisie, semaines);
      },
      {ColCoursPeriodes, ColCoursAlt, ColCoursPond});
  modifierSelonChoix(k, m);
}

void ModifierAlternanceSelection() {
  TContexteFichesCours& k = *ContexteFichesCours();
  TNetBase* base = k.Base;
  TMembreChoix m;
  m.Champ = TChampModifieCours::Alternance;
  m.Choisir = [base](TContexteFichesCours& kk) {
    const std::vector<std::uint32_t> numeros = numerosAlternances(base);
    // The first alternation has no row, hence r + 1: for {3, 5, 8}, row 1 gives position 2, that
    // is 5.
    return choisirLigne(kk, ChoixAlternances(base), [&](std::int32_t r) { return aLaPosition(numeros, r + 1); });
  };
  m.TousMeme = TousCoursMemeAlternance;
  // The course, and for a father each child that had the father's former alternation; the
  // course counts as changed when its alternation differed and nothing was refused.
  m.Etape = etapeChamp(
      k, [](const TypeCours& c) { return c.Alternance; },
      [&k](TNetBase* b, TEmploiDuTemps& f, std::uint32_t n) {
        // Read before the order overwrites it, because it is what tells the children that followed
        // their father from those that did not.
        const std::uint32_t ancienne = TCours::GetAlternance(b, n);
        // The father's order gives its alternation to every child: a child that had another
        // one than its father gets its own back.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> propres;
        // With a father at 2, children at 2 and 5 and a chosen value of 3, the order puts all
        // three at 3. Only the child at 5 is noted here, and it gets 5 back afterwards.
        if (TCours::GetParente(b, n) == PC_CoursPere)
          for (const std::uint32_t fils : TCours::GetCoursFils(b, n)) {
            const std::uint32_t a = TCours::GetAlternance(b, fils);
            if (a != ancienne) propres.emplace_back(fils, a);
          }
        bool accepte = ModifierAlternanceUnCours(f, n, k.ValeurChoisie, semainesOuvertes(b, n)) == 0;
        // Children that the order left alone are skipped. The call stands before "&& accepte" so
        // that each remaining child is restored even after an earlier refusal; one refusal is
        // enough to make the whole result false.
        for (const auto& [fils, a] : propres)
          if (TCours::GetAlternance(b, fils) != a)
            accepte = ModifierAlternanceUnCours(f, fils, a, semainesOuvertes(b, fils)) == 0 && accepte;
        return accepte;
      },
      {ColCoursPeriodes, ColCoursAlt});
  modifierSelonChoix(k, m);
}

void ModifierDisciplineSelection() {
  TContexteFichesCours& k = *ContexteFichesCours();
  TNetBase* base = k.Base;
  TMembreChoix m;
  m.Champ = TChampModifieCours::Discipline;
  m.Choisir = [base](TContexteFichesCours& kk) {
    const std::vector<std::uint32_t> numeros = numerosDisciplines(base);
    // The list has no added first row, so the row number is used as the position without a shift.
    return choisirLigne(kk, ChoixDisciplines(base), [&](std::int32_t r) { return aLaPosition(numeros, r); });
  };
  m.TousMeme = TousCoursMemeDiscipline;
  m.Etape = etapeChamp(
      k, [](const TypeCours& c) { return c.Discipline; },
      [&k](TNetBase* b, TEmploiDuTemps& f, std::uint32_t n) {
        const std::uint32_t cours[] = {n};
        return sansRefus(ModifierDisciplineCours(f, cours, k.ValeurChoisie, semainesOuvertes(b, n)));
      },
      {ColCoursPeriodes, ColCoursDiscipline, ColCoursAlt});
  modifierSelonChoix(k, m);
}

// Splits the sites into two sets: all start as authorised, and a site becomes refused as soon as
// one course refuses it. With sites 1, 2 and 3, a course refusing 2 and another refusing 3 leave
// {1} authorised and {2, 3} refused.
void CalculerSitesRefuses(const TTableauIndices& cours, std::uint8_t option) {
  TContexteFichesCours& k = *ContexteFichesCours();
  k.SitesAutorises.Vider();
  k.SitesRefuses.Vider();
  for (const std::uint32_t s : numerosSites(k.Base)) k.SitesAutorises.Inserer(s);
  TNetGenre* table = TCours::Table(k.Base);
  const TPositionGardee position(table);
  for (std::int32_t i = 1; i <= cours.GetNombreElements(); ++i) {
    const std::uint32_t n = cours.Element(i);
    // The table stands on the course while its sites are examined; a course that cannot be reached
    // has no effect on the sets.
    if (!table->AllerA(n)) continue;
    std::vector<std::uint32_t> candidats;
    // A copy of the sites still authorised: it shrinks from course to course, and the set can be
    // modified while the answers are read.
    k.SitesAutorises.VersTableauCardinal(candidats);
    for (const std::uint32_t s : k.GetAffichages().SitesRefusesCours(n, candidats, option)) {
      // Keeps the two sets disjoint even if the answer names a site that was not among the
      // candidates or names one twice.
      if (!k.SitesAutorises.Contient(s)) continue;
      k.SitesAutorises.Enlever(s);
      k.SitesRefuses.Inserer(s);
    }
  }
}

void ModifierSiteSelection() {
  TContexteFichesCours& k = *ContexteFichesCours();
  TNetBase* base = k.Base;
  TMembreChoix m;
  m.Champ = TChampModifieCours::Site;
  m.Choisir = [base](TContexteFichesCours& kk) {
    TTableauIndices s;
    lireSelection(kk, s);
    // Must come before ChoixSites, which reads the refused set to mark its rows.
    CalculerSitesRefuses(s, 0);
    const std::vector<std::uint32_t> numeros = numerosSites(base);
    return choisirLigne(kk, ChoixSites(base), [&](std::int32_t r) { return r == 1 ? 0u : aLaPosition(numeros, r - 1); });
  };
  m.TousMeme = TousCoursMemeSite;
  m.Etape = etapeChamp(
      k, [](const TypeCours& c) { return c.Site; },
      [&k](TNetBase* b, TEmploiDuTemps& f, std::uint32_t n) {
        const std::uint32_t cours[] = {n};
        return sansRefus(ModifierSiteCours(f, cours, k.ValeurChoisie, semainesOuvertes(b, n)));
      },
      {ColCoursPeriodes, ColCoursSite, ColCoursAlt});
  modifierSelonChoix(k, m);
  // The site sets serve this action only.
  k.SitesAutorises.Vider();
  k.SitesRefuses.Vider();
}

// Only asks the question and modifies no course. False means either that nothing could be treated
// or that the user declined.
bool ConfirmerModificationSelection(TChampModifieCours champ) {
  TContexteFichesCours& k = *ContexteFichesCours();
  TPreparation p;
  TTableauIndices s;
  lireSelection(k, s);
  return preparer(k, champ, s, false, true, p) && demander(k, p.Question);
}

void ModifierModaliteSelection() {
  TContexteFichesCours& k = *ContexteFichesCours();
  // Here the choice comes before the preparation, so the chooser opens even when no selected
  // course can be treated.
  k.ChoixFait = k.GetAffichages().ChoisirModalite(k.ValeurChoisie);
  if (k.ChoixFait) {
    TPreparation p;
    TTableauIndices s;
    lireSelection(k, s);
    if (preparer(k, TChampModifieCours::Modalite, s, false, true, p) &&
        !TousCoursMemeModalite(k.Base, p.Traitables, k.ValeurChoisie) && demander(k, p.Question)) {
      // The last argument of etapeChamp is false: the sort values of child courses are not
      // recomputed for this field.
      executer(k, p.Initial,
               etapeChamp(
                   k, [](const TypeCours& c) { return c.Modalite; },
                   [&k](TNetBase* b, TEmploiDuTemps& f, std::uint32_t n) {
                     const std::uint32_t cours[] = {n};
                     return sansRefus(ModifierModaliteCours(f, cours, k.ValeurChoisie, semainesOuvertes(b, n)));
                   },
                   {ColCoursPeriodes, ColCoursAlt, ColCoursMod}, true, false),
               optionsFiche());
    }
  }
  actualiser(k, false);
}

void ModifierCoEnseignementSelection(bool valeur) {
  TContexteFichesCours& k = *ContexteFichesCours();
  // With the feature off, nothing happens, not even a refresh of the list.
  if (!k.FonctionnaliteCoEnseignement) return;
  TNetBase* base = k.Base;
  TTableauIndices s;
  lireSelection(k, s);
  std::int32_t possibles = 0;
  // Counts the courses that can be co-taught on their weeks in the active period. One is enough to
  // go on; with none, the co-teaching sheet is shown instead and nothing is changed.
  for (std::int32_t i = 1; i <= s.GetNombreElements(); ++i) {
    const std::uint32_t n = s.Element(i);
    if (TCours::PeutEtreCoEnseignement(base, n, semainesDansPeriodeActive(base, n))) ++possibles;
  }
  if (possibles == 0) {
    k.GetAffichages().AfficherFicheCoEnseignement();
    return;
  }
  // For a single course the argument is replaced by the opposite of its present state, which makes
  // the action a toggle; several courses all take the argument.
  if (s.GetNombreElements() == 1) valeur = !TCours::EstCoEnseignement(base, s.Element(1));
  // Stored as 0 or 1, the same two values that the step's reader returns, so that their comparison
  // is exact.
  k.ValeurChoisie = valeur ? 1 : 0;
  TPreparation p;
  if (preparer(k, TChampModifieCours::CoEnseignement, s, false, true, p) && demander(k, p.Question)) {
    executer(k, p.Initial,
             etapeChamp(
                 k, [](const TypeCours& c) { return std::uint32_t{c.CoEnseignement != 0}; },
                 [&k](TNetBase* b, TEmploiDuTemps& f, std::uint32_t n) {
                   return ModifierCoEnseignementUnCours(f, n, k.ValeurChoisie != 0, semainesDansPeriodeActive(b, n)) ==
                          0;
                 },
                 {ColCoursCoEns}),
             optionsFiche());
  }
  actualiser(k, false);
}

// Tells whether some child would stick out of its father at the new duration, child places being
// counted from the father's start. For a duration of 3 and no shift, a child at place 2 lasting 1
// ends at 3 and fits; lasting 2, it ends at 4 and breaks the layout.
bool RepartitionRompueParDuree(TNetBase* base, std::uint32_t cours, std::uint32_t duree, std::int32_t decalage) {
  if (TCours::GetParente(base, cours) != PC_CoursPere) return false;
  for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) {
    TypeCours f;
    if (!TCours::Lire(base, fils, f)) continue;
    // Computed in signed 64 bits so that a negative shift shows as a negative start instead of
    // wrapping: place 0 with a shift of -1 gives -1, which is a break.
    const std::int64_t debut = static_cast<std::int64_t>(decalage) + f.Place;
    if (debut < 0 || debut + f.Duree > duree) return true;
  }
  return false;
}

namespace {

// Turns a personalised father into a simple course. A missing facade counts as a failure, and 0
// from the order means that nothing was refused.
bool depersonnaliser(TContexteFichesCours& k, std::uint32_t cours) {
  return k.Facade != nullptr && CoursPereEnSimpleUnCours(*k.Facade, cours, false) == 0;
}

bool demanderDepersonnalisation(bool plusieurs) {
  return AfficherMessage(true,
                         traduire(plusieurs ? "WinAffCoursConfirmerDepersoSurModifDureeTabCours"
                                            : "WinAffCoursConfirmerDepersoSurModifDureeCours"),
                         "", 1, MDBYes | MDBNo) == mrYes;
}

// The course placed again at its place, with its week kind, on the weeks, with the duration;
// true when the facade refused nothing.
bool modifierDureeUnCours(TContexteFichesCours& k, std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                          const TypeDomaineHebdomadaire& semaines, std::uint32_t duree) {
  TypeCours c;
  // The course is read again here because the public ModifierDureeUnCours can be given any number.
  if (k.Facade == nullptr || !TCours::Lire(k.Base, cours, c) || c.StatutCours != SC_EnseignementNormal) return false;
  constexpr std::uint8_t enfantsAcceptes = 16;
  const TypeRefusPlacement refus =
      c.Parente == PC_CoursFils ? PoserCoursFils(*k.Facade, cours, place, periode, duree, enfantsAcceptes, semaines)
                                : PlacerCours(*k.Facade, cours, place, periode, semaines, duree, enfantsAcceptes);
  // Recomputed before the refusal is examined, so a refused course has its sort values refreshed
  // as well.
  k.GetAffichages().RecalculerTriCours(cours, {ColCoursDuree, ColCoursPeriodes, ColCoursAlt});
  if (TEmploiDuTemps::EstRefuse(refus)) return false;
  // The father of a child placed again is brought up to date from its children.
  if (c.Parente == PC_CoursFils && c.CoursPere != 0) (void)ActualiserCoursPere(*k.Facade, c.CoursPere);
  return true;
}

// The per-course duration change.
void etapeDuree(TContexteFichesCours& k, bool& modifie) {
  modifie = false;
  TNetBase* base = k.Base;
  const std::uint32_t n = TCours::Courant(base);
  TypeCours c;
  if (n == 0 || !TCours::Lire(base, n, c) || c.StatutCours != SC_EnseignementNormal) return;
  // The duration travels in DureeChoisie, not in ValeurChoisie, which is why this step does not
  // use etapeChamp.
  const std::uint32_t duree = k.DureeChoisie;
  if (c.Duree == duree) {
    modifie = true;
    return;
  }
  IAffichagesFichesCours& a = k.GetAffichages();
  if (k.FicheGlobale) k.FicheGlobale->Cours.Enlever(n);
  a.RafraichirGrilleZoomSelectionnee();
  // The limit in the direction of the change.
  TDemandeRedimensionnement d;
  d.Direction = 1;
  d.PlusGrande = duree > c.Duree;
  // The limit is an upper bound when lengthening and a lower bound when shortening. From 4 steps,
  // asking for 6 with a limit of 5 is refused, and so is asking for 2 with a limit of 3.
  const std::uint32_t limite = DureeMaximaleRedimensionnement(base, n, d);
  if (d.PlusGrande ? duree > limite : duree < limite) return;
  a.DiffuserAffichageCours(n, false);
  // Place and week kind are passed back as read, so that only the duration differs; the weeks are
  // limited to the active period.
  modifie = modifierDureeUnCours(k, n, c.Place, c.Periode, semainesDansPeriodeActive(base, n), duree);
  TCours::Table(base)->AllerA(n);
  // The course's resources are noted for refresh even if the placement was refused.
  if (TRessourcesARafraichir* r = aRafraichir(base)) r->AjouterRessourcesDuCours(n);
  if (k.FicheGlobale) k.FicheGlobale->Cours.Inserer(n);
  a.DiffuserAffichageCours(n, true);
}

}  // namespace

// Public entry to the placement above; without a running context it returns false instead of
// failing.
bool ModifierDureeUnCours(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                          const TypeDomaineHebdomadaire& semaines, std::uint32_t duree) {
  TContexteFichesCours* k = ContexteFichesCours();
  return k != nullptr && modifierDureeUnCours(*k, cours, place, periode, semaines, duree);
}

bool ConfirmerDepersonnalisationDureeCours(std::uint32_t cours, std::uint32_t duree, std::int32_t decalage) {
  TContexteFichesCours& k = *ContexteFichesCours();
  // An intact layout needs no question. Otherwise both the user's agreement and a successful
  // conversion of the father are required.
  if (!RepartitionRompueParDuree(k.Base, cours, duree, decalage)) return true;
  return demanderDepersonnalisation(false) && depersonnaliser(k, cours);
}

bool ConfirmerDepersonnalisationDureeSelection(TTableauIndices& cours, std::uint32_t duree, std::int32_t decalage) {
  TContexteFichesCours& k = *ContexteFichesCours();
  // All broken fathers are found before the user is asked, so that one question covers them and a
  // No leaves every course as it was.
  std::vector<std::uint32_t> rompus;
  for (std::int32_t i = 1; i <= cours.GetNombreElements(); ++i)
    if (RepartitionRompueParDuree(k.Base, cours.Element(i), duree, decalage)) rompus.push_back(cours.Element(i));
  if (rompus.empty()) return true;
  // The wording follows the size of the whole set and not the number of broken fathers: two
  // courses with one broken father get the plural text.
  if (!demanderDepersonnalisation(cours.GetNombreElements() != 1)) return false;
  // The set is also an output: fathers whose conversion is refused are taken out, and the result
  // stays true for the rest.
  for (const std::uint32_t n : rompus)
    if (!depersonnaliser(k, n)) cours.Enlever(n);
  return true;
}

// Applies the duration already stored in DureeChoisie, which the caller must have set.
void ModifierDureeCours() {
  TContexteFichesCours& k = *ContexteFichesCours();
  TTableauIndices s;
  lireSelection(k, s);
  TPreparation p;
  if (!preparer(k, TChampModifieCours::Duree, s, false, true, p)) return;
  if (TousCoursMemeDuree(k.Base, p.Traitables, k.DureeChoisie) || !demander(k, p.Question)) return;
  // The fathers the new duration would break become simple courses first; those refused are
  // left out of the change.
  TTableauIndices retenus;
  retenus.Assigner(p.Traitables);
  if (!ConfirmerDepersonnalisationDureeSelection(retenus, k.DureeChoisie, 0)) return;
  // The batch is not handed the retained set, so the courses left out must also leave the sheet's
  // set for the run to pass over them.
  if (k.FicheGlobale) {
    for (std::int32_t i = 1; i <= p.Traitables.GetNombreElements(); ++i)
      if (!retenus.Contient(p.Traitables.Element(i))) k.FicheGlobale->Cours.Enlever(p.Traitables.Element(i));
  }
  executer(k, p.Initial, [&k](bool& modifie) { etapeDuree(k, modifie); }, optionsFiche());
  // The cards are not redrawn here, because the step announces each course it places again.
  k.GetAffichages().ActualiserListeCours(0);
  k.GetAffichages().ActualiserFicheCours(true);
}

void ModifierDureeSelection() {
  TContexteFichesCours& k = *ContexteFichesCours();
  const TChoix c = ChoixDurees(k.Base);
  const std::int32_t ligne = k.GetAffichages().ChoisirDansSelection(c);
  k.ChoixFait = ligne >= 1 && ligne <= static_cast<std::int32_t>(c.Lignes.size());
  if (!k.ChoixFait) return;
  // The row number can be used as it is, since ChoixDurees lists one row per grid step starting
  // from 1.
  k.DureeChoisie = static_cast<std::uint32_t>(ligne);
  ModifierDureeCours();
  if (k.FicheGlobale) k.GetAffichages().ActualiserSyntheseFicheCours(*k.FicheGlobale);
}

void ModifierFrequenceCours(std::uint8_t periode, std::uint8_t choixSemaine) {
  TContexteFichesCours& k = *ContexteFichesCours();
  TTableauIndices s;
  lireSelection(k, s);
  // Compared on the unfiltered selection and before the preparation, so asking for the frequency
  // already held ends without question, report or refresh.
  if (TousCoursMemePeriodeEtChoix(k.Base, s, periode, choixSemaine)) return;
  TPreparation p;
  if (!preparer(k, TChampModifieCours::Frequence, s, false, true, p) || !demander(k, p.Question)) return;
  IAffichagesFichesCours& a = k.GetAffichages();
  const std::vector<std::uint32_t> modifies = executer(
      k, p.Initial, [periode, choixSemaine](bool& modifie) { ChangerFrequenceCoursCourant(periode, choixSemaine, modifie); },
      optionsFiche());
  if (k.FicheGlobale) a.ActualiserSyntheseFicheCours(*k.FicheGlobale);
  // The frequency step is not built by etapeChamp, so its sort column is recomputed here, and only
  // for the courses really changed.
  for (const std::uint32_t n : modifies) a.RecalculerTriCours(n, {ColCoursFrequence});
  a.SignalerModification();
  a.ActualiserListeCours(1);
}

void ModifierFrequenceSelection() {
  TContexteFichesCours& k = *ContexteFichesCours();
  TTableauIndices s;
  lireSelection(k, s);
  // Placed: a place below the not-placed value.
  bool tousPlaces = true;
  // One readable course without a place is enough to offer the rows meant for selections that are
  // not fully placed. An unreadable course does not count.
  for (std::int32_t i = 1; i <= s.GetNombreElements(); ++i) {
    TypeCours c;
    if (TCours::Lire(k.Base, s.Element(i), c) && c.Place >= TCours::NonPlace(k.Base)) tousPlaces = false;
  }
  const TChoix c = ChoixFrequences(tousPlaces);
  const std::int32_t ligne = k.GetAffichages().ChoisirDansSelection(c);
  k.ChoixFait = ligne >= 1 && ligne <= static_cast<std::int32_t>(c.Lignes.size());
  if (!k.ChoixFait) return;
  // The rows are built again with the same flag as those displayed; another value could shift them
  // and give a different frequency from the one chosen.
  const TLigneFrequenceCours l = LignesChoixFrequence(tousPlaces, traduire)[static_cast<std::size_t>(ligne - 1)];
  ModifierFrequenceCours(l.Periode, l.ChoixSemaine);
}

// Works on two scopes: the sheet's selection when toutLaSelection is true, otherwise the extracted
// courses of the active domain, without the children.
void ModifierInterClasseSelection(bool valeur, bool toutLaSelection) {
  TContexteFichesCours& k = *ContexteFichesCours();
  TNetBase* base = k.Base;
  IAffichagesFichesCours& a = k.GetAffichages();
  TTableauIndices s;
  if (toutLaSelection) {
    lireSelection(k, s);
  } else {
    TCours::PourChaque(base, 1, [&](std::uint32_t n) {
      TypeCours c;
      if (TCours::Lire(base, n, c) && c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils &&
          c.DansDomaine != 0 && c.EstExtrait != 0)
        s.Inserer(n);
      return false;
    });
  }
  k.ValeurChoisie = valeur ? 1 : 0;
  TPreparation p;
  // The list scope is announced as extracted courses and is not filtered by the active period; the
  // selection scope is the reverse.
  if (!preparer(k, TChampModifieCours::InterClasse, s, !toutLaSelection, toutLaSelection, p)) {
    // Covers only a scope that was empty from the start; when the filter emptied it, preparer has
    // already shown its report.
    if (p.Initial == 0) signaler(k, traduire("WinAffCoursAucunCoursModifie"));
    actualiser(k, true);
    return;
  }
  if (demander(k, p.Question)) {
    a.RafraichirGrillesZoom(0);
    TOptionsTraitementParLot o = optionsFiche();
    // The gauge is left out only for a selection treated while a zoom grid asks for none; the list
    // scope keeps it.
    o.AvecJauge = !(toutLaSelection && a.GrilleZoomSansJauge());
    if (!toutLaSelection) {
      // The set gathered from the table is not the sheet's, so the driver is told to go through
      // the extracted courses instead.
      o.DepuisFiche = false;
      o.SeulementExtraits = true;
    }
    // The marked courses: the same set as above (no child, normal teaching only).
    const TRoutineCours etape = etapeChamp(
        k, [](const TypeCours& c) { return std::uint32_t{c.AvecInterClasse}; },
        [&k](TNetBase* b, TEmploiDuTemps& f, std::uint32_t n) {
          const std::uint32_t cours[] = {n};
          return sansRefus(ModifierAvecInterClasseCours(f, cours, k.ValeurChoisie != 0, semainesOuvertes(b, n)));
        },
        {ColCoursPeriodes, ColCoursInterclasse, ColCoursAlt}, false);
    executer(k, p.Initial,
             [&](bool& modifie) {
               modifie = false;
               // In the list scope the driver may also meet extracted courses outside the prepared
               // set, such as children; they are passed over and stay counted as unchanged.
               if (toutLaSelection || p.Traitables.Contient(TCours::Courant(base))) etape(modifie);
             },
             o);
    if (k.FicheGlobale) a.ActualiserSyntheseFicheCours(*k.FicheGlobale);
    // Every room of the index is marked for refresh, not only those used by the changed courses.
    if (TRessourcesARafraichir* r = aRafraichir(base))
      for (const std::uint32_t salle : NumerosSelonIndex(TAccesSalles::Table(base), 0)) r->AjouterRessource(GenreSalle, salle);
  }
  actualiser(k, true);
}

}  // namespace brevanor
