#include "netbase/InfosBase.h"

#include "core/objects/Serialisation.h"
#include "core/services/Resultat.h"
#include "netbase/ComparaisonCaracteres.h"
#include "netbase/FormatBase.h"
#include "platform/Flux.h"
#include "platform/MotsDePasse.h"
#include "platform/Texte.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace brevanor {

BV_DEFINIR_CLASSE(TNetControleBaseZoK, TNetControleBase)
BV_DEFINIR_CLASSE(TInfosRollbackPreferencesZOK, TInfosRollback)

namespace {

// ---------------------------------------------------------------------------
// The two directions of the "PARAM" record. Each field of the layout is one transfer,
// written once for both: the writer appends the field's bytes, the reader takes them (a
// field that does not fit fails the reading) and checks the values against their bounds.

constexpr std::uint32_t ParamVariable = 0xFFFFFFFFu;  // a field whose size its bytes give

// The owners of the blocks of later owners that have a place in the layout, and the bit of
// each (and of the softenings, bit 0) in the bag's mask of the blocks the record does not hold.
constexpr std::uint16_t paramBlocsPlaces[] = {1, 2, 3, 4, 5, 7, 8, 9};
constexpr const char* paramCleAbsents = "Reglages.Absents";
constexpr const char* paramPrefixeBloc = "Reglages.Bloc";
constexpr const char* paramCleCouleurs = "Reglages.CouleursFrequences";
constexpr const char* paramCleFrequences = "Reglages.FrequencesActives";
constexpr const char* paramCleOptionsCalcul = "Reglages.OptionsCalcul";

bool paramBlocPlace(std::uint16_t proprietaire) {
  return std::find(std::begin(paramBlocsPlaces), std::end(paramBlocsPlaces), proprietaire) != std::end(paramBlocsPlaces);
}

// The days of the dates a record may hold: 1900-01-01 to 2200-12-31.
constexpr double paramJour(std::chrono::year_month_day d) {
  return static_cast<double>((std::chrono::sys_days(d) -
                              std::chrono::sys_days(std::chrono::year(1899) / 12 / 30)).count());
}
constexpr double paramPremierJour = paramJour(std::chrono::year(1900) / 1 / 1);
constexpr double paramApresDernierJour = paramJour(std::chrono::year(2201) / 1 / 1);
bool paramDateValide(double d) { return std::isfinite(d) && d >= paramPremierJour && d < paramApresDernierJour; }
// A bound of the school year: a date, or 0 for a record never given its year.
bool paramJourAnneeValide(double d) { return d == 0.0 || paramDateValide(d); }

// What a reading keeps aside until the field that uses it.
struct TContexteLectureParam {
  TypeInfosBase& Infos;
  TNetBaseZoK* Base;
  TVersionLogiciel Version;
  std::array<std::array<std::uint8_t, 16>, 2> MotsDePasseAnciens{};
  std::array<std::string, 2> Hachages;          // from the bag
  std::array<bool, 2> HachageLu{};
  std::vector<std::uint8_t> Assouplissements;   // in the layout of the version
  std::uint32_t Absents = 0;
};

struct TContexteEcritureParam {
  const TypeInfosBase& Infos;
  TNetBaseZoK* Base;
};

class TEcrivainParam {
 public:
  explicit TEcrivainParam(const TContexteEcritureParam& c) : C(c) {}
  const TContexteEcritureParam& C;
  std::vector<std::uint8_t> O;

  void Octet(const std::uint8_t& v) { O.push_back(v); }
  template <typename T>
  void Entier(const T& v) {
    static_assert(std::is_integral_v<T>);
    for (std::size_t i = 0; i < sizeof(T); ++i)
      O.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
  }
  void Reel(const double& v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Entier(bits);
  }
  void Octets(const std::uint8_t* p, std::size_t n) { O.insert(O.end(), p, p + n); }
  template <std::size_t N>
  void Bloc(const std::array<std::uint8_t, N>& b) { Octets(b.data(), N); }
  void Zeros(std::size_t n) { O.insert(O.end(), n, 0); }
  // A text of fixed size: its length byte, its characters in the code page, zeros after.
  void TexteFixe(const std::string& t, std::size_t taille) {
    std::string ansi = platform::VersAnsi(t);
    if (ansi.size() > taille - 1) ansi.resize(taille - 1);
    Octet(static_cast<std::uint8_t>(ansi.size()));
    Octets(reinterpret_cast<const std::uint8_t*>(ansi.data()), ansi.size());
    Zeros(taille - 1 - ansi.size());
  }
  // The bit of a flag byte as one boolean byte.
  void Bit(const std::uint8_t& octet, unsigned bit) { Octet(static_cast<std::uint8_t>((octet >> bit) & 1u)); }
  // A block of a later owner at its place: zeros when the record holds none of that size.
  void BlocReglages(const TypeInfosBase& i, std::uint16_t proprietaire, std::size_t taille) {
    const auto b = i.BlocsReglages.find(proprietaire);
    if (b != i.BlocsReglages.end() && b->second.size() == taille)
      Octets(b->second.data(), taille);
    else
      Zeros(taille);
  }
  void Borne(bool) {}
};

class TLecteurParam {
 public:
  TLecteurParam(TContexteLectureParam& c, const std::uint8_t* p, std::size_t n) : C(c), P(p), Reste(n) {}
  TContexteLectureParam& C;
  bool Echec = false;  // a field did not fit
  bool Refus = false;  // a value out of its bounds
  std::size_t Restant() const { return Reste; }
  std::span<const std::uint8_t> Suite() const { return {P, Reste}; }

  bool Prendre(void* destination, std::size_t n) {
    if (Echec || n > Reste) {
      Echec = true;
      std::memset(destination, 0, n);
      return false;
    }
    std::memcpy(destination, P, n);
    P += n;
    Reste -= n;
    return true;
  }
  void Octet(std::uint8_t& v) { Prendre(&v, 1); }
  template <typename T>
  void Entier(T& v) {
    static_assert(std::is_integral_v<T>);
    std::uint8_t o[sizeof(T)];
    Prendre(o, sizeof o);
    std::uint64_t x = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) x |= static_cast<std::uint64_t>(o[i]) << (8 * i);
    v = static_cast<T>(x);
  }
  template <typename T>
  T Entier() {
    T v{};
    Entier(v);
    return v;
  }
  // Every real of the record is finite.
  void Reel(double& v) {
    const auto bits = Entier<std::uint64_t>();
    std::memcpy(&v, &bits, sizeof v);
    Borne(std::isfinite(v));
  }
  double Reel() {
    double v = 0;
    Reel(v);
    return v;
  }
  template <std::size_t N>
  void Bloc(std::array<std::uint8_t, N>& b) { Prendre(b.data(), N); }
  void Zeros(std::size_t n) {
    if (Echec || n > Reste) {
      Echec = true;
      return;
    }
    P += n;
    Reste -= n;
  }
  void TexteFixe(std::string& t, std::size_t taille) {
    std::vector<std::uint8_t> o(taille);
    if (!Prendre(o.data(), taille)) return;
    Borne(o[0] <= taille - 1);
    if (Refus) return;
    t = platform::DepuisAnsi(std::string_view(reinterpret_cast<const char*>(o.data()) + 1, o[0]));
  }
  void Bit(std::uint8_t& octet, unsigned bit) {
    std::uint8_t b = 0;
    Octet(b);
    octet = static_cast<std::uint8_t>(b != 0 ? (octet | (1u << bit)) : (octet & ~(1u << bit)));
  }
  void BlocReglages(TypeInfosBase& i, std::uint16_t proprietaire, std::size_t taille) {
    std::vector<std::uint8_t> b(taille);
    if (Prendre(b.data(), taille)) i.BlocsReglages[proprietaire] = std::move(b);
  }
  void Borne(bool ok) {
    if (!ok) Refus = true;
  }
  // The logo that ends the record.
  bool Logo(std::vector<std::uint8_t>& logo) {
    std::uint64_t reste = Reste;
    if (Echec || !LireLogo(P, reste, logo)) return !(Echec = true);
    Reste = static_cast<std::size_t>(reste);
    return true;
  }

 private:
  const std::uint8_t* P;
  std::size_t Reste;
};

// One row of the layout: a field of the current layout (Avant zero), or the form of the same
// field (same name, the rows just before it) in the records of the programs before `Avant`
// (major, minor, release, build), or a computation of the reading between two fields.
struct TChampParam {
  const char* Nom;
  std::array<std::uint32_t, 4> Avant;
  std::uint32_t Taille;  // bytes (ParamVariable: the field's bytes say)
  void (*Lire)(TLecteurParam&, TypeInfosBase&);          // nil: the field is not in the layout
  void (*Ecrire)(TEcrivainParam&, const TypeInfosBase&);  // nil: nothing written
  void (*Etape)(TContexteLectureParam&);                 // a computation (no bytes)
};

// A field of the current layout, both directions from one transfer (a captureless generic
// lambda taking the archive and the record).
template <class F>
constexpr TChampParam paramChamp(const char* nom, std::uint32_t taille, F) {
  return {nom, {}, taille, [](TLecteurParam& a, TypeInfosBase& i) { F{}(a, i); },
          [](TEcrivainParam& a, const TypeInfosBase& i) { F{}(a, i); }, nullptr};
}
// The form of a field in the records of the programs before a version: read, and written by
// a base whose file is of such a version.
using TEcrireChampParam = void (*)(TEcrivainParam&, const TypeInfosBase&);
template <class F>
constexpr TChampParam paramAvant(const char* nom, std::array<std::uint32_t, 4> avant, std::uint32_t taille, F f,
                            TEcrireChampParam ecrire) {
  if constexpr (std::is_pointer_v<F>)
    return {nom, avant, taille, f, ecrire, nullptr};
  else
    return {nom, avant, taille, [](TLecteurParam& a, TypeInfosBase& i) { F{}(a, i); }, ecrire, nullptr};
}
// The field is not in the records before the version: it keeps its default.
constexpr TChampParam paramAbsent(const char* nom, std::array<std::uint32_t, 4> avant) {
  return {nom, avant, 0, nullptr, nullptr, nullptr};
}
// No field in the current layout (one only an older layout holds).
constexpr TChampParam paramAucun(const char* nom) { return {nom, {}, 0, nullptr, nullptr, nullptr}; }
constexpr TChampParam paramEtape(const char* nom, void (*etape)(TContexteLectureParam&)) {
  return {nom, {}, 0, nullptr, nullptr, etape};
}

// ---------------------------------------------------------------------------
// Transfers shared by several rows.

// The rights of a consultation mode in an older record's form: bytes 0 to 8 and the two
// signed 32 at 12 and 16 keep their places, from 12.0.2 on bytes 20 to 22 (and, before 14,
// byte 23) too; byte 24 takes a copy of byte 3.
template <std::uint16_t Proprietaire, std::size_t Taille, std::size_t Garder>
void paramDroitsAnciens(TLecteurParam& a, TypeInfosBase& i) {
  std::array<std::uint8_t, Taille> ancien{};
  if (!a.Prendre(ancien.data(), Taille)) return;
  std::vector<std::uint8_t> d(28, 0);
  std::copy_n(ancien.begin(), 9, d.begin());
  std::copy_n(ancien.begin() + 12, 8, d.begin() + 12);
  std::copy(ancien.begin() + 20, ancien.begin() + static_cast<std::ptrdiff_t>(20 + Garder), d.begin() + 20);
  d[24] = ancien[3];
  i.BlocsReglages[Proprietaire] = std::move(d);
}

template <std::size_t Mode>
void paramMotDePasseAncien(TLecteurParam& a, TypeInfosBase&) { a.Prendre(a.C.MotsDePasseAnciens[Mode].data(), 16); }

// A duration stored as a signed 32 count of units of a day (1440: minutes).
template <std::int32_t UnitesParJour>
void paramDureeEnUnites(double& duree, TLecteurParam& a) {
  duree = static_cast<double>(a.Entier<std::int32_t>()) / UnitesParJour;
}

// The grid dimensions of the current layout, checked: at least one step a sequence and one
// sequence a day, at most 256 steps a day, 1 to 7 days.
bool paramGrilleValide(const TypeInfosBase& i) {
  const std::uint64_t pas = static_cast<std::uint64_t>(i.PasParSequence()) * i.SequencesParJour();
  return i.PasParSequence() >= 1 && i.SequencesParJour() >= 1 && pas <= 256 && i.NombreJours() >= 1 &&
         i.NombreJours() <= 7 && std::isfinite(i.DureeSequence()) && i.DureeSequence() >= 0;
}

// A place of the day (a break's, a service's bound): within the day.
bool paramPlaceValide(std::int64_t place, const TypeInfosBase& i) { return place >= 0 && place <= i.PasParJour; }

std::int32_t paramI32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(p[k]) << (8 * k);
  return static_cast<std::int32_t>(v);
}

// The half-board record's places: the end of the morning, the start of the afternoon and the
// bounds of the four services.
bool paramDemiPensionValide(const TypeInfosBase& i) {
  const std::uint8_t* d = i.DemiPension.data();
  bool ok = paramPlaceValide(paramI32(d + 4), i) && paramPlaceValide(paramI32(d + 8), i);
  for (std::size_t s = 0; s < 4; ++s) {
    const std::uint8_t* service = d + 12 + 1472 * s;
    ok = ok && paramPlaceValide(paramI32(service), i) && paramPlaceValide(paramI32(service + 4), i);
  }
  return ok;
}

// The placement options: members 29 to 32 of the 64 as bits 11 to 14 of a 32-bit word; the
// reader clears the other members.
template <class A, class R>
void paramOptionsPlacement(A& a, R& i) {
  auto& ensemble = i.OptionsPlacement();
  std::uint32_t mot = 0;
  for (unsigned m = 29; m <= 32; ++m)
    if ((ensemble[m / 8] >> (m % 8)) & 1u) mot |= 1u << (m - 18);
  if constexpr (std::is_same_v<A, TLecteurParam>) {
    a.Entier(mot);
    ensemble.fill(0);
    for (unsigned m = 29; m <= 32; ++m)
      if ((mot >> (m - 18)) & 1u) ensemble[m / 8] = static_cast<std::uint8_t>(ensemble[m / 8] | (1u << (m % 8)));
  } else {
    a.Entier(mot);
  }
}

// The softenings: the main base's block in the current layout, zeros for any other base.
void paramEcrireAssouplissements(TEcrivainParam& a, const TypeInfosBase& i) {
  const bool principale = a.C.Base == nullptr || a.C.Base->GetNumero() == 0;
  if (principale && i.BlocAssouplissements.size() == TypeInfosBase::TailleMaxBlocAssouplissements)
    a.Octets(i.BlocAssouplissements.data(), i.BlocAssouplissements.size());
  else
    a.Zeros(TypeInfosBase::TailleMaxBlocAssouplissements);
}
template <std::size_t Taille>
void paramLireAssouplissements(TLecteurParam& a, TypeInfosBase&) {
  std::vector<std::uint8_t> b(Taille);
  if (a.Prendre(b.data(), Taille)) a.C.Assouplissements = std::move(b);
}

// The place times: for each edge, places 0 to N, the time and the two flags.
void paramHeures(TEcrivainParam& a, const TypeInfosBase& i) {
  const std::size_t n = static_cast<std::size_t>(i.PasParJour) + 1;
  for (const auto& table : i.LibellesHoraires)
    for (std::size_t p = 0; p < n; ++p) {
      const TypeInfosBase::TLibelleHoraire entree = p < table.size() ? table[p] : TypeInfosBase::TLibelleHoraire{};
      a.Reel(entree.Heure);
      a.Bloc(entree.Affichage);
      a.Zeros(6);
    }
}
void paramLireHeures(TLecteurParam& a, TypeInfosBase& i) {
  const std::size_t n = static_cast<std::size_t>(i.PasParJour) + 1;
  if (a.Restant() < 2 * 16 * n) return (void)(a.Echec = true);
  for (auto& table : i.LibellesHoraires) {
    table.assign(n, {});
    for (auto& entree : table) {
      a.Reel(entree.Heure);
      a.Bloc(entree.Affichage);
      a.Zeros(6);
    }
  }
}
// Before 13: the raw 24-byte entries (text of 5 characters, padding, time, two flags, padding).
void paramLireHeuresAnciennes(TLecteurParam& a, TypeInfosBase& i) {
  const std::size_t n = static_cast<std::size_t>(i.PasParJour) + 1;
  if (a.Restant() < 2 * 24 * n) return (void)(a.Echec = true);
  for (auto& table : i.LibellesHoraires) {
    table.assign(n, {});
    for (auto& entree : table) {
      a.TexteFixe(entree.Libelle, 6);
      a.Zeros(2);
      a.Reel(entree.Heure);
      a.Bloc(entree.Affichage);
      a.Zeros(6);
    }
  }
}

// The sequences: Q entries of a 4-byte name and the two flags.
template <class A, class R>
void paramSequences(A& a, R& i) {
  const std::size_t q = i.SequencesParJour();
  if constexpr (std::is_same_v<A, TLecteurParam>) {
    if (a.Restant() < 6 * q) return (void)(a.Echec = true);
    i.Sequences.assign(q, {});
    for (auto& s : i.Sequences) {
      a.TexteFixe(s.Libelle, 4);
      a.Bloc(s.Affichage);
    }
  } else {
    for (std::size_t k = 0; k < q; ++k) {
      const TypeInfosBase::TSequence s = k < i.Sequences.size() ? i.Sequences[k] : TypeInfosBase::TSequence{};
      a.TexteFixe(s.Libelle, 4);
      a.Bloc(s.Affichage);
    }
  }
}

// An old backup record (268 bytes) in the 280-byte one: the byte at 0, the signed 32 at 4,
// the text at 8 and the signed 32 at 264 keep their places.
template <std::uint16_t Proprietaire>
void paramSauvegardeAncienne(TLecteurParam& a, TypeInfosBase& i) {
  std::array<std::uint8_t, 268> ancien{};
  if (!a.Prendre(ancien.data(), ancien.size())) return;
  std::vector<std::uint8_t> b(280, 0);
  b[0] = ancien[0];
  std::copy_n(ancien.begin() + 4, 4, b.begin() + 4);
  std::copy_n(ancien.begin() + 8, 256, b.begin() + 8);
  std::copy_n(ancien.begin() + 264, 4, b.begin() + 264);
  i.BlocsReglages[Proprietaire] = std::move(b);
}
// Before 14: a 4-byte code: the kind in its low byte, the saves a day by its high word.
void paramPeriodiciteAncienne(TLecteurParam& a, TypeInfosBase& i) {
  const auto code = a.Entier<std::uint32_t>();
  if (a.Echec) return;
  std::vector<std::uint8_t> b(280, 0);
  b[0] = static_cast<std::uint8_t>(code & 0xFF);
  constexpr std::int32_t parJour[] = {288, 144, 48, 24};
  const std::uint32_t rang = code >> 16;
  const std::int32_t n = rang < std::size(parJour) ? parJour[rang] : 24;
  for (std::size_t k = 0; k < 4; ++k) b[4 + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(n) >> (8 * k));
  i.BlocsReglages[1] = std::move(b);
}
// Before 14: a 4-byte code, the first four bytes of export record 1.
void paramExportAncien(TLecteurParam& a, TypeInfosBase& i) {
  std::vector<std::uint8_t> b(24, 0);
  if (a.Prendre(b.data(), 4)) i.BlocsReglages[3] = std::move(b);
}

// The root of the HTML publication: a text of the size-prefixed formatter (a signed 32
// length, then the characters in the code page).
void paramEcrireRacine(TEcrivainParam& a, const TypeInfosBase& i) {
  const std::string ansi = platform::VersAnsi(i.RacinePublicationHTML());
  a.Entier(static_cast<std::int32_t>(std::min<std::size_t>(ansi.size(), 0x7FFFFFFF)));
  a.Octets(reinterpret_cast<const std::uint8_t*>(ansi.data()), ansi.size());
}
void paramLireRacine(TLecteurParam& a, TypeInfosBase& i) {
  const auto n = a.Entier<std::int32_t>();
  if (a.Echec) return;
  a.Borne(n >= 0);
  if (a.Refus) return;
  if (static_cast<std::size_t>(n) > a.Restant()) return (void)(a.Echec = true);
  std::string ansi(static_cast<std::size_t>(n), '\0');
  a.Prendre(ansi.data(), ansi.size());
  i.RacinePublicationHTML() = platform::DepuisAnsi(ansi);
}

// The closed days: for each half-day a signed 32 count, then its dates (increasing, kept once).
void paramEcrireFermeture(TEcrivainParam& a, const TypeInfosBase& i) {
  for (const auto& dates : i.JoursFermeture) {
    a.Entier(static_cast<std::int32_t>(dates.size()));
    for (double d : dates) a.Reel(d);
  }
}
void paramLireFermeture(TLecteurParam& a, TypeInfosBase& i) {
  for (auto& dates : i.JoursFermeture) {
    const auto n = a.Entier<std::int32_t>();
    if (a.Echec) return;
    a.Borne(n >= 0);
    if (a.Refus) return;
    if (static_cast<std::size_t>(n) > a.Restant() / 8) return (void)(a.Echec = true);
    std::vector<double> lues(static_cast<std::size_t>(n));
    for (double& d : lues) {
      a.Reel(d);
      a.Borne(paramDateValide(d));
    }
    if (a.Refus) return;
    std::sort(lues.begin(), lues.end());
    lues.erase(std::unique(lues.begin(), lues.end()), lues.end());
    dates = std::move(lues);
  }
}

// The property bag: the print alert, the consultation passwords' hashes, and what the record
// keeps that has no place in the layout.
std::string paramHachageAEcrire(const std::string& texte) {
  if (texte.empty() || platform::EstHachage(texte) || texte == MotDePasseVerrouille) return texte;
  // A password still in an older form: its hash, never the form itself.
  const TVoisinsInfosBase& voisins = VoisinsInfosBase();
  std::string h = voisins.HachageDeTexte != nullptr ? voisins.HachageDeTexte(texte) : std::string(MotDePasseVerrouille);
  return h;
}

void paramEcrireProprietes(TEcrivainParam& a, const TypeInfosBase& i) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  sac->Ajouter("Impression", ValeurPropProprietes(CreerPossede<TProprietes>()));
  sac->Ajouter(CleAlerteImpression, ValeurPropBooleen(i.AlerteImpression() != 0 ? 1 : 0));
  sac->Ajouter(CleLimiteAlerteImpression, ValeurPropEntier(i.LimiteAlerteImpression()));
  for (std::size_t m = 0; m < 2; ++m) {
    const std::string h = paramHachageAEcrire(i.Textes[5 + m]);
    if (!h.empty()) sac->Ajouter(CleMotDePasseConsultation[m], ValeurPropChaine(h));
  }
  std::uint32_t absents = 0;
  const bool principale = a.C.Base == nullptr || a.C.Base->GetNumero() == 0;
  if (!principale || i.BlocAssouplissements.size() != TypeInfosBase::TailleMaxBlocAssouplissements) absents |= 1u;
  for (std::uint16_t p : paramBlocsPlaces) {
    const auto b = i.BlocsReglages.find(p);
    if (b == i.BlocsReglages.end() || b->second.empty()) absents |= 1u << p;
  }
  sac->Ajouter(paramCleAbsents, ValeurPropCardinal(absents));
  for (const auto& [proprietaire, bloc] : i.BlocsReglages) {
    if (bloc.empty() || paramBlocPlace(proprietaire)) continue;
    sac->Ajouter(paramPrefixeBloc + std::to_string(proprietaire),
                 TProprietes::TValeurProp::CreateBlob(bloc.data(), static_cast<std::uint32_t>(bloc.size())));
  }
  std::array<std::uint8_t, 32> couleurs{};
  std::memcpy(couleurs.data(), i.CouleursFrequences[1].data(), 16);
  std::memcpy(couleurs.data() + 16, i.CouleursFrequences[2].data(), 16);
  sac->Ajouter(paramCleCouleurs, TProprietes::TValeurProp::CreateBlob(couleurs.data(), couleurs.size()));
  sac->Ajouter(paramCleFrequences, TProprietes::TValeurProp::CreateBlob(i.FrequencesActives.data() + 1, 2));
  sac->Ajouter(paramCleOptionsCalcul, ValeurPropCardinal(i.OptionsCalcul));
  platform::TFluxMemoire flux;
  TSauvegardeurTLV::EcrireTLV(sac.get(), flux);
  a.Octets(flux.Octets().data(), flux.Octets().size());
}

// A value of the bag of the kind given; false when it holds none (of that kind).
bool paramTrouver(const TProprietes& sac, std::string_view cle, TypeGenreProp genre, TypeValeurProp& v) {
  return sac.Trouver(cle, v) && v.Genre() == genre;
}

void paramLireProprietes(TLecteurParam& a, TypeInfosBase& i) {
  // The bag is read from a copy of the bytes left; what it took is then counted off.
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(a.Suite().begin(), a.Suite().end()));
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  try {
    (void)TSauvegardeurTLV::LireTLV(*sac, flux);  // entries of unknown kinds are dropped
  } catch (const std::exception&) {
    a.Echec = true;
    return;
  }
  a.Zeros(static_cast<std::size_t>(flux.Position()));
  TypeValeurProp v;
  if (paramTrouver(*sac, CleAlerteImpression, tvBoolean, v)) i.AlerteImpression() = v.Booleen() ? 1 : 0;
  if (paramTrouver(*sac, CleLimiteAlerteImpression, tvInteger, v)) i.LimiteAlerteImpression() = v.Entier();
  for (std::size_t m = 0; m < 2; ++m) {
    if (!sac->Trouver(CleMotDePasseConsultation[m], v)) continue;
    const std::string h = v.Genre() == tvString ? v.Chaine() : std::string();
    a.Borne(h.size() <= platform::LongueurMaxHachage && (platform::EstHachage(h) || h == MotDePasseVerrouille));
    a.C.Hachages[m] = h;
    a.C.HachageLu[m] = true;
  }
  if (paramTrouver(*sac, paramCleAbsents, tvCardinal, v)) a.C.Absents = v.Cardinal();
  // The blocks without a place: "Reglages.Bloc<owner>".
  if (paramTrouver(*sac, "Reglages", tvProprietes, v) && v.Proprietes() != nullptr) {
    const TProprietes& reglages = *v.Proprietes();
    const std::string_view prefixe = std::string_view(paramPrefixeBloc).substr(9);
    for (int k = 0; k < reglages.Nombre(); ++k) {
      std::string nom;
      const TypeValeurProp e = reglages.LireParIndex(k, nom);
      if (e.Genre() != tvBlob || e.Bloc().empty() || nom.size() <= prefixe.size() || nom.size() > prefixe.size() + 5 ||
          nom.compare(0, prefixe.size(), prefixe) != 0)
        continue;
      std::uint32_t p = 0;
      const char* debut = nom.data() + prefixe.size();
      const auto [fin, erreur] = std::from_chars(debut, nom.data() + nom.size(), p);
      if (erreur != std::errc() || fin != nom.data() + nom.size() || p > 0xFFFF ||
          paramBlocPlace(static_cast<std::uint16_t>(p)))
        continue;
      i.BlocsReglages[static_cast<std::uint16_t>(p)].assign(e.Bloc().begin(), e.Bloc().end());
    }
  }
  if (paramTrouver(*sac, paramCleCouleurs, tvBlob, v) && v.Bloc().size() == 32) {
    std::memcpy(i.CouleursFrequences[1].data(), v.Bloc().data(), 16);
    std::memcpy(i.CouleursFrequences[2].data(), v.Bloc().data() + 16, 16);
  }
  if (paramTrouver(*sac, paramCleFrequences, tvBlob, v) && v.Bloc().size() == 2)
    std::memcpy(i.FrequencesActives.data() + 1, v.Bloc().data(), 2);
  if (paramTrouver(*sac, paramCleOptionsCalcul, tvCardinal, v)) i.OptionsCalcul = v.Cardinal();
}

// ---------------------------------------------------------------------------
// The older forms as a base whose file is of an older version writes them.

template <std::uint16_t Proprietaire, std::size_t Taille, std::size_t Garder>
void paramEcrireDroitsAnciens(TEcrivainParam& a, const TypeInfosBase& i) {
  std::array<std::uint8_t, 28> d{};
  const auto b = i.BlocsReglages.find(Proprietaire);
  if (b != i.BlocsReglages.end() && b->second.size() == d.size()) std::copy(b->second.begin(), b->second.end(), d.begin());
  std::array<std::uint8_t, Taille> ancien{};
  std::copy_n(d.begin(), 9, ancien.begin());
  std::copy_n(d.begin() + 12, 8, ancien.begin() + 12);
  std::copy(d.begin() + 20, d.begin() + static_cast<std::ptrdiff_t>(20 + Garder), ancien.begin() + 20);
  a.Bloc(ancien);
}

void paramEcrireGrilleAncienne(TEcrivainParam& a, const TypeInfosBase& i) {
  a.Entier(static_cast<std::uint32_t>(i.PasParSequence() * i.SequencesParJour()));
  a.Entier(i.NombreJours());
  a.Entier(i.SequencesParJour());
}

// The softenings of an older form: the block when it is of that form, else zeros.
template <std::size_t Taille>
void paramEcrireAssouplissementsAnciens(TEcrivainParam& a, const TypeInfosBase& i) {
  if (!i.BlocAssouplissementsActuel && i.BlocAssouplissements.size() == Taille)
    a.Octets(i.BlocAssouplissements.data(), Taille);
  else
    a.Zeros(Taille);
}

template <std::int32_t UnitesParJour>
void paramEcrireDureeEnUnites(TEcrivainParam& a, double duree) {
  a.Entier(static_cast<std::int32_t>(std::lround(duree * UnitesParJour)));
}

void paramEcrireHeuresAnciennes(TEcrivainParam& a, const TypeInfosBase& i) {
  const std::size_t n = static_cast<std::size_t>(i.PasParJour) + 1;
  for (const auto& table : i.LibellesHoraires)
    for (std::size_t p = 0; p < n; ++p) {
      const TypeInfosBase::TLibelleHoraire entree = p < table.size() ? table[p] : TypeInfosBase::TLibelleHoraire{};
      a.TexteFixe(entree.Libelle, 6);
      a.Zeros(2);
      a.Reel(entree.Heure);
      a.Bloc(entree.Affichage);
      a.Zeros(6);
    }
}

// The 280-byte backup record of an owner (zeros when the record holds none).
std::array<std::uint8_t, 280> paramSauvegarde(const TypeInfosBase& i, std::uint16_t proprietaire) {
  std::array<std::uint8_t, 280> s{};
  const auto b = i.BlocsReglages.find(proprietaire);
  if (b != i.BlocsReglages.end() && b->second.size() == s.size()) std::copy(b->second.begin(), b->second.end(), s.begin());
  return s;
}
template <std::uint16_t Proprietaire>
void paramEcrireSauvegardeAncienne(TEcrivainParam& a, const TypeInfosBase& i) {
  const std::array<std::uint8_t, 280> s = paramSauvegarde(i, Proprietaire);
  std::array<std::uint8_t, 268> ancien{};
  ancien[0] = s[0];
  std::copy_n(s.begin() + 4, 260, ancien.begin() + 4);
  a.Bloc(ancien);
}
void paramEcrirePeriodiciteAncienne(TEcrivainParam& a, const TypeInfosBase& i) {
  const std::array<std::uint8_t, 280> s = paramSauvegarde(i, 1);
  const std::int32_t parJour = paramI32(s.data() + 4);
  const std::uint32_t rang = parJour == 288 ? 0 : (parJour == 144 ? 1 : (parJour == 48 ? 2 : 3));
  a.Entier(static_cast<std::uint32_t>(s[0]) | (rang << 16));
}
void paramEcrireExportAncien(TEcrivainParam& a, const TypeInfosBase& i) {
  const auto b = i.BlocsReglages.find(3);
  if (b != i.BlocsReglages.end() && b->second.size() == 24)
    a.Octets(b->second.data(), 4);
  else
    a.Zeros(4);
}

// ---------------------------------------------------------------------------
// The computations of the reading between the fields: the model's steps, or on the bytes
// alone what the record needs to go on (its grid's steps of the day and their tables).

void paramApresGrille(TContexteLectureParam& c) {
  TypeInfosBase& i = c.Infos;
  i.PasParJour = static_cast<std::uint16_t>(i.PasParSequence() * i.SequencesParJour());
  if (i.PasParSequence() != 0)
    i.MinutesParPas = static_cast<std::uint16_t>(std::lround(i.DureeSequence() * 1440.0 / i.PasParSequence()));
  if (auto etape = EtapesLectureInfosBase().ApresGrille) etape(c.Base, i);
}

void paramApresAnnee(TContexteLectureParam& c) {
  TypeInfosBase& i = c.Infos;
  i.DebutAnnee() = std::floor(i.DebutAnnee());
  i.FinAnnee() = std::floor(i.FinAnnee());
  if (auto etape = EtapesLectureInfosBase().ApresAnnee) etape(c.Base, i);
  if (auto voisin = VoisinsInfosBase().SemainesAbsences) voisin(c.Base, i);
  i.SemainesVacances = TypeDomaineHebdomadaire{};
}

void paramApresTexteCourt(TContexteLectureParam& c) {
  if (auto etape = EtapesLectureInfosBase().ApresTexteCourt) etape(c.Base, c.Infos);
}

// The grid rebuilt: the tables of the place times and sequences allocated to the grid; then,
// on the main base, the softenings read (before 10: none, the constraint set takes its
// defaults); a block of the current layout also gives the setting of its maximum.
void paramApresLibellesExtraction(TContexteLectureParam& c) {
  TypeInfosBase& i = c.Infos;
  for (auto& table : i.LibellesHoraires) table.assign(static_cast<std::size_t>(i.PasParJour) + 1, {});
  i.Sequences.assign(i.SequencesParJour(), {});
  if (auto etape = EtapesLectureInfosBase().ApresLibellesExtraction) etape(c.Base, i);
  const bool principale = c.Base == nullptr || c.Base->GetNumero() == 0;
  if (!principale) return;
  i.BlocAssouplissements = c.Assouplissements;
  i.BlocAssouplissementsActuel = false;
  if (!TVersionLogiciel::InferieureA(c.Version, 12, 0, 0, 0, 4) &&
      c.Assouplissements.size() == TypeInfosBase::TailleMaxBlocAssouplissements)
    i.MaxContraintesAssouplies() = static_cast<std::uint32_t>(paramI32(c.Assouplissements.data() + 192));
}

void paramApresHeures(TContexteLectureParam& c) {
  const TEtapesLectureInfosBase& etapes = EtapesLectureInfosBase();
  const auto etape = TVersionLogiciel::InferieureA(c.Version, 13, 0, 0, 0, 4) ? etapes.HeuresDepuisTextes
                                                                              : etapes.TextesDepuisHeures;
  if (etape != nullptr) etape(c.Base, c.Infos);
}

void paramApresSauvegardes(TContexteLectureParam& c) {
  if (!TVersionLogiciel::InferieureA(c.Version, 14, 0, 0, 0, 4)) return;
  const auto voisin = VoisinsInfosBase().DossierArchivageAncien;
  if (voisin == nullptr) return;
  for (std::uint16_t p : {std::uint16_t{2}, std::uint16_t{8}}) {
    const auto b = c.Infos.BlocsReglages.find(p);
    if (b != c.Infos.BlocsReglages.end() && b->second.size() == 268) voisin(c.Version, b->second);
  }
}

// ---------------------------------------------------------------------------
// The layout, in the order of the record. The rows of one field are together: its older
// forms first (by increasing version), its current form last.

using ParamL = TLecteurParam;
using ParamI = TypeInfosBase;

constexpr TChampParam champsParam[] = {
    paramChamp("Reserve", 1, [](auto& a, auto&) { a.Zeros(1); }),
    paramChamp("Reserve1", 16, [](auto& a, auto&) { a.Zeros(16); }),
    {"MotDePasseConsultation1", {}, 16, &paramMotDePasseAncien<0>, [](TEcrivainParam& a, const ParamI&) { a.Zeros(16); }, nullptr},
    paramAvant("FonctionnalitesConsultation1", {12, 0, 0, 0}, 20, &paramDroitsAnciens<4, 20, 0>, &paramEcrireDroitsAnciens<4, 20, 0>),
    paramAvant("FonctionnalitesConsultation1", {12, 0, 2, 0}, 24, &paramDroitsAnciens<4, 24, 0>, &paramEcrireDroitsAnciens<4, 24, 0>),
    paramAvant("FonctionnalitesConsultation1", {14, 0, 0, 0}, 24, &paramDroitsAnciens<4, 24, 4>, &paramEcrireDroitsAnciens<4, 24, 4>),
    paramChamp("FonctionnalitesConsultation1", 28, [](auto& a, auto& i) { a.BlocReglages(i, 4, 28); }),
    {"MotDePasseConsultation2", {}, 16, &paramMotDePasseAncien<1>, [](TEcrivainParam& a, const ParamI&) { a.Zeros(16); }, nullptr},
    paramAvant("FonctionnalitesConsultation2", {12, 0, 0, 0}, 20, &paramDroitsAnciens<5, 20, 0>, &paramEcrireDroitsAnciens<5, 20, 0>),
    paramAvant("FonctionnalitesConsultation2", {12, 0, 2, 0}, 24, &paramDroitsAnciens<5, 24, 0>, &paramEcrireDroitsAnciens<5, 24, 0>),
    paramAvant("FonctionnalitesConsultation2", {14, 0, 0, 0}, 24, &paramDroitsAnciens<5, 24, 4>, &paramEcrireDroitsAnciens<5, 24, 4>),
    paramChamp("FonctionnalitesConsultation2", 28, [](auto& a, auto& i) { a.BlocReglages(i, 5, 28); }),
    paramChamp("ParametreBooleen1", 1, [](auto& a, auto& i) { a.Octet(i.ParametreBooleen1()); }),
    paramChamp("Reserve2", 28, [](auto& a, auto&) { a.Zeros(28); }),
    {"CodePays", {}, 1, [](ParamL& a, ParamI& i) { a.Octet(i.CodePays); },
     [](TEcrivainParam& a, const ParamI& i) {
       const auto programme = VoisinsInfosBase().CodePaysProgramme;
       a.Octet(programme != nullptr ? programme() : i.CodePays);
     },
     nullptr},
    // Before 13: the steps of a day, the days, the sequences of a day; a sequence of one hour.
    paramAvant("Grille", {13, 0, 0, 0}, 12,
          [](ParamL& a, ParamI& i) {
            const auto pas = a.Entier<std::uint32_t>();
            a.Entier(i.NombreJours());
            a.Entier(i.SequencesParJour());
            const std::uint32_t s = i.SequencesParJour();
            i.PasParSequence() = s != 0 && pas % s == 0 ? pas / s : 2;
            i.DureeSequence() = 1.0 / 24.0;
            a.Borne(paramGrilleValide(i));
          },
          &paramEcrireGrilleAncienne),
    paramChamp("Grille", 20,
          [](auto& a, auto& i) {
            a.Entier(i.SequencesParJour());
            a.Entier(i.PasParSequence());
            a.Reel(i.DureeSequence());
            a.Entier(i.NombreJours());
            a.Borne(paramGrilleValide(i));
          }),
    paramEtape("ApresGrille", &paramApresGrille),
    paramChamp("PremierJourSemaine", 4,
          [](auto& a, auto& i) {
            a.Entier(i.PremierJourSemaine());
            a.Borne(i.PremierJourSemaine() >= 1 && i.PremierJourSemaine() <= 7);
          }),
    paramChamp("NombreSemaines", 4, [](auto& a, auto& i) { a.Entier(i.NombreSemaines()); }),
    paramChamp("DebutAnnee", 8, [](auto& a, auto& i) { a.Reel(i.DebutAnnee()); a.Borne(paramJourAnneeValide(i.DebutAnnee())); }),
    paramChamp("FinAnnee", 8, [](auto& a, auto& i) { a.Reel(i.FinAnnee()); a.Borne(paramJourAnneeValide(i.FinAnnee())); }),
    paramEtape("ApresAnnee", &paramApresAnnee),
    paramChamp("JoursOuvres", 7, [](auto& a, auto& i) { for (unsigned d = 0; d < 7; ++d) a.Bit(i.JoursOuvres, d); }),
    paramChamp("DemiJourneesLibres", 16,
          [](auto& a, auto& i) {
            for (auto& demi : i.DemiJoursLibres) a.Bloc(demi);
          }),
    paramChamp("DemiPension", 5900, [](auto& a, auto& i) { a.Bloc(i.DemiPension); a.Borne(paramDemiPensionValide(i)); }),
    paramChamp("JoursDemiPension", 7, [](auto& a, auto& i) { for (std::size_t d = 0; d < 7; ++d) a.Octet(i.JoursDemiPension[d]); }),
    paramChamp("InterClasse", 4,
          [](auto& a, auto& i) {
            a.Bloc(i.InterClasse);
            for (std::size_t k : {2, 3}) a.Borne(i.InterClasse[k] == 255 || i.InterClasse[k] <= i.PasParJour);
          }),
    paramChamp("ParametresSite", 40, [](auto& a, auto& i) { a.Bloc(i.ParametresSite); }),
    paramAvant("Identite", {11, 0, 0, 0}, 1400,
          [](ParamL& a, ParamI&) {
            std::vector<std::uint8_t> identite(1400);
            if (a.Prendre(identite.data(), identite.size()))
              if (auto voisin = VoisinsInfosBase().IdentiteAvant11) voisin(a.C.Base, identite);
          },
          [](TEcrivainParam& a, const ParamI&) { a.Zeros(1400); }),
    paramAucun("Identite"),
    paramChamp("TexteCourt", 4, [](auto& a, auto& i) { a.TexteFixe(i.TexteCourt(), 4); }),
    paramEtape("ApresTexteCourt", &paramApresTexteCourt),
    paramChamp("DomainesFrequences", 21, [](auto& a, auto& i) { for (auto& d : i.DomainesFrequences) a.Bloc(d.Octets); }),
    paramChamp("CouleursQuinzaine", 16, [](auto& a, auto& i) { for (auto& c : i.CouleursFrequences[0]) a.Entier(c); }),
    paramChamp("FrequencesActives", 1, [](auto& a, auto& i) { a.Octet(i.FrequencesActives[0]); }),
    paramChamp("OptionsCalcul", 44, [](auto& a, auto& i) { for (auto& o : i.OptionsCalculs) a.Entier(o); }),
    paramChamp("BornesOptionsMultiCalcul", 108,
          [](auto& a, auto& i) {
            for (auto& bornes : i.BornesOptionsMultiCalcul)
              for (auto& v : bornes) a.Entier(v);
          }),
    paramChamp("RegrouperMiJournee", 1, [](auto& a, auto& i) { a.Octet(i.RegrouperMiJournee()); }),
    paramChamp("OptionsQuinzaine", 1, [](auto& a, auto& i) { a.Octet(i.OptionsQuinzaine()); }),
    paramChamp("RecommencerHeuresPleines", 1, [](auto& a, auto& i) { a.Octet(i.RecommencerHeuresPleines()); }),
    paramChamp("InfoPoids", 16, [](auto& a, auto& i) { a.Bloc(i.InfoPoids); }),
    paramChamp("JoursIgnores", 1, [](auto& a, auto& i) { a.Octet(i.JoursIgnores()); }),
    paramChamp("EquilibrerServices", 1, [](auto& a, auto& i) { a.Octet(i.EquilibrerServices()); }),
    paramChamp("EtalerCours", 1, [](auto& a, auto& i) { a.Octet(i.EtalerCours()); }),
    paramChamp("OptionsPlacement", 4, [](auto& a, auto& i) { paramOptionsPlacement(a, i); }),
    // Before 10: an oldest block the constraint set no longer takes (its defaults hold).
    paramAvant("Assouplissements", {10, 0, 0, 0}, 133, [](ParamL& a, ParamI&) { a.Zeros(133); }, [](TEcrivainParam& a, const ParamI&) { a.Zeros(133); }),
    paramAvant("Assouplissements", {11, 0, 0, 0}, 133, &paramLireAssouplissements<133>, &paramEcrireAssouplissementsAnciens<133>),
    paramAvant("Assouplissements", {12, 0, 0, 0}, 196, &paramLireAssouplissements<196>, &paramEcrireAssouplissementsAnciens<196>),
    {"Assouplissements", {}, 196, &paramLireAssouplissements<196>, &paramEcrireAssouplissements, nullptr},
    paramChamp("CompterTrousDPProfs", 1, [](auto& a, auto& i) { a.Octet(i.CompterTrousDPProfs()); }),
    paramChamp("CompterTrousDPClasses", 1, [](auto& a, auto& i) { a.Octet(i.CompterTrousDPClasses()); }),
    paramChamp("ConformiteMEF", 1, [](auto& a, auto& i) { a.Octet(i.ConformiteMEF()); }),
    paramChamp("NumeroCodeMaximum", 4, [](auto& a, auto& i) { a.Entier(i.NumeroCodeMaximum()); }),
    paramChamp("LienAdministration", 1, [](auto& a, auto& i) { a.Octet(i.LienAdministration); }),
    paramChamp("VersionFichiersAdministration", 1, [](auto& a, auto& i) { a.Octet(i.VersionFichiersAdministration); }),
    paramAvant("DateFichiersGEP", {11, 0, 0, 0}, 8,
          [](ParamL& a, ParamI&) {
            const double date = a.Reel();
            if (a.Echec || a.Refus) return;
            if (auto voisin = VoisinsInfosBase().DateFichiersGEP) voisin(a.C.Base, date);
          },
          [](TEcrivainParam& a, const ParamI&) { a.Zeros(8); }),
    paramAucun("DateFichiersGEP"),
    paramChamp("ParametreBooleen8", 1, [](auto& a, auto& i) { a.Octet(i.ParametreBooleen8()); }),
    paramChamp("RepartiteurIndisponibilites", 1, [](auto& a, auto& i) { a.Octet(i.RepartiteurIndisponibilites()); }),
    paramAvant("DureeTotalDGH", {13, 0, 0, 0}, 4, [](ParamL& a, ParamI& i) { paramDureeEnUnites<1440>(i.DureeTotalDGH(), a); },
          [](TEcrivainParam& a, const ParamI& i) { paramEcrireDureeEnUnites<1440>(a, i.DureeTotalDGH()); }),
    paramChamp("DureeTotalDGH", 8, [](auto& a, auto& i) { a.Reel(i.DureeTotalDGH()); }),
    paramAvant("DureeTotalHSA", {13, 0, 0, 0}, 4, [](ParamL& a, ParamI& i) { paramDureeEnUnites<1440>(i.DureeTotalHSA(), a); },
          [](TEcrivainParam& a, const ParamI& i) { paramEcrireDureeEnUnites<1440>(a, i.DureeTotalHSA()); }),
    paramChamp("DureeTotalHSA", 8, [](auto& a, auto& i) { a.Reel(i.DureeTotalHSA()); }),
    paramChamp("EffectifClasseParDefaut", 4, [](auto& a, auto& i) { a.Entier(i.EffectifClasseParDefaut()); }),
    paramChamp("EffectifGroupeParDefaut", 4, [](auto& a, auto& i) { a.Entier(i.EffectifGroupeParDefaut()); }),
    // Before 12 the resource kinds were numbered from 0.
    paramAvant("InfosGestionEleves", {12, 0, 0, 0}, 8,
          [](ParamL& a, ParamI& i) {
            if (a.Prendre(i.InfosGestionEleves.data(), 8)) ++i.InfosGestionEleves[1];
          },
          [](TEcrivainParam& a, const ParamI& i) {
            auto ancien = i.InfosGestionEleves;
            --ancien[1];
            a.Bloc(ancien);
          }),
    paramChamp("InfosGestionEleves", 8, [](auto& a, auto& i) { a.Bloc(i.InfosGestionEleves); }),
    paramAvant("DureeQuotite", {11, 0, 0, 0}, 4, [](ParamL& a, ParamI& i) { paramDureeEnUnites<2400>(i.DureeQuotite(), a); },
          [](TEcrivainParam& a, const ParamI& i) { paramEcrireDureeEnUnites<2400>(a, i.DureeQuotite()); }),
    paramAvant("DureeQuotite", {13, 0, 0, 0}, 4, [](ParamL& a, ParamI& i) { paramDureeEnUnites<1440>(i.DureeQuotite(), a); },
          [](TEcrivainParam& a, const ParamI& i) { paramEcrireDureeEnUnites<1440>(a, i.DureeQuotite()); }),
    paramChamp("DureeQuotite", 8, [](auto& a, auto& i) { a.Reel(i.DureeQuotite()); }),
    paramChamp("AffichageSequences", 1, [](auto& a, auto& i) { a.Octet(i.AffichageSequences()); }),
    paramChamp("AfficherDiscipline", 1, [](auto& a, auto& i) { a.Octet(i.AfficherDiscipline()); }),
    paramChamp("NomSemaineQ1", 11, [](auto& a, auto& i) { a.TexteFixe(i.NomSemaineQ1(), 11); }),
    paramChamp("NomSemaineQ2", 11, [](auto& a, auto& i) { a.TexteFixe(i.NomSemaineQ2(), 11); }),
    paramChamp("LibellesExtraction", 217, [](auto& a, auto& i) { for (auto& t : i.LibellesExtraction) a.TexteFixe(t, 31); }),
    paramEtape("ApresLibellesExtraction", &paramApresLibellesExtraction),
    // The variable part.
    paramAvant("HeuresPlaces", {13, 0, 0, 0}, ParamVariable, &paramLireHeuresAnciennes, &paramEcrireHeuresAnciennes),
    {"HeuresPlaces", {}, ParamVariable, &paramLireHeures, &paramHeures, nullptr},
    paramEtape("ApresHeures", &paramApresHeures),
    paramChamp("Sequences", ParamVariable, [](auto& a, auto& i) { paramSequences(a, i); }),
    paramAbsent("Sauvegarde1", {11, 0, 0, 0}),
    paramAvant("Sauvegarde1", {14, 0, 0, 0}, 4, &paramPeriodiciteAncienne, &paramEcrirePeriodiciteAncienne),
    paramAvant("Sauvegarde1", {14, 0, 3, 0}, 268, &paramSauvegardeAncienne<1>, &paramEcrireSauvegardeAncienne<1>),
    paramChamp("Sauvegarde1", 280, [](auto& a, auto& i) { a.BlocReglages(i, 1, 280); }),
    paramAbsent("Archivage1", {11, 0, 0, 0}),
    paramChamp("Archivage1", 268, [](auto& a, auto& i) { a.BlocReglages(i, 2, 268); }),
    paramAbsent("Sauvegarde2", {14, 0, 0, 0}),
    paramAvant("Sauvegarde2", {14, 0, 3, 0}, 268, &paramSauvegardeAncienne<7>, &paramEcrireSauvegardeAncienne<7>),
    paramChamp("Sauvegarde2", 280, [](auto& a, auto& i) { a.BlocReglages(i, 7, 280); }),
    paramAbsent("Archivage2", {14, 0, 0, 0}),
    paramChamp("Archivage2", 268, [](auto& a, auto& i) { a.BlocReglages(i, 8, 268); }),
    paramEtape("ApresSauvegardes", &paramApresSauvegardes),
    paramChamp("CommentaireFichier", 256, [](auto& a, auto& i) { a.TexteFixe(i.CommentaireFichier(), 256); }),
    paramAbsent("InfosLogo", {12, 0, 0, 0}),
    paramChamp("InfosLogo", 424, [](auto& a, auto& i) { a.Bloc(i.InfosLogo); }),
    paramAbsent("OptionsRencontres", {11, 0, 0, 0}),
    paramChamp("OptionsRencontres", 1, [](auto& a, auto& i) { a.Octet(i.OptionsRencontres()); }),
    paramAbsent("PreferencesPrev", {12, 0, 0, 0}),
    paramChamp("PreferencesPrev", 16, [](auto& a, auto& i) { a.Bloc(i.PreferencesPrev); }),
    paramAbsent("Export1", {12, 0, 0, 0}),
    paramAvant("Export1", {14, 0, 0, 0}, 4, &paramExportAncien, &paramEcrireExportAncien),
    paramChamp("Export1", 24, [](auto& a, auto& i) { a.BlocReglages(i, 3, 24); }),
    paramAbsent("Export2", {14, 0, 0, 0}),
    paramChamp("Export2", 24, [](auto& a, auto& i) { a.BlocReglages(i, 9, 24); }),
    paramAbsent("DateMiseAJourSMS", {12, 0, 2, 0}),
    paramChamp("DateMiseAJourSMS", 8, [](auto& a, auto& i) { a.Reel(i.DateMiseAJourSMS()); }),
    paramAvant("RacinePublicationHTML", {12, 0, 6, 0}, 0, [](ParamL&, ParamI& i) { i.RacinePublicationHTML().clear(); }, nullptr),
    {"RacinePublicationHTML", {}, ParamVariable, &paramLireRacine, &paramEcrireRacine, nullptr},
    paramAbsent("NombreDemiJourneesDEP", {13, 0, 0, 0}),
    paramChamp("NombreDemiJourneesDEP", 4, [](auto& a, auto& i) { a.Entier(i.NombreDemiJourneesDEP()); }),
    paramAbsent("JoursFermeture", {13, 0, 0, 0}),
    {"JoursFermeture", {}, ParamVariable, &paramLireFermeture, &paramEcrireFermeture, nullptr},
    paramAbsent("NommageParties", {13, 0, 0, 0}),
    paramChamp("NommageParties", 2562, [](auto& a, auto& i) { a.Bloc(i.NommageParties); }),
    paramAbsent("SeuilDEP", {13, 0, 2, 0}),
    paramChamp("SeuilDEP", 8, [](auto& a, auto& i) { a.Reel(i.SeuilDEP()); }),
    paramAbsent("Proprietes", {14, 0, 0, 0}),
    {"Proprietes", {}, ParamVariable, &paramLireProprietes, &paramEcrireProprietes, nullptr},
    paramAbsent("Logo", {12, 0, 0, 0}),
    {"Logo", {}, ParamVariable,
     [](ParamL& a, ParamI& i) {
       std::vector<std::uint8_t> logo;
       if (a.Logo(logo)) i.Logo = std::move(logo);
     },
     [](TEcrivainParam& a, const ParamI& i) {
       std::uint64_t reste = 0xFFFFFFFFu;
       if (!EcrireLogo(a.O, i.Logo, reste)) throw platform::EErreurFlux(MsgErreurEcritureFlux);
     },
     nullptr},
};

constexpr bool paramMemeNom(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }
constexpr bool paramActuel(const TChampParam& c) { return c.Avant[0] == 0; }

// The offset of a field of the current layout's fixed part (-1: none), and the fixed part's size.
constexpr std::int32_t paramPosition(std::string_view nom) {
  std::uint32_t position = 0;
  for (const TChampParam& c : champsParam) {
    if (!paramActuel(c) || c.Etape != nullptr) continue;
    if (nom == c.Nom) return static_cast<std::int32_t>(position);
    if (c.Taille == ParamVariable) return -1;
    position += c.Taille;
  }
  return -1;
}
static_assert(paramPosition("MotDePasseConsultation2") == 61);
static_assert(paramPosition("Grille") == 135);
static_assert(paramPosition("DemiPension") == 202);
static_assert(paramPosition("TexteCourt") == 6153);
static_assert(paramPosition("OptionsPlacement") == 6369);
static_assert(paramPosition("Assouplissements") == 6373);
static_assert(paramPosition("NomSemaineQ1") == 6622);
static_assert(paramPosition("HeuresPlaces") == 6861);

// The row of a field for the version: its first older form whose version is after V, else its
// current form; `fin` is past the field's rows.
const TChampParam& paramForme(std::size_t debut, std::size_t& fin, const TVersionLogiciel& v) {
  fin = debut;
  while (fin < std::size(champsParam) && paramMemeNom(champsParam[fin].Nom, champsParam[debut].Nom)) ++fin;
  for (std::size_t k = debut; k < fin; ++k) {
    const TChampParam& c = champsParam[k];
    if (paramActuel(c)) return c;
    if (TVersionLogiciel::InferieureA(v, c.Avant[0], c.Avant[1], c.Avant[2], c.Avant[3], 4)) return c;
  }
  return champsParam[fin - 1];
}

// The consultation passwords, once the bag is read: a hash of the bag wins; else 16 zero
// bytes are no password, and other bytes are an older program's form, hashed once and
// dropped (no hash can be made: no password matches).
void paramMotsDePasse(TContexteLectureParam& c) {
  for (std::size_t m = 0; m < 2; ++m) {
    std::string& texte = c.Infos.Textes[5 + m];
    auto& ancien = c.MotsDePasseAnciens[m];
    if (c.HachageLu[m]) {
      texte = c.Hachages[m];
    } else if (std::all_of(ancien.begin(), ancien.end(), [](std::uint8_t o) { return o == 0; })) {
      texte.clear();
    } else {
      const auto hacher = VoisinsInfosBase().HachageDepuisAncien;
      texte = hacher != nullptr ? hacher(ancien.data()) : std::string(MotDePasseVerrouille);
    }
    ancien.fill(0);
  }
}

// Drops the blocks that the record's bag says it does not hold.
void paramBlocsAbsents(TContexteLectureParam& c) {
  if ((c.Absents & 1u) != 0 && (c.Base == nullptr || c.Base->GetNumero() == 0)) c.Infos.BlocAssouplissements.clear();
  for (std::uint16_t p : paramBlocsPlaces)
    if ((c.Absents >> p) & 1u) c.Infos.BlocsReglages.erase(p);
}

// Writes the layout of the version (that of the file written); false when a field cannot be
// written (the bag's writer refused).
bool paramEcrire(TEcrivainParam& e, const TypeInfosBase& infos, const TVersionLogiciel& version) {
  try {
    for (std::size_t k = 0, fin = 0; k < std::size(champsParam); k = fin) {
      const TChampParam& c = paramForme(k, fin, version);
      if (c.Ecrire == nullptr) continue;
      const std::size_t avant = e.O.size();
      c.Ecrire(e, infos);
      if (c.Taille != ParamVariable && e.O.size() - avant != c.Taille) return false;
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// The version whose layout a base writes: that of the file it writes (this program's for a
// bare record, or a base of a newer one).
TVersionLogiciel paramVersionEcrite(TNetBaseZoK* base) {
  const TVersionLogiciel programme = VersionProgrammeBase();
  if (base == nullptr) return programme;
  const TVersionLogiciel v = base->EnteteCourante();
  return TVersionLogiciel::Inferieure(v, programme, 3) ? v : programme;
}

TNetBaseZoK* infosBaseDe(TNetFichier* fichier) { return dynamic_cast<TNetBaseZoK*>(fichier->GetBase()); }

}  // namespace

std::uint32_t TailleFixeInfosBase() { return static_cast<std::uint32_t>(paramPosition("HeuresPlaces")); }
std::int32_t PositionChampInfosBase(std::string_view nom) { return paramPosition(nom); }

bool EcrireInfosBase(platform::TFlux* flux, const TypeInfosBase& infos, std::uint32_t tailleAutorisee,
                     TNetBaseZoK* base) {
  const TContexteEcritureParam contexte{infos, base};
  TEcrivainParam e(contexte);
  if (!paramEcrire(e, infos, paramVersionEcrite(base)) || e.O.size() > tailleAutorisee) return false;
  TNetBaseZoK::EcrireExactement(flux, e.O.data(), static_cast<std::int64_t>(e.O.size()));
  return true;
}

std::uint32_t TailleFluxInfosBase(const TypeInfosBase& infos) {
  const TContexteEcritureParam contexte{infos, nullptr};
  TEcrivainParam e(contexte);
  (void)paramEcrire(e, infos, VersionProgrammeBase());
  return static_cast<std::uint32_t>(e.O.size());
}

bool LireInfosBase(platform::TFlux* flux, std::uint32_t taille, TypeInfosBase& infos, const TVersionLogiciel& version,
                   TNetBaseZoK* base) {
  // The blocks of later owners are all the record's (at their places or in its bag).
  infos.BlocsReglages.clear();
  if (auto etape = EtapesLectureInfosBase().Initialiser) etape(base, infos);
  if (!TVersionLogiciel::InferieureOuEgaleA(version, 14, 0, 3, 0, 3))
    throw EExceptionAbandonLecture(3, nullptr);
  infos.Logo.clear();
  const std::int64_t position = flux->Deplacer(0, platform::TOrigine::Courant);
  if (position < 0 || static_cast<std::int64_t>(taille) > flux->Taille() - position) return false;
  std::vector<std::uint8_t> o(taille);
  if (taille > 0 && flux->Lire(o.data(), taille) != static_cast<std::int64_t>(taille)) return false;
  TContexteLectureParam contexte{infos, base, version};
  TLecteurParam l(contexte, o.data(), o.size());
  for (std::size_t k = 0, fin = 0; k < std::size(champsParam); k = fin) {
    const TChampParam& c = paramForme(k, fin, version);
    if (l.Refus) break;  // a value out of its bounds goes no further, not even into the steps
    if (c.Etape != nullptr) {
      c.Etape(contexte);
      continue;
    }
    if (l.Echec || c.Lire == nullptr) continue;
    if (c.Taille != ParamVariable && l.Restant() < c.Taille) {
      l.Echec = true;
      continue;
    }
    c.Lire(l, infos);
  }
  paramMotsDePasse(contexte);
  if (!l.Echec && !l.Refus) paramBlocsAbsents(contexte);
  return !l.Echec && !l.Refus;
}

bool LireInfosBase(platform::TFlux* flux, std::uint32_t taille, TypeInfosBase& infos) {
  return LireInfosBase(flux, taille, infos, VersionProgrammeBase());
}

bool EcrireLogo(std::vector<std::uint8_t>& sortie, const std::vector<std::uint8_t>& logo, std::uint64_t& reste) {
  const std::uint64_t besoin = 4 + static_cast<std::uint64_t>(logo.size());
  if (reste < besoin || logo.size() > 0xFFFFFFFFu) return false;
  reste -= besoin;
  const auto longueur = static_cast<std::uint32_t>(logo.size());
  for (std::size_t i = 0; i < 4; ++i) sortie.push_back(static_cast<std::uint8_t>(longueur >> (8 * i)));
  sortie.insert(sortie.end(), logo.begin(), logo.end());
  return true;
}

bool LireLogo(const std::uint8_t*& p, std::uint64_t& reste, std::vector<std::uint8_t>& logo) {
  if (reste < 4) return false;
  std::uint32_t longueur = 0;
  for (std::size_t i = 0; i < 4; ++i) longueur |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  p += 4;
  reste -= 4;
  if (longueur == 0) return true;
  if (reste < longueur) return false;  // checked before anything is allocated
  logo.assign(p, p + longueur);
  p += longueur;
  reste -= longueur;
  return true;
}

TResultat* TNetControleBaseZoK::LireParametres(TNetFormatter* f, std::uint32_t taille) {
  TNetBaseZoK* base = infosBaseDe(this);
  // The record is read in place into the base's settings (a control without base: into a
  // record of its own), with the layout of the file's version.
  TypeInfosBase lu;
  TypeInfosBase& infos = base != nullptr ? base->Infos() : lu;
  const TVersionLogiciel version = base != nullptr ? base->EnteteOrigine() : VersionProgrammeBase();
  if (!LireInfosBase(f->GetFlux(), taille, infos, version, base))
    throw EExceptionLectureFichier(brevanor::Creer<TErreur>("Erreur de lecture des paramètres"));
  return nullptr;
}

TResultat* TNetControleBaseZoK::EcrireParametres(TNetFormatter* f) {
  TNetBaseZoK* base = infosBaseDe(this);
  try {
    if (!EcrireInfosBase(f->GetFlux(), base != nullptr ? base->Infos() : TypeInfosBase{}, 0x7FFFFFFF, base))
      throw EExceptionEcritureFichier(nullptr);
  } catch (const EExceptionEcritureFichier&) {
    throw;
  } catch (const EExceptionNet& e) {
    throw EExceptionEcritureFichier(e.GetResultat());
  }
  return nullptr;
}

namespace {
// The saved copy of the settings record made equal to the record, member by member, each
// written only when it differs: a string or a block compared is cheaper than copied, and a
// nested transaction most often finds in its reused copy the values its last use saved. Every
// comparison is of the bytes (a number's bits, a text's characters), so that the copy always
// ends as the record is.
template <class T>
void infosEgaler(T& copie, const T& source) {
  static_assert(std::is_trivially_copyable_v<T>);
  if constexpr (sizeof(T) <= 16) {
    copie = source;
  } else if (std::memcmp(&copie, &source, sizeof(T)) != 0) {
    std::memcpy(&copie, &source, sizeof(T));
  }
}

[[gnu::always_inline]] inline void infosEgaler(std::string& copie, const std::string& source) {
  if (copie.size() != source.size() || !MemesCaracteres(copie.data(), source.data(), source.size())) copie = source;
}
void infosEgaler(TypeInfosBase::TSequence& copie, const TypeInfosBase::TSequence& source);
void infosEgaler(TypeInfosBase::TLibelleHoraire& copie, const TypeInfosBase::TLibelleHoraire& source);

template <class T>
void infosEgaler(std::vector<T>& copie, const std::vector<T>& source) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    if (copie.size() != source.size() ||
        (!source.empty() && std::memcmp(copie.data(), source.data(), source.size() * sizeof(T)) != 0))
      copie = source;
  } else {
    const std::size_t n = source.size();
    if (copie.size() != n) {
      copie = source;
      return;
    }
    // The elements reached from their first by a pointer and the count read once, both held
    // while the loop runs: an element written cannot move either list, which keeps its room.
    T* c = copie.data();
    const T* s = source.data();
    for (const T* const fin = s + n; s != fin; ++s, ++c) infosEgaler(*c, *s);
  }
}

template <class T, std::size_t N>
  requires(!std::is_trivially_copyable_v<T>)
void infosEgaler(std::array<T, N>& copie, const std::array<T, N>& source) {
  for (std::size_t i = 0; i < N; ++i) infosEgaler(copie[i], source[i]);
}

void infosEgaler(TypeInfosBase::TSequence& copie, const TypeInfosBase::TSequence& source) {
  infosEgaler(copie.Libelle, source.Libelle);
  copie.Affichage = source.Affichage;
}

void infosEgaler(TypeInfosBase::TLibelleHoraire& copie, const TypeInfosBase::TLibelleHoraire& source) {
  infosEgaler(copie.Libelle, source.Libelle);
  copie.Heure = source.Heure;
  copie.Affichage = source.Affichage;
}

void infosEgaler(std::map<std::uint16_t, std::vector<std::uint8_t>>& copie,
                 const std::map<std::uint16_t, std::vector<std::uint8_t>>& source) {
  if (copie.size() == source.size() &&
      std::equal(copie.begin(), copie.end(), source.begin(), [](const auto& a, const auto& b) { return a == b; }))
    return;
  copie = source;
}

// The members of the copy from premier to dernier, which are plain bytes and lie side by side
// in the record, made equal to the source's, compared as one run of bytes and copied whole
// when it differs: the padding between them, compared too, can only make the run differ, and
// the copy's members then end as the record's, as each member compared alone leaves them.
template <class P, class D>
void infosEgalerOctets(P& premier, const P& source, D& dernier) {
  static_assert(std::is_trivially_copyable_v<P> && std::is_trivially_copyable_v<D>);
  auto* c = reinterpret_cast<unsigned char*>(&premier);
  const auto* s = reinterpret_cast<const unsigned char*>(&source);
  const std::size_t n = static_cast<std::size_t>(reinterpret_cast<unsigned char*>(&dernier + 1) - c);
  if (std::memcmp(c, s, n) != 0) std::memcpy(c, s, n);
}

// A member added to the record is added to the copy below.
static_assert(sizeof(TypeInfosBase) == 10080, "every member of the settings record is copied by its save");
}  // namespace

void TInfosRollbackPreferencesZOK::Sauver(const TypeInfosBase& infos) {
  TypeInfosBase& c = Copie;
  // From JoursOuvres to Durees, plain numbers and arrays side by side.
  infosEgalerOctets(c.JoursOuvres, infos.JoursOuvres, c.Durees);
  infosEgaler(c.Textes, infos.Textes);
  infosEgaler(c.LibellesExtraction, infos.LibellesExtraction);
  infosEgaler(c.Ensembles, infos.Ensembles);
  infosEgaler(c.Sequences, infos.Sequences);
  infosEgaler(c.LibellesHoraires, infos.LibellesHoraires);
  infosEgaler(c.JoursFermeture, infos.JoursFermeture);
  // From DemiPension to InterClasse, the blocks kept whole, side by side.
  infosEgalerOctets(c.DemiPension, infos.DemiPension, c.InterClasse);
  infosEgaler(c.BlocAssouplissements, infos.BlocAssouplissements);
  infosEgaler(c.BlocAssouplissementsActuel, infos.BlocAssouplissementsActuel);
  infosEgaler(c.Logo, infos.Logo);
  infosEgaler(c.BlocsReglages, infos.BlocsReglages);
  infosEgaler(c.SemainesVacances, infos.SemainesVacances);
  infosEgaler(c.CodePays, infos.CodePays);
  infosEgaler(c.LienAdministration, infos.LienAdministration);
  infosEgaler(c.VersionFichiersAdministration, infos.VersionFichiersAdministration);
  Sauve = true;
}

void TInfosRollbackPreferencesZOK::Annuler(TNetBaseZoK* base) {
  // Written straight to the record: putting it back is no write for the transactions around
  // this one, which saved it before this one did.
  if (base != nullptr && Sauve) base->InfosBase = Copie;
}

namespace {
TEtapesLectureInfosBase& etapesLectureInfosBase() {
  static TEtapesLectureInfosBase etapes;
  return etapes;
}
}  // namespace

void InstallerEtapesLectureInfosBase(const TEtapesLectureInfosBase& etapes) { etapesLectureInfosBase() = etapes; }
const TEtapesLectureInfosBase& EtapesLectureInfosBase() { return etapesLectureInfosBase(); }

namespace {
TVoisinsInfosBase& voisinsInfosBase() {
  static TVoisinsInfosBase voisins;
  return voisins;
}
}  // namespace

void InstallerVoisinsInfosBase(const TVoisinsInfosBase& voisins) { voisinsInfosBase() = voisins; }
const TVoisinsInfosBase& VoisinsInfosBase() { return voisinsInfosBase(); }

}  // namespace brevanor
