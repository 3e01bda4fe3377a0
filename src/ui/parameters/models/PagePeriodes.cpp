/*
 * Keeps the state of the settings page for the periods of up to two calendars and carries out its
 * actions. Each rank, 1 or 2, pairs a calendar number, 0 while none exists, with the rows, weeks
 * and kinds shown for it; both ranks share one selection of periods held by Regles. Creer fills
 * this state and comes before the other calls. The actions that create, replace, delete or merge
 * check for refusals first, write to the base inside one transaction, then compute the closed
 * weeks again and redraw through ActualiserPeriodes. Changes that matter to the rest of the
 * program are gathered in CalendrierChange and passed on when the page is destroyed.
 */
#include "ui/parameters/models/PagePeriodes.h"

#include <algorithm>
#include <set>

#include "core/objects/Calendrier.h"
#include "kernel/Traduire.h"
#include "model/administration/ProceduresAlternances.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/establishment/AdaptationAnnee.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TDomPp = TypeDomaineHebdomadaire;

constexpr std::uint8_t ppQuestion = 1, ppOuiNon = 1 | 2;
constexpr std::int32_t ppOui = 6;

std::string ppTexte(const char* cle) { return TraduireOuCle(cle); }

void ppMessage(TNetBase* base, const std::string& texte, const char* titre) {
  (void)AfficherMessageDonnees(base->Contexte(), texte, GenreMessageInformation, BoutonsMessageOk, ppTexte(titre));
}

// True only for the answer ppOui; any other answer counts as a refusal, so the callers change
// nothing. Without a title an empty one is passed.
bool ppQuestionOui(TNetBase* base, const std::string& texte, const char* titre = nullptr) {
  return AfficherMessageDonnees(base->Contexte(), texte, ppQuestion, ppOuiNon,
                                titre != nullptr ? ppTexte(titre) : std::string()) == ppOui;
}

// The weeks meet U without covering it.
bool ppPartiel(const TDomPp& semaines, const TDomPp& u) {
  // Two conditions: at least one week in common, and at least one week of U left out. With U on
  // weeks 5 to 10, weeks 8 to 20 answer true (5 to 7 are missing), while 1 to 20 and 15 to 20
  // answer false.
  return !(semaines & u).EstVide() && !(u - semaines).EstVide();
}

// Within the weeks of the school year, the weeks are not exactly a union of periods of
// calendar Y (the whole school year without Y). Weeks past the year's end count for nothing.
bool ppHorsPeriodes(TNetBase* base, const TDomPp& semaines, std::uint32_t y) {
  const TDomPp annee = SemainesAnnee(base);
  const TDomPp dansAnnee = semaines & annee;
  // A set with no week in the school year is not a reason to refuse anything.
  if (dansAnnee.EstVide()) return false;
  // For Y = 0 the set must equal the whole year: in a year of weeks 1 to 40, weeks 1 to 40 answer
  // false and weeks 1 to 39 answer true. With a calendar, the comparison is with what its periods
  // give for these weeks, cut to the year as well.
  return !(dansAnnee == (y == 0 ? annee : DomaineDansPeriodes(base, dansAnnee, y) & annee));
}

// The course, its children and their resource relations: one of their week sets answers the test.
bool ppCoursOuFils(TNetBase* base, std::uint32_t cours, const std::function<bool(const TDomPp&)>& test) {
  // A course that cannot be read, or whose status is not normal teaching, answers false without
  // its weeks being tested.
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal) return false;
  std::vector<std::uint32_t> visites{cours};
  if (c.Parente == PC_CoursPere)
    for (const std::uint32_t f : TCours::GetCoursFils(base, cours)) visites.push_back(f);
  // The resource relations are tested besides the course because each has a week set of its own,
  // which can differ from the course's. The search stops at the first set that answers the test.
  for (const std::uint32_t n : visites) {
    if (test(TCours::GetDomainePotentiel(base, n))) return true;
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, n))
      if (test(TRelationCoursRessource::GetDomaine(base, r))) return true;
  }
  return false;
}

// The normal courses that are not children, of calendar X (every calendar when tous).
std::vector<std::uint32_t> ppCours(TNetBase* base, std::uint32_t x, bool tous) {
  std::vector<std::uint32_t> cours;
  (void)TCours::PourChaqueSelon(
      base,
      [&](const TypeCours& c) {
        // Children are left out here because ppCoursOuFils reaches them through their parent;
        // taking them too would test them twice.
        return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils && (tous || c.Calendrier == x);
      },
      [&](std::uint32_t n) {
        // The numbers are only gathered during the scan; the callers run their tests, which read
        // courses again, once it has ended.
        cours.push_back(n);
        return false;
      });
  return cours;
}

// The first week of a period, by which ReunirPeriodes chooses the period that absorbs the others.
std::int32_t ppPremiere(TNetBase* base, std::uint32_t periode) {
  return TMethodesDomaine::PremiereSemaine(TPeriode::GetDomaine(base, periode));
}

}  // namespace

// With calendrierY at 0 the question becomes whether the course, a child or a resource relation is
// off the whole school year. ChoisirGenre asks it that way, SupprimerCalendrier with the calendar
// that would remain.
bool CoursHorsPeriodesDuCalendrier(TNetBase* base, std::uint32_t cours, std::uint32_t calendrierY) {
  return ppCoursOuFils(base, cours, [&](const TDomPp& s) { return ppHorsPeriodes(base, s, calendrierY); });
}

// Answers whether merging periods that cover U would touch a course placed on only part of them;
// ReunirPeriodes refuses the merge in that case.
bool CoursPartiellementSurSemaines(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& u) {
  return ppCoursOuFils(base, cours, [&](const TDomPp& s) { return ppPartiel(s, u); });
}

// True as soon as one availability record leaves out a week of either frequency domain, 1 or 2.
// Without the table or its cursor the answer is false, so the deletion question is asked without
// its extra warning.
bool DisponibilitePasAnnuelle(TNetBase* base) {
  TNetGenre* t = TableDisponibilite(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const TDomPp& q1 = grille.DomainesFrequences[1];
  const TDomPp& q2 = grille.DomainesFrequences[2];
  const std::uint32_t nombre = t->NombreArticles();
  TypeDisponibilite d;
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    // Positions start at 1. A record that cannot be read and one of kind 3 are both passed over.
    if (TypeQo::LireALaPosition(t->Curseur(), 0, p, &d) == 0 || d.GenreDisponibilite == 3) continue;
    if (!(q1 - d.DomaineDisponibilite).EstVide() || !(q2 - d.DomaineDisponibilite).EstVide()) return true;
  }
  return false;
}

bool SemainesConsecutives(const TypeDomaineHebdomadaire& semaines) {
  // An empty set has no first or last week to build an interval from, so it is answered before the
  // comparison.
  if (semaines.EstVide()) return false;
  // The set must equal the full interval between its ends: weeks 3, 4, 5 equal 3 to 5 and answer
  // true; weeks 3 and 5 differ from it by week 4 and answer false.
  return semaines == TDomPp::Intervalle(TMethodesDomaine::PremiereSemaine(semaines),
                                        TMethodesDomaine::DerniereSemaine(semaines));
}

// ---------------------------------------------------------------------------

TModelePagePeriodes::TModelePagePeriodes(TContexteApplication& application, IServicesPagePeriodes& services)
    : Application(application), Services(services), Regles(application, *this), Bornes(Regles) {}

TModelePagePeriodes::~TModelePagePeriodes() {
  // The flag raised during the page's life is passed on once, here, and before the lists are
  // released. Without a current base only the lists and the selection are cleared.
  if (TNetBase* base = Base())
    ActualiserApresChangementPeriodes(Application, base->GetNumero(), Regles.Parametres.Periodes.CalendrierChange);
  Regles.LibererListesPeriodes();
  Regles.PeriodesSelectionnees.clear();
}

// Asked again at each use and not kept, since the answer can be null when no base is current; a
// method that goes on to read the base has to allow for that.
TNetBase* TModelePagePeriodes::Base() const { return Application.BaseCourante(); }

std::string TModelePagePeriodes::NomGenre(std::uint8_t genre) { return LibelleModeleCalendrier(genre); }

std::uint32_t TModelePagePeriodes::CalendrierDeRang(TNetBase*, std::int32_t rang) {
  // Ranks start at 1 and the array at 0. Any rank other than 1 or 2 gives 0, the same answer as a
  // rank without a calendar. The base is not used, which is why PeriodeDeSemaine can pass null.
  return rang == 1 || rang == 2 ? Calendriers[static_cast<std::size_t>(rang - 1)] : 0;
}

void TModelePagePeriodes::CalculerSemainesAppariees() {
  if (TNetBase* base = Base()) CalculerParametresEvaluation(base);
}

void TModelePagePeriodes::Creer() {
  TNetBase* base = Base();
  Regles.PeriodesSelectionnees.clear();
  for (TRangPeriodes& r : Rangs) r = TRangPeriodes{};
  Calendriers = {0, 0};
  if (base != nullptr) {
    const std::uint32_t courante = DomaineAffiche(Application, base->GetNumero()).PeriodeCourante;
    // The period of the current display is preselected only while it still exists in the base.
    if (TPeriode::Existe(base, courante)) Regles.PeriodesSelectionnees.push_back(courante);
    // At most two, the number of ranks the page can hold.
    NombreCalendriers = static_cast<std::int32_t>(std::min<std::uint32_t>(TCalendrier::Nombre(base), 2));
    // The calendars in rank order.
    std::size_t k = 0;
    // A rank without a calendar leaves no gap: if only rank 2 has one, it takes the first place of
    // Calendriers.
    for (const std::uint32_t rang : {1u, 2u})
      if (const std::uint32_t c = TCalendrier::NumeroDeRang(base, rang); c != 0 && k < 2) Calendriers[k++] = c;
  }
  // Set equal to the count just read so that the next ActualiserPeriodes does not take the opening
  // of the page for a removed calendar.
  NombreAuDernier = NombreCalendriers;
  if (base != nullptr) CalculerSemainesAnnee(base);
  DisposerControles();
  ReconstruirePeriodes();
  // A rank with no calendar is given its kinds here, ready for a creation; the ranks that have one
  // received theirs in ReconstruirePeriodes.
  for (std::int32_t r = 1; r <= 2; ++r)
    if (Calendriers[static_cast<std::size_t>(r - 1)] == 0) RemplirGenres(0, Rang(r));
  // Cleared last, so that only what the user changes from now on reaches the destructor.
  Regles.Parametres.Periodes.CalendrierChange = false;
}

void TModelePagePeriodes::DisposerControles() {
  TNetBase* base = Base();
  // Two counts are compared below: the calendars stored in the base, and NombreCalendriers, the
  // ranks shown. They differ after CreerCalendrier, until a kind is chosen.
  const std::uint32_t articles = base != nullptr ? TCalendrier::Nombre(base) : 0;
  PanneauCommentairesVisible = NombreCalendriers == 0;
  PanneauCalendriersVisible = NombreCalendriers > 0;
  DeuxiemeCalendrierVisible = NombreCalendriers == 1;
  // A second calendar can be asked for only once the first is stored. After CreerCalendrier(1) on
  // a base without calendars, one rank is shown and none stored, so the control is visible but
  // inactive.
  DeuxiemeCalendrierActif = articles == 1;
  ReunionVisible = NombreCalendriers > 0;
  // A first answer from the number of periods alone; ReglerReunion settles it with the rows and
  // their weeks.
  ReunionActive = Regles.PeriodesSelectionnees.size() > 1;
  for (std::int32_t r = 1; r <= 2; ++r) {
    TRangPeriodes& rang = Rang(r);
    const std::uint32_t c = Calendriers[static_cast<std::size_t>(r - 1)];
    rang.Visible = r <= NombreCalendriers;
    rang.SupprimerVisible = articles >= static_cast<std::uint32_t>(r);
    rang.NomVisible = rang.Visible && c != 0 && TCalendrier::EstPersonnalise(base, c);
  }
}

void TModelePagePeriodes::ReconstruirePeriodes() {
  TNetBase* base = Base();
  if (base == nullptr || NombreCalendriers == 0) return;
  // The weeks of the year and the holiday weeks are brought up to date before the lists are built.
  CalculerSemainesAnnee(base);
  (void)MettreAJourSemainesFeriees(base, false, false, 0);
  ConstruireCalendrier(1);
  if (NombreCalendriers == 2) ConstruireCalendrier(2);
}

void TModelePagePeriodes::ConstruireCalendrier(std::int32_t rang) {
  TNetBase* base = Base();
  TRangPeriodes& r = Rang(rang);
  const std::uint32_t c = Calendriers[static_cast<std::size_t>(rang - 1)];
  Regles.ConstruireListePeriodesCalendrier(rang);
  r.Nom = c != 0 ? TCalendrier::GetNom(base, c) : std::string();
  r.NomVisible = r.Visible && c != 0 && TCalendrier::EstPersonnalise(base, c);
  RemplirGenres(c, r);
  // Sorting comes before the selection because LignesSelectionnees holds positions in the sorted
  // list; marked earlier, they would point at other rows.
  Regles.TrierListePeriodes(rang, Regles.Parametres.Periodes.ColonnesTriPeriodes[static_cast<std::size_t>(rang - 1)]);
  r.LignesSelectionnees.clear();
  r.ListeVisible = c != 0;
  // The inert weeks are read before the selection is applied, because AppliquerSelectionListe ends
  // in ReglerReunion, which compares the selected weeks with them.
  RafraichirDomaine(rang);
  AppliquerSelectionListe(rang);
  CalculerSemainesAppariees();
}

void TModelePagePeriodes::RafraichirCalendriers() {
  TNetBase* base = Base();
  for (std::int32_t rang = 1; rang <= NombreCalendriers; ++rang) {
    TRangPeriodes& r = Rang(rang);
    const std::uint32_t c = Calendriers[static_cast<std::size_t>(rang - 1)];
    r.Nom = c != 0 ? TCalendrier::GetNom(base, c) : std::string();
    RemplirGenres(c, r);
    RafraichirListe(rang, true);
    RafraichirDomaine(rang);
  }
}

void TModelePagePeriodes::RafraichirListe(std::int32_t rang, bool reselectionner) {
  TRangPeriodes& r = Rang(rang);
  // Without a calendar the list is still built again, so Regles does not keep rows of an earlier
  // one, and it is then hidden with nothing marked.
  if (Calendriers[static_cast<std::size_t>(rang - 1)] == 0) {
    Regles.ConstruireListePeriodesCalendrier(rang);
    r.ListeVisible = false;
    r.LignesSelectionnees.clear();
    return;
  }
  Regles.ConstruireListePeriodesCalendrier(rang);
  Regles.TrierListePeriodes(rang, Regles.Parametres.Periodes.ColonnesTriPeriodes[static_cast<std::size_t>(rang - 1)]);
  // The old positions belong to the order before the sort. Without reselectionner the list stays
  // unmarked, though the shared selection itself is kept.
  r.LignesSelectionnees.clear();
  if (reselectionner) AppliquerSelectionListe(rang);
  r.ListeVisible = true;
}

void TModelePagePeriodes::RafraichirDomaine(std::int32_t rang) {
  TNetBase* base = Base();
  TRangPeriodes& r = Rang(rang);
  const TGrilleSemaine grille = GrilleDeBase(base);
  r.PremierJour = grille.DebutAnnee;
  r.DernierJour = grille.FinAnnee;
  // Emptied before the early return below: a rank without a calendar still shows the year's bounds
  // and holiday weeks, but no period starts and no inert weeks.
  r.DebutsPeriodes = {};
  r.Inertes = {};
  r.Feriees = grille.SemainesFeriees;
  if (Calendriers[static_cast<std::size_t>(rang - 1)] == 0) {
    r.DomaineActif = false;
    return;
  }
  for (const TLignePeriode* l : Lignes(rang)) AjouterDebutPeriode(*l, r.DebutsPeriodes);
  // The closed weeks are indexed by rank, 1 or 2, so the array needs three entries before either
  // can be read; entry 0 is not used here.
  if (TParametresEvaluation* e = ParametresEvaluation(base); e != nullptr && e->SemainesCloturees.size() > 2)
    r.Inertes = e->SemainesCloturees[static_cast<std::size_t>(rang)];
  r.DomaineActif = true;
}

void TModelePagePeriodes::ActualiserPeriodes() {
  DisposerControles();
  // With fewer calendars than last time, the one left may have moved from rank 2 to rank 1, so
  // everything is built again. Otherwise a refresh of each shown rank is enough.
  if (NombreCalendriers < NombreAuDernier)
    ReconstruirePeriodes();
  else
    RafraichirCalendriers();
  NombreAuDernier = NombreCalendriers;
  // Settled last: DisposerControles looks only at the number of periods, and RafraichirCalendriers
  // applies the selection before it reads the inert weeks again.
  ReglerReunion();
}

// Lists the kinds a rank may choose. A trimester or semester calendar can exist once in the base,
// so such a kind is offered only while no calendar has it, or to the calendar that has it; the
// personalised kind is offered in every case.
void TModelePagePeriodes::RemplirGenres(std::uint32_t calendrier, TRangPeriodes& rang) {
  TNetBase* base = Base();
  rang.Genres.clear();
  rang.Choix = -1;
  // A calendar number that no longer exists leaves the list empty and no kind chosen.
  if (base == nullptr || (calendrier != 0 && !TCalendrier::Existe(base, calendrier))) return;
  TypeCalendrier article;
  const bool avec = calendrier != 0 && TCalendrier::LireArticle(base, calendrier, article);
  // The searches below move the cursor of the calendar table; its position is put back on leaving.
  const TPositionGardee garde(TCalendrier::Table(base));
  for (std::uint8_t k = MC_Trimestriel; k <= MC_Personnalise; ++k) {
    if (avec && article.ModeleCalendrier == k) {
      // Choix is an index into Genres and not a kind: it is taken just before the push, so it is
      // the place the kind is about to occupy.
      rang.Choix = static_cast<std::int32_t>(rang.Genres.size());
      rang.Genres.push_back(k);
    } else if (k == MC_Personnalise ||
               !(k == MC_Trimestriel ? TCalendrier::ChercherTrimestriel(base) : TCalendrier::ChercherSemestriel(base))) {
      rang.Genres.push_back(k);
    }
  }
}

// ---- Selection

void TModelePagePeriodes::SelectionListe(std::int32_t rang, const std::vector<std::int32_t>& positions) {
  if (rang != 1 && rang != 2) return;
  (void)Regles.CollecterSelectionListe(rang, positions);
  // Both lists are marked again, since a period selected in one may also belong to the other
  // calendar.
  AppliquerSelectionPeriodes();
}

std::uint32_t TModelePagePeriodes::PeriodeDeSemaine(std::int32_t rang, std::int32_t semaine) {
  // Weeks run from 1 to DerniereSemaineAnnee. A week outside them, a rank without a calendar and a
  // week that no period contains all give 0.
  if (CalendrierDeRang(nullptr, rang) == 0 || semaine < 1 || semaine > DerniereSemaineAnnee) return 0;
  if (const auto* liste = Regles.ListeDeRang(rang))
    for (const TLignePeriode& l : *liste)
      if (l.Semaines.Contient(semaine)) return l.Periode;
  return 0;
}

void TModelePagePeriodes::SelectionDomaine(std::int32_t rang, std::int32_t semaine) {
  // A click on a week replaces the selection in both calendars; on a week without a period it
  // leaves nothing selected.
  Regles.PeriodesSelectionnees.clear();
  if (const std::uint32_t p = PeriodeDeSemaine(rang, semaine); p != 0) Regles.PeriodesSelectionnees.push_back(p);
  AppliquerSelectionPeriodes();
}

void TModelePagePeriodes::AppliquerSelectionPeriodes() {
  if (NombreCalendriers >= 1) AppliquerSelectionListe(1);
  if (NombreCalendriers == 2) AppliquerSelectionListe(2);
}

void TModelePagePeriodes::AppliquerSelectionListe(std::int32_t rang) {
  TRangPeriodes& r = Rang(rang);
  r.LignesSelectionnees.clear();
  r.Selection = {};
  const auto lignes = Lignes(rang);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    // The size before and after the call tells whether the row was added, so that Selection
    // becomes the union of the weeks of the marked rows only.
    const std::size_t avant = r.LignesSelectionnees.size();
    AjouterLigneSelectionnee(*lignes[i], static_cast<std::int32_t>(i + 1), Regles.PeriodesSelectionnees,
                             r.LignesSelectionnees);
    if (r.LignesSelectionnees.size() > avant) r.Selection = r.Selection | lignes[i]->Semaines;
  }
  // Cells can be edited only with exactly one period selected, counted over the shared selection
  // and not over this rank's rows.
  r.ModificationCellules = Regles.PeriodesSelectionnees.size() == 1;
  ReglerReunion();
}

// Decides whether the selected periods may be merged. A rank refuses when one row alone is marked,
// when all its rows are, when a marked week is inert, or when the marked weeks form a single
// unbroken run. With four rows, two marked on weeks 1 to 5 and 11 to 15 are accepted; one row or
// all four are refused. A rank with nothing marked does not refuse.
void TModelePagePeriodes::ReglerReunion() {
  const auto refuse = [&](std::int32_t rang) {
    TRangPeriodes& r = Rang(rang);
    const std::size_t lignes = Lignes(rang).size(), choisies = r.LignesSelectionnees.size();
    return (choisies > 0 && (choisies < 2 || choisies == lignes)) || !(r.Selection & r.Inertes).EstVide() ||
           SemainesConsecutives(r.Selection);
  };
  bool active = Regles.PeriodesSelectionnees.size() >= 2;
  // The second rank has a say only while it is shown.
  if (active) active = !refuse(1) && (NombreCalendriers < 2 || !refuse(2));
  ReunionActive = active;
}

// ---- Calendars

void TModelePagePeriodes::CreerCalendrier(std::int32_t tag) {
  if (tag != 1 && tag != 2) return;
  // Nothing is written to the base yet: the rank is shown with calendar 0, and ChoisirGenre
  // creates the calendar once a kind is picked.
  NombreCalendriers = std::max(NombreCalendriers, tag);
  Calendriers[static_cast<std::size_t>(tag - 1)] = 0;
  RemplirGenres(0, Rang(tag));
  CalculerSemainesAppariees();
  ActualiserPeriodes();
  Services.ActiverColonnesCalendrier();
}

bool TModelePagePeriodes::DonnerCalendrierAuxSansCalendrier(std::uint32_t calendrier) {
  TNetBase* base = Base();
  // No calendar to give, as after the last one is deleted: this counts as success, so the
  // transaction goes on.
  if (calendrier == 0) return true;
  // Meant to run inside the caller's transaction: false makes the whole change fail, and the user
  // has already been shown the reason. The classes come first, then the courses.
  if (IRessourcesClasses* classes = RessourcesClasses(base)) {
    std::vector<std::uint32_t> sans;
    for (const std::uint32_t c : classes->ListeRessources(2))
      if (classes->Calendrier(2, c) == TCalendrier::NumeroVide()) sans.push_back(c);
    // A result other than null means failure; its message is shown before it is released.
    if (!sans.empty())
      if (TResultat* r = classes->ModifierCalendrierClasses(sans, calendrier, 0)) {
        (void)AfficherMessageDonnees(base->Contexte(), r->Message());
        Liberer(r);
        return false;
      }
  }
  // The list returned holds the courses that could not take the calendar; a single one is enough
  // to fail.
  if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Application, base->GetNumero()))
    if (!facade->RemplacerCalendrierCours(TCalendrier::NumeroVide(), calendrier).empty()) {
      (void)AfficherMessageDonnees(base->Contexte(), ppTexte("FicParametreEtablissementPeriodesCoursNonReportes"));
      return false;
    }
  const std::uint32_t courante = DomaineAffiche(Application, base->GetNumero()).PeriodeCourante;
  if (!RelationsDeCalendrierEtPeriode(base, TCalendrier::NumeroVide(), courante).empty())
    Regles.Parametres.Periodes.CalendrierChange = true;
  return true;
}

void TModelePagePeriodes::ChoisirGenre(std::int32_t rang, std::int32_t choix) {
  TNetBase* base = Base();
  if (base == nullptr || (rang != 1 && rang != 2)) return;
  TRangPeriodes& r = Rang(rang);
  // choix is a position in the Genres this rank currently shows, not a kind; one outside the list
  // is ignored.
  if (choix < 0 || static_cast<std::size_t>(choix) >= r.Genres.size()) return;
  const std::uint8_t genre = r.Genres[static_cast<std::size_t>(choix)];
  r.Choix = choix;
  const std::uint32_t x = Calendriers[static_cast<std::size_t>(rang - 1)];
  // Runs at each way out from here on. The other rank, if shown without a choice yet, has its
  // kinds listed again: a trimester calendar created here must no longer be offered there.
  const auto apres = [&] {
    const std::int32_t autre = rang == 1 ? 2 : 1;
    if (Rang(autre).Visible && Rang(autre).Choix < 0)
      RemplirGenres(Calendriers[static_cast<std::size_t>(autre - 1)], Rang(autre));
    CalculerSemainesAppariees();
  };
  // The rank already has a calendar, which the new kind would replace. Closed weeks, or a course
  // that is not on the whole school year, forbid it, because such a course depends on periods
  // about to disappear.
  if (x != 0) {
    TParametresEvaluation* e = ParametresEvaluation(base);
    const bool clotures = e != nullptr && e->SemainesCloturees.size() > static_cast<std::size_t>(rang) &&
                          !e->SemainesCloturees[static_cast<std::size_t>(rang)].EstVide();
    bool horsAnnee = false;
    for (const std::uint32_t c : ppCours(base, x, false))
      if ((horsAnnee = CoursHorsPeriodesDuCalendrier(base, c, 0))) break;
    if (clotures || horsAnnee) {
      const char* cle = clotures && horsAnnee ? "FicParametreEtablissementCalendriersAvecCloturesPeriodesCoursPasAnnuels"
                        : clotures           ? "FicParametreEtablissementLesCalendriersAvecClotures"
                                             : "FicParametreEtablissementPeriodesCoursPasAnnuels";
      ppMessage(base, ppTexte(cle), "FicParametreEtablissementPeriodesremplacementCalendrierimpossible");
      // Choix was already moved to the new kind; filling the kinds again brings it back to the
      // calendar's own.
      if (r.Visible) RemplirGenres(x, r);
      return apres();
    }
    // Choosing the kind the calendar already has builds its periods afresh, so it is confirmed
    // first; a refusal leaves the calendar as it is.
    TypeCalendrier article;
    if (TCalendrier::LireArticle(base, x, article) && article.ModeleCalendrier == genre &&
        !ppQuestionOui(base, ppTexte("FicParametreEtablissementPeriodesReinitialisationCalendrier") + " " +
                                 TCalendrier::GetNom(base, x) + "?")) {
      RemplirGenres(x, r);
      return apres();
    }
  }
  std::uint32_t nouveau = 0;
  // The order matters: the old calendar frees its rank, the new one takes it, then come its yearly
  // alternation relations, its periods, and the classes and courses without a calendar. A step
  // that fails undoes them all.
  const bool fait = EssayerDansTransaction(base, [&] {
    if (x != 0) {
      if (TParametresEvaluation* e = ParametresEvaluation(base); e != nullptr && e->SemainesCloturees.size() > 2)
        e->SemainesCloturees[static_cast<std::size_t>(rang)] = {};
      if (!EtapePeriode(base, [&](TResultatParCode** res) { return SupprimerCalendrierNumero(base, x, 0, res); }))
        return false;
    }
    // The kind's name; a personalised calendar's ends in "1", or "2" when "1" is taken.
    std::string nom = NomGenre(genre);
    if (genre == MC_Personnalise) {
      const TPositionGardee garde(TCalendrier::Table(base));
      nom += TCalendrier::ChercherParModeleEtLibelle(base, MC_Personnalise, nom + "1") ? "2" : "1";
    }
    if (!EtapePeriode(base, [&](TResultatParCode** res) {
          // The qualified name is needed: inside the class, CreerCalendrier alone would find the
          // method of the same name and hide the function that writes to the base.
          return brevanor::CreerCalendrier(base, TexteCoupe(nom, LargeurLibelleCalendrier), genre,
                                           static_cast<std::uint32_t>(rang), 0, res);
        }))
      return false;
    // The creation does not hand back the number, so it is looked up by the rank just filled.
    nouveau = TCalendrier::NumeroDeRang(base, static_cast<std::uint32_t>(rang));
    if (!EtapePeriode(base, [&](TResultatParCode** res) {
          return CreerRelationsAlternancesAnnuellesCalendrier(base, nouveau, res);
        }))
      return false;
    // A personalised calendar starts without periods; the other kinds receive theirs here.
    if (genre != MC_Personnalise &&
        !EtapePeriode(base, [&](TResultatParCode** res) { return CreerPeriodesPourCalendrier(base, genre, nouveau, res); }))
      return false;
    return DonnerCalendrierAuxSansCalendrier(nouveau);
  });
  if (fait) {
    Calendriers[static_cast<std::size_t>(rang - 1)] = nouveau;
  } else {
    // Nothing changed: the rank shows what it had, the closed weeks as the base has them.
    CalculerSemainesClotureesDesCalendriers(base, {Calendriers[0], Calendriers[1]});
  }
  Regles.ConstruireListePeriodesCalendrier(rang);
  ActualiserPeriodes();
  if (!fait) {
    RemplirGenres(x, r);
    if (x == 0) r.Choix = -1;
  }
  apres();
}

void TModelePagePeriodes::RenommerCalendrier(std::int32_t rang, const std::string& texte) {
  TNetBase* base = Base();
  const std::uint32_t c = CalendrierDeRang(base, rang);
  // Only a personalised calendar can be renamed; the others keep the name of their kind.
  if (base == nullptr || c == 0 || !TCalendrier::EstPersonnalise(base, c)) return;
  // The search is needed for its effect: it places the table on the calendar, and
  // ModifierLibelleCalendrier, which takes no number, acts on the current record.
  if (TCalendrier::ChercherParIdent(base, TCalendrier::GetIdent(base, c)))
    (void)EtapePeriode(base, [&](TResultatParCode** r) {
      return ModifierLibelleCalendrier(base, TexteCoupe(texte, LargeurLibelleCalendrier), r);
    });
  // Done after a failure too, so the name shown returns to the one in the base.
  ActualiserPeriodes();
}

void TModelePagePeriodes::ExtraireCoursPasAnnuels(std::uint32_t x, std::uint32_t y) {
  TNetBase* base = Base();
  TDomaineAffiche& affiche = DomaineAffiche(Application, base->GetNumero());
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  // The display is first widened to the whole year: the extracted courses may lie in any period,
  // and a narrower display could hide some.
  if (affiche.PeriodeCourante != annee || !(affiche.Domaine == TDomPp::AnneeEntiere())) {
    affiche.PeriodeCourante = annee;
    affiche.Domaine = TDomPp::AnneeEntiere();
    ActualiserApresChangementDomaine(Application, base->GetNumero());
  }
  ExecuterAvecPatienceDonnees(base->Contexte(), ppTexte("WinExtraExtractionEnCours"), [&] {
    // Each normal course is passed with a yes or a no, not only those that match. A match belongs
    // to calendar X and does not fit the periods of Y, or the whole year when Y is 0.
    for (const std::uint32_t c : ppCours(base, 0, true))
      MarquerExtractionCours(base, c, TCours::GetCalendrier(base, c) == x && CoursHorsPeriodesDuCalendrier(base, c, y),
                             false);
  });
  Services.AfficherCoursExtraits();
}

void TModelePagePeriodes::SupprimerCalendrier(std::int32_t rang) {
  TNetBase* base = Base();
  if (base == nullptr || (rang != 1 && rang != 2)) return;
  // X is the calendar to delete and Y the one that remains, 0 when there is none.
  const std::uint32_t x = CalendrierDeRang(base, rang), y = CalendrierDeRang(base, rang == 1 ? 2 : 1);
  if (x == 0) {
    // A rank shown without its calendar yet: it is no longer shown.
    if (rang == 1) Calendriers = {y, 0};
    NombreCalendriers = std::max(0, NombreCalendriers - 1);
    Regles.LibererListesPeriodes();
    ActualiserPeriodes();
    return;
  }
  const char* titre = "FicParametreEtablissementPeriodesSuppressionCalendrierImpossible";
  TParametresEvaluation* e = ParametresEvaluation(base);
  const bool clotures = e != nullptr && e->SemainesCloturees.size() > static_cast<std::size_t>(rang) &&
                        !e->SemainesCloturees[static_cast<std::size_t>(rang)].EstVide();
  // The courses of X are to follow Y, so their weeks must fit its periods. A course on a single
  // trimester fits no longer if only semesters, or the whole year, remain.
  bool horsPeriodes = false;
  for (const std::uint32_t c : ppCours(base, x, false))
    if ((horsPeriodes = CoursHorsPeriodesDuCalendrier(base, c, y))) break;
  if (clotures && !horsPeriodes) return ppMessage(base, ppTexte("FicParametreEtablissementLesCalendriersAvecClotures"), titre);
  // Courses that do not fit stop the deletion in any case; the question only offers to extract
  // them so that they can be corrected. Closed weeks, if present, are named first in the same
  // text.
  if (horsPeriodes) {
    std::string texte = ppTexte("FicParametreEtablissementPeriodesCoursPasAnnuels") + "\n" +
                        ppTexte("FicParametreEtablissementExtraireCoursPasAnnuels");
    if (clotures) texte = ppTexte("FicParametreEtablissementLesCalendriersAvecClotures") + "\n" + texte;
    if (ppQuestionOui(base, texte, titre)) {
      ExtraireCoursPasAnnuels(x, y);
      Services.RafraichirFenetreParametres();
    }
    return;
  }
  std::string question = ppTexte("FicParametreEtablissementPeriodesConfirmationSuppressionCalendrier") + " " +
                         TCalendrier::GetNom(base, x) + "  ?";
  // When the last calendar goes, availabilities that are not annual add their own line above the
  // question.
  if (NombreCalendriers < 2 && DisponibilitePasAnnuelle(base))
    question = ppTexte("FicParametreEtablissementPeriodesIndisponibilitesAnnuellesConservées") + "\n" + question;
  if (!ppQuestionOui(base, question)) return;
  const bool fait = EssayerDansTransaction(base, [&] {
    if (!EtapePeriode(base, [&](TResultatParCode** r) { return SupprimerCalendrierNumero(base, x, 0, r); })) return false;
    // A remaining calendar that was second has to become the first. The search places the table on
    // it, because the rank order takes no calendar number.
    if (y != 0 && TCalendrier::GetRang(base, y) != 1) {
      if (!TCalendrier::ChercherParIdent(base, TCalendrier::GetIdent(base, y))) return false;
      if (!EtapePeriode(base, [&](TResultatParCode** r) { return ModifierRangCalendrier(base, 1, r); })) return false;
    }
    return DonnerCalendrierAuxSansCalendrier(y);
  });
  if (fait) {
    Calendriers = {y, 0};
    NombreCalendriers = std::max(0, NombreCalendriers - 1);
    Regles.LibererListesPeriodes();
    TDomaineAffiche& affiche = DomaineAffiche(Application, base->GetNumero());
    // The displayed period may have gone with its calendar, and without any calendar only the full
    // year makes sense: the display returns to it and the change is noted for the destructor.
    if (!TPeriode::Existe(base, affiche.PeriodeCourante) || y == 0) {
      affiche.PeriodeCourante = TPeriode::NumeroAnneeComplete(base);
      affiche.Domaine = TDomPp::AnneeEntiere();
      CalculerDomainesDesCalendriers(Application, base->GetNumero());
      Regles.Parametres.Periodes.CalendrierChange = true;
    }
  }
  // Run after a failure as well, so the closed weeks match the base whichever way the transaction
  // ended.
  CalculerSemainesClotureesDesCalendriers(base, {Calendriers[0], Calendriers[1]});
  CalculerSemainesAppariees();
  ActualiserPeriodes();
}

// ---- Merging and deleting periods

bool TModelePagePeriodes::TransfererRelationsVersPeriode(const std::vector<std::uint32_t>& periodes, std::uint32_t k,
                                                         std::uint32_t x) {
  TNetBase* base = Base();
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> avecAlternance;
  for (const std::uint32_t p : periodes) {
    // Keeps the periods whose relation in X carries a real alternation, neither the empty one nor
    // the absence of one.
    const std::uint32_t a = AlternanceDePeriodeDansCalendrier(base, p, x);
    if (a != vide && a != AucuneAlternancePeriode && TPeriode::ExisteRelation(base, p, x)) avecAlternance.emplace_back(p, a);
  }
  // Several alternations cannot all hold for one merged period, so all of them are dropped. With
  // only one, it stays and passes to K below.
  if (avecAlternance.size() > 1)
    for (const auto& [p, a] : avecAlternance)
      if (const std::uint32_t rel = ChercherRelationAlternancePeriodeCalendrier(base, a, p, x); rel != 0)
        if (!EtapePeriode(base, [&](TResultatParCode** r) {
              return SupprimerRelationAlternancePeriodeCalendrier(base, rel, false, r);
            }))
          return false;
  for (const std::uint32_t p : periodes) {
    if (p == k) continue;
    // A relation K already has in X goes; the others pass to K.
    for (const std::uint32_t rel : RelationsDeCalendrierEtPeriode(base, x, p)) {
      TypeRelationAlternancePeriodeCalendrier article{};
      bool lu = false;
      (void)PourChaqueRelation(base, {rel}, [&](std::uint32_t, const TypeRelationAlternancePeriodeCalendrier& a) {
        article = a;
        lu = true;
        return true;
      });
      // Moving this relation would give K the same alternation twice in X, so it is deleted before
      // the move.
      if (lu && ChercherRelationAlternancePeriodeCalendrier(base, article.NumeroAlternance, k, x) != 0 &&
          !EtapePeriode(base, [&](TResultatParCode** r) {
            return SupprimerRelationAlternancePeriodeCalendrier(base, rel, true, r);
          }))
        return false;
    }
    // Only relations K did not yet have are left to move at this point.
    if (!EtapePeriode(base, [&](TResultatParCode** r) { return DeplacerRelationsAlternancesDePeriode(base, x, p, k, r); }))
      return false;
  }
  return true;
}

void TModelePagePeriodes::ReunirPeriodes() {
  TNetBase* base = Base();
  const std::vector<std::uint32_t> choisies = Regles.PeriodesSelectionnees;
  if (base == nullptr || choisies.size() < 2) return;
  std::uint32_t k = choisies.front();
  TDomPp u{};
  for (const std::uint32_t p : choisies) {
    u = u | TPeriode::GetDomaine(base, p);
    // K, the period that absorbs the others, is the one that starts first: for periods starting in
    // weeks 20, 5 and 12 it is the second. U becomes the weeks of them all.
    if (ppPremiere(base, p) < ppPremiere(base, k)) k = p;
  }
  const std::uint32_t c1 = Calendriers[0], c2 = Calendriers[1];
  const auto tousDans = [&](std::uint32_t c) {
    return c != 0 && std::all_of(choisies.begin(), choisies.end(),
                                 [&](std::uint32_t p) { return TPeriode::ExisteRelation(base, p, c); });
  };
  const bool dans1 = tousDans(c1), dans2 = tousDans(c2);
  const bool lesDeux = (dans1 && dans2) || c2 == 0;
  // X = 0 together with lesDeux stands for every calendar: all the periods are in both, or there
  // is just one calendar. Otherwise X is the calendar that holds them all and Y the other, which
  // must stay as it was.
  const std::uint32_t x = lesDeux ? 0 : dans1 ? c1 : dans2 ? c2 : 0, y = x == c1 ? c2 : c1;
  // Periods of different calendars are never merged.
  if (!lesDeux && x == 0) return;
  // Checked before anything is written. With lesDeux, the courses of every calendar are tested and
  // not only those of X.
  for (const std::uint32_t c : ppCours(base, x, lesDeux))
    if (CoursPartiellementSurSemaines(base, c, u)) {
      ppMessage(base, ppTexte("FicParametreEtablissementCoursPasSurLesperiodesAReunir"),
                "FicParametreEtablissementReunionPeriodesImpossible");
      return;
    }
  const std::vector<std::uint32_t> calendriers =
      lesDeux ? (c2 != 0 ? std::vector<std::uint32_t>{c1, c2} : std::vector<std::uint32_t>{c1})
              : std::vector<std::uint32_t>{x};
  // The calendars each selected period was in, before its relations pass to K.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> retraits;
  // Noted now because TransfererRelationsVersPeriode moves these relations, after which the base
  // can no longer tell who was where.
  for (const std::uint32_t p : choisies)
    if (p != k)
      for (const std::uint32_t c : calendriers)
        if (TPeriode::ExisteRelation(base, p, c)) retraits.emplace_back(p, c);
  // Read before the transaction, to be given to the copy at its end.
  const std::string nomK = TPeriode::GetNom(base, k);
  (void)EssayerDansTransaction(base, [&] {
    std::uint32_t copie = 0;
    // K may also serve calendar Y, which is not part of this merge. It is separated first, so that
    // widening K to U changes X alone.
    if (!lesDeux &&
        !EtapePeriode(base, [&](TResultatParCode** r) { return SeparerPeriodePartagee(base, k, y, copie, r); }))
      return false;
    for (const std::uint32_t c : calendriers)
      if (!TransfererRelationsVersPeriode(choisies, k, c)) return false;
    // K takes its new weeks only after it has received the relations of the others.
    if (!EtapePeriode(base, [&](TResultatParCode** r) { return ModifierDomainePeriodeEtAlternances(base, k, u, 0, r); }))
      return false;
    // A period may have disappeared during the earlier steps, so each is checked for existence
    // before being replaced by K.
    for (const auto& retrait : retraits)
      if (const std::uint32_t p = retrait.first, c = retrait.second; TPeriode::Existe(base, p) &&
          !EtapePeriode(base, [&](TResultatParCode** r) { return RemplacerPeriodeDansCalendrier(base, p, c, k, 0, r); }))
        return false;
    for (const std::uint32_t c : calendriers)
      if (!RecalculerAlternancesCours(base, u, c, true)) {
        (void)AfficherMessageDonnees(base->Contexte(), ppTexte("FicParametreEtablissementPeriodesCoursNonReportes"));
        return false;
      }
    // copie at 0 means there is no separate copy to name, and the transaction succeeds as it
    // stands.
    return copie == 0 ||
           EtapePeriode(base, [&](TResultatParCode** r) { return ModifierLibellePeriodeNumero(base, copie, nomK, r); });
  });
  // Merged periods that no longer exist leave the selection, or later actions would use dead
  // numbers. After a failed transaction they still exist and stay selected.
  Regles.PeriodesSelectionnees.erase(
      std::remove_if(Regles.PeriodesSelectionnees.begin(), Regles.PeriodesSelectionnees.end(),
                     [&](std::uint32_t p) { return !TPeriode::Existe(base, p); }),
      Regles.PeriodesSelectionnees.end());
  CalculerSemainesClotureesDesCalendriers(base, {Calendriers[0], Calendriers[1]});
  CalculerSemainesAppariees();
  ActualiserPeriodes();
}

void TModelePagePeriodes::SupprimerDeListe(std::int32_t rang, const std::vector<std::int32_t>& positions) {
  TNetBase* base = Base();
  if (base == nullptr || (rang != 1 && rang != 2) || positions.empty()) return;
  // Only one period is deleted at a time; several selected rows get a message and nothing changes.
  if (positions.size() >= 2) {
    ppMessage(base, ppTexte("FicParametreEtablissementPeriodesSelectionnezUnePeriode"),
              "FicParametreEtablissementPeriodesSuppressionImpossible");
    return;
  }
  const std::uint32_t p = Regles.CollecterSelectionListe(rang, positions);
  if (p == 0) return;
  // A closed period is refused, with its name in the title of the message.
  if (TPeriode::EstCloturee(base, p)) {
    (void)AfficherMessageDonnees(base->Contexte(), ppTexte("FicParametreEtablissementPeriodesSuppressionImpossible"),
                                 GenreMessageInformation, BoutonsMessageOk,
                                 ppTexte("FicParametreEtablissementPeriodesPeriodeCloturee") + " " +
                                     TPeriode::GetNom(base, p));
    return;
  }
  // The runs of P from the first: the last one left is given to its neighbour.
  TDomPp reste = TPeriode::GetDomaine(base, p);
  while (!reste.EstVide()) {
    const std::int32_t debut = TMethodesDomaine::PremiereSemaine(reste);
    std::int32_t fin = debut;
    while (fin < DerniereSemaineAnnee && reste.Contient(fin + 1)) ++fin;
    if (SemainesConsecutives(reste)) {
      // A run that starts in week 1 has no limit before it, so the one after it goes: for weeks 1
      // to 6, the limit at week 7. Any other run loses the limit at its own start: for weeks 20 to
      // 22, the one at week 20.
      if (debut == 1)
        (void)Bornes.SupprimerLimite(rang, fin + 1, 0);
      else
        (void)Bornes.SupprimerLimite(rang, debut, 1);
      break;
    }
    reste = reste - TDomPp::Intervalle(debut, fin);
  }
  ActualiserPeriodes();
}

void TModelePagePeriodes::TrierColonne(std::int32_t rang, std::int32_t colonne) {
  if ((rang != 1 && rang != 2) || colonne < 1 || colonne > 8 || Lignes(rang).empty()) return;
  // Kept in the parameters and not only applied, so that later rebuilds of the list sort by the
  // same column.
  Regles.Parametres.Periodes.ColonnesTriPeriodes[static_cast<std::size_t>(rang - 1)] = colonne;
  RafraichirListe(rang, true);
}

void TModelePagePeriodes::ApresModificationDomaine() {
  ActualiserPeriodes();
  Services.RafraichirFenetreParametres();
}

// ---- The week controls

std::uint32_t TModelePagePeriodes::CouleurSemaine(std::int32_t rang, std::int32_t semaine) {
  TypePeriode a;
  const std::uint32_t p = PeriodeDeSemaine(rang, semaine);
  // A week without a period and a period whose record cannot be read both take CouleurSansPeriode.
  return p != 0 && TPeriode::LireArticle(Base(), p, a) ? a.Couleur : CouleurSansPeriode;
}

std::string TModelePagePeriodes::NomSemaine(std::int32_t rang, std::int32_t semaine) {
  const std::uint32_t p = PeriodeDeSemaine(rang, semaine);
  return p != 0 ? TPeriode::GetNom(Base(), p) : std::string();
}

std::string TModelePagePeriodes::AbreviationSemaine(std::int32_t rang, std::int32_t semaine) {
  const std::uint32_t p = PeriodeDeSemaine(rang, semaine);
  return p != 0 ? TPeriode::Abreviation(Base(), p) : std::string();
}

std::string TModelePagePeriodes::InfoSemaine(std::int32_t semaine) {
  // Weeks are counted from 1 on the page and from 0 in this call: week 1 asks for index 0, the
  // week the year starts in.
  return TMethodesCalendrier::DebutSemaineEnTexte(semaine - 1, GrilleDeBase(Base()).DebutAnnee);
}

}  // namespace brevanor
