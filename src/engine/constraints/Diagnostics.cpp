/*
 * Records why a course cannot go at a given place and week, and finds the resources whose
 * timetable is tied to another's. PreparerPourContexte empties the tables and binds a context; the
 * Refuser calls then store causes through AjouterCause, and the Causes readers merge them back by
 * table, by resource or for the grid. Writers and single-resource readers share TableDeRessource,
 * which relies on resource entries filling without gaps from index 3. The walks at the end hand
 * linked resources to a callback until it answers true, and the sets by kind keep numbers sorted
 * and without duplicates.
 */
#include "engine/constraints/Diagnostics.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/constraints/Contraintes.h"

namespace brevanor {

namespace {
// Bit of the context's Indicateurs. When set, week refusals count only at the context's own Place
// and span refusals are dropped.
constexpr std::uint8_t diagPlaceUnique = 8;
// A resource kind with its own per-kind tables.
bool diagGenreValide(std::uint8_t genre) { return genre < NombreGenresMoteur; }
}  // namespace

// ---- One table.

TDiagnostic::TDiagnostic(std::uint32_t nombreCases, TMotSemaines semaines)
    : SemainesTable(semaines), Nombre(nombreCases), Cases(nombreCases), Touchee(nombreCases, 0) {}

// Resets only the places listed in Touchees, so the cost follows the number of places written and
// not the table size. This holds because AjouterCause lists a place before it writes there; a
// write that skipped the list would survive into the next evaluation.
void TDiagnostic::Vider() {
  for (std::uint32_t p : Touchees) {
    Cases[p] = TCase{};
    Touchee[p] = 0;
  }
  Touchees.clear();
}

// With Nombre at 0 every place is out of range, so later additions are ignored and reads come back
// empty until Assigner gives the table a size again.
void TDiagnostic::Effacer() {
  SemainesTable = 0;
  Nombre = 0;
  Cases.clear();
  Touchee.clear();
  Touchees.clear();
}

// Takes the size, the weeks and the touched list along with the contents, so a later Vider on the
// copy still finds every place to reset.
void TDiagnostic::Assigner(const TDiagnostic& source) {
  if (&source == this) return;
  SemainesTable = source.SemainesTable;
  Nombre = source.Nombre;
  Cases = source.Cases;
  Touchee = source.Touchee;
  Touchees = source.Touchees;
}

// Adds the weeks to those already stored for the cause, so repeated refusals accumulate. The
// arguments are kept per place and cause, not per week. Weeks outside the table, an unknown cause
// or a place out of range leave the table unchanged.
void TDiagnostic::AjouterCause(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause, std::uint32_t arg1,
                               std::uint32_t arg2) {
  semaines &= SemainesTable;
  // A table holds the causes 1 to 61 only.
  if (cause == DiagAucun || cause >= NombreDiagnostics || semaines == 0 || place >= Nombre) return;
  // The flag keeps a place from entering Touchees twice, however many causes it receives.
  if (Touchee[place] == 0) {
    Touchee[place] = 1;
    Touchees.push_back(place);
  }
  TCase& c = Cases[place];
  c.Semaines[cause] |= semaines;
  // Kept in step with Semaines so that readers can skip absent causes; causes stop at 61, so they
  // fit in the 64 bits.
  c.Presentes |= std::uint64_t{1} << cause;
  // A zero first argument means no arguments, which is also why a[0] == 0 and a[2] == 0 can mark
  // free pairs below.
  if (arg1 == 0) return;
  TypeArgumentsCause& a = c.Arguments[cause];
  // Two different pairs are kept, in order of arrival, and later ones are dropped. Adding (5,2),
  // (5,2), (7,0) and (9,1) leaves {5, 2, 7, 0}: the repeat is skipped and the last pair finds no
  // room.
  if (a[0] == 0) {
    a[0] = arg1;
    a[1] = arg2;
  } else if (a[2] == 0 && (a[0] != arg1 || a[1] != arg2)) {
    a[2] = arg1;
    a[3] = arg2;
  }
}

TypeDiagnostics TDiagnostic::CausesDeLaCase(TMotSemaines semaines, std::uint32_t place) const {
  TypeDiagnostics r;
  semaines &= SemainesTable;
  if (semaines == 0 || place >= Nombre || Touchee[place] == 0) return r;
  const TCase& c = Cases[place];
  // Only the causes present at the place are looked at.
  for (std::uint64_t presentes = c.Presentes; presentes != 0; presentes &= presentes - 1) {
    const auto k = static_cast<std::uint32_t>(std::countr_zero(presentes));
    if ((c.Semaines[k] & semaines) != 0) r.Inclure(k);
  }
  return SansMaximaDemiPensionSiPasDeService(r);
}

// The span points into the table, so it must be read before the table is reassigned or erased. A
// place out of range gives a shared array of zeros, which reads as no arguments for any cause.
std::span<const TypeArgumentsCause, NombreDiagnostics> TDiagnostic::ArgumentsDeLaCase(std::uint32_t place) const {
  static const std::array<TypeArgumentsCause, NombreDiagnostics> aucun{};
  if (place >= Nombre) return aucun;
  return Cases[place].Arguments;
}

TMotSemaines TDiagnostic::SemainesDeCause(std::uint32_t place, std::uint32_t cause) const {
  return place < Nombre && cause < NombreDiagnostics ? Cases[place].Semaines[cause] : 0;
}

// Empties the place for all weeks, arguments included, then stores the given causes for w alone.
// Nothing changes when w is empty or the place is out of range.
void TDiagnostic::RemplacerCauses(TMotSemaines semaines, std::uint32_t place, TypeDiagnostics causes) {
  const TMotSemaines w = semaines & SemainesTable;
  if (w == 0 || place >= Nombre) return;
  Cases[place] = TCase{};
  for (std::uint32_t k = 1; k < NombreDiagnostics; ++k)
    if (causes.Contient(k)) AjouterCause(w, place, k, 0, 0);
}

// ---- The tables of one evaluation.

TDiagnostics::TDiagnostics(std::uint32_t nombrePlaces, TMotSemaines semaines, ISourceCours* source)
    : SemainesCours(semaines), Cases(nombrePlaces + 1), Tables(11), Source(source) {
  for (std::uint32_t i = 0; i < 3; ++i) Tables[i].Diagnostic = std::make_unique<TDiagnostic>(Cases, semaines);
}

TDiagnostics::~TDiagnostics() = default;

// Copies the tables entry by entry and reuses those already allocated here. The context pointer is
// shared with the source object, while Source stays as it was on this side.
void TDiagnostics::Assigner(const TDiagnostics& source) {
  if (&source == this) return;
  SemainesCours = source.SemainesCours;
  Blocs = source.Blocs;
  Cases = source.Cases;
  // The remembered entry referred to the old layout, so the shortcut in TableDeRessource is
  // switched off until the next search.
  IndexCourant = 0;
  Plages = source.Plages;
  ContexteLie = source.ContexteLie;
  if (Tables.size() < source.Longueur()) Tables.resize(source.Longueur());
  for (std::size_t i = 0; i < Tables.size(); ++i) {
    TypeTableDiagno& t = Tables[i];
    const TypeTableDiagno* s = i < source.Tables.size() ? &source.Tables[i] : nullptr;
    // An entry with no counterpart becomes free, and its table is emptied but kept. It may still
    // have the old number of places, which TableDeRessource checks before reusing it.
    if (s == nullptr || s->Diagnostic == nullptr) {
      t.Genre = 0;
      if (i >= 3) t.Numero = 0;
      if (t.Diagnostic != nullptr) t.Diagnostic->Vider();
      continue;
    }
    t.Genre = s->Genre;
    t.Numero = s->Numero;
    if (t.Diagnostic == nullptr) t.Diagnostic = std::make_unique<TDiagnostic>(Cases, SemainesCours);
    t.Diagnostic->Assigner(*s->Diagnostic);
  }
}

// Must run before the refusals of a new evaluation. It clears the spare entries as well, because
// TableDeRessource later takes a free entry's table as already empty. The context is kept by
// pointer and read again by later refusals and by CausesPourGrille, so it must outlive them.
void TDiagnostics::PreparerPourContexte(TContexteContraintes* contexte) {
  for (std::size_t i = 0; i < Tables.size(); ++i) {
    TypeTableDiagno& t = Tables[i];
    if (i >= 3) {
      t.Genre = 0;
      t.Numero = 0;
    }
    if (t.Diagnostic != nullptr) {
      t.Diagnostic->Vider();
      t.Diagnostic->DefinirSemaines(SemainesCours);
    }
  }
  Blocs = 1;
  IndexCourant = 0;
  ContexteLie = contexte;
  Plages = false;
  if (contexte == nullptr) return;
  const std::uint32_t pj = contexte->Grille.PlacesParJour;
  const std::uint32_t d = contexte->Duree;
  // Marks the last Duree - 1 places of each day, where the course would run past the day's end.
  // With 10 places per day and a duration of 3, day 1 gets places 9 and 8. The bound k <= pj keeps
  // a course longer than a day from marking the previous day.
  for (std::uint32_t jour = 1; jour <= contexte->Grille.NombreJours; ++jour)
    for (std::uint32_t k = 1; k < d && k <= pj; ++k) {
      const std::uint32_t place = jour * pj - k;
      Tables[TableCours].Diagnostic->AjouterCause(MotAnnee, place, DiagHorsGrille, 0, 0);
      Tables[TableCoursSeul].Diagnostic->AjouterCause(MotAnnee, place, DiagHorsGrille, 0, 0);
    }
  Plages = contexte->CoursARepartir(contexte->Element);
}

bool TDiagnostics::HorsPlaceUnique(std::uint32_t place) const {
  return ContexteLie != nullptr && (ContexteLie->Indicateurs & diagPlaceUnique) != 0 && place != ContexteLie->Place;
}

// Table 0 receives every refusal passed here. One from the course itself also goes to table 2, and
// one from a resource goes to that resource's table. The resource is read from the context at the
// time of the call, so the context must already name it.
void TDiagnostics::Refuser(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
                           std::uint32_t arg1, std::uint32_t arg2) {
  Tables[TableCours].Diagnostic->AjouterCause(semaines, place, cause, arg1, arg2);
  if (parRessource == 0) {
    Tables[TableCoursSeul].Diagnostic->AjouterCause(semaines, place, cause, arg1, arg2);
    return;
  }
  // Without a usable resource the refusal stays in table 0 alone.
  if (ContexteLie == nullptr || !diagGenreValide(ContexteLie->GenreRessource)) return;
  const std::uint8_t genre = ContexteLie->GenreRessource;
  const std::uint32_t numero = ContexteLie->NumeroRessource;
  if (TDiagnostic* t = TableDeRessource(genre, numero, true)) t->AjouterCause(semaines, place, cause, arg1, arg2);
  // A part's refusal is repeated in its class's table, so a query on the class sees it too.
  // Opening that second table may move the entries, but the tables are held by pointer and stay in
  // place.
  if (genre == GenreMoteurPartie && Source != nullptr) {
    const std::uint32_t classe = Source->ClasseDePartie(numero);
    if (classe != 0)
      if (TDiagnostic* t = TableDeRessource(GenreMoteurClasse, classe, true))
        t->AjouterCause(semaines, place, cause, arg1, arg2);
  }
}

void TDiagnostics::RefuserSemaine(std::int32_t semaine, std::uint32_t place, std::uint32_t cause,
                                  std::uint8_t parRessource, std::uint32_t arg1, std::uint32_t arg2) {
  // The week is tested against the course's weeks before it is turned into a word, so a week the
  // course does not have is ignored.
  if (!MotContient(SemainesCours & MotAnnee, semaine) || HorsPlaceUnique(place)) return;
  Refuser(MotSemaine(semaine), place, cause, parRessource, arg1, arg2);
}

void TDiagnostics::RefuserSemaines(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause,
                                   std::uint8_t parRessource, std::uint32_t arg1, std::uint32_t arg2) {
  semaines &= SemainesCours & MotAnnee;
  if (semaines == 0 || HorsPlaceUnique(place)) return;
  Refuser(semaines, place, cause, parRessource, arg1, arg2);
}

void TDiagnostics::RefuserPlage(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t cause,
                                std::uint8_t) {
  semaines &= SemainesCours & MotAnnee;
  if (semaines == 0) return;
  if (ContexteLie != nullptr && (ContexteLie->Indicateurs & diagPlaceUnique) != 0) return;
  // Both ends are included, and the bound on Cases cuts off a span that runs past the table.
  for (std::uint32_t x = p; x <= q && x < Cases; ++x)
    Tables[TablePlages].Diagnostic->AjouterCause(semaines, x, cause, 0, 0);
}

// Each block adds 10 entries, so Longueur() goes from 11 to 21. Tables is resized only when no
// spare entries remain from an earlier, larger evaluation.
void TDiagnostics::Agrandir() {
  ++Blocs;
  if (Tables.size() < Longueur()) Tables.resize(Longueur());
}

// Finds a resource's table, or opens one at the first free entry when creer is true. Number 0
// marks a free entry, so it cannot be looked up or created and gives null. The entry found is
// remembered in IndexCourant, which speeds up runs of calls on the same resource and is why the
// readers that use this method are not const.
TDiagnostic* TDiagnostics::TableDeRessource(std::uint8_t genre, std::uint32_t numero, bool creer) {
  if (IndexCourant >= 3 && IndexCourant < Longueur() && Tables[IndexCourant].Genre == genre &&
      Tables[IndexCourant].Numero == numero && numero != 0)
    return Tables[IndexCourant].Diagnostic.get();
  std::size_t i = 3;
  // Entries are filled in order, so the first free one ends the search: the resource cannot be
  // further on.
  while (i < Longueur() && Tables[i].Numero != 0) {
    if (Tables[i].Genre == genre && Tables[i].Numero == numero) {
      IndexCourant = i;
      return Tables[i].Diagnostic.get();
    }
    ++i;
  }
  if (!creer || numero == 0) return nullptr;
  // All entries are taken, so i equals the old length, which becomes the first entry of the new
  // block.
  if (i >= Longueur()) Agrandir();
  TypeTableDiagno& t = Tables[i];
  t.Genre = genre;
  t.Numero = numero;
  // A kept table is reused only if its size still matches; it then just needs the current weeks,
  // having been emptied when its entry was freed.
  if (t.Diagnostic == nullptr || t.Diagnostic->NombreCases() != Cases)
    t.Diagnostic = std::make_unique<TDiagnostic>(Cases, SemainesCours);
  else
    t.Diagnostic->DefinirSemaines(SemainesCours);
  IndexCourant = i;
  return t.Diagnostic.get();
}

TypeDiagnostics TDiagnostics::CausesDeLaPlace(TMotSemaines semaines, std::uint32_t place, std::uint32_t table) const {
  return table < 3 ? Tables[table].Diagnostic->CausesDeLaCase(semaines, place) : TypeDiagnostics{};
}

// Does not open a table: a resource that refused nothing gives no causes.
TypeDiagnostics TDiagnostics::CausesDeLaPlacePourRessource(std::uint8_t genre, std::uint32_t numero,
                                                           TMotSemaines semaines, std::uint32_t place) {
  if ((semaines & SemainesCours) == 0) return {};
  const TDiagnostic* t = TableDeRessource(genre, numero, false);
  return t != nullptr ? t->CausesDeLaCase(semaines, place) : TypeDiagnostics{};
}

TypeDiagnostics TDiagnostics::CausesEtArgumentsPourRessource(std::uint8_t genre, std::uint32_t numero,
                                                             TMotSemaines semaines, std::uint32_t place,
                                                             std::array<TypeArgumentsCause, NombreDiagnostics>& arguments) {
  // Cleared first so that the early returns do not leave the caller with the arguments of a
  // previous call. The arguments are those of the place for all weeks, while the returned causes
  // are limited to the weeks asked.
  arguments = {};
  if ((semaines & SemainesCours) == 0) return {};
  const TDiagnostic* t = TableDeRessource(genre, numero, false);
  if (t == nullptr) return {};
  const auto a = t->ArgumentsDeLaCase(place);
  std::copy(a.begin(), a.end(), arguments.begin());
  return t->CausesDeLaCase(semaines, place);
}

// Unites the causes of all resource tables. The filter is applied again to the union because cause
// 40 may come from one resource and 41 from another, which the filter on a single table cannot
// see.
TypeDiagnostics TDiagnostics::CausesDesRessources(TMotSemaines semaines, std::uint32_t place) const {
  TypeDiagnostics r;
  for (std::size_t i = 3; i < Longueur(); ++i)
    if (Tables[i].Numero != 0) r = r | Tables[i].Diagnostic->CausesDeLaCase(semaines, place);
  return SansMaximaDemiPensionSiPasDeService(r);
}

TypeDiagnostics TDiagnostics::CausesDesSalles(TMotSemaines semaines, std::uint32_t place) const {
  TypeDiagnostics r;
  for (std::size_t i = 3; i < Longueur(); ++i)
    if (Tables[i].Numero != 0 && Tables[i].Genre == GenreMoteurSalle)
      r = r | Tables[i].Diagnostic->CausesDeLaCase(semaines, place);
  return SansMaximaDemiPensionSiPasDeService(r);
}

TypeDiagnostics TDiagnostics::CausesDesRessourcesHorsSalles(TMotSemaines semaines, std::uint32_t place) const {
  TypeDiagnostics r;
  for (std::size_t i = 3; i < Longueur(); ++i)
    if (Tables[i].Numero != 0 && Tables[i].Genre != GenreMoteurSalle)
      r = r | Tables[i].Diagnostic->CausesDeLaCase(semaines, place);
  return SansMaximaDemiPensionSiPasDeService(r);
}

// Takes over another evaluation's causes at one place, without their arguments and leaving table 1
// alone. Only resources already present here are updated: one that the other evaluation lacks has
// its place emptied, and one known only there is not added.
void TDiagnostics::ReprendrePlace(const TDiagnostics& autre, TMotSemaines semaines, std::uint32_t place) {
  for (std::uint32_t i : {TableCours, TableCoursSeul})
    Tables[i].Diagnostic->RemplacerCauses(semaines, place, autre.Tables[i].Diagnostic->CausesDeLaCase(semaines, place));
  for (std::size_t i = 3; i < Longueur(); ++i) {
    TypeTableDiagno& t = Tables[i];
    if (t.Numero == 0) continue;
    TypeDiagnostics causes;
    for (std::size_t j = 3; j < autre.Longueur(); ++j)
      if (autre.Tables[j].Numero == t.Numero && autre.Tables[j].Genre == t.Genre) {
        causes = autre.Tables[j].Diagnostic->CausesDeLaCase(semaines, place);
        break;
      }
    t.Diagnostic->RemplacerCauses(semaines, place, causes);
  }
}

// Reduces the causes to at most two codes for display on the grid. A code is kept only if every
// start that would cover the place, and fits in the day, has a cause of that family. One start
// free of a family is enough to remove its code.
TypeDiagnostics TDiagnostics::CausesPourGrille(TMotSemaines semaines, std::uint32_t place) const {
  if (Plages) return Tables[TablePlages].Diagnostic->CausesDeLaCase(semaines, place);
  TypeDiagnostics r = TypeDiagnostics::De({DiagIndisponibiliteCours, DiagOccupe});
  if (ContexteLie == nullptr) return r;
  // Causes that count as DiagOccupe; the next set does the same for DiagIndisponibiliteCours. A
  // cause in neither, such as 20 or 45, keeps neither code.
  static constexpr TypeDiagnostics ressource =
      TypeDiagnostics::Intervalle(37, 41) | TypeDiagnostics::De({44, 47, 48, 49, 51, 52, 55, 61});
  static constexpr TypeDiagnostics cours =
      TypeDiagnostics::Intervalle(3, 19) | TypeDiagnostics::Intervalle(21, 36) | TypeDiagnostics::De({42, 43, 54});
  const std::uint32_t pj = ContexteLie->Grille.PlacesParJour;
  // The course covers the place when it starts there or up to Duree - 1 places earlier, but not
  // before the day begins. With 10 places per day, place 12 and a duration of 4, n = min(4, 3),
  // giving starts 12, 11 and 10. The test on pj avoids a division by zero.
  const std::uint32_t n = std::min<std::uint32_t>(ContexteLie->Duree, pj == 0 ? 0 : place % pj + 1);
  for (std::uint32_t k = 0; k < n && !r.EstVide(); ++k) {
    const TypeDiagnostics c = Tables[TableCours].Diagnostic->CausesDeLaCase(semaines, place - k);
    // The course cannot start here anyway, so this start must not clear a code.
    if (c.Contient(DiagHorsGrille)) continue;
    if (!c.Rencontre(ressource)) r.Exclure(DiagOccupe);
    if (!c.Rencontre(cours)) r.Exclure(DiagIndisponibiliteCours);
  }
  return r;
}

// ---- Snapshot of one place.

void TDiagnosticsUnePlace::Capturer(const TDiagnostics& diagnostics, TMotSemaines semaines, std::uint32_t place) {
  // The three fixed tables come first with kind and number 0, so CausesEntree(0) to
  // CausesEntree(2) match the table constants. Resources follow from index 3. The causes are
  // copied, so the snapshot survives later changes to the tables.
  Entrees.clear();
  for (std::uint32_t i = 0; i < 3; ++i) Entrees.push_back({0, 0, diagnostics.CausesDeLaPlace(semaines, place, i)});
  for (std::size_t i = 3; i < diagnostics.Longueur(); ++i) {
    const TDiagnostics::TypeTableDiagno& t = diagnostics.Entree(i);
    if (t.Numero == 0) continue;
    Entrees.push_back({t.Genre, t.Numero,
                       t.Diagnostic != nullptr ? t.Diagnostic->CausesDeLaCase(semaines, place) : TypeDiagnostics{}});
  }
}

TypeDiagnostics TDiagnosticsUnePlace::CausesDeRessource(std::uint8_t genre, std::uint32_t numero) const {
  for (std::size_t i = 3; i < Entrees.size(); ++i)
    if (Entrees[i].Genre == genre && Entrees[i].Numero == numero) return Entrees[i].Causes;
  return {};
}

// ---- Linked resources.

std::uint8_t GenreRegroupementSalle(ISourceCours& source, std::uint32_t salle) {
  // Several occurrences are tested first, so such a room gives 6 in a group, nested or not, and 2
  // outside one. A room with a single occurrence gives 1 alone, 5 in a group, and 13 (1 + 4 + 8)
  // when that group is itself in a group.
  const std::uint32_t groupe = source.GroupeDeSalle(salle);
  if (source.NombreSimultane(GenreMoteurSalle, salle) > 1) return groupe != 0 ? 6 : 2;
  if (groupe == 0) return 1;
  return source.GroupeDeSalle(groupe) != 0 ? 13 : 5;
}

namespace {
// Carries the callback and its data through a walk. The methods returning bool answer true once
// the callback has asked to stop, and callers must pass that on at once.
struct TParcoursLiens {
  ISourceCours& Source;
  TRappelRessourceLiee Rappel;
  void* Donnees;
  bool AvecNombre;
  bool Visiter(std::uint8_t genre, std::uint32_t numero) {
    TRessourceLiee r{genre, numero, AvecNombre ? Source.NombreSimultane(genre, numero) : 0, MotAnnee};
    return Rappel(Donnees, r);
  }
  // The rooms of a room group at every depth (a corrupt cycle stops after 64 levels).
  bool SallesDuGroupe(std::uint32_t groupe, std::uint32_t profondeur) {
    if (profondeur > 64) return false;
    // Depth first: a nested group is visited as a room itself, then its own rooms follow.
    for (std::uint32_t s : Source.SallesDuGroupe(groupe)) {
      if (Visiter(GenreMoteurSalle, s)) return true;
      if (!Source.SallesDuGroupe(s).empty() && SallesDuGroupe(s, profondeur + 1)) return true;
    }
    return false;
  }
  // Climbs to the topmost group, or gives 0 for a room in no group. The limit of 64 steps ends the
  // climb if the groups form a loop.
  std::uint32_t GroupeRacine(std::uint32_t salle) {
    std::uint32_t racine = 0;
    for (std::uint32_t g = Source.GroupeDeSalle(salle), n = 0; g != 0 && n < 64; g = Source.GroupeDeSalle(g), ++n)
      racine = g;
    return racine;
  }
};
}  // namespace

// The order of visits is fixed: groups, then the class, then the resource itself, then its
// members. A teacher has no links and is visited alone whatever the flags.
bool ParcourirRessourcesLieesDe(ISourceCours& source, std::uint8_t genre, std::uint32_t numero, std::uint8_t liens,
                                TRappelRessourceLiee rappel, void* donnees) {
  if (!source.ExisteRessource(genre, numero)) return false;
  TParcoursLiens p{source, rappel, donnees, (liens & LiensSansNombreSimultane) == 0};
  const bool membres = (liens & LiensMembres) != 0, classe = (liens & LiensClasse) != 0,
             groupes = (liens & LiensGroupes) != 0, groupeSalles = (liens & LiensGroupeDeSalles) != 0;
  switch (genre) {
    case GenreMoteurProfesseur:
      return p.Visiter(genre, numero);
    case GenreMoteurGroupe:
      if (p.Visiter(genre, numero)) return true;
      if (membres)
        for (const TGenreNumeroMoteur& c : source.ComposantesGroupe(numero))
          if (p.Visiter(c.Genre, c.Numero)) return true;
      return false;
    case GenreMoteurClasse:
      if (groupes)
        for (std::uint32_t g : source.GroupesDeComposante(genre, numero))
          if (p.Visiter(GenreMoteurGroupe, g)) return true;
      if (p.Visiter(genre, numero)) return true;
      if (membres)
        for (std::uint32_t partie : source.PartiesDeClasse(numero))
          if (p.Visiter(GenreMoteurPartie, partie)) return true;
      return false;
    case GenreMoteurPartie: {
      if (groupes)
        for (std::uint32_t g : source.GroupesDeComposante(genre, numero))
          if (p.Visiter(GenreMoteurGroupe, g)) return true;
      if (classe) {
        const std::uint32_t c = source.ClasseDePartie(numero);
        if (c != 0 && source.ExisteRessource(GenreMoteurClasse, c) && p.Visiter(GenreMoteurClasse, c)) return true;
      }
      if (p.Visiter(genre, numero)) return true;
      if (membres)
        for (std::uint32_t l : source.PartiesLiees(numero))
          if (p.Visiter(GenreMoteurPartie, l)) return true;
      return false;
    }
    case GenreMoteurSalle: {
      const std::uint8_t regroupement = GenreRegroupementSalle(source, numero);
      if (regroupement == 1) return p.Visiter(genre, numero);
      const std::uint32_t direct = source.GroupeDeSalle(numero);
      // The walk covers the whole tree from its top. If room 7 is in group 20 and 20 is in group
      // 30, it visits 30, then 20 and its rooms, 7 among them. A room with several occurrences and
      // no group is its own root.
      if (groupeSalles && (regroupement == 2 || (regroupement & 4) != 0)) {
        const std::uint32_t racine = regroupement == 2 ? numero : p.GroupeRacine(numero);
        if (p.Visiter(genre, racine)) return true;
        return p.SallesDuGroupe(racine, 0);
      }
      if (classe && direct != 0 && p.Visiter(genre, direct)) return true;
      if (membres && !source.SallesDuGroupe(numero).empty()) {
        if (p.Visiter(genre, numero)) return true;
        return p.SallesDuGroupe(numero, 0);
      }
      // The group itself was visited just above; its rooms include this one, so the room is not
      // visited separately.
      if (membres && classe && direct != 0) return p.SallesDuGroupe(direct, 0);
      return p.Visiter(genre, numero);
    }
    default:
      return false;
  }
}

void TListeGenreNumero::Ajouter(std::uint8_t genre, std::uint32_t numero) {
  if (Elements.size() == Elements.capacity()) Elements.reserve(Elements.size() + 20);
  Elements.push_back({genre, numero});
}

void TListeGenreNumero::Concatener(const TListeGenreNumero& autre) {
  Elements.insert(Elements.end(), autre.Elements.begin(), autre.Elements.end());
}

// Appends to the list without clearing it. The callback answers false so that the walk runs to its
// end.
void ListerRessourcesLiees(ISourceCours& source, std::uint8_t genre, std::uint32_t numero, TListeGenreNumero& liste,
                           std::uint8_t liens) {
  ParcourirRessourcesLiees(source, genre, numero, liens, [&](const TRessourceLiee& r) {
    liste.Ajouter(r.Genre, r.Numero);
    return false;
  });
}

// Keeps each set sorted and free of duplicates, which the binary searches in Contient and
// Retrancher and the comparison in Comparer depend on. Code that fills Ensembles directly must
// keep that order.
bool TypeEnsemblesParGenre::Ajouter(std::uint8_t genre, std::uint32_t numero) {
  if (genre >= NombreGenresMoteur) return false;
  std::vector<std::uint32_t>& e = Ensembles[genre];
  const auto it = std::ranges::lower_bound(e, numero);
  if (it != e.end() && *it == numero) return false;
  e.insert(it, numero);
  return true;
}

bool TypeEnsemblesParGenre::Contient(std::uint8_t genre, std::uint32_t numero) const {
  return genre < NombreGenresMoteur && std::ranges::binary_search(Ensembles[genre], numero);
}

void TypeEnsemblesParGenre::Fusionner(const TypeEnsemblesParGenre& autre) {
  for (std::uint8_t g = 0; g < NombreGenresMoteur; ++g)
    for (std::uint32_t n : autre.Ensembles[g]) Ajouter(g, n);
}

void TypeEnsemblesParGenre::Retrancher(const TypeEnsemblesParGenre& autre) {
  for (std::uint8_t g = 0; g < NombreGenresMoteur; ++g)
    std::erase_if(Ensembles[g], [&](std::uint32_t n) { return std::ranges::binary_search(autre.Ensembles[g], n); });
}

// Gives a total order, with lower kinds deciding first. Count comes before content, so for the
// same kind {9} sorts before {1, 2}.
int TypeEnsemblesParGenre::Comparer(const TypeEnsemblesParGenre& a, const TypeEnsemblesParGenre& b) {
  for (std::uint8_t g = 0; g < NombreGenresMoteur; ++g) {
    const auto& x = a.Ensembles[g];
    const auto& y = b.Ensembles[g];
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
  }
  return 0;
}

// Adds to the sets without clearing them, so several courses can be gathered in turn. A resource
// linked by several relations is kept once, and a relation that cannot be read is skipped.
void RessourcesDuCours(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines,
                       TypeEnsemblesParGenre& ensembles) {
  for (std::uint32_t numero : source.RelationsDuCours(cours)) {
    TRelationMoteur r;
    if (source.LireRelation(numero, r) && (r.Domaine & semaines) != 0) ensembles.Ajouter(r.Genre, r.Ressource);
  }
}

}  // namespace brevanor
