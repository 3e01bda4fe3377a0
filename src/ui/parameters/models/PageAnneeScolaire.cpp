/*
 * Drives the school-year settings page without a window: it turns the base's first and last dates
 * into month tabs, a 42-day grid, a holiday list and fortnight counts, and turns the user's
 * gestures back into changes of the base. Actualiser reads the base again and rebuilds the
 * displayed fields, so the editing methods change the base first and refresh afterwards. A grid
 * selection runs through Appuyer, Deplacer and Relacher in that order; it touches nothing but
 * marks until the release, when ReconstruireFeries replaces the holidays of the 42 days inside a
 * transaction. The tab and the marks live in a state attached to the application context, so a new
 * page object finds the tab last shown. Holiday and date changes also raise the calendar flag of
 * the parameters context.
 */
#include "ui/parameters/models/PageAnneeScolaire.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/objects/Calendrier.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/establishment/AdaptationAnnee.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ParametresModele.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/SemaineScolaire.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

// The address of this constant is the key of the extension in the context; its value is not read.
const char pasCleEtat = 0;

struct TExtensionAnneeScolaire : TContexteApplication::IExtension {
  TEtatAnneeScolaire Etat;
  TDialoguesAnneeScolaire Dialogues;
};

// Finds the extension under the key or makes it. The reference is taken before the pointer is
// moved into the context, which owns the object from then on; the page keeps a reference to Etat,
// so the extension must outlive the pages.
TExtensionAnneeScolaire& pasExtension(TContexteApplication& contexte) {
  // The static_cast has no run-time check: it relies on this key being used for
  // TExtensionAnneeScolaire and no other type.
  if (auto* e = static_cast<TExtensionAnneeScolaire*>(contexte.Extension(&pasCleEtat))) return *e;
  auto nouvelle = std::make_unique<TExtensionAnneeScolaire>();
  TExtensionAnneeScolaire& e = *nouvelle;
  contexte.DefinirExtension(&pasCleEtat, std::move(nouvelle));
  return e;
}

constexpr std::uint8_t pasGenreQuestion = 1;
constexpr std::uint8_t pasOui = 1, pasNon = 2;
constexpr std::int32_t pasReponseOui = 6;
// The latest first date is the last date less 21 days; the last date lies from first + 21 to
// first + 366 days; a year lasts at most 364 days.
constexpr double pasEcartMinimal = 21, pasEcartMaximal = 366;
// Compared with last minus first by >=, so the largest difference kept is 363, which is 364 days
// with both ends counted, or 52 whole weeks.
constexpr double pasDureeMaximale = 364;

std::string pasDate(double date) { return platform::FormaterDate("ddddd", date); }

// A refused order: its text shown; false.
bool pasRefus(TContexteApplication& contexte, TResultatParCode* resultat) {
  (void)AfficherMessageDonnees(&contexte, resultat != nullptr ? resultat->Message() : std::string());
  // Freed after the message has been read from it.
  Liberer(resultat);
  return false;
}

// Runs a holiday order (owned) on the holiday n; false when refused (shown).
bool pasOrdreFerie(TContexteApplication& contexte, TOrdreDBReseauModal* ordre, std::uint32_t n) {
  // The target number is set on single-target orders only; another kind of order runs without n.
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(ordre)) u->SetNumeroCible(n);
  TResultatParCode* r = nullptr;
  if (!ExecuterOrdreGenre(ordre, &r)) return pasRefus(contexte, r);
  Liberer(r);
  return true;
}

// The holiday [debut, fin] created as it is (not joined to the holidays it touches), then the
// week-by-week changes under it removed.
bool pasCreerFerie(TContexteApplication& contexte, TNetBase* base, double debut, double fin) {
  TypeJourFerie j = InitialiserJourFerie();
  j.DateDebut = debut;
  j.DateFin = fin;
  TResultatParCode* r = nullptr;
  if (!ExecuterCreationGenre(OrdreCreerJourFerieSurModele(base, j, 0), &r)) return pasRefus(contexte, r);
  Liberer(r);
  // Done after the creation succeeded, so a refused holiday leaves the week-by-week changes in
  // place.
  SupprimerAmenagementsSousJourFerie(base, j);
  return true;
}

// The runs of consecutive marked days: [first, after last).
std::vector<std::pair<std::int32_t, std::int32_t>> pasPlages(const std::array<bool, JoursGrilleAnnee>& marques) {
  // Marks on cells 3, 4, 5 and 9 give {3, 6} and {9, 10}. The second bound is excluded, so callers
  // subtract 1 to get the last day; no marks give an empty list.
  std::vector<std::pair<std::int32_t, std::int32_t>> plages;
  for (std::int32_t i = 0; i < JoursGrilleAnnee;) {
    if (!marques[static_cast<std::size_t>(i)]) {
      ++i;
      continue;
    }
    std::int32_t j = i;
    while (j < JoursGrilleAnnee && marques[static_cast<std::size_t>(j)]) ++j;
    plages.emplace_back(i, j);
    i = j;
  }
  return plages;
}

// The rank of the date's month counted from the month of the first date.
std::int32_t pasRangMois(double premier, double date) {
  const platform::TDateJMA a = platform::DecoderDate(premier), b = platform::DecoderDate(date);
  return (b.Annee - a.Annee) * 12 + b.Mois - a.Mois;
}

}  // namespace

TEtatAnneeScolaire& EtatAnneeScolaire(TContexteApplication& contexte) { return pasExtension(contexte).Etat; }
TDialoguesAnneeScolaire& DialoguesAnneeScolaire(TContexteApplication& contexte) {
  return pasExtension(contexte).Dialogues;
}

TModelePageAnneeScolaire::TModelePageAnneeScolaire(TContexteApplication& application, TContexteParametres& parametres,
                                                   IServicesPageAnneeScolaire& services, bool consultation)
    : Consultation(consultation),
      Application(application),
      Parametres(parametres),
      Services(services),
      Etat(EtatAnneeScolaire(application)) {
  // The holiday weeks follow the holidays through the school-year rules of the base.
  if (TNetBase* base = Base())
    if (ChangementSemainesFeriees(application, base->GetNumero()) == nullptr)
      InstallerReglesAnneeScolaire(application, base->GetNumero());
}

// Base and Infos are asked of the context at each call instead of being kept, and callers test
// them for null.
TNetBase* TModelePageAnneeScolaire::Base() const { return Application.BaseCourante(); }
TypeInfosBase* TModelePageAnneeScolaire::Infos() const { return InfosBases(Application, -1); }

// The order matters: the tabs, the texts and the grid are computed from Premier and Dernier, and
// the counts from the fortnight table loaded just before. Without a base or its settings the page
// keeps its previous values.
void TModelePageAnneeScolaire::Actualiser() {
  const TypeInfosBase* infos = Infos();
  TNetBase* base = Base();
  if (infos == nullptr || base == nullptr) return;
  // The time part is dropped so that DansAnnee and the comparisons with a chosen date work on
  // whole days.
  Premier = std::trunc(infos->DebutAnnee());
  Dernier = std::trunc(infos->FinAnnee());
  PremierJourSemaine = static_cast<std::int32_t>(infos->PremierJourSemaine());
  for (std::uint32_t j = 0; j < 7; ++j)
    TitresColonnes[j] = TJoursOuvres::NomJourSelonPremierJour(static_cast<std::uint32_t>(PremierJourSemaine), j, false);
  CleBoutonCalcul = Services.AnneeAcademieDisponible() ? "FicEtatCaculJoursFeries"
                                                       : "FicParametreEtablissementAnneeScolaireCalculFeries";
  ChargerTableQuinzaines(base);
  RemplirOngletsMois();
  AfficherAnneeScolaire();
  AfficherNombresQuinzaines();
  ActualiserDomaineQuinzaine();
}

void TModelePageAnneeScolaire::AfficherAnneeScolaire() {
  TexteAnnee = TraduireOuCle("FicParametreEtablissementAnneeScolaireAnnee") + " " +
               std::to_string(platform::DecoderDate(Premier).Annee) + "/" +
               std::to_string(platform::DecoderDate(Dernier).Annee);
  TexteDebut = pasDate(Premier);
  TexteFin = pasDate(Dernier);
}

void TModelePageAnneeScolaire::AfficherNombresQuinzaines() {
  TNetBase* base = Base();
  const TypeInfosBase* infos = Infos();
  if (base == nullptr || infos == nullptr) return;
  const TTableQuinzaines& t = TableQuinzaines(base);
  NombreQz1 = NombreQz2 = 0;
  // Weeks are numbered from 1 while the table starts at 0, hence n - 1. An entry other than 1 or 2
  // counts for neither fortnight.
  for (std::int32_t n = 1; n <= 52; ++n) {
    if (infos->SemainesVacances.Contient(n)) continue;
    const std::int32_t e = t[static_cast<std::size_t>(n - 1)];
    NombreQz1 += e == 1 ? 1 : 0;
    NombreQz2 += e == 2 ? 1 : 0;
  }
  TexteQz1 = std::to_string(NombreQz1) + " " + TraduireOuCle("FicAffFrequenceSemainesQz1");
  TexteQz2 = std::to_string(NombreQz2) + " " + TraduireOuCle("FicAffFrequenceSemainesQz2");
}

void TModelePageAnneeScolaire::ActualiserDomaineQuinzaine() {
  TNetBase* base = Base();
  const TypeInfosBase* infos = Infos();
  if (base == nullptr || infos == nullptr) return;
  SemainesVacances = infos->SemainesVacances;
  const auto periodes = TPeriode::Periodes(base, 3);
  // With fewer than two periods or another number of calendars the bands are off, and
  // DebutsPeriodes is left empty rather than keeping its earlier content.
  AvecBandesPeriodes = periodes.size() >= 2 && TCalendrier::Nombre(base) == 1;
  DebutsPeriodes = {};
  if (!AvecBandesPeriodes) return;
  // A start is a week in the period whose previous week is not: weeks 10 to 20 give week 10, and a
  // period in several pieces gives one start per piece. The scan begins at 2, so week 1 is not
  // marked.
  for (const auto& [numero, p] : periodes)
    for (std::int32_t n = 2; n <= 52; ++n)
      if (p.DomainePeriode.Contient(n) && !p.DomainePeriode.Contient(n - 1)) DebutsPeriodes.Inclure(n);
}

void TModelePageAnneeScolaire::RemplirOngletsMois() {
  Onglets.clear();
  // Both end months are counted: September to July is a rank of 10, so 11 tabs. The clamp keeps at
  // least one tab even if the dates are reversed, and at most 13.
  const std::int32_t n = std::clamp(pasRangMois(Premier, Dernier) + 1, 1, 13);
  const std::int32_t mois1 = platform::DecoderDate(Premier).Mois;
  for (std::int32_t i = 0; i < n; ++i)
    Onglets.push_back(NomMois(static_cast<std::uint32_t>((mois1 - 1 + i) % 12 + 1), false));
  // Only a month not yet chosen is derived from today's date: its own tab inside the year, the
  // last tab after the year, the first one before it. A month kept from an earlier page is reused
  // and merely cut to the last tab, as the year may now be shorter.
  if (Etat.MoisChoisi < 0) {
    const double aujourdhui = std::trunc(Application.Maintenant());
    Etat.MoisChoisi = DansAnnee(aujourdhui) ? pasRangMois(Premier, aujourdhui) : aujourdhui > Dernier ? n - 1 : 0;
  }
  Etat.MoisChoisi = std::min(Etat.MoisChoisi, n - 1);
  ActualiserListeJoursFeries();
}

std::int32_t TModelePageAnneeScolaire::OngletCourant() const { return Etat.MoisChoisi; }

void TModelePageAnneeScolaire::ChoisirOnglet(std::int32_t onglet) {
  if (onglet < 0 || onglet >= static_cast<std::int32_t>(Onglets.size())) return;
  Etat.MoisChoisi = onglet;
}

// The selected row is kept by position, not by holiday number, and dropped when the list became
// too short. Selecting it again moves the tab to that row's month; with no row the tab stays.
void TModelePageAnneeScolaire::ActualiserListeJoursFeries() {
  Feries = JoursFeries(Base());
  if (LigneFerie >= static_cast<std::int32_t>(Feries.size())) LigneFerie = -1;
  SelectionnerFerie(LigneFerie);
}

void TModelePageAnneeScolaire::SelectionnerFerie(std::int32_t ligne) {
  LigneFerie = ligne >= 0 && ligne < static_cast<std::int32_t>(Feries.size()) ? ligne : -1;
  // The test on the tabs also protects the clamp below, whose upper bound would be -1 with no tab.
  if (LigneFerie < 0 || Onglets.empty()) return;
  const double debut = Feries[static_cast<std::size_t>(LigneFerie)].second.DateDebut;
  Etat.MoisChoisi = std::clamp(pasRangMois(Premier, debut), 0, static_cast<std::int32_t>(Onglets.size()) - 1);
}

double TModelePageAnneeScolaire::PremierJourAffiche() const {
  const platform::TDateJMA d = platform::DecoderDate(Premier);
  // Months are counted from January of the first year: a start in September with tab 5 gives 8 + 5
  // = 13, so the next year and month 13 % 12 + 1 = 2, February.
  const std::int32_t rang = (d.Mois - 1) + std::max(0, Etat.MoisChoisi);
  const double debutMois = platform::EncoderDate(d.Annee + rang / 12, rang % 12 + 1, 1);
  return DebutDeSemaine(debutMois, PremierJourSemaine);
}

// The tests go from strongest to weakest: outside the year wins over holiday, and holiday over
// non-working day.
TAspectJourAnnee TModelePageAnneeScolaire::Aspect(std::int32_t index) const {
  const double jour = JourCase(index);
  if (!DansAnnee(jour)) return TAspectJourAnnee::HorsAnnee;
  // During a selection the colour comes from the marks, so the user sees the result before the
  // base is changed; otherwise it comes from the base.
  const bool ferie = Glissement ? Etat.Marques[static_cast<std::size_t>(index)] : EstJourFerie(Base(), jour);
  if (ferie) return TAspectJourAnnee::Ferie;
  const TypeInfosBase* infos = Infos();
  // Rank of the day in the school week: with a week starting on day 2, day 2 gives 0 and day 1
  // gives (1 - 2 + 7) % 7 = 6. Adding 7 avoids a negative remainder.
  const auto j = static_cast<std::uint32_t>((platform::JourDeLaSemaine(jour) - PremierJourSemaine + 7) % 7);
  return infos != nullptr && !JourOuvre(*infos, j) ? TAspectJourAnnee::NonOuvre : TAspectJourAnnee::Ouvre;
}

std::string TModelePageAnneeScolaire::TexteJour(std::int32_t index) const {
  return std::to_string(platform::DecoderDate(JourCase(index)).Jour);
}

std::string TModelePageAnneeScolaire::TexteMois(std::int32_t index) const {
  return NomMois(static_cast<std::uint32_t>(platform::DecoderDate(JourCase(index)).Mois), false);
}

void TModelePageAnneeScolaire::MarquerJoursFeries() {
  for (std::int32_t i = 0; i < JoursGrilleAnnee; ++i)
    Etat.Marques[static_cast<std::size_t>(i)] = EstJourFerie(Base(), JourCase(i));
}

// Starts a selection. The marks are read again from the base at each press because they are
// indexed by cell, and the same cell is another day once the tab changes. A press outside the year
// returns before the selection flag is raised.
void TModelePageAnneeScolaire::Appuyer(std::int32_t index) {
  if (Consultation || index < 0 || index >= JoursGrilleAnnee) return;
  LigneFerie = -1;
  MarquerJoursFeries();
  Etat.Ancre = Etat.Derniere = index;
  if (!DansAnnee(JourCase(index))) return;
  // Saved before the pressed day is toggled: Deplacer starts again from this copy at each move.
  // The toggled value then becomes that of the whole range, so pressing a holiday clears days and
  // pressing another day marks them.
  Etat.MarquesSauvees = Etat.Marques;
  Etat.Marques[static_cast<std::size_t>(index)] = !Etat.Marques[static_cast<std::size_t>(index)];
  // PremierMouvement lets the call below through although the cell equals Derniere; without it
  // that call would return an empty range.
  Glissement = PremierMouvement = true;
  (void)Deplacer(index);
}

std::pair<std::int32_t, std::int32_t> TModelePageAnneeScolaire::Deplacer(std::int32_t index) {
  if (!Glissement || index < 0 || index >= JoursGrilleAnnee || Etat.Ancre < 0) return {1, 0};
  // Read before the saved marks are put back, since the restore returns the anchor to its value
  // before the press.
  const bool valeur = Etat.Marques[static_cast<std::size_t>(Etat.Ancre)];
  if (index == Etat.Derniere && !PremierMouvement) return {1, 0};
  PremierMouvement = false;
  // Starting from the saved marks lets the range shrink. With anchor 10, moving to 14 and then
  // back to 12 sets 10 to 12 and gives 13 and 14 their earlier marks; the range to repaint is {10,
  // 14}, as it must include the cells just left.
  Etat.Marques = Etat.MarquesSauvees;
  const std::int32_t de = std::min(Etat.Ancre, index), a = std::max(Etat.Ancre, index);
  for (std::int32_t i = de; i <= a; ++i)
    if (DansAnnee(JourCase(i))) Etat.Marques[static_cast<std::size_t>(i)] = valeur;
  const std::pair<std::int32_t, std::int32_t> zone{std::min(de, Etat.Derniere), std::max(a, Etat.Derniere)};
  Etat.Derniere = index;
  return zone;
}

// Ends the selection and writes it. The flag falls first, so the grid reads the base again
// whatever the outcome. The question is asked before the transaction opens, and only if changes
// exist under a marked run; clearing every mark asks nothing.
bool TModelePageAnneeScolaire::Relacher() {
  if (!Glissement) return false;
  Glissement = false;
  TNetBase* base = Base();
  if (base == nullptr) return false;
  const double q = PremierJourAffiche(), r = q + JoursGrilleAnnee - 1;
  const auto plages = pasPlages(Etat.Marques);
  // ConfirmerSuppressionAmenagements: the week-by-week changes lying on the marked days.
  if (IAmenagementsJoursFeries* a = ServicesJoursFeries(Application, base->GetNumero()).Amenagements) {
    const bool existent = std::any_of(plages.begin(), plages.end(), [&](const auto& p) {
      return a->ExistentEntre(q + p.first, q + p.second - 1);
    });
    if (existent &&
        AfficherMessageDonnees(&Application,
                               TraduireOuCle("FicParametreEtablissementAnneeScolaireConfirmerSuppressionAmenagement"),
                               pasGenreQuestion, pasOui | pasNon) != pasReponseOui) {
      Etat.Marques = Etat.MarquesSauvees;
      return false;
    }
  }
  // The lambda returns false at the first refused order. The page is then refreshed on success and
  // on refusal alike, so it shows what the base really holds.
  const bool fait = EssayerDansTransaction(base, [&] { return ReconstruireFeries(q, r, plages); });
  Actualiser();
  return fait;
}

// Holidays crossing the edges are cut first, so that deleting those that start in the window
// cannot remove days outside it. With q = 100 and r = 141, a holiday from 95 to 150 is shortened
// to 95 to 99 and a new one from 142 to 150 is made; one from 138 to 145 is moved to 142 to 145.
bool TModelePageAnneeScolaire::ReconstruireFeries(double q, double r,
                                                  const std::vector<std::pair<std::int32_t, std::int32_t>>& plages) {
  TNetBase* base = Base();
  // The holiday of the day before the window keeps its part before the window; its part after
  // the window, when it reaches past it, becomes a holiday of its own.
  if (const std::uint32_t h = NumeroJourFerieContenantDate(base, q - 1)) {
    double debut = q - 1, fin = q - 1;
    for (const auto& [n, j] : JoursFeries(base))
      if (n == h) debut = j.DateDebut, fin = j.DateFin;
    // A holiday that already ends on q - 1 does not reach the window and needs no order.
    if (fin != q - 1 && !pasOrdreFerie(Application, OrdreModifierDatesJourFerie(base, 0, debut, q - 1), h))
      return false;
    if (fin > r && !pasCreerFerie(Application, base, r + 1, fin)) return false;
    SignalerCalendrier();
  }
  // The holiday of the day after the window starts there.
  if (const std::uint32_t h = NumeroJourFerieContenantDate(base, r + 1)) {
    // The part just created after the window starts on r + 1 and is therefore left alone here.
    for (const auto& [n, j] : JoursFeries(base))
      if (n == h && j.DateDebut != r + 1) {
        if (!pasOrdreFerie(Application, OrdreModifierDatesJourFerie(base, 0, r + 1, j.DateFin), h)) return false;
        SignalerCalendrier();
      }
  }
  // The holidays starting in the window go; the marked runs become holidays.
  for (const auto& [n, j] : JoursFeries(base))
    if (j.DateDebut >= q && j.DateDebut < r + 1) {
      if (!pasOrdreFerie(Application, OrdreJourFerie(base, "TOrdreSupprimerJourFerie", 0), n)) return false;
      SignalerCalendrier();
    }
  // The runs are created after the deletions. Their second bound is excluded: the run {3, 6} with
  // q = 100 becomes the holiday from 103 to 105.
  for (const auto& [i, j] : plages) {
    if (!pasCreerFerie(Application, base, q + i, q + j - 1)) return false;
    SignalerCalendrier();
  }
  // Run once at the end, when the holidays have their final dates, and still inside the caller's
  // transaction.
  RecalculerSemainesFeriees();
  return true;
}

void TModelePageAnneeScolaire::RecalculerSemainesFeriees() {
  if (TNetBase* base = Base()) (void)MettreAJourSemainesFeriees(base, true, true, 0);
}

bool TModelePageAnneeScolaire::SupprimerFerie(std::int32_t ligne) {
  TNetBase* base = Base();
  if (Consultation || base == nullptr || ligne < 0 || ligne >= static_cast<std::int32_t>(Feries.size())) return false;
  const std::uint32_t n = Feries[static_cast<std::size_t>(ligne)].first;
  const bool fait = EssayerDansTransaction(base, [&] {
    if (!pasOrdreFerie(Application, OrdreJourFerie(base, "TOrdreSupprimerJourFerie", 0), n)) return false;
    SignalerCalendrier();
    RecalculerSemainesFeriees();
    return true;
  });
  // Cleared before the refresh; otherwise the row that moved up into this position would be
  // selected and could change the tab.
  LigneFerie = -1;
  Actualiser();
  return fait;
}

// --- The fortnights ---

std::string TModelePageAnneeScolaire::ValeurSemaine(std::int32_t semaine) const {
  TNetBase* base = Base();
  if (base == nullptr || semaine < 1 || semaine > 52) return {};
  const std::int32_t e = TableQuinzaines(base)[static_cast<std::size_t>(semaine - 1)];
  return e == 1 || e == 2 ? std::to_string(e) : std::string();
}

std::int32_t TModelePageAnneeScolaire::CouleurSemaine(std::int32_t semaine) const {
  TNetBase* base = Base();
  const TypeInfosBase* infos = Infos();
  if (base == nullptr || infos == nullptr || semaine < 1 || semaine > 52) return -1;
  const std::int32_t e = TableQuinzaines(base)[static_cast<std::size_t>(semaine - 1)];
  return e == 1 || e == 2 ? CouleurFrequence(*infos, 2, static_cast<std::uint32_t>(e)) : -1;
}

// Returns the first period containing the week, passing over those that cover the full year. A
// single blank stands for no name: no base, exactly one period, or no match.
std::string TModelePageAnneeScolaire::NomPeriodeSemaine(std::int32_t semaine) const {
  TNetBase* base = Base();
  if (base == nullptr) return " ";
  const auto periodes = TPeriode::Periodes(base, 3);
  if (periodes.size() == 1) return " ";
  for (const auto& [numero, p] : periodes)
    if (!TPeriode::EstAnneeComplete(p) && p.DomainePeriode.Contient(semaine)) return TPeriode::GetNom(base, numero);
  return " ";
}

std::string TModelePageAnneeScolaire::InfoSemaine(std::int32_t semaine) const {
  return TMethodesCalendrier::DebutSemaineEnTexte(semaine - 1, Premier);
}

bool TModelePageAnneeScolaire::DoubleClicSemaine(std::int32_t semaine, bool repercuter) {
  TNetBase* base = Base();
  const TypeInfosBase* infos = Infos();
  if (Consultation || base == nullptr || infos == nullptr || semaine < 1 || semaine > 52) return false;
  // Holiday weeks are left out of the alternation counts and cannot be toggled.
  if (infos->SemainesVacances.Contient(semaine)) return false;
  TTableQuinzaines t = TableQuinzaines(base);
  std::int32_t& e = t[static_cast<std::size_t>(semaine - 1)];
  // 1 becomes 2, 2 becomes 1, and an entry of 0 becomes 1. The edit is made on a local table and
  // reaches the base through AppliquerTableQuinzaines.
  e = (e & 1) + 1;
  if (repercuter) InverserQuinzaines(t, semaine, 52, 2, 1);
  const bool fait = AppliquerTableQuinzaines(base, t, true, false);
  // The table is loaded again even when the change failed, so the cells and counts follow the base
  // and not the attempted edit.
  ChargerTableQuinzaines(base);
  AfficherNombresQuinzaines();
  if (fait) Services.SignalerModification();
  return fait;
}

bool TModelePageAnneeScolaire::ReinitialiserQuinzaines() {
  TNetBase* base = Base();
  if (Consultation || base == nullptr) return false;
  const bool fait = CalculerAlternance(base, 2, true, true);
  ChargerTableQuinzaines(base);
  AfficherNombresQuinzaines();
  if (fait) Services.SignalerModification();
  return fait;
}

bool TModelePageAnneeScolaire::ChoisirCouleur(std::int32_t tag) {
  TypeInfosBase* infos = Infos();
  if (Consultation || infos == nullptr || (tag != 21 && tag != 22)) return false;
  // The tens digit is the kind and the units digit the index: 21 gives 2 and 1, 22 gives 2 and 2.
  // Other tags were refused above.
  const auto genre = static_cast<std::uint32_t>(tag / 10), indice = static_cast<std::uint32_t>(tag % 10);
  // The current colour is handed to the dialog as its starting value and replaced by the chosen
  // one.
  std::int32_t couleur = CouleurFrequence(*infos, genre, indice);
  if (!Services.ChoisirCouleur(couleur)) return false;
  const TResultatReglage r = SetCouleurFrequence(Application, *infos, genre, indice, couleur);
  if (!ReglageReussi(r)) {
    (void)AfficherMessageDonnees(&Application, r->Message());
    return false;
  }
  AfficherNombresQuinzaines();
  Services.SignalerModification();
  return true;
}

// --- The dates of the year ---

std::pair<double, double> TModelePageAnneeScolaire::DatesPourPremiereDate(double choisie, double dernier,
                                                                          std::int32_t premierJour) {
  const double n1 = DebutDeSemaine(std::trunc(choisie), premierJour);
  double n2 = dernier;
  // With a first day of 1000 and a last date of 1400, the last date comes back to 1363. It stays
  // untouched when the year is short enough.
  if (n2 - n1 >= pasDureeMaximale) n2 = n1 + pasDureeMaximale - 1;
  return {n1, n2};
}

std::pair<double, double> TModelePageAnneeScolaire::DatesPourDerniereDate(double premier, double choisie,
                                                                          std::int32_t premierJour) {
  const double n2 = FinDeSemaine(std::trunc(choisie), premierJour);
  double n1 = premier;
  // The mirror case: the chosen end is kept and the first date gives way. If 1000 starts a week
  // and 1366 is chosen, the end of that week is 1370 and the first date becomes 1007, again the
  // start of a week.
  if (n2 - n1 >= pasDureeMaximale) n1 = n2 - (pasDureeMaximale - 1);
  return {n1, n2};
}

TypeChangementDate TModelePageAnneeScolaire::DemandePremiereDate() const {
  TypeChangementDate d;
  InitialiserChangementDate(d, Application.Maintenant(), PremierJourSemaine);
  d.Titre = TraduireOuCle("FicParametreEtablissementAnneeScolaireDateDebut");
  d.DateInitiale = d.DateChoisie = Premier;
  d.DateMinimale = 0;
  d.DateMaximale = Dernier - pasEcartMinimal;
  return d;
}

TypeChangementDate TModelePageAnneeScolaire::DemandeDerniereDate() const {
  TypeChangementDate d;
  InitialiserChangementDate(d, Application.Maintenant(), PremierJourSemaine);
  d.Titre = TraduireOuCle("FicParametreEtablissementAnneeScolaireDateFin");
  d.DateInitiale = d.DateChoisie = Dernier;
  d.DateMinimale = Premier + pasEcartMinimal;
  d.DateMaximale = Premier + pasEcartMaximal;
  return d;
}

bool TModelePageAnneeScolaire::ModifierPremiereDate() {
  if (Consultation) return false;
  TypeChangementDate d = DemandePremiereDate();
  // The picked day is compared before it is brought back to the start of its week, so another day
  // of the same week still goes on to AppliquerDates.
  if (Services.ChoisirDate(d, true) != 1 || std::trunc(d.DateChoisie) == Premier) return false;
  const auto [n1, n2] = DatesPourPremiereDate(d.DateChoisie, Dernier, PremierJourSemaine);
  return AppliquerDates(n1, n2);
}

bool TModelePageAnneeScolaire::ModifierDerniereDate() {
  if (Consultation) return false;
  TypeChangementDate d = DemandeDerniereDate();
  if (Services.ChoisirDate(d, false) != 1 || std::trunc(d.DateChoisie) == Dernier) return false;
  const auto [n1, n2] = DatesPourDerniereDate(Premier, d.DateChoisie, PremierJourSemaine);
  return AppliquerDates(n1, n2);
}

bool TModelePageAnneeScolaire::AppliquerDates(double n1, double n2) {
  TNetBase* base = Base();
  if (Consultation || base == nullptr) return false;
  // Premier and Dernier still hold the old dates here; they change only in the Actualiser below.
  const double o1 = Premier, o2 = Dernier;
  // The confirmation comes first, and a refusal there skips the application of the dates.
  if (!ConfirmerChangementDates(base, o1, n1, o2, n2) || !AppliquerChangementDates(base, o1, n1, o2, n2)) return false;
  SignalerCalendrier();
  Services.ActualiserFicheAffichageCourante();
  Actualiser();
  Services.ActualiserAffichages();
  Services.RafraichirFenetreParametres();
  Services.SignalerModification();
  return true;
}

bool TModelePageAnneeScolaire::ChangerAnnee() {
  TNetBase* base = Base();
  // The offer to save is tested last, so it is not shown in consultation or without a base;
  // cancelling it stops the change of year.
  if (Consultation || base == nullptr || !Services.ProposerEnregistrement()) return false;
  TypeChangementAnneeScolaire r;
  InitialiserChangementAnneeScolaire(base, r);
  if (Services.ChoisirChangementAnneeScolaire(r) != 1) return false;
  Actualiser();
  return true;
}

// The dialog's answer is ignored: the holiday weeks are recomputed and the page refreshed even
// when it reports no change of dates.
void TModelePageAnneeScolaire::CalculerVacances() {
  if (Consultation) return;
  (void)Services.ChoisirDatesAcademie();
  RecalculerSemainesFeriees();
  Actualiser();
}

void TModelePageAnneeScolaire::Imprimer() { Services.ImprimerCalendrier(); }

// For a year from 2023 to 2024, the prefix "Year" gives "Year 2023/2024" and an empty prefix gives
// "2023/2024". Without settings the prefix comes back alone.
std::string TexteAnneeScolaire(TContexteApplication& contexte, const std::string& prefixe) {
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr) return prefixe;
  return (prefixe.empty() ? std::string() : prefixe + " ") +
         std::to_string(platform::DecoderDate(infos->DebutAnnee()).Annee) + "/" +
         std::to_string(platform::DecoderDate(infos->FinAnnee()).Annee);
}

}  // namespace brevanor
