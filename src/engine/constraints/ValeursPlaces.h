#pragma once
// Place values: for every place of the week grid and every week 1 to 52, whether a course
// starting there is refused, why (a set of causes), which courses are in the way and a
// signed weight. Values, causes and week sets are flat arrays indexed by place (52 values
// per place, the weeks of each cause per place), reset in place and never re-created per
// evaluation.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

struct TGrilleSemaine;
class TContexteContraintes;
class TDiagnostics;
class TMasqueCours;
class TValeursIntermediaires;
class TCumulParPlace;
class TViolable;
struct TEtatEvaluation;

// ---- Grid dimensions: ten 32-bit values copied from a base's grid settings.
struct TDimensionsGrille {
  std::uint32_t NombreJours = 0;
  std::uint32_t DernierJour = 0;
  std::array<std::uint32_t, 2> FacteursPas{};  // hours per day, steps per hour
  std::uint32_t PlacesParJour = 0;
  std::uint32_t DernierPas = 0;
  std::uint32_t NombrePlaces = 0;
  std::uint32_t DernierePlace = 0;
  std::uint32_t MotsPlaces = 0;
  std::uint32_t MotsPlacesPlusUn = 0;

  std::uint32_t DebutJour(std::uint32_t p) const { return PlacesParJour * (p / PlacesParJour); }
  std::uint32_t FinJour(std::uint32_t p) const { return DebutJour(p) + PlacesParJour; }
  bool operator==(const TDimensionsGrille&) const = default;
};
// The bounds every per-day table of the engine assumes.
inline constexpr std::uint32_t MaxJoursGrille = 7;
inline constexpr std::uint32_t MaxPasParJour = 256;
// The record for a grid of that many days and steps per day (steps per hour given); false
// with a message when the grid lies outside 1 to 7 days or 1 to 256 steps a day.
bool DimensionsGrille(std::uint32_t jours, std::uint32_t pasParJour, std::uint32_t pasParHeure,
                      TDimensionsGrille& dimensions, std::string* erreur = nullptr);
// The record of a base's grid settings, checked as above.
bool LireDimensionsGrille(const TGrilleSemaine& grille, TDimensionsGrille& dimensions, std::string* erreur = nullptr);

// ---- Reserved values of the weekly values.
inline constexpr std::int32_t ValeurMaximale = 2147483647;
inline constexpr std::int32_t ValeurFigee = -2147483647;
inline constexpr std::int32_t ValeurMinimale = -2147483646;
// The saturating addition: nothing for 0 or a frozen value; the upper and lower saturations.
constexpr std::int32_t AjouterSature(std::int32_t valeur, std::int32_t montant) {
  if (montant == 0 || valeur == ValeurFigee) return valeur;
  if (montant > 0 && valeur >= ValeurMaximale - montant) return ValeurMaximale;
  if (montant < 0 && valeur <= ValeurFigee - montant) return ValeurMinimale;
  return valeur + montant;
}

// A line of weekly values (week w at index w - 1) consuming a cumul's line of amounts on the
// weeks of the set, week by week: each value given AjouterSature(value, -amount), the lowest
// amount consuming everything, the weeks left out as they were; the answer is the weeks of the
// set whose new value is below 1.
TMotSemaines ConsommerLigneSurSemaines(std::int32_t* ligne, const std::int32_t* montants, TMotSemaines semaines);
// Where every sum of the line and the amount is exact (each value above the frozen one and below
// the maximum by more than the amount): the amount added to the weeks of the set within the year
// and true; otherwise false, the line untouched. The common case of AjouterValeurSurSemaines, on
// the widest vectors the processor has or, `portable`, on those every x86-64 processor has.
bool AjouterSommesExactes(std::int32_t* ligne, TMotSemaines semaines, std::int32_t montant, bool portable = false);
// The weeks of the set whose value is below 1 (what consuming amounts of 0 answers).
TMotSemaines SemainesSousUn(const std::int32_t* ligne, TMotSemaines semaines);
// The line takes the value on the weeks of the set and 0 on the others (a line of 0s given
// AjouterSature(0, valeur) on the set, for a value above the frozen one).
void PoserLigneSurSemaines(std::int32_t* ligne, TMotSemaines semaines, std::int32_t valeur);
// A line's 52 weeks set to 0: with the vector instructions every x86-64 processor has, 13
// stores of four weeks each (a string store would take a step per eight bytes); elsewhere the
// standard fill.
inline void EffacerLigneSemaines(std::int32_t* ligne) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  auto* quatre = reinterpret_cast<__m128i*>(ligne);
  _mm_storeu_si128(quatre + 0, zero);
  _mm_storeu_si128(quatre + 1, zero);
  _mm_storeu_si128(quatre + 2, zero);
  _mm_storeu_si128(quatre + 3, zero);
  _mm_storeu_si128(quatre + 4, zero);
  _mm_storeu_si128(quatre + 5, zero);
  _mm_storeu_si128(quatre + 6, zero);
  _mm_storeu_si128(quatre + 7, zero);
  _mm_storeu_si128(quatre + 8, zero);
  _mm_storeu_si128(quatre + 9, zero);
  _mm_storeu_si128(quatre + 10, zero);
  _mm_storeu_si128(quatre + 11, zero);
  _mm_storeu_si128(quatre + 12, zero);
#else
  std::fill_n(ligne, 52, 0);
#endif
}

// The lines of the places listed (52 weeks each, place p's from valeurs + 52 p), their bounds
// and their marks set to 0, the other places' left as they were: on the widest vectors the
// processor has or, `portable`, on those every x86-64 processor has.
void EffacerLignesPlaces(std::int32_t* valeurs, std::uint32_t* bornes, std::uint8_t* marques,
                         std::span<const std::uint32_t> places, bool portable = false);

// One signed 32-bit value per place and week (week w at index w - 1).
class TValeursHebdoParPlace {
 public:
  explicit TValeursHebdoParPlace(std::uint32_t nombrePlaces);
  virtual ~TValeursHebdoParPlace();
  TValeursHebdoParPlace(const TValeursHebdoParPlace&) = delete;
  TValeursHebdoParPlace& operator=(const TValeursHebdoParPlace&) = delete;

  std::uint32_t NombrePlaces() const { return Places; }
  std::int32_t Valeur(std::int32_t semaine, std::uint32_t place) const { return Valeurs[Index(semaine, place)]; }
  std::int32_t* Ligne(std::uint32_t place) { return Valeurs.data() + std::size_t{place} * 52; }
  const std::int32_t* Ligne(std::uint32_t place) const { return Valeurs.data() + std::size_t{place} * 52; }
  virtual void Initialiser(TMotSemaines semaines, std::uint32_t place, std::int32_t valeur);
  virtual void SetValeur(std::int32_t semaine, std::uint32_t place, std::int32_t valeur);
  // SetValeur(s, place, ligne[s - 1]) for every week s 1 to 52 of the set.
  virtual void SetValeursLigne(TMotSemaines semaines, std::uint32_t place, const std::int32_t* ligne);
  // Every place takes the value on the weeks of the set; the other weeks are set to 0.
  virtual void ValeurSurSemaines(std::int32_t valeur, TMotSemaines semaines);
  std::int32_t MinimumSurSemaines(TMotSemaines semaines, std::uint32_t place) const;
  std::int32_t MaximumSurSemaines(TMotSemaines semaines, std::uint32_t place) const;
  void AjouterValeur(std::int32_t semaine, std::uint32_t place, std::int32_t montant) {
    std::int32_t& v = Valeurs[Index(semaine, place)];
    v = AjouterSature(v, montant);
  }
  void AjouterValeurSurSemaines(TMotSemaines semaines, std::uint32_t place, std::int32_t montant);
  void Vider();

 protected:
  static std::size_t Index(std::int32_t semaine, std::uint32_t place) {
    return std::size_t{place} * 52 + static_cast<std::size_t>(semaine - 1);
  }
  void Redimensionner(std::uint32_t nombrePlaces);

  std::uint32_t Places = 0;
  std::vector<std::int32_t> Valeurs;
};

// The weekly values with the grid dimensions and the start traversals.
class TValeursHebdoParPlacePlus : public TValeursHebdoParPlace {
 public:
  explicit TValeursHebdoParPlacePlus(const TDimensionsGrille& grille);
  ~TValeursHebdoParPlacePlus() override;

  const TDimensionsGrille& Grille() const { return Dimensions; }
  bool SansFiltreDomaines() const { return SansFiltre; }
  // p when D = 0; otherwise the larger of the start of p's day and p - D + 1.
  std::uint32_t PremierDebut(std::uint32_t p, std::uint32_t d) const;
  // The smaller of q and the end of q's day minus D (below PremierDebut when no start of
  // that length fits in the day).
  std::int64_t DernierDebut(std::uint32_t q, std::uint32_t d) const;
  // Per start of the day (index start - start of day), the weeks of W at the smallest offset
  // at which a course started there reaches p..q; the span answered stays valid until the
  // next traversal of this object.
  std::span<const TMotSemaines> DomainesParDebut(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                                 std::uint32_t duree, const TMasqueCours& masque);

  // Every start from PremierDebut(p, D) to DernierDebut(q, D), filtered by the per-start
  // filter and the mask as the traversal rules say, calls rappel(semaine, debut) -> bool;
  // true when one call answered true.
  template <class F>
  bool ParcourirDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                       const TMasqueCours* masque, std::span<const TMotSemaines> filtre, F&& rappel);
  // The same over weeks: rappel(semaines, debut) -> the weeks refused there, added to the
  // answer.
  template <class F>
  TMotSemaines ParcourirDebutsSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                          std::uint32_t duree, const TMasqueCours* masque,
                                          std::span<const TMotSemaines> filtre, F&& rappel);

 protected:
  void DefinirSansFiltre(bool valeur) { SansFiltre = valeur; }
  // Dimensions.DebutJour(p) with a multiplication by the day's inverse in place of the
  // division, exact for every p up to PlaceInverseExacte (the division past it).
  std::uint32_t DebutJour(std::uint32_t p) const {
    if (p > PlaceInverseExacte) [[unlikely]]
      return Dimensions.DebutJour(p);
    return static_cast<std::uint32_t>((p * InverseJour) >> 32) * Dimensions.PlacesParJour;
  }
  TDimensionsGrille Dimensions;
  // 2^32 / places a day, rounded down, plus one; and the largest p for which p times it, shifted
  // right 32 bits, is p's day (p times the places a day under 2^32).
  std::uint64_t InverseJour = 0;
  std::uint32_t PlaceInverseExacte = 0;
  bool SansFiltre = false;
  std::vector<TMotSemaines> ParDebut;  // scratch of DomainesParDebut (P entries)
};

// Starts listed once each between two clearings (a flag of the caller's says which are), so
// that the list holds at most the grid's places: written in place, the room made once for
// them (a start past them would still be kept).
class TListeDebuts {
 public:
  explicit TListeDebuts(std::uint32_t places) : Debuts(places) {}
  void Ajouter(std::uint32_t debut) {
    if (Nombre < Debuts.size()) [[likely]]
      Debuts[Nombre++] = debut;
    else
      AjouterAuDela(debut);
  }
  void Vider() { Nombre = 0; }
  bool Vide() const { return Nombre == 0; }
  // Room for n more starts past those listed: the address of the next one, for a writer that
  // writes each candidate there in turn and then says how many it kept (Ajoutes).
  // The room is most often there already: the growing is out of line, so that this check
  // stays in line in the writers.
  [[gnu::always_inline]] std::uint32_t* Suite(std::size_t n) {
    if (Nombre + n > Debuts.size()) [[unlikely]]
      Agrandir(Nombre + n);
    return Debuts.data() + Nombre;
  }
  void Ajoutes(std::size_t n) { Nombre += n; }
  // The address of the next start without looking at the room, for such a writer of a run of
  // starts that are each listed once at most: the list was made one start larger than the
  // starts it can hold, and the writer writes one slot past the last start it keeps at most.
  std::uint32_t* SuiteDansLaPlace() { return Debuts.data() + Nombre; }
  // Keeps the starts for which garder(start) answers true, in their order.
  template <class F>
  void Garder(F&& garder) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < Nombre; ++i)
      if (garder(Debuts[i])) Debuts[n++] = Debuts[i];
    Nombre = n;
  }
  const std::uint32_t* begin() const { return Debuts.data(); }
  const std::uint32_t* end() const { return Debuts.data() + Nombre; }

 private:
  // A start past the room made, the list made larger.
  void AjouterAuDela(std::uint32_t debut);
  // Room for that many starts in all.
  void Agrandir(std::size_t n);
  std::vector<std::uint32_t> Debuts;
  std::size_t Nombre = 0;
};

// Courses that block places, each with its weeks; reset in place. A place's first courses are
// held in the place's own room of one table for all places (EnLigne courses a place, the places
// side by side), so that a run of places writes its courses next to each other; a place given
// more courses than that room holds them all in a list of its own (Debordes) from then on, until
// it is emptied. Nombres holds each place's count, and alone says which of the two holds them.
class TGenantsPlaces {
 public:
  struct TGenant {
    std::uint32_t Cours = 0;
    TMotSemaines Semaines = 0;
  };
  static constexpr std::uint32_t EnLigne = 8;
  explicit TGenantsPlaces(std::uint32_t nombrePlaces = 0)
      : Nombres(nombrePlaces), Premiers(std::size_t{nombrePlaces} * EnLigne), Debordes(nombrePlaces),
        Touchees(nombrePlaces) {}
  void Vider();
  // As AjouterTous with the one course, its list's walk alone.
  void Ajouter(std::uint32_t place, std::uint32_t cours, TMotSemaines semaines) {
    if (place >= Nombres.size() || semaines == 0) return;
    const std::uint32_t n = Nombres[place];
    if (n == 0) {
      Touchees.Ajouter(place);
      Premiers[std::size_t{place} * EnLigne] = {cours, semaines};
      Nombres[place] = 1;
      return;
    }
    AjouterALaListe(place, n, cours, semaines);
  }
  // As Ajouter, at a place of the object and with weeks, where the place most often holds no
  // course yet: an empty place is listed as touched and takes the course in line, any other
  // goes to its list's walk (the place and weeks need no check). In line in the cumulation's
  // walk, where a call saved and loaded again the registers of its rare longer paths (the
  // touched list's growing stays out of line).
  [[gnu::always_inline]] void AjouterSouventVide(std::uint32_t place, std::uint32_t cours, TMotSemaines semaines) {
    const std::uint32_t n = Nombres[place];
    if (n == 0) [[likely]] {
      *Touchees.Suite(1) = place;
      Touchees.Ajoutes(1);
      Premiers[std::size_t{place} * EnLigne] = {cours, semaines};
      Nombres[place] = 1;
      return;
    }
    AjouterALaListe(place, n, cours, semaines);
  }
  // Each course of the list in turn as Ajouter adds it (a course already at the place takes
  // the weeks, a new one goes at the end), the place's list found once.
  void AjouterTous(std::uint32_t place, std::span<const std::uint32_t> cours, TMotSemaines semaines) {
    if (place >= Nombres.size() || semaines == 0 || cours.empty()) return;
    if (Nombres[place] == 0) Touchees.Ajouter(place);
    for (const std::uint32_t c : cours) AjouterALaListe(place, Nombres[place], c, semaines);
  }
  // AjouterTous with weeks and at least one course, written in line where the place values
  // refuse one start: the place's count and room are read once and the count kept at hand, the
  // writes of the room leaving them as they were (only the walk past the room rereads the count);
  // an empty place is listed as touched in line.
  [[gnu::always_inline]] void AjouterTousEnLigne(std::uint32_t place, std::span<const std::uint32_t> cours,
                                                 TMotSemaines semaines) {
    if (place >= Nombres.size()) return;
    std::uint32_t* const nombre = Nombres.data() + place;
    TGenant* const premiers = Premiers.data() + std::size_t{place} * EnLigne;
    std::uint32_t n = *nombre;
    if (n == 0) {
      *Touchees.Suite(1) = place;
      Touchees.Ajoutes(1);
    }
    for (const std::uint32_t c : cours) {
      if (n >= EnLigne) [[unlikely]] {
        AjouterAuDela(place, n, c, semaines);
        n = *nombre;
        continue;
      }
      std::uint32_t i = 0;
      while (i < n && premiers[i].Cours != c) ++i;
      if (i < n) {
        premiers[i].Semaines |= semaines;
        continue;
      }
      premiers[n] = {c, semaines};
      *nombre = ++n;
    }
  }
  // AjouterTous(s, cours, semaines) for the places s from the first, that many of them (the last
  // place at most), place after place.
  void AjouterTousSuite(std::uint32_t premier, std::size_t nombre, std::span<const std::uint32_t> cours,
                        TMotSemaines semaines);
  // AjouterTousSuite with the one course, written in line where the place values refuse a run
  // (defined beside them, and only called there): most runs carry a single course in the way,
  // and a run of a few places took as many instructions again to be called and set up as to be
  // written.
  void AjouterSuite(std::uint32_t premier, std::size_t nombre, std::uint32_t cours, TMotSemaines semaines);
  // AjouterSuite with a place that holds courses within its room walked in the run's loop, the
  // tables' addresses read once: the walk of one course in the way's.
  void AjouterSuiteEnSalle(std::uint32_t premier, std::size_t nombre, std::uint32_t cours, TMotSemaines semaines);
  std::span<const TGenant> DeLaPlace(std::uint32_t place) const {
    const std::uint32_t n = Nombres[place];
    if (n <= EnLigne) return {Premiers.data() + std::size_t{place} * EnLigne, n};
    return Debordes[place];
  }
  // The courses blocking the place in the week, ascending.
  void DeLaSemaine(std::uint32_t place, std::int32_t semaine, std::vector<std::uint32_t>& cours) const;
  void Copier(const TGenantsPlaces& autre);
  void CopierPlace(const TGenantsPlaces& source, std::uint32_t place);

 private:
  // The course added to the place's list of n courses: there already, it takes the weeks as
  // well; otherwise it goes at the end with them. A list within the place's room is walked in
  // line; a full room or a longer list goes through AjouterAuDela.
  [[gnu::always_inline]] void AjouterALaListe(std::uint32_t place, std::uint32_t n, std::uint32_t cours,
                                              TMotSemaines semaines) {
    if (n >= EnLigne) [[unlikely]] {
      AjouterAuDela(place, n, cours, semaines);
      return;
    }
    TGenant* const premiers = Premiers.data() + std::size_t{place} * EnLigne;
    for (std::uint32_t i = 0; i < n; ++i)
      if (premiers[i].Cours == cours) {
        premiers[i].Semaines |= semaines;
        return;
      }
    premiers[n] = {cours, semaines};
    Nombres[place] = n + 1;
  }
  // AjouterALaListe at a place whose room is full (n = EnLigne: the room is walked, and a new
  // course moves the room's courses and itself to the place's own list) or that holds its own
  // list (n > EnLigne).
  void AjouterAuDela(std::uint32_t place, std::uint32_t n, std::uint32_t cours, TMotSemaines semaines);
  // The number of courses of each place.
  std::vector<std::uint32_t> Nombres;
  // Each place's room, EnLigne courses from place x EnLigne: its courses while they fit.
  std::vector<TGenant> Premiers;
  // The courses of a place that holds more than its room (only those places' lists are read).
  std::vector<std::vector<TGenant>> Debordes;
  // The places whose list is not empty, each once.
  TListeDebuts Touchees;
};

// What a refusal carries: an amount (intermediate values), the two diagnostic arguments and
// the courses in the way; with a cumul, the courses are the cumul's at the refused place and
// week, read only when the place is refused.
struct TypeArgsEtendus {
  std::int32_t Valeur = 0;
  const TCumulParPlace* Cumul = nullptr;
  std::uint32_t ArgDiagnostic1 = 0;
  std::uint32_t ArgDiagnostic2 = 0;
  std::span<const std::uint32_t> CoursGenants;
};

class TValeursPlaces : public TValeursHebdoParPlacePlus {
 public:
  TValeursPlaces(TEtatEvaluation& etat, const TDimensionsGrille& grille);
  // The second form: the grid dimensions of another place-value object.
  explicit TValeursPlaces(const TValeursPlaces& modele, int /*forme*/);
  ~TValeursPlaces() override;

  TEtatEvaluation& Etat() const { return *EtatEvaluation; }

  // The writers of the weekly values, each noting the place it writes, so that a reset clears
  // only the places written since the one before (every place once the whole grid was).
  void AjouterValeur(std::int32_t semaine, std::uint32_t place, std::int32_t montant) {
    if (montant == 0) return;
    MarquerValeursEcrites(place);
    if (place < Places) Bornes[place] = BorneApres(Bornes[place], Ampleur(montant));
    TValeursHebdoParPlacePlus::AjouterValeur(semaine, place, montant);
  }
  void AjouterValeurSurSemaines(TMotSemaines semaines, std::uint32_t place, std::int32_t montant) {
    if (montant == 0) return;
    MarquerValeursEcrites(place);
    AjouterSurLigne(semaines, place, montant);
  }
  std::int32_t* Ligne(std::uint32_t place) {
    MarquerValeursEcrites(place);
    if (place < Places) Bornes[place] = BorneInconnue;
    return TValeursHebdoParPlacePlus::Ligne(place);
  }
  const std::int32_t* Ligne(std::uint32_t place) const { return TValeursHebdoParPlacePlus::Ligne(place); }
  void Initialiser(TMotSemaines semaines, std::uint32_t place, std::int32_t valeur) override;
  void SetValeur(std::int32_t semaine, std::uint32_t place, std::int32_t valeur) override;
  void SetValeursLigne(TMotSemaines semaines, std::uint32_t place, const std::int32_t* ligne) override;
  void ValeurSurSemaines(std::int32_t valeur, TMotSemaines semaines) override;
  void Vider();

  // Refuses the start in the week; true.
  virtual bool InterdirePlace(std::int32_t semaine, std::uint32_t debut, std::uint32_t cause, std::uint8_t parRessource,
                              const TypeArgsEtendus* args);
  // The same for every week of the set; the weeks refused (the whole set).
  virtual TMotSemaines InterdirePlaceSurSemaines(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause,
                                                 std::uint8_t parRessource, const TypeArgsEtendus* args);
  virtual void Assigner(const TValeursPlaces& source);
  // An intermediate-value object of the same size bound to this object, from the reserve.
  virtual TValeursIntermediaires* ValeursIntermediaires();
  virtual void ViderValeursIntermediaires();
  virtual void Reinitialiser(TContexteContraintes* contexte, TDiagnostics* diagnostics, bool suspensionFiltrePermise,
                             TMotSemaines semaines);
  void RendreValeursIntermediaires(TValeursIntermediaires*& intermediaires);
  // The violation a rule is reporting (the softened place values keep it; these ignore it).
  virtual void DefinirViolableCourant(TViolable* violable);
  // Whether refusals may be softened; the softened place values answer true and note, for
  // every start covering p..q in the week, the potential violation of the current violable
  // without refusing anything (these note nothing).
  virtual bool EstAssouplie() const { return false; }
  virtual void NoterViolationsPotentiellesDebuts(std::int32_t /*semaine*/, std::uint32_t /*p*/, std::uint32_t /*q*/,
                                                 std::uint32_t /*duree*/, const TMasqueCours* /*masque*/,
                                                 std::span<const TMotSemaines> /*filtre*/, std::uint32_t /*cause*/,
                                                 std::uint8_t /*parRessource*/) {}

  void TerminerCalcul();
  void DefinirSansFiltreDomaines(bool drapeau) { DefinirSansFiltre(drapeau && SuspensionFiltrePermise); }
  void ConserverSiCours(std::uint32_t cours);
  bool CalculValide(std::uint32_t cours, TMotSemaines semaines, std::uint32_t place, TypeDiagnostics ignores,
                    TMotSemaines semainesAppariees) const;
  void CopierPlace(const TValeursPlaces& source, TMotSemaines semaines, std::uint32_t place);

  bool InterdireUnePlace(std::int32_t semaine, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
                         bool reinitialiser, std::span<const std::uint32_t> cours = {}, std::uint32_t arg1 = 0,
                         std::uint32_t arg2 = 0);
  TMotSemaines InterdireUnePlaceSurSemaines(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause,
                                            std::uint8_t parRessource, bool reinitialiser,
                                            std::span<const std::uint32_t> cours = {}, std::uint32_t arg1 = 0,
                                            std::uint32_t arg2 = 0);
  // InterdireUnePlaceSurSemaines(semaines, s, cause, parRessource, false, cours, arg1, arg2) for
  // every start s from the first to the last (inclusive, the grid's last place at most), start
  // after start; the weeks refused.
  TMotSemaines InterdireSuitePlacesSurSemaines(TMotSemaines semaines, std::uint32_t premier, std::int64_t dernier,
                                               std::uint32_t cause, std::uint8_t parRessource,
                                               std::span<const std::uint32_t> cours = {}, std::uint32_t arg1 = 0,
                                               std::uint32_t arg2 = 0);
  bool InterdireDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                       const TMasqueCours* masque, std::span<const TMotSemaines> filtre, std::uint32_t cause,
                       std::uint8_t parRessource, bool reinitialiser, std::span<const std::uint32_t> cours = {},
                       std::uint32_t arg1 = 0, std::uint32_t arg2 = 0);
  TMotSemaines InterdireDebutsSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                          const TMasqueCours* masque, std::span<const TMotSemaines> filtre,
                                          std::uint32_t cause, std::uint8_t parRessource, bool reinitialiser,
                                          std::span<const std::uint32_t> cours = {}, std::uint32_t arg1 = 0,
                                          std::uint32_t arg2 = 0);
  // The walk of one course in the way over the weeks, with no mask and no filter, on a step it
  // clears first, the list of courses in the way being that one course:
  // InterdireDebutsSurSemaines(semaines, p, q, duree, nullptr, {}, cause, 1, true, {genant}),
  // without its answer. A noted cause of this very class, without diagnostics, writes its run
  // here, from six values in place of twelve; any other takes the general walk.
  // The same course met again with the same walk (place, last place, length and cause) on the
  // weeks its kept run holds or fewer, the step holding that run alone or nothing: its run is
  // in the tables already (see RunsGenants), and the walk only leaves the step as it would,
  // that run kept there alone, unwritten; in line, where most walks end.
  void InterdireDebutsDUnGenant(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                std::uint32_t cause, std::uint32_t genant) {
    if (!InterdireDebutsDUnGenantConnu(semaines, p, q, duree, cause, genant)) [[unlikely]]
      InterdireDebutsDUnGenantEcrit(semaines, p, q, duree, cause, genant);
  }
  // That walk where its kept run answers it, true; false (nothing done) otherwise.
  bool InterdireDebutsDUnGenantConnu(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                     std::uint32_t cause, std::uint32_t genant) {
    const TMotSemaines w = semaines & MotAnnee;
    const TRunGenant& run = RunsGenants[genant % TailleRunsGenants];
    if (run.Cours == genant && run.Effacements == Effacements && run.P == p && run.Q == q && run.Duree == duree &&
        run.Cause == cause && w != 0 && (w & ~run.Semaines) == 0 && ToucheesEtape.Vide())
        [[likely]] {
      SuiteEtape = {run.Premier, run.Nombre, w};
      return true;
    }
    return false;
  }
  // The walk past its kept run: every other walk (out of line).
  void InterdireDebutsDUnGenantEcrit(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                     std::uint32_t cause, std::uint32_t genant);
  bool InterdireDebutsPlace(std::int32_t semaine, std::uint32_t place, std::uint32_t duree, const TMasqueCours* masque,
                            std::uint32_t cause, std::uint8_t parRessource) {
    return InterdireDebuts(semaine, place, place, duree, masque, {}, cause, parRessource, true);
  }
  TMotSemaines InterdireDebutsPlaceSurSemaines(TMotSemaines semaines, std::uint32_t place, std::uint32_t duree,
                                               const TMasqueCours* masque, std::uint32_t cause,
                                               std::uint8_t parRessource) {
    return InterdireDebutsSurSemaines(semaines, place, place, duree, masque, {}, cause, parRessource, true);
  }
  void InterdireAutresDebuts(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                             const TMasqueCours& masque, std::uint32_t cause, std::uint8_t parRessource);

  void AjouterValeurSemaine(std::int32_t semaine, std::uint32_t place, std::int32_t valeur, std::uint32_t cause,
                            std::uint8_t parRessource);
  void AjouterValeurSemaines(TMotSemaines semaines, std::uint32_t place, std::int32_t valeur, std::uint32_t cause,
                             std::uint8_t parRessource);
  bool AjouterValeurDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                           const TMasqueCours* masque, std::int32_t valeur, std::span<const TMotSemaines> filtre,
                           std::uint32_t cause, std::uint8_t parRessource);
  void AjouterValeurDebutsSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                      const TMasqueCours* masque, std::int32_t valeur,
                                      std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                      std::uint8_t parRessource);
  void AjouterValeurDebutsPlace(TMotSemaines semaines, std::uint32_t place, std::uint32_t duree,
                                const TMasqueCours* masque, std::int32_t valeur, std::uint32_t cause,
                                std::uint8_t parRessource) {
    AjouterValeurDebutsSurSemaines(semaines, place, place, duree, masque, valeur, {}, cause, parRessource);
  }
  void AjouterGenants(std::int32_t semaine, std::uint32_t place, std::span<const std::uint32_t> cours);
  void AjouterGenantsSurSemaines(TMotSemaines semaines, std::uint32_t place, std::span<const std::uint32_t> cours) {
    (cours.size() == 1 ? GenantsSeuls : GenantsEnsemble).AjouterTous(place, cours, semaines);
  }

  bool EstLibre(std::int32_t semaine, std::uint32_t place) const { return !MotContient(Interdits[place], semaine); }
  bool EstLibreSurSemaines(TMotSemaines semaines, std::uint32_t place) const {
    return semaines != 0 && (semaines & Interdits[place]) == 0;
  }
  bool EstSansRefusSurSemaines(TMotSemaines semaines, std::uint32_t place) const {
    return (semaines & Refuses[place]) == 0;
  }
  TMotSemaines SemainesInterdites(std::uint32_t place) const { return Interdits[place]; }
  TMotSemaines SemainesRefusees(std::uint32_t place) const { return Refuses[place]; }
  // A start of the step's run left unwritten reads the run's weeks (its sets hold 0 meanwhile).
  TMotSemaines SemainesInterditesEtape(std::uint32_t place) const {
    return DansSuiteEtape(place) ? SuiteEtape.Semaines : InterditsEtape[place];
  }
  TMotSemaines SemainesRefuseesEtape(std::uint32_t place) const {
    return DansSuiteEtape(place) ? SuiteEtape.Semaines : RefusesEtape[place];
  }
  TypeDiagnostics Causes(std::int32_t semaine, std::uint32_t place) const {
    return place < Places ? CausesNoteesSurSemaines(place, MotSemaine(semaine)) : TypeDiagnostics{};
  }
  // The union of the causes over the weeks 1 to 52 of the set; 40 drops 41.
  TypeDiagnostics CausesSurSemaines(std::uint32_t place, TMotSemaines semaines) const;
  // What that reading answers among the causes of parmi (its answer & parmi), only the causes
  // of parmi noted at the place walked (and 40 with 41, which it drops): a place where none of
  // them is noted answers at once.
  TypeDiagnostics CausesSurSemaines(std::uint32_t place, TMotSemaines semaines, TypeDiagnostics parmi) const {
    if (place >= Places) return {};
    TypeDiagnostics lues = parmi;
    if (parmi.Contient(DiagDemiPensionMaximaDepasses)) lues.Inclure(DiagDemiPensionPasDeService);
    return SansMaximaDemiPensionSiPasDeService(CausesNoteesSurSemaines(place, semaines, lues.Bits)) & parmi;
  }
  const TGenantsPlaces& Genants() const { return GenantsSeuls; }
  const TGenantsPlaces& GenantsCollectifs() const { return GenantsEnsemble; }

  // The free weeks of the place among W, by fortnight when asked (frequencies: 0 every week,
  // 1 first fortnight, 2 second).
  TMotSemaines MeilleurDomaineLibre(std::uint32_t place, TMotSemaines semaines, bool quinzaines,
                                    const std::array<TMotSemaines, 3>& frequences, bool parPeriodes) const;
  TMotSemaines MeilleurDomaine(TMotSemaines semaines, bool quinzaines, const std::array<TMotSemaines, 3>& frequences,
                               bool parPeriodes) const;

  void ReinitialiserEtape();
  // The step as a step that met only the weeks of the set would have left it: the other weeks
  // taken off every start's sets, and the starts left with none off the list of the touched
  // ones, the others in their order.
  void RestreindreEtape(TMotSemaines semaines);
  void DiagnostiquerPlages(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                           std::uint32_t cause, std::uint8_t parRessource);

  TDiagnostics* DiagnosticsLies() const { return Diagnostics; }
  TContexteContraintes* Contexte() const { return ContexteLie; }
  bool SuspensionPermise() const { return SuspensionFiltrePermise; }
  // The identification of the last computation.
  std::uint32_t CoursCalcule() const { return CoursCalc; }
  std::uint32_t PlaceCalculee() const { return PlaceCalc; }
  TMotSemaines SemainesCalculees() const { return SemainesCalc; }
  TypeDiagnostics DiagnosticsIgnoresCalcules() const { return IgnoresCalc; }

 protected:
  // The refusal of a start of the grid on weeks of the year as this class refuses: the four
  // week sets, the cause, the courses in the way and the diagnostics.
  void RefuserDebut(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause, std::uint8_t parRessource,
                    std::uint32_t arg1, std::uint32_t arg2, std::span<const std::uint32_t> cours);
  // The same for a noted cause (0 to 63) without diagnostics, the weeks (not none) within the
  // year: written in line in the one-start refusal, each table's address read once, the tests
  // its callers made not made again, the start listed in line where it is listed.
  void RefuserDebutNote(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause,
                        std::span<const std::uint32_t> cours);
  // InterdireUnePlace past its reset for the other classes, diagnostics and causes past 63: the
  // virtual refusal of the week's start, out of line.
  [[gnu::noinline]] bool InterdireUnePlaceVirtuelle(std::int32_t semaine, std::uint32_t place, std::uint32_t cause,
                                                    std::uint8_t parRessource, bool reinitialiser,
                                                    std::span<const std::uint32_t> cours, std::uint32_t arg1,
                                                    std::uint32_t arg2);
  // RefuserDebut(semaines & weeks of the year, s, ...) without diagnostics for every start s from
  // the first to the last (inclusive, the grid's last place at most); the weeks refused. The
  // courses in the way are read where the caller holds them: a walk is given them on the stack,
  // eight bytes at a time, and a copy of both words in one wider read could not be served by
  // those two writes still under way, and waited for them.
  TMotSemaines RefuserSuiteDebuts(TMotSemaines semaines, std::uint32_t premier, std::int64_t dernier,
                                  std::uint32_t cause, const std::span<const std::uint32_t>& cours);
  // The writing of such a run on weeks w of the year (not none), from the first start, that many
  // of them (on the grid), for a noted cause (0 to 63); EtapeVide when the step has touched no
  // start; SansEtape (on a step that has touched no start) when the step's sets and list are
  // left as they are, the caller keeping the run as the step's (SuiteEtape). In line in the
  // walk that has just cleared the step, so that a walk of the non-simultaneity makes one call
  // and sets up the run once.
  template <bool EtapeVide, bool SansEtape = false>
  TMotSemaines EcrireSuiteDebuts(TMotSemaines w, std::uint32_t premier, std::size_t n, std::uint32_t cause,
                                 const std::span<const std::uint32_t>& cours);
  // Whether the mask admits, at every offset of a course of that length (one at least), every
  // week of the year among the weeks (some): each start of a walk over them then takes them
  // all, and the walk refuses what the same walk without the mask refuses.
  static bool MasqueSansRefus(const TMasqueCours& masque, TMotSemaines semaines, std::uint32_t duree);
  // The bounds of the run of starts of a walk from p to q for that length: PremierDebut(p, D)
  // and DernierDebut(q, D), q's day found once and taken for p when p lies on it.
  std::pair<std::uint32_t, std::int64_t> BornesSuiteDebuts(std::uint32_t p, std::uint32_t q,
                                                           std::uint32_t duree) const;
  // The same for a cause that is not noted (above 63), start after start: out of line.
  [[gnu::noinline]] TMotSemaines RefuserSuiteSansCause(TMotSemaines w, std::uint32_t premier, std::size_t n,
                                                       std::uint32_t cause, const std::span<const std::uint32_t>& cours);
  // InterdireDebutsSurSemaines past its cause's test and its reset, for every walk but a run
  // (a mask, a filter, diagnostics or a derived class's refusal): out of line, so that the run's
  // caller keeps only the run's setting up.
  [[gnu::noinline]] TMotSemaines ParcourirDebutsRefuses(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                                        std::uint32_t duree, const TMasqueCours* masque,
                                                        std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                                        std::uint8_t parRessource, bool reinitialiser,
                                                        std::span<const std::uint32_t> cours, std::uint32_t arg1,
                                                        std::uint32_t arg2);
  // Whether this object is of this very class, whose refusal of a start is RefuserDebut: the
  // walks then refuse each start in place, and a derived class's refusal is always called.
  bool RefusDirect() const;
  // Adds the refusal to the four week sets and the cause; shared by the refusal forms.
  void NoterRefus(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause) {
    Interdits[debut] |= semaines;
    Refuses[debut] |= semaines;
    NoterEtape(semaines, debut, true);
    if (cause <= 63) NoterCause(semaines, debut, cause);
  }
  // Adds weeks to the current step's sets of a start (refused and, when asked, forbidden).
  void NoterEtape(TMotSemaines semaines, std::uint32_t debut, bool interdit) {
    EcrireSuiteEtape();
    if (semaines != 0 && InterditsEtape[debut] == 0 && RefusesEtape[debut] == 0) ToucheesEtape.Ajouter(debut);
    if (interdit) InterditsEtape[debut] |= semaines;
    RefusesEtape[debut] |= semaines;
  }

  TEtatEvaluation* EtatEvaluation;
  // Per place, a bound of its line's values, each of them between minus and plus the bound (a
  // magnitude; BorneInconnue when a writer left it unknown): an amount the bound leaves room
  // for makes every sum of the line exact, added without looking at the line. Every writer of
  // the values keeps it: a reset gives 0, a value set widens it, a line written from outside
  // forgets it.
  static constexpr std::uint32_t BorneInconnue = 0xFFFFFFFFu;
  static std::uint32_t Ampleur(std::int32_t v) {
    return v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
  }
  // The bound after an amount of that magnitude was added (unknown once it may reach the
  // saturations).
  static std::uint32_t BorneApres(std::uint32_t borne, std::uint32_t ampleur) {
    return std::uint64_t{borne} + ampleur < std::uint64_t{ValeurMaximale} ? borne + ampleur : BorneInconnue;
  }
  void AjouterSurLigne(TMotSemaines semaines, std::uint32_t place, std::int32_t montant);
  // AjouterSurLigne's case of an amount the bound leaves no room for (out of line).
  [[gnu::noinline]] void AjouterPresDesSaturations(std::int32_t* ligne, TMotSemaines semaines, std::uint32_t place,
                                                   std::int32_t montant, std::uint32_t ampleur);
  // AjouterValeurSemaines at every start from `debut` to `fin` (and below the grid's end), the
  // amount laid over the weeks once for the whole run.
  void AjouterSurSuite(TMotSemaines semaines, std::uint32_t debut, std::int64_t fin, std::int32_t montant,
                       std::uint32_t cause, std::uint8_t parRessource);
  std::vector<std::uint32_t> Bornes;
  std::vector<TMotSemaines> Interdits, Refuses, InterditsEtape, RefusesEtape;
  // The starts whose step sets are not empty: a new step clears only those. Made one start
  // larger than the grid, as the starts with causes below: a run's writing takes its room
  // without a check (SuiteDansLaPlace).
  TListeDebuts ToucheesEtape;
  // The run of starts the walk of one course in the way refused on a step it cleared, left out
  // of the step's sets and list: each of its starts holds the run's weeks in both sets, listed
  // in the run's order. While it is there (Nombre not 0) the step holds nothing else: the sets
  // are 0 at every start and the list is empty. Most such steps are cleared by the next walk
  // before anything reads them; any other writer or reader of the step writes the run first
  // (EcrireSuiteEtape), so that each finds the step as the written run would leave it.
  struct TSuiteEtape {
    std::uint32_t Premier = 0;
    std::uint32_t Nombre = 0;
    TMotSemaines Semaines = 0;
  } SuiteEtape;
  bool DansSuiteEtape(std::uint32_t place) const { return place - SuiteEtape.Premier < SuiteEtape.Nombre; }
  // The last run each course in the way wrote through InterdireDebutsDUnGenant (one slot for a
  // few courses, the course's number telling which): its starts, weeks and cause, and the count
  // of clearings when it wrote. A clearing (Reinitialiser, Assigner, CopierPlace) is the only
  // writer that takes refused weeks, causes or courses in the way off a start; every other one
  // only adds to them. A later walk of the same course over the same starts for the same cause,
  // on those weeks or fewer, with no clearing since, would then write nothing the tables do not
  // hold: it clears the step and keeps its run there alone, as the walk leaves it. The walk's
  // place, last place and length that gave the run's starts are kept beside them (the last
  // walk that found or wrote that run), so that the same walk again is known without its
  // bounds being worked out: the grid stays the same for all of this object's walks.
  struct TRunGenant {
    std::uint32_t Cours = 0;
    std::uint32_t Effacements = 0;
    std::uint32_t P = 0;
    std::uint32_t Q = 0;
    TMotSemaines Semaines = 0;
    std::uint32_t Duree = 0;
    std::uint32_t Cause = 0;
    std::uint32_t Premier = 0;
    std::uint32_t Nombre = 0;
  };
  static constexpr std::size_t TailleRunsGenants = 256;
  std::vector<TRunGenant> RunsGenants = std::vector<TRunGenant>(TailleRunsGenants);
  std::uint32_t Effacements = 1;
  void CompterEffacement() {
    if (++Effacements == 0) [[unlikely]] {
      std::ranges::fill(RunsGenants, TRunGenant{});
      Effacements = 1;
    }
  }
  void EcrireSuiteEtape() {
    if (SuiteEtape.Nombre != 0) [[unlikely]]
      EcrireSuiteEtapeDifferee();
  }
  [[gnu::noinline]] void EcrireSuiteEtapeDifferee();
  // The causes of each start: the weeks of each cause and the causes noted at the start, so
  // that a refusal over many weeks notes its cause once. The weeks of a cause not noted at the
  // start are left as they were and never read: a cause's first note sets them. The weeks are
  // kept cause by cause, a row of the grid's starts for each cause (cause * LigneCauses +
  // start): a run of starts refused for one cause writes words that follow each other, eight to
  // a cache line, where a table start by start put them 512 bytes apart, a line each; a reader
  // walking the starts in their order reads each noted cause's row along.
  std::vector<TMotSemaines> SemainesParCause;
  std::size_t LigneCauses = 0;
  TMotSemaines* SemainesCause(std::uint32_t debut, std::uint32_t cause) {
    return SemainesParCause.data() + std::size_t{cause} * LigneCauses + debut;
  }
  const TMotSemaines* SemainesCause(std::uint32_t debut, std::uint32_t cause) const {
    return SemainesParCause.data() + std::size_t{cause} * LigneCauses + debut;
  }
  std::vector<std::uint64_t> CausesNotees;
  // Notes the cause (0 to 63) over the weeks 1 to 52 of the set; the start is listed, so that
  // a reset clears only the starts written since the one before.
  void NoterCause(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause) {
    semaines &= MotAnnee;
    if (semaines == 0) return;
    MarquerCausesEcrites(debut);
    const std::uint64_t bit = std::uint64_t{1} << cause;
    TMotSemaines& semainesCause = *SemainesCause(debut, cause);
    semainesCause = (CausesNotees[debut] & bit) != 0 ? semainesCause | semaines : semaines;
    CausesNotees[debut] |= bit;
  }
  void MarquerCausesEcrites(std::uint32_t debut) {
    if (CausesEcrites[debut] == 0) {
      CausesEcrites[debut] = 1;
      DebutsAvecCauses.Ajouter(debut);
    }
  }
  // The causes noted at the start in one of the weeks 1 to 52 of the set (those of parmi).
  TypeDiagnostics CausesNoteesSurSemaines(std::uint32_t debut, TMotSemaines semaines,
                                          std::uint64_t parmi = ~std::uint64_t{0}) const {
    semaines &= MotAnnee;
    TypeDiagnostics r;
    for (std::uint64_t m = CausesNotees[debut] & parmi; m != 0; m &= m - 1) {
      const int cause = std::countr_zero(m);
      if ((*SemainesCause(debut, static_cast<std::uint32_t>(cause)) & semaines) != 0)
        r.Bits |= std::uint64_t{1} << cause;
    }
    return r;
  }
  // Clears the causes of a start.
  void EffacerCauses(std::uint32_t debut);
  std::vector<std::uint8_t> CausesEcrites;
  TListeDebuts DebutsAvecCauses;
  // The places whose values were written since the last reset, each once (ValeursEcrites
  // marks them), or the whole grid.
  void MarquerValeursEcrites(std::uint32_t place) {
    if (place < Places && ValeursEcrites[place] == 0) {
      ValeursEcrites[place] = 1;
      PlacesValeursEcrites.Ajouter(place);
    }
  }
  // Clears the values of the places written and forgets them.
  void EffacerValeursEcrites();
  std::vector<std::uint8_t> ValeursEcrites;
  TListeDebuts PlacesValeursEcrites;
  bool ToutesValeursEcrites = false;
  TGenantsPlaces GenantsSeuls, GenantsEnsemble;
  TDiagnostics* Diagnostics = nullptr;  // not owned
  bool SuspensionFiltrePermise = false;
  TContexteContraintes* ContexteLie = nullptr;  // not owned
  std::uint32_t CoursCalc = 0;
  std::uint32_t PlaceCalc = 0;
  TMotSemaines SemainesCalc = 0;
  TypeDiagnostics IgnoresCalc;
};

}  // namespace brevanor

#include "engine/constraints/MasqueCours.h"

namespace brevanor {

template <class F>
bool TValeursHebdoParPlacePlus::ParcourirDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q,
                                                std::uint32_t duree, const TMasqueCours* masque,
                                                std::span<const TMotSemaines> filtre, F&& rappel) {
  if (SansFiltre) filtre = {};
  const std::uint32_t b = DebutJour(p);
  std::span<const TMotSemaines> t;
  if (masque != nullptr && p != q) t = DomainesParDebut(MotSemaine(semaine), p, q, duree, *masque);
  bool resultat = false;
  const std::int64_t fin = DernierDebut(q, duree);
  for (std::uint32_t s = PremierDebut(p, duree); std::int64_t{s} <= fin && s < Places; ++s) {
    if (!filtre.empty() && s - b < filtre.size() && MotContient(filtre[s - b], semaine)) continue;
    if (masque != nullptr) {
      const TMotSemaines admises = !t.empty() ? t[s - b] : masque->SemainesDuDecalage(q - s);
      if (!MotContient(admises, semaine)) continue;
    }
    if (rappel(semaine, s)) resultat = true;
  }
  return resultat;
}

template <class F>
TMotSemaines TValeursHebdoParPlacePlus::ParcourirDebutsSurSemaines(TMotSemaines semaines, std::uint32_t p,
                                                                   std::uint32_t q, std::uint32_t duree,
                                                                   const TMasqueCours* masque,
                                                                   std::span<const TMotSemaines> filtre, F&& rappel) {
  TMotSemaines sortie = 0;
  if (semaines == 0) return sortie;
  if (SansFiltre) filtre = {};
  const std::uint32_t b = DebutJour(p);
  std::span<const TMotSemaines> t;
  if (masque != nullptr && p != q) t = DomainesParDebut(semaines, p, q, duree, *masque);
  TMotSemaines e = semaines;
  TMotSemaines x = 0;
  const std::int64_t fin = DernierDebut(q, duree);
  for (std::uint32_t s = PremierDebut(p, duree); std::int64_t{s} <= fin && s < Places; ++s) {
    if (!t.empty())
      e = t[s - b];
    else if (masque != nullptr)
      e = semaines & masque->SemainesDuDecalage(q - s);
    if (!filtre.empty() && s - b < filtre.size()) x = filtre[s - b];
    const TMotSemaines admises = e & ~x;
    sortie |= rappel(admises, s);
  }
  return sortie;
}

}  // namespace brevanor
