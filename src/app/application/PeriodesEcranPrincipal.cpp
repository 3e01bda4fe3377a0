/*
 * Links the main screen's period chooser and family filters to the current base. Remplir gathers
 * the calendars, periods and closed weeks into a temporary year and hands it to the chooser; the
 * cell methods turn a row and its weeks back into a period for the name, colour and hint;
 * SelectionPeriode stores a choice and recomputes what depends on it. Choices live in two states
 * kept per base number, the selections and the displayed domain, so the methods share them through
 * the context. The callbacks in Actions are optional and are tested before each call.
 */
#include "app/application/PeriodesEcranPrincipal.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Familles.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

using TSelectionsParBase = TEtatsParBase<TSelectionsEcranPrincipal>;
// Only its address matters: it is the key under which the context holds these selections.
const char selectionsEcranCle = 0;

// The session periods of the councils, walked in the order of index 3.
constexpr const char* ecranPeriodesSession = "PERIODESESSIONCONSEIL";
constexpr std::int32_t ecranIndexPeriodesSession = 3;
// At most two calendar rows in the chooser.
constexpr std::uint32_t ecranRangsMax = 2;

// The year as the chooser reads it, gathered once per filling.
class TAnneeEcranPrincipal : public periodes::IPeriodesAnnee {
 public:
  int NombreCalendriers() const override { return Nombre; }
  double PremierJour() const override { return Premier; }
  double DernierJour() const override { return Dernier; }
  std::vector<TypeDomaineHebdomadaire> Periodes(int calendrier) const override { return De(ParRang, calendrier); }
  bool Selectionne() const override { return AvecSelection; }
  TypeDomaineHebdomadaire Selection(int calendrier) const override { return Un(Selections, calendrier); }
  TypeDomaineHebdomadaire Marque(int calendrier) const override { return Un(Marques, calendrier); }

  int Nombre = 0;
  double Premier = 0, Dernier = 0;
  bool AvecSelection = false;
  std::vector<std::vector<TypeDomaineHebdomadaire>> ParRang;
  std::vector<TypeDomaineHebdomadaire> Selections, Marques;

 private:
  template <class T>
  static T De(const std::vector<T>& v, int i) {
    // Calendars count from 1 and the vector from 0; a rank outside the vector gives an empty
    // value.
    return i >= 1 && static_cast<std::size_t>(i) <= v.size() ? v[static_cast<std::size_t>(i) - 1] : T{};
  }
  static TypeDomaineHebdomadaire Un(const std::vector<TypeDomaineHebdomadaire>& v, int i) { return De(v, i); }
};

}  // namespace

TSelectionsEcranPrincipal& SelectionsEcranPrincipal(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TSelectionsParBase::Obtenir(contexte, &selectionsEcranCle, numeroBase);
}

// Genres without a case here share type 1 with genre 1, so going back through GenreDuTypeFamille
// restores only genres 1 to 4.
std::uint8_t TypeFamilleDuGenre(std::uint8_t genre) {
  switch (genre) {
    case 2: return 2;
    case 3: return 4;
    case 4: return 7;
    default: return 1;
  }
}

std::uint8_t GenreDuTypeFamille(std::uint8_t typeFamille) {
  // Indexed by family type: type 4 gives genre 3 and type 7 gives genre 4, the reverse of the
  // switch above. A type past the table gives 0.
  static constexpr std::uint8_t genres[] = {0, 1, 2, 5, 3, 6, 7, 4};
  return typeFamille < std::size(genres) ? genres[typeFamille] : 0;
}

std::string_view PageFamilles(std::uint8_t genre) {
  switch (genre) {
    case 2: return "FAMPROF";
    case 4: return "FAMELEVE";
    case 3: return "FAMCLASSE";
    default: return "FAMMAT";
  }
}

TPeriodesEcranPrincipal::TPeriodesEcranPrincipal(TContexteApplication& contexte, ICiblePeriodes& cible,
                                                 TActionsPeriodesEcranPrincipal actions,
                                                 std::function<std::int32_t()> numeroBase)
    : Contexte(contexte), Cible(cible), Actions(std::move(actions)), NumeroBase(std::move(numeroBase)) {}

std::int32_t TPeriodesEcranPrincipal::Numero() const {
  // The number is asked for again at each call, so the object follows a change of base.
  return NumeroBase ? NumeroBase() : Contexte.NumeroBaseCourante();
}

TNetBase* TPeriodesEcranPrincipal::Base() const { return Contexte.BaseExistante(Numero()); }

std::uint8_t TPeriodesEcranPrincipal::Genre() const {
  return Actions.GenreAffichageCourant ? Actions.GenreAffichageCourant() : 0;
}

// Fills the chooser from the base and brings the displayed weeks in line with the current period.
// Without a base the year stays empty and the chooser is hidden.
void TPeriodesEcranPrincipal::Remplir(bool disposer, bool rafraichir) {
  TNetBase* base = Base();
  const std::int32_t numero = Numero();
  TAnneeEcranPrincipal annee;
  const std::uint32_t calendriers = base != nullptr ? TCalendrier::Nombre(base) : 0;
  // With 3 calendars only 2 rows are gathered. Without a base this is 0, so the loop below never
  // uses the null pointer.
  annee.Nombre = static_cast<int>(std::min(calendriers, ecranRangsMax));
  if (base != nullptr) {
    // A base whose school year has no dates yet shows the 52 weeks of a year.
    const TGrilleSemaine grille = GrilleDeBase(base);
    annee.Premier = grille.DebutAnnee;
    annee.Dernier = grille.FinAnnee > grille.DebutAnnee ? grille.FinAnnee
                                                        : periodes::DernierJourDe(grille.DebutAnnee, DerniereSemaineAnnee);
  }
  std::vector<std::uint32_t> numeros;
  for (int rang = 1; rang <= annee.Nombre; ++rang) {
    const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, static_cast<std::uint32_t>(rang));
    numeros.push_back(calendrier);
    std::vector<TypeDomaineHebdomadaire> semaines;
    for (const std::uint32_t p : TCalendrier::GetPeriodes(base, calendrier, false))
      semaines.push_back(TPeriode::GetDomaine(base, p));
    annee.ParRang.push_back(std::move(semaines));
  }

  if (rafraichir) {
    if (Actions.ReconstruireColonnesPeriodes) Actions.ReconstruireColonnesPeriodes();
    const std::uint8_t genre = Genre();
    // The other genres get their columns rebuilt but their current list is not refreshed here.
    if ((genre == 7 || genre == 3 || genre == 5) && Actions.RafraichirColonnesListeCourante)
      Actions.RafraichirColonnesListeCourante();
  }

  // The current period's weeks become the displayed weeks.
  TDomaineAffiche& domaine = DomaineAffiche(Contexte, numero);
  const std::uint32_t courante = domaine.PeriodeCourante;
  TNetGenre* table = base != nullptr ? TablePeriodes(base) : nullptr;
  // When the current number is not in the table, the displayed weeks stay as they were.
  const bool trouvee = table != nullptr && table->AllerA(courante);
  if (trouvee) {
    domaine.Domaine = TPeriode::GetDomaine(base, courante);
    CalculerDomainesDesCalendriers(Contexte, numero);
  }

  // The selection shown, and each row's closed weeks marked.
  annee.AvecSelection = trouvee && courante != TPeriode::NumeroAnneeComplete(base);
  for (const std::uint32_t calendrier : numeros) {
    // With no selection each row shows the full year; with one, a row whose calendar is not linked
    // to the period shows no week.
    if (!annee.AvecSelection)
      annee.Selections.push_back(TypeDomaineHebdomadaire::AnneeEntiere());
    else
      annee.Selections.push_back(TPeriode::ExisteRelation(base, courante, calendrier) ? domaine.Domaine
                                                                                      : TypeDomaineHebdomadaire{});
    // Union of the closed periods: if those of weeks 1 to 4 and 9 to 12 are closed, these eight
    // weeks are marked.
    TypeDomaineHebdomadaire cloturees;
    for (const std::uint32_t p : TCalendrier::GetPeriodes(base, calendrier, true))
      if (TPeriode::EstCloturee(base, p)) cloturees = cloturees | TPeriode::GetDomaine(base, p);
    annee.Marques.push_back(cloturees);
  }

  // annee is destroyed when this method returns, so the target must not keep a reference to it.
  Cible.Remplir(annee);
  Cible.Montrer(calendriers >= 1);
  Cible.Redessiner();
  if (disposer && Actions.DisposerAffichage) Actions.DisposerAffichage();
}

// Finds the period of a row from the first week of the set alone: for weeks 5 to 8 it returns the
// first period listed for that calendar that contains week 5. The result is 0 when the base, the
// calendar, the week or a match is missing.
std::uint32_t TPeriodesEcranPrincipal::PeriodeDeLigne(int rang, const TypeDomaineHebdomadaire& semaines) const {
  TNetBase* base = Base();
  if (base == nullptr || rang < 1) return 0;
  const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, static_cast<std::uint32_t>(rang));
  if (calendrier == TCalendrier::NumeroVide()) return 0;
  const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
  if (premiere == 0) return 0;
  const bool seule = TPeriode::Nombre(base) == 1;
  for (const std::uint32_t p : TCalendrier::GetPeriodes(base, calendrier, true)) {
    // A whole-year period could match before a shorter one, so it is passed over, unless it is the
    // base's only period and thus the only possible answer.
    if (!seule && TPeriode::EstAnneeComplete(base, p)) continue;
    if (TPeriode::GetDomaine(base, p).Contient(premiere)) return p;
  }
  return 0;
}

TypeDomaineHebdomadaire TPeriodesEcranPrincipal::SemainesCellule(const TypeDomaineHebdomadaire& semaines) const {
  TNetBase* base = Base();
  // An empty set and the exact weeks of the school year both mean the whole year, so later
  // comparisons need only one form.
  if (semaines.EstVide() || (base != nullptr && semaines == SemainesAnnee(base)))
    return TypeDomaineHebdomadaire::AnneeEntiere();
  return semaines;
}

std::uint32_t TPeriodesEcranPrincipal::PeriodeDeCellule(int rang, const TypeDomaineHebdomadaire& semaines) const {
  TNetBase* base = Base();
  if (base == nullptr || TablePeriodes(base) == nullptr) return 0;
  const TypeDomaineHebdomadaire d = SemainesCellule(semaines);
  // A whole-year cell takes the whole-year period whatever its row; if the base has none, the
  // search by row below still applies.
  if (d == TypeDomaineHebdomadaire::AnneeEntiere())
    if (const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base); annee != 0) return annee;
  return PeriodeDeLigne(rang, d);
}

std::string TPeriodesEcranPrincipal::NomPeriode(int rang, const TypeDomaineHebdomadaire& semaines) const {
  // A single space is the answer for a cell without a period.
  std::string nom = " ";
  TNetBase* base = Base();
  const std::uint32_t p = PeriodeDeCellule(rang, semaines);
  if (p == 0) return nom;
  const TypeDomaineHebdomadaire d = SemainesCellule(semaines);
  // Both tests are needed: without a whole-year period, a whole-year cell may resolve to an
  // ordinary one, which keeps its own name.
  if (d == TypeDomaineHebdomadaire::AnneeEntiere() && TPeriode::EstAnneeComplete(base, p)) {
    TraduireCle("WinPeriodeAnneeComplete", nom);
    return nom;
  }
  nom = TPeriode::GetNom(base, p);
  // The abbreviation replaces a name too wide for the cell, as measured by the target over these
  // weeks.
  return Cible.NomTientDansPeriode(nom, d) ? nom : TPeriode::Abreviation(base, p);
}

std::uint32_t TPeriodesEcranPrincipal::CouleurPeriode(int rang, const TypeDomaineHebdomadaire& semaines) const {
  TypePeriode article;
  const std::uint32_t p = PeriodeDeCellule(rang, semaines);
  // The default colour serves both a cell without a period and a record that cannot be read.
  return p != 0 && TPeriode::LireArticle(Base(), p, article) ? article.Couleur : 0xFFFFFFu;
}

std::string TPeriodesEcranPrincipal::InfoFantome(int rang, const TypeDomaineHebdomadaire& semaines) const {
  TypePeriode article;
  const std::uint32_t p = PeriodeDeCellule(rang, semaines);
  return p != 0 && TPeriode::LireArticle(Base(), p, article) ? LireTexteCourt(&article.Libelle) : std::string(" ");
}

// Makes the clicked period current and returns its full weeks through semaines. With no base, or
// at most one period, there is nothing to choose and semaines is left as received.
void TPeriodesEcranPrincipal::SelectionPeriode(int rang, TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = Base();
  if (base == nullptr || TPeriode::Nombre(base) <= 1) return;
  const std::int32_t numero = Numero();
  TSelectionsEcranPrincipal& selections = SelectionsEcranPrincipal(Contexte, numero);
  TDomaineAffiche& domaine = DomaineAffiche(Contexte, numero);
  const std::uint32_t p =
      semaines == TypeDomaineHebdomadaire::AnneeEntiere() ? 0 : PeriodeDeLigne(rang, semaines);
  // Weeks that match no period fall back to the whole year, just as an explicit whole-year choice
  // does.
  if (p == 0) {
    selections.ModePeriode = 1;
    domaine.PeriodeCourante = TPeriode::NumeroAnneeComplete(base);
    domaine.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
  } else {
    selections.ModePeriode = 2;
    domaine.PeriodeCourante = p;
    domaine.Domaine = TPeriode::GetDomaine(base, p);
    const std::uint32_t rangs = std::min(TCalendrier::Nombre(base), ecranRangsMax);
    // A period linked to both calendars is selected in both rows, not only in the one clicked.
    for (std::uint32_t r = 1; r <= rangs; ++r)
      if (TPeriode::ExisteRelation(base, p, TCalendrier::NumeroDeRang(base, r)))
        Cible.SelectionnerDansCalendrier(static_cast<int>(r), domaine.Domaine);
  }
  if (Actions.CalculerSemainesDesCalendriers) Actions.CalculerSemainesDesCalendriers();
  // The order matters: the calendars' weeks derive from the domain set above, and the courses and
  // displays are brought up to date after them.
  CalculerDomainesDesCalendriers(Contexte, numero);
  RecalculerDansDomaineDesCours(Contexte, numero);
  std::string titre;
  TraduireCle("FicMenusPatientezSurChangementPeriode", titre);
  ExecuterAvecPatienceDonnees(&Contexte, titre, [&] { ActualiserApresChangementPeriode(Contexte, numero); });
  // A click on week 5 of a period covering weeks 3 to 10 gives the caller back weeks 3 to 10.
  semaines = domaine.Domaine;
  if (Actions.SignalerModification) Actions.SignalerModification();
}

void TPeriodesEcranPrincipal::ChoisirPeriodeSession(int tag) {
  TNetBase* base = Base();
  TSelectionsEcranPrincipal& selections = SelectionsEcranPrincipal(Contexte, Numero());
  // Cleared first, so a missing base or table, or a tag out of range, leaves no session period
  // chosen.
  selections.PeriodeSessionCourante = 0;
  TNetGenre* table = base != nullptr ? TableDuGenre(base, ecranPeriodesSession) : nullptr;
  if (table != nullptr && tag >= 1) {
    const std::vector<std::uint32_t> periodes = NumerosSelonIndex(table, ecranIndexPeriodesSession);
    // The tag is a rank from 1 in index order: with numbers 7 and 3, tag 2 chooses 3, provided its
    // record can be reached.
    if (static_cast<std::size_t>(tag) <= periodes.size() && table->AllerA(periodes[static_cast<std::size_t>(tag) - 1]))
      selections.PeriodeSessionCourante = periodes[static_cast<std::size_t>(tag) - 1];
  }
  // Sorting and refreshing also run when the choice was cleared, so the list drops the former
  // period.
  if (Actions.TrierListeSiTrieeSur) Actions.TrierListeSiTrieeSur(2, ColProfCns);
  if (Actions.RafraichirListe) Actions.RafraichirListe(Genre());
}

void TPeriodesEcranPrincipal::CalculerTypeFamilleCourant() {
  SelectionsEcranPrincipal(Contexte, Numero()).TypeFamilleCourant = TypeFamilleDuGenre(Genre());
}

void TPeriodesEcranPrincipal::ChoisirFamille(int tag) {
  // The type must match the displayed genre before PositionnerFamille searches with it below.
  CalculerTypeFamilleCourant();
  const std::uint8_t genre = Genre();
  // Tag 0 asks to edit the families' parameter page and leaves the filters alone.
  if (tag == 0) {
    if (Actions.ModifierParametre) Actions.ModifierParametre("FAM", PageFamilles(genre));
    return;
  }
  TNetBase* base = Base();
  TSelectionsEcranPrincipal& selections = SelectionsEcranPrincipal(Contexte, Numero());
  std::uint32_t famille = 0;
  // The sign is tested before the cast, since -1 would become a huge rank. A tag below 0 or
  // without a family stores 0 as the filter.
  if (base != nullptr && tag > 0 && PositionnerFamille(base, static_cast<std::uint32_t>(tag), selections.TypeFamilleCourant))
    famille = NumeroCourantTable(TableFamille(base));
  const std::uint8_t type = Actions.TypeAffichageCourant ? Actions.TypeAffichageCourant() : 0;
  // Both values index a fixed array; when one is out of range the filter is not stored, but the
  // list is still refreshed.
  if (type < TSelectionsEcranPrincipal::NombreTypesAffichage && genre < TSelectionsEcranPrincipal::NombreGenresListes)
    selections.FiltresFamille[type][genre] = famille;
  // The new filter can change the family column, so a list sorted on it is sorted again. Only
  // genres 1, 2 and 4 are handled; the others are just refreshed.
  if (Actions.TrierListeSiTrieeSur) {
    if (genre == 1) Actions.TrierListeSiTrieeSur(genre, ColMatiereFamille);
    if (genre == 2) Actions.TrierListeSiTrieeSur(genre, ColProfFamille);
    if (genre == 4) Actions.TrierListeSiTrieeSur(genre, ColEleveFamille);
  }
  if (Actions.RafraichirListe) Actions.RafraichirListe(genre);
}

// Resets the filters after a load, then gives each family type that has a first family that family
// as its starting filter.
void TPeriodesEcranPrincipal::FiltresFamillesAuChargement() {
  TNetBase* base = Base();
  if (base == nullptr) return;
  TSelectionsEcranPrincipal& selections = SelectionsEcranPrincipal(Contexte, Numero());
  // The filters of a base loaded before under the same number named its own families.
  selections.FiltresFamille = {};
  for (std::uint8_t type = 1; type <= 7; ++type) {
    if (!PositionnerFamille(base, 1, type)) continue;
    const std::uint32_t famille = NumeroCourantTable(TableFamille(base));
    const std::uint8_t genre = GenreDuTypeFamille(type);
    // A zero number would mean no filter, and a genre beyond the array has no slot.
    if (famille == 0 || genre >= TSelectionsEcranPrincipal::NombreGenresListes) continue;
    // The same family is set for every display type: type 7 fills genre 4 in each row of the
    // array.
    for (auto& filtres : selections.FiltresFamille) filtres[genre] = famille;
  }
}

}  // namespace brevanor
