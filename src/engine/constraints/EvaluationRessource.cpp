#include "engine/constraints/EvaluationRessource.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/objects/ConversionDynamique.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/ZoKAnnuel.h"

namespace brevanor {

namespace {
std::int32_t evalSature(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -2147483647 - 1, 2147483647));
}
TPasJour evalPlage(std::uint32_t a, std::uint32_t b) {
  TPasJour t;
  for (std::uint32_t x = a; x <= b && x < 256; ++x) t.set(x);
  return t;
}
}  // namespace

TEvaluationRessource::TEvaluationRessource(ISourceCours& source, const TParametresGrilleMoteur& parametres,
                                           TEtatEvaluation& etat, const TServicesContraintes* services,
                                           std::int32_t valeur, std::uint32_t ressource, std::uint8_t genre,
                                           TMotSemaines semaines)
    : Source(source), Parametres(parametres), Etat(etat), Services(services), Semaines(semaines & MotAnnee),
      ValeurDonnee(valeur), Jours(53 * 7) {
  const std::uint32_t m = Parametres.FinMatin, a = Parametres.DebutApresMidi, p = Parametres.Dimensions.PlacesParJour;
  Periodes = {{{0, m == 0 ? 0 : m - 1}, {m, a == 0 ? 0 : a - 1}, {a, p}}};
  if (ressource == 0 || !source.ExisteRessource(genre, ressource)) {
    Reinitialiser(genre, 0);
    return;
  }
  if (genre == GenreMoteurPartie) {
    ressource = source.ClasseDePartie(ressource);
    genre = GenreMoteurClasse;
  }
  Reinitialiser(genre, ressource);
  ChargerDisponibilites();
  const std::uint32_t n = Parametres.Dimensions.NombrePlaces;
  for (std::uint32_t r : source.RelationsDeRessource(genre, ressource)) {
    TRelationMoteur rel;
    TCoursMoteur c;
    if (!source.LireRelation(r, rel) || !source.LireCours(rel.Cours, c)) continue;
    if (c.StatutCours != StatutEnseignement || c.Parente == ParentePere || !c.EstPlace() || c.Duree == 0) continue;
    std::uint32_t place = c.Place;
    if (c.Parente == ParenteFils) {
      TCoursMoteur pere;
      source.LireCours(c.CoursPere, pere);
      place += pere.Place;
    }
    if (place < n) AjouterCours(place, place + c.Duree - 1, c.DomaineCours & rel.Domaine & Semaines, c.Numero);
  }
  CalculerSansPoidsFractions();
}

bool TEvaluationRessource::CalculerSansPoidsFractions() {
  const std::uint32_t u = Parametres.Dimensions.FacteursPas[1];
  std::uint32_t total = 0, fractions = 0;
  for (std::uint32_t cours : Source.TousLesCours()) {
    TCoursMoteur c;
    if (!Source.LireCours(cours, c) || c.StatutCours != StatutEnseignement || c.Parente == ParenteFils) continue;
    ++total;
    if (u != 0 && c.Duree % u != 0) ++fractions;
  }
  SansFractions = std::uint64_t{fractions} * 100 > std::uint64_t{total} * 9 || Parametres.Regles.Poids9ParDefaut == 0;
  return SansFractions;
}

void TEvaluationRessource::Reinitialiser(std::uint8_t genre, std::uint32_t ressource) {
  Cle = {};
  const std::uint32_t m = Parametres.FinMatin, a = Parametres.DebutApresMidi, p = Parametres.Dimensions.PlacesParJour;
  TrouMax = std::max(m, p > a ? p - a : 0);
  if (JoursModifies.all()) {
    for (TJourEvaluation& j : Jours) j = TJourEvaluation{};
  } else {
    for (std::size_t i = JoursModifies._Find_first(); i < Jours.size(); i = JoursModifies._Find_next(i))
      Jours[i] = TJourEvaluation{};
  }
  JoursModifies.reset();
  Remises.clear();
  ClasseSemaine.fill(0);
  MembresClasse[0] = MotAnnee;
  NombreClasses = 1;
  SemainesSeparees.fill(0);
  GenreRessource = genre;
  NumeroRessource = ressource;
}

// The weeks last separated are looked for in line (most changes fall on them): only others are
// separated in a call. Every week of the year cuts no class of alike weeks (each lies within
// them) and is not looked for: the sets last separated are kept for the others.
inline void TEvaluationRessource::SeparerSemaines(TMotSemaines semaines) {
  semaines &= MotAnnee;
  if (semaines == 0 || semaines == MotAnnee) return;
  for (const TMotSemaines separees : SemainesSeparees)
    if (separees == semaines) return;
  SeparerSemainesNouvelles(semaines);
}

void TEvaluationRessource::SeparerSemainesNouvelles(TMotSemaines semaines) {
  SemainesSeparees[ProchaineSeparee] = semaines;
  ProchaineSeparee = (ProchaineSeparee + 1) % SemainesSepareesRetenues;
  const std::size_t avant = NombreClasses;
  for (std::size_t k = 0; k < avant && semaines != 0; ++k) {
    const TMotSemaines commun = MembresClasse[k] & semaines;
    if (commun == 0 || commun == MembresClasse[k]) continue;
    MembresClasse[k] &= ~commun;
    const auto nouvelle = static_cast<std::uint8_t>(NombreClasses++);
    MembresClasse[nouvelle] = commun;
    PourChaqueSemaine(commun, [&](std::int32_t w) { ClasseSemaine[static_cast<std::size_t>(w)] = nouvelle; });
    for (std::size_t d = 0; d < 7; ++d)
      if (JoursModifies.test(k * 7 + d)) JourDeClasse(nouvelle, static_cast<std::uint32_t>(d)) = Jours[k * 7 + d];
  }
}

void TEvaluationRessource::ChargerDisponibilites() {
  ISourceRegles* regles = Services != nullptr ? Services->Regles : nullptr;
  if (regles == nullptr) return;
  for (const TDisponibiliteMoteur& d : regles->Disponibilites(CodeProprietaireDispo(GenreRessource), NumeroRessource)) {
    if (d.Genre == 0) AjouterVoeu(d.PremierePlace, d.DernierePlace, d.Semaines);
    if (d.Genre == 1) AjouterIndisponibiliteSouple(d.PremierePlace, d.DernierePlace, d.Semaines);
    if (d.Genre == 2) AjouterIndisponibiliteDure(d.PremierePlace, d.DernierePlace, d.Semaines);
  }
}

void TEvaluationRessource::Marquer(TPasJour TJourEvaluation::*ensemble, std::uint32_t premiere, std::uint32_t derniere,
                                   TMotSemaines semaines) {
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour, n = Parametres.Dimensions.NombrePlaces;
  derniere = std::min(derniere, n - 1);
  if (premiere <= derniere) {
    SeparerSemaines(semaines & Semaines);
    PourChaqueClasse(semaines & Semaines, [&](std::size_t classe) {
      for (std::uint32_t x = premiere; x <= derniere; ++x) (JourDeClasse(classe, x / pj).*ensemble).set(x % pj);
    });
  }
  Cle = {};
}

void TEvaluationRessource::AjouterVoeu(std::uint32_t p, std::uint32_t q, TMotSemaines s) { Marquer(&TJourEvaluation::Voeux, p, q, s); }
void TEvaluationRessource::AjouterIndisponibiliteSouple(std::uint32_t p, std::uint32_t q, TMotSemaines s) {
  Marquer(&TJourEvaluation::IndisponiblesSouples, p, q, s);
}
void TEvaluationRessource::AjouterIndisponibiliteDure(std::uint32_t p, std::uint32_t q, TMotSemaines s) {
  Marquer(&TJourEvaluation::IndisponiblesDures, p, q, s);
}

namespace {
// A lesson's count in the periods it touches, and the half-days it leaves with a single short
// lesson: a lesson at mid-day leaves none; otherwise each half-day it touches holds one when
// this is its only lesson, short, with none at mid-day.
[[gnu::always_inline]] inline void evalCompterCours(TJourEvaluation& j, bool matin, bool midi, bool apresMidi,
                                                    bool court) {
  if (matin) ++j.Compteurs[0];
  if (midi) ++j.Compteurs[1];
  if (apresMidi) ++j.Compteurs[2];
  if (midi) {
    j.SeulCoursCourt[0] = j.SeulCoursCourt[2] = 0;
  } else {
    if (matin) j.SeulCoursCourt[0] = j.Compteurs[0] == 1 && j.Compteurs[1] == 0 && court ? 1 : 0;
    if (apresMidi) j.SeulCoursCourt[2] = j.Compteurs[2] == 1 && j.Compteurs[1] == 0 && court ? 1 : 0;
  }
}
}  // namespace

// Most lessons fall on every week of the year while the year is a single class of alike weeks,
// in a day of 64 steps or fewer, without half-board: they change that class's day alone, and
// its steps 0 to 63 (the set's first word), in line and with few registers.
// Any other goes to the general walk, which makes the same changes for them.
void TEvaluationRessource::AjouterCours(std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines,
                                        std::uint32_t) {
  const TParametresGrilleMoteur& g = Parametres;
  const std::uint32_t pj = g.Dimensions.PlacesParJour;
  if ((semaines & Semaines) != MotAnnee || NombreClasses != 1 || pj == 0 || pj > 64 || g.AvecDemiPension)
      [[unlikely]] {
    AjouterCoursGeneral(premiere, derniere, semaines);
    return;
  }
  if (premiere >= g.Dimensions.NombrePlaces) return;
  const std::uint32_t jour = premiere / pj;
  if (jour > 6) return;
  const std::uint32_t f = premiere - jour * pj, l = std::min(derniere - jour * pj, pj - 1);
  if (l < f) return;
  const std::uint32_t m = g.FinMatin, a = g.DebutApresMidi, u = g.Dimensions.FacteursPas[1];
  const bool matin = f < m, apresMidi = l >= a;
  const bool midi = (matin && l >= m) || (apresMidi && f < a) || (!matin && !apresMidi);
  TJourEvaluation& j = JourDeClasse(0, jour);
  evalCompterCours(j, matin, midi, apresMidi, l + 1 - f < 2 * u);
  // The set's first word changed in place (the set is stored as its words, steps 0 to 63 first:
  // see TMotsPasJour below), not through a whole set made for it.
  std::uint64_t mot;
  std::memcpy(&mot, static_cast<const void*>(&j.Occupees), sizeof mot);
  mot |= ((std::uint64_t{2} << (l - f)) - 1) << f;
  std::memcpy(static_cast<void*>(&j.Occupees), &mot, sizeof mot);
  Cle = {};
}

void TEvaluationRessource::AjouterCoursGeneral(std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines) {
  semaines &= Semaines;
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour;
  if (semaines == 0 || pj == 0 || premiere >= Parametres.Dimensions.NombrePlaces) return;
  const std::uint32_t jour = premiere / pj;
  if (jour > 6) return;
  const std::uint32_t f = premiere - jour * pj, l = std::min(derniere - jour * pj, pj - 1);
  if (l < f) return;
  const std::uint32_t m = Parametres.FinMatin, a = Parametres.DebutApresMidi, u = Parametres.Dimensions.FacteursPas[1];
  const bool matin = f < m, apresMidi = l >= a;
  const bool midi = (matin && l >= m) || (apresMidi && f < a) || (!matin && !apresMidi);
  // Steps 0 to 63: one word, in line.
  const TPasJour pas = l < 64 ? TPasJour{((std::uint64_t{2} << (l - f)) - 1) << f} : evalPlage(f, l);
  // The mid-day steps a half-board day makes hard unavailable once it has lessons in the morning
  // and in the afternoon.
  const bool demiPension = Parametres.AvecDemiPension && Parametres.JourDemiPension[jour] && m < a;
  const bool court = l + 1 - f < 2 * u;
  const auto ajouter = [&](TJourEvaluation& j) {
    evalCompterCours(j, matin, midi, apresMidi, court);
    j.Occupees |= pas;
    if (demiPension && j.Compteurs[0] > 0 && j.Compteurs[2] > 0) {
      const TPasJour midiPas = evalPlage(m, a - 1);
      j.IndisponiblesDures |= midiPas;
      j.Voeux &= ~midiPas;
    }
  };
  // Every week of the year while the year is a single class of alike weeks (most lessons, until
  // a set of weeks cuts it): that class's day alone, which no separation changes.
  if (semaines == MotAnnee && NombreClasses == 1) {
    ajouter(JourDeClasse(0, jour));
  } else {
    SeparerSemaines(semaines);
    PourChaqueClasse(semaines, [&](std::size_t classe) { ajouter(JourDeClasse(classe, jour)); });
  }
  Cle = {};
}

void TEvaluationRessource::AjouterCoursDesRelations(std::span<const std::uint32_t> relations) {
  const std::uint32_t n = Parametres.Dimensions.NombrePlaces;
  for (std::uint32_t r : relations) {
    TRelationMoteur rel;
    TCoursMoteur c;
    if (!Source.LireRelation(r, rel) || !Source.LireCours(rel.Cours, c)) continue;
    if (c.StatutCours != StatutEnseignement || c.Parente == ParentePere || !c.EstPlace() || c.Duree == 0) continue;
    std::uint32_t place = c.Place;
    if (c.Parente == ParenteFils) {
      TCoursMoteur pere;
      Source.LireCours(c.CoursPere, pere);
      place += pere.Place;
    }
    if (place < n) AjouterCours(place, place + c.Duree - 1, c.DomaineCours & rel.Domaine & Semaines, c.Numero);
  }
}

void TEvaluationRessource::AjouterCoursCousins() {
  std::vector<std::uint32_t> relations;
  CollecterCousinsDeRessource(Source, GenreRessource, NumeroRessource, StatutsEnseignement, Semaines,
                              &CoursPlaceSurSemaines, relations, true, false);
  AjouterCoursDesRelations(relations);
}

// ---- A day.

void TEvaluationRessource::AjouterTrou(TDecompteTrous& d, std::uint32_t longueur, bool drapeau) const {
  const std::uint32_t u = Parametres.Dimensions.FacteursPas[1];
  d.SommeCarres += longueur * longueur;
  if (drapeau && u != 0 && longueur % u != 0) ++d.NombreNonHeures;
  if (longueur < u) ++d.NombreCourts;
}

namespace {
// The first and last occupied steps of a day and the end of its first block of lessons, read
// step by step (pj for the first and the end when none is occupied).
template <class FOccupe>
std::array<std::int64_t, 3> evalBornesOccupees(std::int64_t pj, FOccupe occupe) {
  std::int64_t premier = 0, dernier = pj - 1;
  while (premier < pj && !occupe(premier)) ++premier;
  while (dernier > premier && !occupe(dernier)) --dernier;
  std::int64_t finBloc = premier;
  while (finBloc < pj && occupe(finBloc)) ++finBloc;
  return {premier, dernier, finBloc};
}

// The same from the word of a day of 64 steps or fewer (1 to 64), by bit scans.
std::array<std::int64_t, 3> evalBornesOccupeesMot(std::int64_t pj, std::uint64_t occupees) {
  if (pj < 64) occupees &= (std::uint64_t{1} << pj) - 1;
  if (occupees == 0) return {pj, pj - 1, pj};
  const std::int64_t premier = std::countr_zero(occupees);
  const std::int64_t dernier = 63 - std::countl_zero(occupees);
  return {premier, dernier, std::min<std::int64_t>(premier + std::countr_one(occupees >> premier), pj)};
}

// The runs of free steps (neither occupied nor unavailable) of a day read step by step: the
// first step from s on that is not free (fin when none before fin), the last step from k back
// that is not free (borne - 1 when none down to borne).
template <class FOccupe, class FIndisponible>
struct TLibresPasAPas {
  FOccupe Occupe;
  FIndisponible Indisponible;
  bool Libre(std::int64_t s) const { return !Occupe(s) && !Indisponible(s); }
  std::int64_t Suivant(std::int64_t s, std::int64_t fin) const {
    while (s < fin && Libre(s)) ++s;
    return s;
  }
  std::int64_t Precedent(std::int64_t k, std::int64_t borne) const {
    while (k >= borne && Libre(k)) --k;
    return k;
  }
};

// The same from the word of the steps that are not free, of a day of 64 steps or fewer (every
// step given lies in the day), by bit scans.
struct TLibresMot {
  std::uint64_t NonLibres;
  std::int64_t Suivant(std::int64_t s, std::int64_t fin) const {
    if (s >= fin) return s;
    const std::uint64_t m = NonLibres >> s;
    return m == 0 ? fin : std::min<std::int64_t>(s + std::countr_zero(m), fin);
  }
  std::int64_t Precedent(std::int64_t k, std::int64_t borne) const {
    if (k < borne) return k;
    const std::uint64_t m = k >= 63 ? NonLibres : NonLibres & ((std::uint64_t{1} << (k + 1)) - 1);
    if (m == 0) return borne - 1;
    return std::max<std::int64_t>(63 - std::countl_zero(m), borne - 1);
  }
};

// The gaps of a day, its steps read through occupe(s) and indisponible(s) (0 <= s < pj), its
// runs of free steps through libres (TLibresPasAPas answers them), its bounds of lessons given
// by bornes() as evalBornesOccupees answers them.
template <class FOccupe, class FIndisponible, class FLibres, class FTrou, class FBornes>
void evalTrousDuJour(TDecompteTrous& d, std::int64_t pj, bool fenetre, std::int64_t l0, std::int64_t l1,
                     std::int64_t bmin, std::uint32_t trouMax, FOccupe occupe, FIndisponible indisponible,
                     const FLibres& libres, FTrou ajouterTrou, FBornes bornes) {
  const std::int64_t w = l1 - l0;
  auto bloque = [&](std::int64_t s) { return indisponible(s) && !occupe(s); };
  auto compter = [&](std::int64_t l) {
    if (l > 0) ajouterTrou(static_cast<std::uint32_t>(l), true);
  };
  // Before the first lesson.
  for (std::int64_t s = 0; s < pj && !occupe(s);) {
    while (s < pj && bloque(s)) ++s;
    if (s >= pj || occupe(s)) break;
    const std::int64_t e = libres.Suivant(s, pj);
    std::int64_t l = e - s;
    if (fenetre && s <= l0 && l0 < e) {
      if (e > l1) {
        if (bmin < w) compter(w - bmin);
        l = e - l1;
      } else {
        l = std::max<std::int64_t>((e - l0) - bmin, 0);
      }
      if (s < l0) compter(l0 - s);
    }
    compter(l);
    s = e;
  }
  const auto [premier, dernier, finBloc] = bornes();
  if (premier >= pj) {
    ++d.JoursVides;
    return;
  }
  if (finBloc >= pj) return;
  // After the last lesson.
  for (std::int64_t e = pj - 1; e >= 0 && !occupe(e);) {
    while (e >= 0 && bloque(e)) --e;
    if (e < 0 || occupe(e)) break;
    const std::int64_t n = libres.Precedent(e, 0);
    std::int64_t l = e - n;
    if (fenetre && n + 1 < l1 && l1 <= e + 1) {
      if (n < l0) {
        if (bmin < w) compter(w - bmin);
        l = (l0 - 1) - n;
      } else {
        l = std::max<std::int64_t>((l1 - 1 - n) - bmin, 0);
      }
      if (e != l1 - 1) compter(e - l1 + 1);
    }
    compter(l);
    e = n;
  }
  // Between the lessons, from the last one back to the end of the first block.
  for (std::int64_t k = dernier; k >= finBloc;) {
    if (occupe(k)) {
      --k;
      continue;
    }
    if (bloque(k)) {
      while (k >= finBloc && bloque(k)) --k;
      continue;
    }
    const std::int64_t n = libres.Precedent(k, finBloc);
    const std::uint32_t l = static_cast<std::uint32_t>(std::min<std::int64_t>(k - n, trouMax));
    ajouterTrou(l, true);
    d.TotalTrous += l;
    ++d.NombreTrous;
    std::int64_t m = n, bloquees = 0;
    while (m >= finBloc && bloque(m)) {
      --m;
      ++bloquees;
    }
    if (bloquees > 0) ajouterTrou(static_cast<std::uint32_t>(bloquees), false);
    k = m;
  }
}

// Of four places from p, those free on some week of the set (place p + k at bit k): each
// place's forbidden weeks cleared from the set, the place free when some week is left. With
// SSE2 (part of every x86-64 processor) the four words are read as two pairs and the places
// where none is left found at once: a word is nothing left when both its halves are. The four
// places are places of the grid (p + 3 does not wrap round), so their words follow one another.
std::uint32_t evalQuatreLibres(const TValeursPlaces& valeurs, std::uint32_t p, TMotSemaines ensemble) {
  if (p + 3 < p) __builtin_unreachable();
#if defined(__SSE2__)
  const auto mot = [&](std::uint32_t k) { return static_cast<long long>(valeurs.SemainesInterdites(p + k)); };
  const __m128i e = _mm_set1_epi64x(static_cast<long long>(ensemble)), zero = _mm_setzero_si128();
  // Lane 2k and 2k + 1: the low and high halves of what the set keeps of word k.
  const __m128 nulsA = _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_andnot_si128(_mm_set_epi64x(mot(1), mot(0)), e), zero));
  const __m128 nulsB = _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_andnot_si128(_mm_set_epi64x(mot(3), mot(2)), e), zero));
  const __m128 bas = _mm_shuffle_ps(nulsA, nulsB, _MM_SHUFFLE(2, 0, 2, 0));
  const __m128 haut = _mm_shuffle_ps(nulsA, nulsB, _MM_SHUFFLE(3, 1, 3, 1));
  return ~static_cast<std::uint32_t>(_mm_movemask_ps(_mm_and_ps(bas, haut))) & 0xFu;
#else
  std::uint32_t libres = 0;
  for (std::uint32_t k = 0; k < 4; ++k)
    libres |= static_cast<std::uint32_t>((ensemble & ~valeurs.SemainesInterdites(p + k)) != 0) << k;
  return libres;
#endif
}

// The steps 0 to 63 of a day: the set's first word, read in place (the set is stored as its
// words, steps 0 to 63 first, as the check below proves at compile time).
using TMotsPasJour = std::array<std::uint64_t, sizeof(TPasJour) / sizeof(std::uint64_t)>;
static_assert(sizeof(TPasJour) == 32 && std::is_trivially_copyable_v<TPasJour>);
static_assert(std::bit_cast<TMotsPasJour>(TPasJour{0x8000000000000005ull})[0] == 0x8000000000000005ull &&
              std::bit_cast<TMotsPasJour>(TPasJour{0x8000000000000005ull})[1] == 0);
std::uint64_t evalPremierMot(const TPasJour& t) { return std::bit_cast<TMotsPasJour>(t)[0]; }

// Each week 1 to 52 compared with itself.
constexpr std::array<std::int32_t, 53> evalSemainesElles = [] {
  std::array<std::int32_t, 53> a{};
  for (std::int32_t w = 0; w < 53; ++w) a[static_cast<std::size_t>(w)] = w;
  return a;
}();

// The steps 0 to 63 of a course of that many steps (from its first) that it holds on the week:
// those its mask gives the week, all without a mask.
std::uint64_t evalPasDeLaSemaine(const TMasqueCours* masque, std::uint32_t pas, std::int32_t semaine) {
  std::uint64_t bits = 0;
  for (std::uint32_t k = 0; k < pas && k < 64; ++k)
    if (masque == nullptr || MotContient(masque->SemainesDuDecalage(k), semaine)) bits |= std::uint64_t{1} << k;
  return bits;
}
}  // namespace

void TEvaluationRessource::EvaluerJournee(TDecompteTrous& d, std::uint32_t jour, const TPasJour& o,
                                          const TPasJour* r, const TPasJour& v, const TPasJour& x) const {
  const std::int64_t pj = Parametres.Dimensions.PlacesParJour;
  // The occupied steps lie in the day: a day of 64 steps or fewer is read from one word.
  if (pj <= 64) {
    EvaluerJourneeMot(d, jour, evalPremierMot(o), r != nullptr ? evalPremierMot(*r) : 0, r != nullptr,
                      evalPremierMot(v), evalPremierMot(x));
    return;
  }
  d = {};
  d.VoeuxOccupes = static_cast<std::uint32_t>((o & v).count());
  if (r != nullptr) d.EcartSemaines = static_cast<std::uint32_t>((*r & ~(o | x)).count());
  const TFenetreJournee f = FenetreJournee(jour);
  auto trou = [&](std::uint32_t longueur, bool drapeau) { AjouterTrou(d, longueur, drapeau); };
  // Every step read lies in the day (0 to P - 1, P at most 256): read without a bound check.
  const auto occupe = [&o](std::int64_t s) { return o[static_cast<std::size_t>(s)]; };
  const auto indisponible = [&x](std::int64_t s) { return x[static_cast<std::size_t>(s)]; };
  const TLibresPasAPas<decltype(occupe), decltype(indisponible)> libres{occupe, indisponible};
  evalTrousDuJour(d, pj, f.Pause, f.Debut, f.Fin, f.Minimum, TrouMax, occupe, indisponible, libres, trou,
                  [&] { return evalBornesOccupees(pj, occupe); });
}

TEvaluationRessource::TFenetreJournee TEvaluationRessource::FenetreJournee(std::uint32_t jour) const {
  TFenetreJournee f{Parametres.Regles.PauseMidi, Parametres.FinMatin, Parametres.DebutApresMidi, 0};
  if (jour < 7 && (Etat.Compteurs.FenetreMidi[jour][0] != 0 || Etat.Compteurs.FenetreMidi[jour][1] != 0)) {
    f.Debut = Etat.Compteurs.FenetreMidi[jour][0];
    f.Fin = Etat.Compteurs.FenetreMidi[jour][1];
  }
  if (Parametres.AvecDemiPension)
    f.Minimum = std::int64_t{Parametres.ServicesDemiPension[0].Fin} - Parametres.ServicesDemiPension[0].Debut;
  return f;
}

void TEvaluationRessource::EvaluerJourneeMot(TDecompteTrous& d, std::uint32_t jour, std::uint64_t mo,
                                             std::uint64_t mr, bool comparee, std::uint64_t mv,
                                             std::uint64_t mx) const {
  d = {};
  const std::int64_t pj = Parametres.Dimensions.PlacesParJour;
  d.VoeuxOccupes = static_cast<std::uint32_t>(std::popcount(mo & mv));
  if (comparee) d.EcartSemaines = static_cast<std::uint32_t>(std::popcount(mr & ~(mo | mx)));
  const TFenetreJournee f = FenetreJournee(jour);
  auto trou = [&](std::uint32_t longueur, bool drapeau) { AjouterTrou(d, longueur, drapeau); };
  evalTrousDuJour(
      d, pj, f.Pause, f.Debut, f.Fin, f.Minimum, TrouMax, [mo](std::int64_t s) { return (mo >> s & 1) != 0; },
      [mx](std::int64_t s) { return (mx >> s & 1) != 0; }, TLibresMot{mo | mx}, trou,
      [&] { return evalBornesOccupeesMot(pj, mo); });
}

const TEvaluationRessource::TJourResume& TEvaluationRessource::ResumerJourneeMot(std::uint32_t jour, std::uint64_t mo,
                                                                              std::uint64_t mr, bool comparee,
                                                                              std::uint64_t mv, std::uint64_t mx) {
  const TFenetreJournee f = FenetreJournee(jour);
  const TCleJourMot cle{mo, comparee ? mr : 0, mv, mx, f.Debut, f.Fin, f.Minimum, Parametres.Dimensions.PlacesParJour,
                        Parametres.Dimensions.FacteursPas[1], TrouMax, f.Pause, comparee, true};
  const std::uint64_t empreinte = (mo * 0x9E3779B97F4A7C15ull) ^ (cle.Comparees * 0xC2B2AE3D27D4EB4Full) ^
                                  (mv * 0x165667B19E3779F9ull) ^ (mx * 0xD6E8FEB86659FD93ull) ^
                                  (static_cast<std::uint64_t>(f.Debut) << 40 ^ static_cast<std::uint64_t>(f.Fin) << 48 ^
                                   std::uint64_t{comparee} << 63);
  return JoursMotRetenus.Obtenir(cle, empreinte, [&] {
    TDecompteTrous d;
    EvaluerJourneeMot(d, jour, mo, mr, comparee, mv, mx);
    return TJourResume{Resumer(d), d.NombreCourts};
  });
}

TResumeJour TEvaluationRessource::Resumer(const TDecompteTrous& d) const {
  const std::int64_t u = std::max<std::uint32_t>(Parametres.Dimensions.FacteursPas[1], 1);
  TResumeJour s{};
  s[1] = evalSature(std::int64_t{d.SommeCarres} * 4 / (u * u) + std::int64_t{d.JoursVides} * 100);
  s[2] = s[3] = evalSature(std::int64_t{d.TotalTrous} * 2 / u);
  s[5] = evalSature(std::int64_t{d.JoursVides} * 5);
  s[6] = evalSature(d.VoeuxOccupes);
  s[9] = evalSature(d.NombreNonHeures);
  s[10] = evalSature(std::int64_t{d.EcartSemaines} * 2 / u);
  return s;
}

// ---- Costs.

std::span<const TMotSemaines> TEvaluationRessource::PeriodesClasse() const {
  ISourceRegles* regles = Services != nullptr ? Services->Regles : nullptr;
  if (GenreRessource != GenreMoteurClasse || regles == nullptr) return {};
  return regles->PeriodesCalendrierClasse(NumeroRessource);
}

std::int32_t TEvaluationRessource::SemaineComparee(std::int32_t w, TMotSemaines semaines,
                                                   std::span<const TMotSemaines> periodes) const {
  if (periodes.empty()) return SemaineCompareeSansPeriodes(w, semaines);
  std::int32_t c = SemainePartenaire(Parametres.Regles, w);
  if (c == w) {
    const TMotSemaines periode = PeriodeContenant(periodes, w);
    if (periode != 0) {
      const TMotSemaines autre = MotContient(Parametres.Frequences[1], w) ? Parametres.Frequences[2] : Parametres.Frequences[1];
      const TMotSemaines candidates = periode & autre & semaines & MotAnnee;
      if (candidates != 0) c = std::countr_zero(candidates);
    }
  }
  return MotContient(semaines, c) ? c : w;
}

std::int32_t TEvaluationRessource::CoutPlace(std::uint32_t cours, std::int32_t w, const TMasqueCours* masque,
                                             std::uint32_t p, std::int32_t c) {
  TCoursMoteur lu;
  Source.LireCours(cours, lu);
  return CoutPlaceDuree(cours, lu.Duree, w, masque, p, c);
}

TEvaluationRessource::TEcartsJour TEvaluationRessource::EcartsJour(TResumeJour e, const TResumeJour& b,
                                                                  std::uint32_t courtsAvec, std::uint32_t courtsSans,
                                                                  std::uint32_t s, std::uint32_t duree, bool libreAvant,
                                                                  bool libreApres) const {
  // The alignment of the course on the hours.
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour;
  const std::uint32_t u = Parametres.Dimensions.FacteursPas[1];
  const std::uint32_t m = Parametres.FinMatin, a = Parametres.DebutApresMidi;
  if (u > 1) {
    const std::uint32_t h = Parametres.Regles.AlignementApresMidi && s >= m ? a : 0;
    if (duree % 2 == 0) {
      if ((h + s) % 2 == 1) e[4] = 1;
    } else {
      const bool avant = s > 0 && libreAvant;
      const bool apres = s + duree < pj && libreApres;
      if ((avant && !apres && (h + s) % 2 == 1) || (apres && !avant && (h + s + duree) % 2 == 1)) e[4] = 1;
    }
  }
  TEcartsJour d;
  for (std::size_t k = 0; k < d.Ecarts.size(); ++k) d.Ecarts[k] = std::int64_t{e[k]} - b[k];
  d.Courts = std::int64_t{courtsAvec} - courtsSans;
  return d;
}

std::int32_t TEvaluationRessource::CoutPlaceDuree(std::uint32_t cours, std::uint32_t duree, std::int32_t w,
                                                  const TMasqueCours* masque, std::uint32_t p, std::int32_t c) {
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour;
  return PreparerJourCoute(cours, duree, w, masque, p / pj, c) ? CoutDebut(p % pj) : 0;
}

bool TEvaluationRessource::PreparerJourCoute(std::uint32_t cours, std::uint32_t duree, std::int32_t w,
                                             const TMasqueCours* masque, std::uint32_t jour, std::int32_t c) {
  if (jour > 6 || w < 1 || w > 52) return false;
  return PreparerJourCoutePas(cours, duree, w, masque, jour, c,
                              evalPasDeLaSemaine(masque, masque != nullptr ? masque->NombrePas() : duree, w), nullptr);
}

bool TEvaluationRessource::PreparerJourCoutePas(std::uint32_t cours, std::uint32_t duree, std::int32_t w,
                                                const TMasqueCours* masque, std::uint32_t jour, std::int32_t c,
                                                std::uint64_t pasSemaine,
                                                const std::array<std::int64_t, NombrePoidsPlacement>* poids) {
  if (jour > 6 || w < 1 || w > 52) return false;
  TJourCoute& q = JourCoute;
  q.Duree = duree;
  q.Semaine = w;
  q.Masque = masque;
  q.Jour = jour;
  q.Evalue = &Jour(w, jour);
  q.Comparee = c != w && c >= 1 && c <= 52 ? &Jour(c, jour).Occupees : nullptr;
  const TCle cle{NumeroRessource, cours, jour, w};
  if (!(cle == Cle)) {
    // The resource's occupancy rate is asked for only where a change of its short blocks
    // weighs the cost, with the weeks the key was taken on.
    TauxOccupationConnu = false;
    SemainesTaux = Semaines;
    Cle = cle;
    SansConnu = false;
    MotsJourConnus = false;
  }
  // The day without the course is read against the week it is compared with.
  if (c != CompareeSans) {
    CompareeSans = c;
    SansConnu = false;
    MotsJourConnus = false;
  }
  // And against the lunch window and the grid's settings it was read with.
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour;
  const TFenetreJournee f = FenetreJournee(jour);
  const TLectureJour lecture{f,
                             pj,
                             Parametres.Dimensions.FacteursPas[1],
                             TrouMax,
                             Parametres.FinMatin,
                             Parametres.DebutApresMidi,
                             Parametres.Regles.AlignementApresMidi};
  if (!(lecture == LectureSans)) {
    LectureSans = lecture;
    SansConnu = false;
    MotsJourConnus = false;
  }
  // A day read from its words: the words and the shared part of the key of its changes are
  // taken once for the key, its compared week, its lunch window and those settings.
  if (pj <= 64 && !MotsJourConnus) {
    const TJourEvaluation& j = *q.Evalue;
    TMotsJourCle& m = MotsJour;
    m.Occupees = evalPremierMot(j.Occupees);
    m.Voeux = evalPremierMot(j.Voeux);
    m.Dures = evalPremierMot(j.IndisponiblesDures);
    m.Indisponibles = m.Dures | evalPremierMot(j.IndisponiblesSouples);
    m.Comparees = q.Comparee != nullptr ? evalPremierMot(*q.Comparee) : 0;
    m.Empreinte = (m.Occupees * 0xC2B2AE3D27D4EB4Full) ^ (m.Comparees * 0x165667B19E3779F9ull) ^
                  ((m.Voeux ^ (m.Indisponibles << 1) ^ (m.Dures << 2)) * 0xD6E8FEB86659FD93ull) ^
                  (static_cast<std::uint64_t>(f.Debut) << 40 ^ static_cast<std::uint64_t>(f.Fin) << 52);
    m.Commun = {m.Occupees,
                m.Comparees,
                m.Voeux,
                m.Indisponibles,
                m.Dures,
                f.Debut,
                f.Fin,
                f.Minimum,
                lecture.PlacesParJour,
                lecture.PasHeure,
                lecture.TrouMax,
                lecture.FinMatin,
                lecture.DebutApresMidi,
                f.Pause,
                lecture.AlignementApresMidi,
                q.Comparee != nullptr,
                true};
    m.Numero = NumerosJours.Obtenir(m.Commun, m.Empreinte, [&] { return ++NumerosDonnes; });
    MotsJourConnus = true;
  }
  if (poids != nullptr)
    q.Poids = *poids;
  else
    PoidsDuGenre(q.Poids);
  q.PasSemaine = pasSemaine;
  return true;
}

void TEvaluationRessource::PoidsDuGenre(std::array<std::int64_t, NombrePoidsPlacement>& poids) const {
  // The weights as given, but those the resource's kind sets.
  const std::array<std::int32_t, NombrePoidsPlacement>& donnes = Parametres.Regles.Poids;
  for (std::size_t k = 0; k < donnes.size(); ++k) poids[k] = donnes[k];
  if (GenreRessource == GenreMoteurProfesseur) {
    IChargesRessources* charges = Services != nullptr ? Services->Charges : nullptr;
    const std::int64_t minutes = charges != nullptr ? charges->MinutesHebdomadaires(GenreRessource, NumeroRessource) : 0;
    const std::int64_t demiJournee =
        std::int64_t{Parametres.Regles.MinutesParHeure} * Parametres.Dimensions.FacteursPas[0] / 2;
    const std::int64_t k = std::int64_t{Parametres.Dimensions.NombreJours} - (demiJournee > 0 ? minutes / demiJournee : 0);
    poids[5] = k > 0 ? evalSature(poids[5] * k) : 0;
  } else if (GenreRessource == GenreMoteurClasse || GenreRessource == GenreMoteurPartie) {
    poids[5] = 3;
  } else if (GenreRessource == GenreMoteurSalle) {
    poids[5] = 0;
    poids[6] = 0;
  }
  if (SansFractions) poids[9] = 0;
}

TEvaluationRessource::TEcartsJour TEvaluationRessource::EcartsJourMot(std::uint32_t s, std::uint64_t avec) {
  const TJourCoute& q = JourCoute;
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour;
  const std::uint64_t mo = MotsJour.Occupees, mv = MotsJour.Voeux, md = MotsJour.Dures, mx = MotsJour.Indisponibles,
                      mr = MotsJour.Comparees;
  const bool comparee = q.Comparee != nullptr;
  if (!SansConnu) {
    const TJourResume& sans = ResumerJourneeMot(q.Jour, mo, mr, comparee, mv, mx);
    ResumeSans = sans.Resume;
    CourtsSans = sans.NombreCourts;
    SansConnu = true;
  }
  const TJourResume& avecCours = ResumerJourneeMot(q.Jour, avec, mr, comparee, mv, mx);
  const auto libre = [&](std::int64_t t) { return t >= 0 && t < pj && ((mo | md) >> t & 1) == 0; };
  return EcartsJour(avecCours.Resume, ResumeSans, avecCours.NombreCourts, CourtsSans, s, q.Duree,
                    libre(std::int64_t{s} - 1), libre(std::int64_t{s} + q.Duree));
}

const TEvaluationRessource::TEcartsJour& TEvaluationRessource::EcartsJourPasAPas(std::uint32_t s) {
  const TJourCoute& q = JourCoute;
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour, duree = q.Duree, jour = q.Jour;
  const TMasqueCours* masque = q.Masque;
  const TJourEvaluation& j = *q.Evalue;
  const TPasJour* r = q.Comparee;
  const TPasJour x = j.IndisponiblesDures | j.IndisponiblesSouples;
  TDecompteTrous decompte;
  if (!SansConnu) {
    EvaluerJournee(decompte, jour, j.Occupees, r, j.Voeux, x);
    ResumeSans = Resumer(decompte);
    CourtsSans = decompte.NombreCourts;
    SansConnu = true;
  }
  TPasJour avec = j.Occupees;
  const std::uint32_t pas = masque != nullptr ? masque->NombrePas() : duree;
  for (std::uint32_t k = 0; k < pas && s + k < pj; ++k)
    if (masque == nullptr || MotContient(masque->SemainesDuDecalage(k), q.Semaine)) avec[s + k] = true;
  EvaluerJournee(decompte, jour, avec, r, j.Voeux, x);
  const auto libre = [&](std::int64_t t) {
    return t >= 0 && t < pj && !j.Occupees[static_cast<std::size_t>(t)] &&
           !j.IndisponiblesDures[static_cast<std::size_t>(t)];
  };
  EcartsCalcules = EcartsJour(Resumer(decompte), ResumeSans, decompte.NombreCourts, CourtsSans, s, duree,
                              libre(std::int64_t{s} - 1), libre(std::int64_t{s} + duree));
  return EcartsCalcules;
}

std::int32_t TEvaluationRessource::CoutDebut(std::uint32_t s) {
  const TJourCoute& q = JourCoute;
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour;
  const TEcartsJour* ecarts = nullptr;
  if (pj <= 64) {
    // The day read from its words: the course's steps of the week from the start are set in a
    // copy of one word, those past the day left out. What the course changes in the day's
    // summary is kept by all it is computed from.
    const std::uint64_t jourEntier = pj == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << pj) - 1;
    const std::uint64_t avec = MotsJour.Occupees | (q.PasSemaine << s & jourEntier);
    const std::uint64_t empreinte = (avec * 0x9E3779B97F4A7C15ull) ^ MotsJour.Empreinte ^
                                    (std::uint64_t{s} << 8 ^ std::uint64_t{q.Duree} << 20);
    ecarts = &EcartsMotRetenus.Obtenir(MotsJour.Commun, MotsJour.Numero, TPasEcartsMot{avec, s, q.Duree}, empreinte,
                                       [&] { return EcartsJourMot(s, avec); });
  } else {
    ecarts = &EcartsJourPasAPas(s);
  }
  const std::array<std::int64_t, 11>& ecart = ecarts->Ecarts;
  const std::array<std::int64_t, NombrePoidsPlacement>& poids = q.Poids;
  std::int64_t cout = poids[1] * ecart[1] / 100;
  cout += poids[4] * ecart[4] + poids[5] * ecart[5] + poids[6] * ecart[6];
  const std::int64_t differenceCourts = ecarts->Courts;
  TauxLu = false;
  const auto courts = [&](std::int64_t poidsCourts) {
    if (Etat.OptionsDebug.Placement) return true;
    if (differenceCourts == 0 || poidsCourts == 0) return false;
    TauxLu = true;
    return TauxOccupationJour() > 89;
  };
  if (GenreRessource == GenreMoteurProfesseur) {
    cout += poids[2] * ecart[2];
    if (courts(poids[2])) cout += 3 * poids[2] * differenceCourts;
  } else if (GenreRessource == GenreMoteurClasse || GenreRessource == GenreMoteurPartie) {
    cout += poids[3] * ecart[3];
    if (courts(poids[3])) cout += 3 * poids[3] * differenceCourts;
    cout += poids[9] * ecart[9];
  }
  cout += poids[10] * ecart[10];
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(cout, Etat.Compteurs.CoutPlaceMin, Etat.Compteurs.CoutPlaceMax));
}

void TEvaluationRessource::RetenirCoutsJour() {
  CoutsJour = nullptr;
  if (Parametres.Dimensions.PlacesParJour > 64) return;
  const TJourCoute& q = JourCoute;
  const TCleCoutsJour cle{MotsJour.Numero,
                          q.PasSemaine,
                          q.Duree,
                          Etat.Compteurs.CoutPlaceMin,
                          Etat.Compteurs.CoutPlaceMax,
                          GenreRessource,
                          Etat.OptionsDebug.Placement,
                          q.Poids};
  const std::uint64_t empreinte =
      (MotsJour.Numero * 0x9E3779B97F4A7C15ull) ^ (q.PasSemaine * 0xC2B2AE3D27D4EB4Full) ^
      (std::uint64_t{q.Duree} << 32 ^ std::uint64_t{GenreRessource} << 48);
  TCoutsJour& e = EntreeRetenue<9>(CoutsJoursRetenus, empreinte);
  if (!(e.Cle == cle)) {
    e.Cle = cle;
    e.Calcules = 0;
    e.NonNuls = 0;
  }
  CoutsJour = &e;
}

std::int32_t TEvaluationRessource::CoutDebutRetenu(std::uint32_t s) {
  if (CoutsJour == nullptr || s >= 64) return CoutDebut(s);
  const std::uint64_t bit = std::uint64_t{1} << s;
  if ((CoutsJour->Calcules & bit) != 0) return CoutsJour->Couts[s];
  const std::int32_t cout = CoutDebut(s);
  if (!TauxLu) {
    CoutsJour->Couts[s] = cout;
    CoutsJour->Calcules |= bit;
    if (cout != 0) CoutsJour->NonNuls |= bit;
  }
  return cout;
}

std::uint32_t TEvaluationRessource::TauxOccupationJour() {
  if (!TauxOccupationConnu) {
    ITauxOccupation* taux = Services != nullptr ? Services->Taux : nullptr;
    TauxOccupation = taux != nullptr ? taux->TauxOccupation(GenreRessource, NumeroRessource, SemainesTaux, 4) : 0;
    TauxOccupationConnu = true;
  }
  return TauxOccupation;
}

void TEvaluationRessource::EvaluerPlaces(TValeursPlaces& valeurs, const TContexteContraintesCours& ctx,
                                         TMotSemaines semaines, const TMasqueCours* masque) {
  const std::uint32_t n = Parametres.Dimensions.NombrePlaces;
  const bool unique = (ctx.Indicateurs & PlaceUnique) != 0;
  // The weights of the resource's kind, which no place changes: read once. When every one is 0
  // and the bounds of a cost hold 0, every place costs 0 and adds nothing, and the rate of
  // occupancy is never asked for: no day is made ready, and the day's key is forgotten as a
  // change of the days forgets it.
  std::array<std::int64_t, NombrePoidsPlacement> poids;  // each one written by PoidsDuGenre
  PoidsDuGenre(poids);
  if (SansCoutAvec(poids)) {
    Cle = {};
    return;
  }
  // The days are read from here: those kept are added first.
  if (!Remises.empty()) AjouterRemises();
  // When the weight of the empty days is the only one not 0 (the bounds holding 0), a start costs
  // what the course changes in the day's count of empty days alone: nothing on a day that holds a
  // lesson (read from its word: a day of 64 steps or fewer). Such a day is not made ready, and the
  // day's key is forgotten once one is passed over.
  const bool seulsJoursVides =
      poids[5] != 0 && Etat.Compteurs.CoutPlaceMin <= 0 && Etat.Compteurs.CoutPlaceMax >= 0 &&
      std::ranges::all_of(std::span(poids).first(5), [](std::int64_t x) { return x == 0; }) &&
      std::ranges::all_of(std::span(poids).subspan(6), [](std::int64_t x) { return x == 0; });
  bool joursPasses = false;
  // The course does not change while its places are costed: read once.
  TCoursMoteur lu;
  Source.LireCours(ctx.Element, lu);
  const std::uint32_t duree = lu.Duree;
  const std::span<const TMotSemaines> periodes = PeriodesClasse();
  if (unique) {
    PourChaqueSemaine(semaines & Semaines, [&](std::int32_t w) {
      if (ctx.Place < n && MotContient(ctx.SemainesPlace, w) && valeurs.EstLibre(w, ctx.Place))
        valeurs.AjouterValeur(w, ctx.Place, CoutPlaceDuree(ctx.Element, duree, w, masque, ctx.Place,
                                                           SemaineComparee(w, semaines, periodes)));
    });
    return;
  }
  // A week whose days, compared week and course steps are those of a week already costed
  // gives every place the same cost: each set of alike weeks is costed once per place, at its
  // first week free there, and the cost added to all its free weeks together. The weeks that
  // no kept set holds are costed one by one.
  // A week of the class of alike weeks of the week before, compared with a week of the same
  // class as that week's was (or neither compared), where the course holds the same steps,
  // takes the set that week took.
  // The week each evaluated week is compared with, written for every evaluated week (the only
  // ones read): each one itself where no week is compared with another.
  std::array<std::int32_t, 53> comparees;
  const std::int32_t* comparee = comparees.data();
  std::array<TMotSemaines, SemainesCouteesRetenues + 1> ensembles{};
  const std::uint32_t pas = masque != nullptr ? masque->NombrePas() : duree;
  struct {
    std::int32_t Classe = -1, ClasseComparee = -1;
    std::uint64_t Pas = 0;
    std::size_t Ensemble = 0;
  } precedente;
  // The course's steps of a week are those of the week before but at the weeks where one of
  // its offsets starts or stops holding the week (bit w: week w differs from week w - 1): read
  // again only after such a week.
  const bool pasParSemaine = masque != nullptr && pas <= 64;
  TMotSemaines changementsPas = 0;
  if (pasParSemaine)
    for (std::uint32_t k = 0; k < pas; ++k) {
      const TMotSemaines m = masque->SemainesDuDecalage(k);
      changementsPas |= m ^ (m << 1);
    }
  std::uint64_t pasLus = 0;
  std::int32_t semainePasLus = -1;
  const TMotSemaines evaluees = semaines & Semaines & MotAnnee;
  if (periodes.empty() && (evaluees & SemainesAPartenaire()) == 0) {
    // No week is compared with another: the weeks go to their sets in runs, each the weeks that
    // follow in the same class of alike weeks up to the next change of the course's steps, every
    // week of a run taking the set of its first week as the week by week walk gives it.
    comparee = evalSemainesElles.data();
    for (TMotSemaines reste = evaluees; reste != 0;) {
      const std::int32_t w = std::countr_zero(reste);
      const std::int32_t classe = ClasseSemaine[static_cast<std::size_t>(w)];
      const std::uint64_t pasW = pasParSemaine ? evalPasDeLaSemaine(masque, pas, w) : 0;
      if (classe != precedente.Classe || precedente.ClasseComparee != -1 || pasW != precedente.Pas)
        precedente = {classe, -1, pasW, std::min(SemaineDeMemesCouts(w, w, masque, duree), SemainesCouteesRetenues)};
      const TMotSemaines apres = ~(MotSemaine(w + 1) - 1);
      const TMotSemaines arrets =
          ((reste & ~MembresClasse[static_cast<std::size_t>(classe)]) | (pasParSemaine ? changementsPas : 0)) & apres;
      const TMotSemaines serie = arrets == 0 ? reste : reste & (MotSemaine(std::countr_zero(arrets)) - 1);
      ensembles[precedente.Ensemble] |= serie;
      reste &= ~serie;
    }
  } else {
    PourChaqueSemaine(evaluees, [&](std::int32_t w) {
      const std::int32_t c =
          periodes.empty() ? SemaineCompareeSansPeriodes(w, semaines) : SemaineComparee(w, semaines, periodes);
      comparees[static_cast<std::size_t>(w)] = c;
      const std::int32_t classe = ClasseSemaine[static_cast<std::size_t>(w)];
      const std::int32_t classeComparee = c != w && c >= 1 && c <= 52 ? ClasseSemaine[static_cast<std::size_t>(c)] : -1;
      if (pasParSemaine &&
          (semainePasLus < 0 || (changementsPas & (MotSemaine(w + 1) - MotSemaine(semainePasLus + 1))) != 0))
        pasLus = evalPasDeLaSemaine(masque, pas, w);
      semainePasLus = w;
      const std::uint64_t pasW = pasParSemaine ? pasLus : 0;
      if (classe != precedente.Classe || classeComparee != precedente.ClasseComparee || pasW != precedente.Pas)
        precedente = {classe, classeComparee, pasW,
                      std::min(SemaineDeMemesCouts(w, c, masque, duree), SemainesCouteesRetenues)};
      ensembles[precedente.Ensemble] |= MotSemaine(w);
    });
  }
  // The starts of a day costed at one same week are costed from one making ready of the day,
  // with the weights of the resource's kind read above.
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour;
  for (std::size_t r = 0; r < SemainesCoutees.size(); ++r) {
    // Every week of a set holds the course's steps of its first week (all of its duration
    // without a mask).
    const std::uint64_t pasCoutes = masque != nullptr ? SemainesCoutees[r].Pas : evalPasDeLaSemaine(nullptr, duree, 0);
    const TMotSemaines ensemble = ensembles[r];
    if (pj != 0 && pj <= 64) {
      // Day by day, its starts free on some week of the set taken first as one word: a day
      // where none is free is passed over, and the others are made ready once, at the first
      // free week of their first free start (every week of the set gives each start the same
      // cost). A start whose kept cost is 0 adds nothing and is passed over too.
      // Every week of the set holds the days of the week that opened it: with the empty days'
      // weight alone, a day holding a lesson there adds nothing on any week of the set, and is
      // passed over before its free starts are read.
      const std::int32_t semaineEnsemble = SemainesCoutees[r].Semaine;
      for (std::uint32_t debutJour = 0, jour = 0; debutJour < n; debutJour += pj, ++jour) {
        if (seulsJoursVides && jour <= 6 && evalPremierMot(Jour(semaineEnsemble, jour).Occupees) != 0) {
          joursPasses = true;
          continue;
        }
        const std::uint32_t places = std::min(n - debutJour, pj);
        // The starts read four at a time, their four bits found together before they join the
        // day's word (start s at bit s), the last starts one by one.
        const auto libre = [&](std::uint32_t s) {
          return static_cast<std::uint32_t>((ensemble & ~valeurs.SemainesInterdites(debutJour + s)) != 0);
        };
        std::uint64_t libresJour = 0;
        std::uint32_t s = 0;
        for (; s + 4 <= places; s += 4)
          libresJour |= std::uint64_t{evalQuatreLibres(valeurs, debutJour + s, ensemble)} << s;
        for (; s < places; ++s) libresJour |= std::uint64_t{libre(s)} << s;
        if (libresJour == 0) continue;
        const std::int32_t w =
            std::countr_zero(ensemble & ~valeurs.SemainesInterdites(debutJour + std::countr_zero(libresJour)));
        // Outside weeks 1 to 52 the making ready gives no cost (and no compared week is read).
        if (w < 1 || w > 52 || jour > 6) continue;
        if (!PreparerJourCoutePas(ctx.Element, duree, w, masque, jour, comparee[w], pasCoutes, &poids)) continue;
        RetenirCoutsJour();
        // The starts whose cost the kept day holds are read from it: costing another start keeps
        // that start's cost alone, so the set of those known is read once for the day. Each start
        // writes its own place's line, which no cost reads: the known starts, whose kept cost is
        // not 0, are written first in a walk of their own, then the others as they are costed.
        TCoutsJour* const retenus = CoutsJour;
        std::uint64_t aCouter = libresJour;
        if (retenus != nullptr) {
          aCouter &= ~retenus->Calcules | retenus->NonNuls;
          for (std::uint64_t connus = aCouter & retenus->Calcules; connus != 0; connus &= connus - 1) {
            const auto s = static_cast<std::uint32_t>(std::countr_zero(connus));
            const std::uint32_t p = debutJour + s;
            const std::int32_t cout = retenus->Couts[s];
            if (cout == 0) __builtin_unreachable();  // a kept cost of 0 is not among NonNuls
            valeurs.AjouterValeurSurSemaines(ensemble & ~valeurs.SemainesInterdites(p), p, cout);
          }
          aCouter &= ~retenus->Calcules;
        }
        for (; aCouter != 0; aCouter &= aCouter - 1) {
          const auto s = static_cast<std::uint32_t>(std::countr_zero(aCouter));
          const std::uint32_t p = debutJour + s;
          valeurs.AjouterValeurSurSemaines(ensemble & ~valeurs.SemainesInterdites(p), p, CoutDebutRetenu(s));
        }
      }
      continue;
    }
    // Day by day (a grid of no steps per day: each place a day of its own, from day 1).
    for (std::uint32_t debutJour = 0, jour = pj == 0 ? 1 : 0; debutJour < n; ++jour) {
      const std::uint32_t finJour = pj == 0 ? debutJour + 1 : std::min(n, debutJour + pj);
      std::int32_t semainePrete = -1;  // no week made ready on the day yet
      bool pret = false;
      for (std::uint32_t p = debutJour; p < finJour; ++p) {
        const TMotSemaines libres = ensemble & ~valeurs.SemainesInterdites(p);
        if (libres == 0) continue;
        const std::int32_t w = std::countr_zero(libres);
        if (w != semainePrete) {
          pret = PreparerJourCoutePas(ctx.Element, duree, w, masque, jour, comparee[w], pasCoutes, &poids);
          if (pret) RetenirCoutsJour();
          semainePrete = w;
        }
        valeurs.AjouterValeurSurSemaines(libres, p, pret ? CoutDebutRetenu(p - debutJour) : 0);
      }
      debutJour = finJour;
    }
  }
  PourChaqueSemaine(ensembles[SemainesCouteesRetenues], [&](std::int32_t w) {
    for (std::uint32_t p = 0; p < n; ++p)
      if (valeurs.EstLibre(w, p))
        valeurs.AjouterValeur(w, p, CoutPlaceDuree(ctx.Element, duree, w, masque, p, comparee[w]));
  });
  SemainesCoutees.clear();
  if (joursPasses) Cle = {};
}

bool TEvaluationRessource::SansCoutAvec(const std::array<std::int64_t, NombrePoidsPlacement>& poids) const {
  return std::ranges::all_of(poids, [](std::int64_t x) { return x == 0; }) && Etat.Compteurs.CoutPlaceMin <= 0 &&
         Etat.Compteurs.CoutPlaceMax >= 0;
}

void TEvaluationRessource::RemettreEnCroissant(std::uint32_t premiere, std::uint32_t derniere,
                                               TMotSemaines semaines) {
  Remises.push_back({premiere, derniere, semaines, 3});
}

void TEvaluationRessource::AjouterRemises() {
  // Each added as it would have been when given (a reset cannot fall between: it forgets them).
  for (const TRemise& r : Remises) {
    if (r.Genre == 0) AjouterVoeu(r.Premiere, r.Derniere, r.Semaines);
    if (r.Genre == 1) AjouterIndisponibiliteSouple(r.Premiere, r.Derniere, r.Semaines);
    if (r.Genre == 2) AjouterIndisponibiliteDure(r.Premiere, r.Derniere, r.Semaines);
    if (r.Genre == 3) AjouterCours(r.Premiere, r.Derniere, r.Semaines, 0);
  }
  Remises.clear();
}

bool TEvaluationRessource::SansCout() const {
  std::array<std::int64_t, NombrePoidsPlacement> poids{};
  PoidsDuGenre(poids);
  return SansCoutAvec(poids);
}

TMotSemaines TEvaluationRessource::SemainesAPartenaire() {
  const std::array<std::uint8_t, 53>& partenaires = Parametres.Regles.SemainesPartenaires;
  if (partenaires != PartenairesLus) {
    PartenairesLus = partenaires;
    SemainesPartenairesLues = 0;
    for (std::int32_t w = 1; w <= 52; ++w)
      if (SemainePartenaire(Parametres.Regles, w) != w) SemainesPartenairesLues |= MotSemaine(w);
  }
  return SemainesPartenairesLues;
}

std::size_t TEvaluationRessource::SemaineDeMemesCouts(std::int32_t w, std::int32_t c, const TMasqueCours* masque,
                                                      std::uint32_t duree) {
  constexpr std::size_t semainesRetenues = SemainesCouteesRetenues;
  if (w < 1 || w > 52) return semainesRetenues;
  const bool comparee = c != w && c >= 1 && c <= 52;
  const std::uint32_t pas = masque != nullptr ? masque->NombrePas() : duree;
  const std::uint64_t pasW = masque != nullptr ? evalPasDeLaSemaine(masque, pas, w) : 0;
  if (masque != nullptr && pas > 64) return semainesRetenues;
  const auto memesJours = [&](std::int32_t a, std::int32_t b) {
    for (std::uint32_t d = 0; d < 7; ++d) {
      const TJourEvaluation &x = Jour(a, d), &y = Jour(b, d);
      if (x.Occupees != y.Occupees || x.Voeux != y.Voeux || x.IndisponiblesDures != y.IndisponiblesDures ||
          x.IndisponiblesSouples != y.IndisponiblesSouples)
        return false;
    }
    return true;
  };
  const auto memesOccupees = [&](std::int32_t a, std::int32_t b) {
    for (std::uint32_t d = 0; d < 7; ++d)
      if (Jour(a, d).Occupees != Jour(b, d).Occupees) return false;
    return true;
  };
  for (std::size_t r = 0; r < SemainesCoutees.size(); ++r) {
    const TSemaineCoutee& v = SemainesCoutees[r];
    if (v.Comparee != comparee || v.Pas != pasW) continue;
    if (comparee && !MemeClasse(v.SemaineComparee, c) && !memesOccupees(v.SemaineComparee, c)) continue;
    if (MemeClasse(v.Semaine, w) || memesJours(v.Semaine, w)) return r;
  }
  if (SemainesCoutees.size() >= semainesRetenues) return semainesRetenues;
  // Reserved once for the weeks kept: no allocation on later evaluations.
  SemainesCoutees.reserve(semainesRetenues);
  const std::size_t r = SemainesCoutees.size();
  SemainesCoutees.push_back({w, c, comparee, pasW});
  return r;
}

// ---- Statistics.

void TEvaluationRessource::Balayer(TypeStatistiquesRessource& s, const TPasJour& o, const TPasJour& bloquees,
                                   std::uint32_t debut, std::uint32_t fin) const {
  std::int64_t premier = -1, dernier = -1;
  for (std::uint32_t k = debut; k <= fin && k < 256; ++k)
    if (o.test(k)) {
      if (premier < 0) premier = k;
      dernier = k;
    }
  if (premier < 0) return;
  std::uint32_t course = 0;
  for (std::int64_t k = premier; k <= dernier; ++k) {
    if (o.test(static_cast<std::size_t>(k)) || bloquees.test(static_cast<std::size_t>(k))) {
      if (course != 0) AjouterDuree(s, course, Parametres.Dimensions.FacteursPas[1]);
      course = 0;
    } else {
      ++course;
    }
  }
}

void TEvaluationRessource::Statistiques(TMotSemaines semaines, TypeStatistiquesRessource& stats) const {
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour, nj = std::min<std::uint32_t>(Parametres.Dimensions.NombreJours, 7);
  const std::uint32_t m = Parametres.FinMatin, a = Parametres.DebutApresMidi;
  const TParametresRegles& r = Parametres.Regles;
  const bool jourEntier = GenreRessource == GenreMoteurProfesseur ? r.TrouJourneeProfesseurs : r.TrouJourneeAutres;
  const TPasJour midi = m < a ? evalPlage(m, a - 1) : TPasJour{};
  PourChaqueSemaine(semaines & Semaines, [&](std::int32_t w) {
    ++stats.NombreSemaines;
    for (std::uint32_t d = 0; d < nj; ++d) {
      const TJourEvaluation& j = Jour(w, d);
      stats.NombreDemiJournees += j.SeulCoursCourt[0] + j.SeulCoursCourt[2];
      const bool fermeM = Parametres.DemiJourneeLibre[d][0], fermeA = Parametres.DemiJourneeLibre[d][1];
      const bool matinLibre = !fermeM && j.Compteurs[0] == 0, apresMidiLibre = !fermeA && j.Compteurs[2] == 0;
      std::uint32_t libres = (matinLibre ? 1 : 0) + (apresMidiLibre ? 1 : 0);
      if (libres == 2 && j.Compteurs[1] > 0) libres = 1;
      stats.MesureD += libres;
      if (!fermeM && !fermeA && j.Occupees.none()) ++stats.MesureE;
      if (j.Compteurs[0] + j.Compteurs[2] <= 1) continue;
      if (jourEntier) {
        Balayer(stats, j.Occupees, j.IndisponiblesDures | midi, 0, pj);
      } else {
        if (j.Compteurs[0] > 1) Balayer(stats, j.Occupees, j.IndisponiblesDures, Periodes[0][0], Periodes[0][1]);
        if (j.Compteurs[2] > 1) Balayer(stats, j.Occupees, j.IndisponiblesDures, Periodes[2][0], Periodes[2][1]);
      }
    }
  });
}

std::uint32_t TEvaluationRessource::PlacesLibresTravaillees(TMotSemaines semaines) const {
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour, nj = std::min<std::uint32_t>(Parametres.Dimensions.NombreJours, 7);
  const std::uint32_t m = std::min(Parametres.FinMatin, pj), a = std::min(Parametres.DebutApresMidi, pj);
  std::int64_t total = 0;
  PourChaqueSemaine(semaines & Semaines, [&](std::int32_t w) {
    for (std::uint32_t d = 0; d < nj; ++d) {
      const TJourEvaluation& j = Jour(w, d);
      std::int64_t t = pj;
      if (j.Compteurs[0] == 0) t -= m;
      if (j.Compteurs[2] == 0) t -= pj - a;
      if (j.Compteurs[1] == 0) t -= a > m ? a - m : 0;
      const TPasJour pris = j.Occupees | j.IndisponiblesDures;
      for (std::uint32_t k = 0; k < pj; ++k) {
        if (!pris.test(k)) continue;
        const std::size_t periode = k < m ? 0 : k < a ? 1 : 2;
        if (j.Compteurs[periode] > 0) --t;
      }
      total += t;
    }
  });
  return static_cast<std::uint32_t>(std::max<std::int64_t>(total, 0));
}

std::uint32_t TEvaluationRessource::DifferenceSemaines(TMotSemaines s1, TMotSemaines s2) const {
  s1 &= Semaines;
  s2 &= Semaines;
  if (s1 == 0 || s2 == 0) return 0;
  std::uint32_t total = 0;
  for (std::uint32_t d = 0; d < std::min<std::uint32_t>(Parametres.Dimensions.NombreJours, 7); ++d) {
    TPasJour o1, o2;
    PourChaqueSemaine(s1, [&](std::int32_t w) { o1 |= Jour(w, d).Occupees; });
    PourChaqueSemaine(s2, [&](std::int32_t w) { o2 |= Jour(w, d).Occupees; });
    total += static_cast<std::uint32_t>((o1 ^ o2).count());
  }
  return total;
}

void TEvaluationRessource::DemiJourneesOccupees(TMotSemaines semaines, std::array<std::uint8_t, 156>& r) const {
  r.fill(0);
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    for (std::uint32_t d = 0; d < std::min<std::uint32_t>(Parametres.Dimensions.NombreJours, 7); ++d)
      for (std::size_t k = 0; k < 3; ++k)
        if (Jour(w, d).Compteurs[k] > 0) r[static_cast<std::size_t>(w - 1) * 3 + k] |= static_cast<std::uint8_t>(1u << d);
  });
}

std::uint32_t TTauxOccupationRessources::TauxOccupation(std::uint8_t genre, std::uint32_t ressource,
                                                        TMotSemaines semaines, std::uint8_t option) {
  const std::int32_t t = brevanor::TauxOccupation(Source, Disponibilites, Parametres, genre, ressource, option, semaines);
  return static_cast<std::uint32_t>(std::max(t, 0));
}

// ---- Fed by the course constraint set.

TEvaluationRessourceMoteur::TEvaluationRessourceMoteur(ISourceCours& source, const TParametresGrilleMoteur& parametres,
                                                       TEtatEvaluation& etat, const TServicesContraintes* services)
    : Evaluee(source, parametres, etat, services, 0, 0, 0, 0), Source(source) {}

void TEvaluationRessourceMoteur::Commencer(std::uint32_t, TMotSemaines semaines) {
  SemainesEvaluation = semaines;
  Cours = 0;
  ++Numero;
  if (!FractionsConnues) {
    Evaluee.CalculerSansPoidsFractions();
    FractionsConnues = true;
  }
}

void TEvaluationRessourceMoteur::GenreEvalue(std::uint8_t genre, std::uint32_t ressource) {
  Evaluee.DefinirSemaines(SemainesEvaluation);
  // A class part is evaluated as its class.
  if (genre == GenreMoteurPartie) {
    genre = GenreMoteurClasse;
    ressource = Source.ClasseDePartie(ressource);
  }
  Evaluee.Reinitialiser(genre, ressource);
  SansCoutConnu = false;
}

// The answer known, a lesson is kept or added with no frame of its own: the first question and
// the growth of the list kept are out of line.
void TEvaluationRessourceMoteur::OccupationGenante(std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                                                   TMotSemaines semaines) {
  if (duree == 0) return;
  if (!SansCoutConnu) [[unlikely]] {
    OccupationGenanteSansCoutInconnu(cours, place, duree, semaines);
    return;
  }
  if (SansCout)
    Evaluee.RemettreCours(place, place + duree - 1, semaines);
  else
    Evaluee.AjouterCours(place, place + duree - 1, semaines, cours);
}

void TEvaluationRessourceMoteur::OccupationGenanteSansCoutInconnu(std::uint32_t cours, std::uint32_t place,
                                                                  std::uint32_t duree, TMotSemaines semaines) {
  if (GarderRemises())
    Evaluee.Remettre(3, place, place + duree - 1, semaines);
  else
    Evaluee.AjouterCours(place, place + duree - 1, semaines, cours);
}

void TEvaluationRessourceMoteur::OccupationCours(std::uint32_t cours, std::uint32_t, TMotSemaines) { Cours = cours; }

void TEvaluationRessourceMoteur::Disponibilite(std::uint8_t genre, std::uint32_t premiere, std::uint32_t derniere,
                                               TMotSemaines semaines) {
  if (genre > 2) return;
  if (GarderRemises()) {
    Evaluee.Remettre(genre, premiere, derniere, semaines);
    return;
  }
  if (genre == 0) Evaluee.AjouterVoeu(premiere, derniere, semaines);
  if (genre == 1) Evaluee.AjouterIndisponibiliteSouple(premiere, derniere, semaines);
  if (genre == 2) Evaluee.AjouterIndisponibiliteDure(premiere, derniere, semaines);
}

void TEvaluationRessourceMoteur::EvaluerPlaces(TValeursPlaces& valeurs, TMotSemaines semaines) {
  const auto* ctx = ConversionDynamique<TContexteContraintesCours>(valeurs.Contexte());
  if (ctx == nullptr) return;
  Evaluee.EvaluerPlaces(valeurs, *ctx, semaines, ctx->Masque.get());
}

}  // namespace brevanor
