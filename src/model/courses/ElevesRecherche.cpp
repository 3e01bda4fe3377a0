// The matching of imported students, the private export identifier, the dates against today
// and the lists and counts of the students holding a reference.
#include "model/courses/ElevesRecherche.h"

#include <charconv>
#include <chrono>
#include <map>
#include <memory>
#include <cstring>
#include <mutex>
#include <random>
#include <set>

#include "core/services/Qo.h"
#include "kernel/TableauIndices.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"
#include "platform/LatinAscii.h"
#include "platform/Texte.h"

namespace brevanor::eleve {

namespace {

// The values are the index numbers handed to TypeQo and ChercherCle; the walks of this unit pass 0
// when they want record order.
constexpr std::int32_t erIndexNoms = 3;
constexpr std::int32_t erIndexEleveGEP = 4;
constexpr std::int32_t erIndexExtraits = 5;
constexpr std::int32_t erIndexNumeroNational = 6;
constexpr std::int32_t erIndexNumeroEtablissement = 7;
// Plain identifiers run from 0 to 99999; the shifted form adds this bound, so 42 is stored as
// 100042.
constexpr std::int32_t erIdPrvBorne = 100000;

void* erTable(TNetBase* base) {
  TNetGenre* t = TEleve::Table(base);
  return t != nullptr ? t->Curseur() : nullptr;
}

// The pointer goes into the table's own record and is not a copy, so anything needed after the
// table moves must be copied first.
const TypeEleve* erCourant(TNetBase* base) {
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr || TypeQo::ArticleCourant(t->Curseur()) == 0) return nullptr;
  return reinterpret_cast<const TypeEleve*>(t->Article());
}

// The first position of index I at or after the key, the table's position kept.
std::uint32_t erPremierePosition(TNetGenre* t, std::int32_t index, const TypeEleve& cle) {
  // The key is written over the cursor's current record, so the position is pushed before and
  // popped after; without the pair the caller would lose its current student.
  t->EmpilerPosition();
  std::memcpy(t->Curseur(), &cle, sizeof cle);
  const std::uint32_t p = TypeQo::Chercher(t->Curseur(), index);
  t->DepilerPosition();
  return p;
}

// Visits the students of index I from the key on while the test of the walk holds; the
// visitor answers true to stop.
template <class Continuer, class Visiter>
void erParcourir(TNetGenre* t, std::int32_t index, const TypeEleve& cle, Continuer continuer, Visiter visiter) {
  void* q = t->Curseur();
  const std::uint32_t total = TypeQo::NombreArticles(q);
  // The total is read once, before the walk. A search that answers 0 or a position past the end
  // gives no turn at all.
  for (std::uint32_t p = erPremierePosition(t, index, cle); p >= 1 && p <= total; ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(q, p, index);
    TypeEleve e;
    // The first student who fails the test ends the walk instead of being skipped: the index is
    // sorted, so those sharing the key stand together. An unreadable record ends it too.
    if (n == 0 || !TypeQo::LireArticle(q, n, &e) || !continuer(e)) return;
    if (visiter(n, e)) return;
  }
}

// The upper-case form of a text, character for character (accented letters included).
std::string erMajusculesTexte(std::string_view texte) {
  // The detour by UTF-32 lets a letter held on several bytes be upper-cased as one character.
  return platform::DepuisUtf32(platform::Majuscules(platform::VersUtf32(texte)));
}

std::string erTexte(const auto& champ) { return LireTexteCourt(&champ); }

// The two passes over the students of the record's name: the exact upper-case name, then the
// accent-free name; each student is visited once. The test answers whether the student
// matches; the visitor answers true to stop.
template <class Tester, class Visiter>
void erDeuxPasses(TNetGenre* t, const TypeEleve& fiche, Tester tester, Visiter visiter) {
  // Shared by both passes. Only students who passed the test enter it, so a rejected one may be
  // tested again in the second pass but is never handed to the visitor.
  std::set<std::uint32_t> vus;
  bool arret = false;
  const std::string nom = erMajusculesTexte(erTexte(fiche.Nom));
  TypeEleve cle;
  // Only the name is put in the key, so that neither the first name nor the date of the record
  // moves the start of the walk.
  cle.Nom = fiche.Nom;
  erParcourir(
      t, erIndexNoms, cle, [&](const TypeEleve& e) { return erMajusculesTexte(erTexte(e.Nom)) == nom; },
      [&](std::uint32_t n, const TypeEleve& e) {
        if (!tester(e) || !vus.insert(n).second) return false;
        arret = visiter(n);
        return arret;
      });
  // A visitor that asked to stop in the first pass must not be called again by the second.
  if (arret) return;
  // For a record named Lefèvre, the first pass looks for LEFÈVRE and this one starts at LEFEVRE,
  // which reaches students typed without the accent.
  const std::string sansAccent = SansAccent(erTexte(fiche.Nom));
  TypeEleve cle2;
  EcrireTexteCourt(&cle2.Nom, LongueurNomEleve, sansAccent);
  erParcourir(
      t, erIndexNoms, cle2, [&](const TypeEleve& e) { return SansAccent(erTexte(e.Nom)) == sansAccent; },
      [&](std::uint32_t n, const TypeEleve& e) {
        if (!tester(e) || !vus.insert(n).second) return false;
        return visiter(n);
      });
}

// A counting search: the first found becomes current; ambigu when more than one was counted.
template <class Tester>
bool erCompter(TNetBase* base, const TypeEleve& fiche, bool arretAuPremier, bool& ambigu, Tester tester) {
  ambigu = false;
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr) return false;
  std::uint32_t premier = 0, compte = 0;
  // With arretAuPremier the walk ends at the first match, so the count stays at 1 and ambigu can't
  // become true. Without it every match is counted, and three matches still answer true with
  // ambigu set: the caller has to look at both.
  erDeuxPasses(t, fiche, tester, [&](std::uint32_t n) {
    if (++compte == 1) premier = n;
    return arretAuPremier;
  });
  ambigu = compte > 1;
  // The table moves only once the passes are over, and not at all when nobody matched.
  return premier != 0 && t->AllerA(premier);
}

// The levels add up: 0 compares no first name, 1 the first, 2 the first two, 3 all three. Case and
// accents are ignored.
bool erPrenomsEgaux(const TypeEleve& a, const TypeEleve& b, int niveau) {
  if (niveau >= 1 && SansAccent(erTexte(a.Prenom)) != SansAccent(erTexte(b.Prenom))) return false;
  if (niveau >= 2 && SansAccent(erTexte(a.Prenom2)) != SansAccent(erTexte(b.Prenom2))) return false;
  if (niveau >= 3 && SansAccent(erTexte(a.Prenom3)) != SansAccent(erTexte(b.Prenom3))) return false;
  return true;
}

// One generator serves all threads, hence the lock around the draw. The distribution includes both
// ends, so the upper one is the bound less 1.
std::int32_t erTirageParDefaut() {
  static std::mutex verrou;
  static std::mt19937 generateur{std::random_device{}()};
  std::lock_guard garde(verrou);
  return std::uniform_int_distribution<std::int32_t>(0, erIdPrvBorne - 1)(generateur);
}

std::uint32_t erChamp(const TypeEleve& e, ChampEleve champ) {
  switch (champ) {
    case ChampEleve::VilleNaissance: return e.VilleNaissance;
    case ChampEleve::PaysNat: return e.PaysNat;
    case ChampEleve::PaysNaissance: return e.PaysNaissance;
    case ChampEleve::Ville: return e.Ville;
    case ChampEleve::Pays: return e.Pays;
    case ChampEleve::Provenance: return e.Provenance;
    case ChampEleve::MotifSortie: return e.MotifSortie;
    case ChampEleve::EleveGEP: return e.EleveGEP;
  }
  return 0;
}

std::uint32_t erChampAnnee(const TypeInfosScolarite& i, ChampAnnee champ) {
  switch (champ) {
    case ChampAnnee::MEF: return i.MEF;
    case ChampAnnee::Regime: return i.Regime;
    case ChampAnnee::RegimeSortie: return i.RegimeSortie;
    case ChampAnnee::StatutEleve: return i.StatutEleve;
  }
  return 0;
}

// Every student by record number.
template <class Visiter>
void erTous(TNetBase* base, Visiter visiter) {
  // Students are read into a local record, so the table's current student does not move. The total
  // is taken before the walk, so the visitor must not add or delete students.
  void* q = erTable(base);
  if (q == nullptr) return;
  const std::uint32_t total = TypeQo::NombreArticles(q);
  for (std::uint32_t p = 1; p <= total; ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(q, p, 0);
    TypeEleve e;
    if (n != 0 && TypeQo::LireArticle(q, n, &e)) visiter(n, e);
  }
}

// The students of index I (0: record numbers) that pass the filter, collected first; the
// table stands on each visited one (its record copied for the visitor), its position kept. An
// index the table does not have visits nothing.
template <class Filtre>
bool erParIndex(TNetBase* base, std::int32_t index, Filtre filtre, const TVisiteEleve& visiter) {
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr) return false;
  void* q = t->Curseur();
  // The index is checked against those the table really has before the search uses it; a negative
  // number is refused before the cast, which would make it huge.
  if (index < 0 || static_cast<std::size_t>(index) >= TypeQo::Etat(q)->Index.size()) return false;
  const auto courant = [t] { return *reinterpret_cast<const TypeEleve*>(t->Article()); };
  return TypeQo::ChercherAvecFiltre(
      q, index, nullptr,
      [&](void*) {
        // The record is copied again at the visit, not kept from the filter, so the visitor sees
        // it as it stands at that moment. Visitors may also rely on the table being on this
        // student, as ElevesDEtablissement does.
        const TypeEleve e = courant();
        return visiter(TypeQo::ArticleCourant(q), e);
      },
      [&](void*) { return filtre(courant()); }, nullptr, true);
}

// What a base keeps: the services of the links (none installed: nil) and the last result of
// LiensEleveCourant.
struct TLiensElevesBase {
  // Not owned: nothing here deletes it, so the installer must keep the object alive until it
  // installs nil or another one.
  IServicesLiensEleve* Services = nullptr;
  std::uint16_t Dernier = 0;
};
using TLiensElevesEtat = TEtatsParBase<TLiensElevesBase>;
// Only the address of this constant matters: it is the key under which the context files this
// state, whatever the value.
const char erLiensCle = 0;

// The state of the base (nil without a base or a context); made when missing if `creer`.
TLiensElevesBase* erLiens(TNetBase* base, bool creer) {
  // Readers pass false, so that a mere question does not create a state for the base.
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return creer ? &TLiensElevesEtat::Obtenir(*base->Contexte(), &erLiensCle, base->GetNumero())
               : TLiensElevesEtat::Trouver(*base->Contexte(), &erLiensCle, base->GetNumero());
}

}  // namespace

// The result is upper case as well as accent-free, so comparing two results ignores case and
// accents together.
std::string SansAccent(std::string_view texte) { return platform::MajusculesAscii(texte); }

// Leading spaces are skipped and only a space ends the word: " Anne Marie" gives "Anne",
// "Anne-Marie" stays whole, and a blank text gives an empty one.
std::string PremierMot(std::string_view prenom) {
  const std::size_t debut = prenom.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const std::size_t fin = prenom.find(' ', debut);
  return std::string(prenom.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
}

std::string GetPremierPrenom(TNetBase* base, std::uint32_t eleve) {
  TypeEleve e;
  return TEleve::LireArticle(base, eleve, e) ? PremierMot(erTexte(e.Prenom)) : std::string{};
}
// An unreadable student gives an empty text, while a student without a first name gives the name
// followed by the separating space.
std::string GetNomPremierPrenom(TNetBase* base, std::uint32_t eleve) {
  TypeEleve e;
  if (!TEleve::LireArticle(base, eleve, e)) return {};
  return erTexte(e.Nom) + ' ' + PremierMot(erTexte(e.Prenom));
}
std::string GetPremierPrenomNom(TNetBase* base, std::uint32_t eleve) {
  TypeEleve e;
  if (!TEleve::LireArticle(base, eleve, e)) return {};
  return PremierMot(erTexte(e.Prenom)) + ' ' + erTexte(e.Nom);
}

bool ChercherNumeroNational(TNetBase* base, std::string_view numero) {
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr) return false;
  TypeEleve cle;
  // The number is cut to the width of the field before the search, as a stored number can't be
  // longer than that.
  EcrireTexteCourt(&cle.NumeroNational, LongueurNumeroNationalEleve, TexteCoupe(numero, LongueurNumeroNationalEleve));
  const std::uint32_t n = t->ChercherCle(erIndexNumeroNational, &cle);
  return n != 0 && t->AllerA(n);
}

bool ChercherParNoms(TNetBase* base, const TypeEleve& fiche, bool arretAuPremier, int niveau, bool& ambigu) {
  return erCompter(base, fiche, arretAuPremier, ambigu,
                   [&](const TypeEleve& e) { return erPrenomsEgaux(e, fiche, niveau); });
}

// Only the first word of the first name counts: "Anne Marie" and "Anne" match when the name and
// the date of birth agree.
bool ChercherParNomDatePremierPrenom(TNetBase* base, const TypeEleve& fiche, bool arretAuPremier, bool& ambigu) {
  const std::string mot = SansAccent(PremierMot(erTexte(fiche.Prenom)));
  return erCompter(base, fiche, arretAuPremier, ambigu, [&](const TypeEleve& e) {
    return e.Date == fiche.Date && SansAccent(PremierMot(erTexte(e.Prenom))) == mot;
  });
}

bool ChercherParNomsEtDate(TNetBase* base, const TypeEleve& fiche, int niveau) {
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr) return false;
  // The direct search on name, first name and date comes first and settles the matter when it
  // succeeds; niveau plays a part only in the two passes below.
  if (const std::uint32_t n = TEleve::ChercherNomPrenomDate(base, erTexte(fiche.Nom), erTexte(fiche.Prenom), fiche.Date))
    return t->AllerA(n);
  std::uint32_t trouve = 0;
  // The dates must be equal, so a record whose date is 0 matches only students who have no date
  // either. The visitor stops at the first match, so several matches are not reported.
  erDeuxPasses(
      t, fiche, [&](const TypeEleve& e) { return e.Date == fiche.Date && erPrenomsEgaux(e, fiche, niveau); },
      [&](std::uint32_t n) {
        trouve = n;
        return true;
      });
  return trouve != 0 && t->AllerA(trouve);
}

bool ChercherParNumeroDansEtablissement(TNetBase* base, const TypeEleve& fiche) {
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr) return false;
  TypeEleve cle;
  cle.NumeroDansEtablissement = fiche.NumeroDansEtablissement;
  const std::uint32_t n = t->ChercherCle(erIndexNumeroEtablissement, &cle);
  TypeEleve e;
  if (n == 0 || !TEleve::LireArticle(base, n, e)) return false;
  // The number alone is not enough: two of the name, the first name and the date must agree as
  // well. The same name and date with another first name makes 2 and is accepted; the same name
  // alone makes 1 and is refused.
  const int accords = (SansAccent(erTexte(e.Nom)) == SansAccent(erTexte(fiche.Nom))) +
                      (SansAccent(erTexte(e.Prenom)) == SansAccent(erTexte(fiche.Prenom))) + (e.Date == fiche.Date);
  return accords >= 2 && t->AllerA(n);
}

bool ChercherCorrespondant(TNetBase* base, const TypeEleve& fiche, std::uint16_t drapeaux, bool unique) {
  const auto a = [&](std::uint16_t d) { return (drapeaux & d) != 0; };
  // The criteria are tried in a fixed order and the first success ends the search with the table
  // on the student found. Each flag only switches its own criterion on, so changing the order can
  // change which student an import is attached to.
  if (a(CorrespondantNumeroNational) && ChercherNumeroNational(base, erTexte(fiche.NumeroNational))) return true;
  if (a(CorrespondantNumeroEtablissement) && ChercherParNumeroDansEtablissement(base, fiche)) return true;
  if (a(CorrespondantNomsEtDate) && ChercherParNomsEtDate(base, fiche, 1)) return true;
  bool ambigu = false;
  if (a(CorrespondantPremierPrenom)) {
    // unique is passed as arretAuPremier: when true, the first match is taken without looking for
    // others; when false, a second match makes the result ambiguous.
    const bool trouve = ChercherParNomDatePremierPrenom(base, fiche, unique, ambigu);
    if (trouve && (unique || !ambigu)) return true;
    // An ambiguous result ends the whole search instead of trying the later criteria. The table
    // has then moved to the first of the matches although the answer is false.
    if (ambigu) return false;
  }
  TypeEleve sansDate = fiche;
  // A date of 0 does not lift the comparison in ChercherParNomsEtDate: it looks for students
  // recorded without a date. The date is truly ignored only by ChercherParNoms, in the last loop.
  sansDate.Date = 0;
  if (a(CorrespondantSansDate) && ChercherParNomsEtDate(base, sansDate, 1)) return true;
  if (a(CorrespondantSansDateNiveau3) && ChercherParNomsEtDate(base, sansDate, 3)) return true;
  if (a(CorrespondantSansPrenom)) {
    // This copy keeps the date of birth; in the two passes its empty first name agrees only with
    // students whose first name is empty.
    TypeEleve sansPrenom = fiche;
    sansPrenom.Prenom = {};
    if (ChercherParNomsEtDate(base, sansPrenom, 1)) return true;
  }
  // Level 1 goes before level 3, so when both flags are set and unique is false, two students
  // sharing name and first name end the search at level 1, and the other first names are not used
  // to tell them apart.
  for (const auto& [drapeau, niveau] : {std::pair{CorrespondantNomsSansDate, 1}, {CorrespondantNomsSansDateNiveau3, 3}}) {
    if (!a(drapeau)) continue;
    const bool trouve = ChercherParNoms(base, sansDate, unique, niveau, ambigu);
    if (trouve && (unique || !ambigu)) return true;
    if (ambigu) return false;
  }
  return false;
}

// The cast turns a negative value into a very large one, so a single comparison refuses both ends:
// -1 becomes 4294967295.
bool EstIdPrvValide(std::int32_t v) { return static_cast<std::uint32_t>(v) < erIdPrvBorne; }
bool EstIdPrvIndefini(std::int32_t v) { return v == -1; }
bool EstIdPrvDecale(std::int32_t v) { return v != -1 && v > erIdPrvBorne - 1; }
// Shifting twice changes nothing: 42 gives 100042, and 100042 is returned as it is. The undefined
// value -1 is kept.
std::int32_t IdPrvDecale(std::int32_t v) {
  if (v == -1 || v > erIdPrvBorne - 1) return v;
  return v + erIdPrvBorne;
}
// Goes from one form to the other: 42 gives 100042 and 100042 gives 42. The remainder also brings
// back larger values, 250042 giving 50042.
std::int32_t IdPrvInverse(std::int32_t v) {
  if (v == -1) return v;
  if (v > erIdPrvBorne - 1) return v % erIdPrvBorne;
  return v + erIdPrvBorne;
}

bool IdPrvLibre(TNetBase* base, std::int32_t v, std::uint32_t eleve) {
  // Another student may hold the identifier plain or shifted, so both forms are compared; the
  // student asked about is left out, or its own value would never be free.
  const std::int32_t decale = IdPrvDecale(v);
  bool libre = true;
  erTous(base, [&](std::uint32_t n, const TypeEleve& e) {
    if (n != eleve && (e.IdPrv == v || e.IdPrv == decale)) libre = false;
  });
  return libre;
}

std::int32_t IdPrvDEleve(TNetBase* base, const TypeEleve& fiche, std::uint32_t eleve, bool sauver,
                         const TTirageIdPrv& tirage) {
  std::int32_t v = fiche.IdPrv;
  // A plain identifier already in the record is returned at once, neither checked against the
  // other students nor saved.
  if (EstIdPrvValide(v)) return v;
  // The first candidate for a student without identifier is its Ident. With -1 and an Ident of
  // 1234 that is free, 1234 is returned and, if sauver, 101234 is stored; the next call turns
  // 101234 back into 1234 and writes nothing.
  if (v == -1)
    v = static_cast<std::int32_t>(fiche.Ident);
  else
    v = IdPrvInverse(v);
  if (!EstIdPrvValide(v) || !IdPrvLibre(base, v, eleve)) {
    bool trouve = false;
    // The number of draws is bounded so that the loop ends even when no identifier is left. Each
    // valid draw goes through all the students, which makes a nearly full range slow.
    for (std::int32_t essai = 0; essai < erIdPrvBorne && !trouve; ++essai) {
      // An empty tirage falls back on the shared random generator. A draw outside the range is
      // refused and uses up one try.
      v = tirage ? tirage() : erTirageParDefaut();
      trouve = EstIdPrvValide(v) && IdPrvLibre(base, v, eleve);
    }
    // When every draw failed, -1 is returned and the test below prevents it from being saved.
    if (!trouve) v = -1;
  }
  // The shifted form is what gets stored, and only when it differs from the record, so an
  // unchanged identifier causes no write.
  if (sauver && EstIdPrvValide(v) && IdPrvDecale(v) != fiche.IdPrv) {
    (void)TEleve::ModifierIdPrvSur(base, eleve, IdPrvDecale(v));
  }
  return v;
}

double Aujourdhui() {
  using namespace std::chrono;
  // The clock counts in UTC, so the day changes at midnight UTC whatever the local time zone.
  const auto jour = floor<days>(system_clock::now());
  // Dates are counted in days from 30 December 1899, which is day 0; 1 January 1900 is therefore
  // 2.
  return static_cast<double>((jour - sys_days{year{1899} / December / 30}).count());
}

bool EstMajeurCourant(TNetBase* base, double aujourdhui) {
  const TypeEleve* e = erCourant(base);
  // A date of birth of 0 or less counts as unknown, and the student is then not of age.
  if (e == nullptr || e->Date <= 0) return false;
  if (aujourdhui == 0) aujourdhui = Aujourdhui();
  const platform::TDateJMA naissance = platform::DecoderDate(e->Date);
  const platform::TDateJMA jour = platform::DecoderDate(aujourdhui);
  int age = jour.Annee - naissance.Annee;
  // The difference of the years is one too many until the birthday. Born on 15 September 2006 and
  // seen on 14 September 2024, 18 becomes 17 and the answer is false; the next day it is true.
  if (jour.Mois < naissance.Mois || (jour.Mois == naissance.Mois && jour.Jour < naissance.Jour)) --age;
  return age >= 18;
}

bool EstSortiDEtablissement(TNetBase* base, double date) {
  const TypeEleve* e = erCourant(base);
  if (date == 0) date = Aujourdhui();
  // The comparison is strict, so a student is still present on the day of leaving itself. A
  // leaving date of 0 means none was set.
  return e != nullptr && e->DateSortieEtablissement != 0 && e->DateSortieEtablissement < date;
}

bool NumeroNationalLibre(TNetBase* base, std::uint32_t eleve, std::string_view numero) {
  // Several students may be without a number, so an empty one never counts as taken.
  if (numero.empty()) return true;
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr) return true;
  TypeEleve cle;
  EcrireTexteCourt(&cle.NumeroNational, LongueurNumeroNationalEleve, TexteCoupe(numero, LongueurNumeroNationalEleve));
  const std::uint32_t n = t->ChercherCle(erIndexNumeroNational, &cle);
  // Finding the number on the student itself is no conflict, which lets a record be saved again
  // unchanged.
  return n == 0 || n == eleve;
}

std::int32_t ValeurNumeroDansEtablissement(std::string_view numero) {
  // The cut to five characters comes before the spaces are removed, so leading spaces count in the
  // five: "  123" gives 123, "1234567" gives 12345, and "   1234" gives 12.
  std::string_view debut = numero.substr(0, 5);
  while (!debut.empty() && debut.front() == ' ') debut.remove_prefix(1);
  std::int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(debut.data(), debut.data() + debut.size(), valeur);
  // The whole remaining text must be a number: "12a" gives 0, as does an empty text. A result of 0
  // therefore does not tell a real zero from an unreadable number.
  return erreur == std::errc{} && fin == debut.data() + debut.size() ? valeur : 0;
}

bool EstDelegueCourant(TNetBase* base) {
  const TypeEleve* e = erCourant(base);
  return e != nullptr && e->EstDelegue == 1;
}

std::uint32_t NombreDelegues(TNetBase* base) {
  std::uint32_t compte = 0;
  erTous(base, [&](std::uint32_t, const TypeEleve& e) { compte += e.EstDelegue != 0; });
  return compte;
}

std::uint32_t NombreExtraits(TNetBase* base) {
  std::uint32_t compte = 0;
  erTous(base, [&](std::uint32_t, const TypeEleve& e) { compte += e.EstExtrait != 0; });
  return compte;
}

void InstallerServicesLiensEleve(TContexteApplication& contexte, std::int32_t numeroBase, IServicesLiensEleve* services) {
  // Removing the services only looks for an existing state and creates none; the last result kept
  // beside them stays.
  if (services != nullptr)
    TLiensElevesEtat::Obtenir(contexte, &erLiensCle, numeroBase).Services = services;
  else if (TLiensElevesBase* e = TLiensElevesEtat::Trouver(contexte, &erLiensCle, numeroBase))
    e->Services = nullptr;
}

std::uint16_t LiensEleveCourant(TNetBase* base, std::uint16_t masque) {
  std::uint16_t resultat = 0;
  const TypeEleve* courant = erCourant(base);
  // The state is created here even when there is no current student, so that the 0 result is
  // recorded and does not leave an older one behind.
  TLiensElevesBase* etat = erLiens(base, true);
  if (courant != nullptr) {
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    IServicesLiensEleve* services = etat != nullptr ? etat->Services : nullptr;
    // The links are tried one bit at a time by doubling. The test on 0 ends the loop if the shift
    // pushes the bit out of the 16 bits, since 0 would otherwise stay below the last link for
    // ever.
    for (std::uint16_t bit = LienOptions; bit != 0 && bit <= LienCourriers; bit = static_cast<std::uint16_t>(bit << 1)) {
      if ((masque & bit) == 0) continue;
      // The delegate link is read from the record and works without services; the other links are
      // asked of the services and count as absent when none are installed.
      const bool lie = bit == LienDelegue ? courant->EstDelegue == 1 : services != nullptr && services->EstReference(n, bit);
      if (lie) resultat |= bit;
    }
  }
  if (etat != nullptr) etat->Dernier = resultat;
  return resultat;
}

std::uint16_t DernierLiensEleve(TNetBase* base) {
  const TLiensElevesBase* etat = erLiens(base, false);
  return etat != nullptr ? etat->Dernier : 0;
}

// The question goes through LiensEleveCourant, so it also replaces what DernierLiensEleve will
// answer.
bool EstConvoqueCourant(TNetBase* base) { return LiensEleveCourant(base, 1 | LienConvocationsConseil) != 0; }

// The town and the country of the address are visited in the order of index 3 (names), the
// students of a GEP student in the order of index 4, the other references in record order.
bool PourChaqueDe(TNetBase* base, ChampEleve champ, std::uint32_t numero, const TVisiteEleve& visiter) {
  // The number is not tested here: 0 visits the students whose field is 0. PourChaqueDeCourant
  // refuses 0 before calling.
  std::int32_t index = 0;
  if (champ == ChampEleve::Ville || champ == ChampEleve::Pays) index = erIndexNoms;
  if (champ == ChampEleve::EleveGEP) index = erIndexEleveGEP;
  return erParIndex(
      base, index, [&](const TypeEleve& e) { return erChamp(e, champ) == numero; }, visiter);
}

bool PourChaqueDeAnnee(TNetBase* base, ChampAnnee champ, std::uint32_t numero, std::uint8_t masque,
                       const TVisiteEleve& visiter) {
  const auto annee = [&](const TypeEleve& e, std::uint8_t k) {
    // Bit k of the mask selects entry k of InfosScolarite: 1 looks at entry 0 only, 2 at entry 1
    // only, 3 at both.
    return (masque & (1u << k)) != 0 && erChampAnnee(e.InfosScolarite[k], champ) == numero;
  };
  return erParIndex(
      base, 0, [&](const TypeEleve& e) { return annee(e, 0) || annee(e, 1); },
      [&](std::uint32_t n, const TypeEleve& e) {
        // The visitor is called once for each matching year, not once for each student: with mask
        // 3, a student holding the reference in both years is visited twice.
        for (std::uint8_t k : GenresAnnee)
          if (annee(e, k) && visiter(n, e)) return true;
        return false;
      });
}

std::uint32_t ElevesDe(TNetBase* base, ChampEleve champ, std::uint32_t numero, std::vector<std::uint32_t>& eleves) {
  eleves.clear();
  PourChaqueDe(base, champ, numero, [&](std::uint32_t n, const TypeEleve&) {
    eleves.push_back(n);
    return false;
  });
  return static_cast<std::uint32_t>(eleves.size());
}

std::uint32_t ElevesDeAnnee(TNetBase* base, ChampAnnee champ, std::uint32_t numero, std::uint8_t masque,
                            std::vector<std::uint32_t>& eleves) {
  eleves.clear();
  PourChaqueDeAnnee(base, champ, numero, masque, [&](std::uint32_t n, const TypeEleve&) {
    eleves.push_back(n);
    return false;
  });
  return static_cast<std::uint32_t>(eleves.size());
}

// Counts the visits of PourChaqueDeAnnee, so a student who matches in both selected years counts
// for 2.
std::uint32_t NombreDeAnnee(TNetBase* base, ChampAnnee champ, std::uint32_t numero, std::uint8_t masque) {
  std::vector<std::uint32_t> eleves;
  return ElevesDeAnnee(base, champ, numero, masque, eleves);
}

// May be nil, either because no state exists or because no services were installed, so callers
// test it before use.
IServicesLiensEleve* ServicesLiensEleve(TNetBase* base) {
  const TLiensElevesBase* etat = erLiens(base, false);
  return etat != nullptr ? etat->Services : nullptr;
}

namespace {

// The current record of the kind's table in the base; 0 when none.
std::uint32_t erCourantDe(TNetBase* base, const char* genre) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, genre) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
}

// These names must be those under which the kinds have their tables, since erCourantDe looks the
// table up by them. Fields that point to the same kind share one name.
const char* erGenreDe(ChampEleve champ) {
  switch (champ) {
    case ChampEleve::VilleNaissance:
    case ChampEleve::Ville: return "VILLE";
    case ChampEleve::PaysNat:
    case ChampEleve::PaysNaissance:
    case ChampEleve::Pays: return "PAYS";
    case ChampEleve::Provenance: return "PROVENANCE";
    case ChampEleve::MotifSortie: return "MOTIFSORTIE";
    case ChampEleve::EleveGEP: return "ELEVEGEP";
  }
  return "";
}

const char* erGenreDe(ChampAnnee champ) {
  switch (champ) {
    case ChampAnnee::MEF: return "MEF";
    case ChampAnnee::Regime: return "REGIME";
    case ChampAnnee::RegimeSortie: return "REGIMESORTIE";
    case ChampAnnee::StatutEleve: return "STATUTELEVE";
  }
  return "";
}

// The first student of index 4 linked to the GEP student; 0 when none (and for 0).
std::uint32_t erEleveDeEleveGEP(TNetBase* base, std::uint32_t eleveGEP) {
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr || eleveGEP == 0) return 0;
  TypeEleve cle;
  cle.EleveGEP = eleveGEP;
  const std::uint32_t p = erPremierePosition(t, erIndexEleveGEP, cle);
  const std::uint32_t n = p >= 1 ? TypeQo::ArticleALaPosition(t->Curseur(), p, erIndexEleveGEP) : 0;
  TypeEleve e;
  // The search answers the first position at or after the key, which may belong to another GEP
  // student, so the link is read back and compared before the number is returned.
  return n != 0 && TypeQo::LireArticle(t->Curseur(), n, &e) && e.EleveGEP == eleveGEP ? n : 0;
}

// The students of the list in its order, the table standing on each; its position kept.
bool erListe(TNetBase* base, const std::vector<std::uint32_t>& eleves, const TVisiteEleve& visiter) {
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr) return false;
  // The guard puts the table back when the function is left, including when the visitor stops the
  // walk early.
  TPositionGardee garde(t);
  for (std::uint32_t n : eleves) {
    // A number of 0 or a student the table can't reach is passed over and the rest of the list
    // still visited.
    if (n == 0 || !t->AllerA(n)) continue;
    const TypeEleve e = *reinterpret_cast<const TypeEleve*>(t->Article());
    if (visiter(n, e)) return true;
  }
  return false;
}

}  // namespace

bool ChercherEleveGEP(TNetBase* base, std::uint32_t eleveGEP) {
  const std::uint32_t n = erEleveDeEleveGEP(base, eleveGEP);
  // A number other than 0 proves that the table exists, so it needs no second test here.
  return n != 0 && TEleve::Table(base)->AllerA(n);
}

bool PourChaque(TNetBase* base, std::int32_t index, const TVisiteEleve& visiter) {
  return erParIndex(
      base, index, [](const TypeEleve&) { return true; }, visiter);
}

bool PourChaqueExtrait(TNetBase* base, const TVisiteEleve& visiter) {
  return erParIndex(
      base, erIndexExtraits, [](const TypeEleve& e) { return e.EstExtrait != 0; }, visiter);
}

bool PourChaqueDeDivisionGEP(TNetBase* base, std::uint32_t division, const TVisiteEleve& visiter) {
  IServicesEleves* s = ServicesElevesDe(base);
  if (s == nullptr || division == 0) return false;
  return erParIndex(
      base, 0,
      [&](const TypeEleve& e) {
        // The student holds the division as a name, which the services turn into a number for the
        // comparison. Students without a name are dropped first, which spares that lookup.
        return e.NomDivisionGEP.Longueur != 0 && s->DivisionGEPDeNom(erTexte(e.NomDivisionGEP)) == division;
      },
      visiter);
}

std::uint32_t ElevesDeDivisionGEP(TNetBase* base, std::uint32_t division, std::vector<std::uint32_t>& eleves) {
  eleves.clear();
  PourChaqueDeDivisionGEP(base, division, AjouterEleve(eleves));
  return static_cast<std::uint32_t>(eleves.size());
}

bool PourChaqueDeResponsable(TNetBase* base, std::uint32_t responsable, const TVisiteEleve& visiter) {
  IServicesLiensEleve* s = ServicesLiensEleve(base);
  if (s == nullptr || responsable == 0) return false;
  // The students linked at rank 1 come before those at rank 2. One present in both lists is
  // visited twice, and a visitor that stops during rank 1 prevents rank 2 from being read.
  for (const std::uint8_t rang : {std::uint8_t{1}, std::uint8_t{2}})
    if (erListe(base, s->ElevesDeResponsable(responsable, rang), visiter)) return true;
  return false;
}

bool PourChaqueDeCourant(TNetBase* base, ChampEleve champ, const TVisiteEleve& visiter) {
  const std::uint32_t numero = erCourantDe(base, erGenreDe(champ));
  return numero != 0 && PourChaqueDe(base, champ, numero, visiter);
}

bool PourChaqueDeAnneeCourant(TNetBase* base, ChampAnnee champ, std::uint8_t masque, const TVisiteEleve& visiter) {
  const std::uint32_t numero = erCourantDe(base, erGenreDe(champ));
  return numero != 0 && PourChaqueDeAnnee(base, champ, numero, masque, visiter);
}

bool PourChaqueDeResponsableCourant(TNetBase* base, const TVisiteEleve& visiter) {
  // No current guardian gives 0, which PourChaqueDeResponsable refuses itself.
  return PourChaqueDeResponsable(base, erCourantDe(base, "RESPONSABLE"), visiter);
}

std::uint32_t NombreDeMEFCourant(TNetBase* base, std::uint8_t masque) {
  std::uint32_t compte = 0;
  PourChaqueDeAnneeCourant(base, ChampAnnee::MEF, masque, [&](std::uint32_t, const TypeEleve&) {
    ++compte;
    return false;
  });
  return compte;
}

// The visitor keeps a reference to the list, so the list must outlive it. It answers false
// throughout, so the walk goes to its end.
TVisiteEleve AjouterEleve(std::vector<std::uint32_t>& eleves) {
  return [&eleves](std::uint32_t n, const TypeEleve&) {
    eleves.push_back(n);
    return false;
  };
}
TVisiteEleve AjouterEleveDelegue(std::vector<std::uint32_t>& eleves) {
  return [&eleves](std::uint32_t n, const TypeEleve& e) {
    if (e.EstDelegue != 0) eleves.push_back(n);
    return false;
  };
}
TVisiteEleve AjouterEleveNonDelegue(std::vector<std::uint32_t>& eleves) {
  return [&eleves](std::uint32_t n, const TypeEleve& e) {
    if (e.EstDelegue == 0) eleves.push_back(n);
    return false;
  };
}
// What is inserted is the student's position in the name index, not its record number. Such
// positions hold only as long as no change to the students reorders that index.
TVisiteEleve AjouterPositionNoms(TNetBase* base, TTableauIndices& tableau) {
  return [base, &tableau](std::uint32_t n, const TypeEleve&) {
    if (void* q = erTable(base)) {
      const std::uint32_t p = TypeQo::PositionDeArticle(q, n, erIndexNoms);
      // Position 0 means the student is not in the index, and nothing is inserted.
      if (p != 0) tableau.Inserer(p);
    }
    return false;
  };
}
TVisiteEleve AjouterNumero(TTableauIndices& tableau) {
  return [&tableau](std::uint32_t n, const TypeEleve&) {
    tableau.Inserer(n);
    return false;
  };
}

bool AjouterEleveDeEleveGEPCourant(TNetBase* base, TTableauIndices& tableau) {
  // Only the first student linked to the current GEP student is added. The answer is false whether
  // or not one was found, so the array alone shows the result.
  if (const std::uint32_t n = erEleveDeEleveGEP(base, erCourantDe(base, "ELEVEGEP"))) tableau.Inserer(n);
  return false;
}

bool RetirerDuTableau(TNetBase* base, TTableauIndices& eleves, const TVisiteEleve& tester) {
  // An empty array answers true without any test, whereas a filled array from which nothing is
  // removed answers false.
  if (eleves.GetNombreElements() == 0) return true;
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr) return false;
  TPositionGardee garde(t);
  bool retire = false;
  // Elements are numbered from 1 and the walk goes from the last to the first, so that a removal
  // does not shift those still to be tested.
  for (std::int32_t i = eleves.GetNombreElements(); i >= 1; --i) {
    const std::uint32_t n = eleves.Element(i);
    // A student the table can't reach is not tested and stays in the array.
    if (n == 0 || !t->AllerA(n)) continue;
    const TypeEleve e = *reinterpret_cast<const TypeEleve*>(t->Article());
    if (tester(n, e)) {
      eleves.RetirerA(i);
      retire = true;
    }
  }
  return retire;
}

void AjouterProfesseursDesCours(TNetBase* base, TTableauIndices& professeurs, const TypeDomaineHebdomadaire& semaines) {
  // Emptied before the checks, so that without a current student or services the caller gets an
  // empty array and not the previous content.
  professeurs.Vider();
  const TypeEleve* courant = erCourant(base);
  IServicesLiensEleve* s = ServicesLiensEleve(base);
  if (courant == nullptr || s == nullptr) return;
  const std::uint32_t eleve = TypeQo::ArticleCourant(erTable(base));
  for (const auto& [genre, ressource] : s->RessourcesDEleve(eleve)) {
    if (genre >= NombreGenresRessources) continue;
    // One set for each resource: a course reached by several relations of the same resource is
    // handled once, but it is handled again for another resource, because the elements are
    // collected for that resource.
    std::set<std::uint32_t> vus;
    for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, genre, ressource)) {
      const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, relation);
      // Parent courses are passed over. The number enters the set before this test, so a repeated
      // parent is not looked up again.
      if (!vus.insert(cours).second || TCours::GetParente(base, cours) == PC_CoursPere) continue;
      TypeElementsDesCours elements;
      CollecterElementsDesCours(base, ECProfesseurs, cours, ressource, true, elements, semaines, genre);
      for (std::uint32_t p : elements.RessourcesParGenre[GenreProfesseur]) professeurs.Inserer(p);
      // Each collection is paired with its release, made only after the teachers have been copied
      // into the array.
      LibererElementsDesCours(elements);
    }
  }
}

bool AppartientAEtablissement(TNetBase* base, std::uint32_t etablissement, bool drapeau) {
  const TypeEleve* courant = erCourant(base);
  if (courant == nullptr) return false;
  const std::uint32_t eleve = TypeQo::ArticleCourant(erTable(base));
  // The first class among the student's resources decides alone: its establishment is compared and
  // neither drapeau nor the default establishment is looked at.
  if (IServicesLiensEleve* s = ServicesLiensEleve(base))
    for (const auto& [genre, ressource] : s->RessourcesDEleve(eleve))
      if (genre == GenreClasse) return TAccesClasses::GetEtablissement(base, ressource) == etablissement;
  // From here on the student has no known class, and drapeau says whether such students may be
  // counted at all.
  if (!drapeau) return false;
  IServicesEleves* services = ServicesElevesDe(base);
  const bool plusieurs = services != nullptr && services->PlusieursEtablissements();
  // A student without a class is refused only if there are several establishments and its default
  // is another one. With several, a default of 2 asked for 1 gives false, a default of 0 gives
  // true; with a single establishment the answer is true.
  return !(plusieurs && courant->NumeroDefautEtablissement != 0 && courant->NumeroDefautEtablissement != etablissement);
}

std::uint32_t ElevesDEtablissement(TNetBase* base, std::uint32_t etablissement, bool drapeau,
                                   std::vector<std::uint32_t>& eleves) {
  eleves.clear();
  // AppartientAEtablissement reads the current student, so this relies on PourChaque placing the
  // table on each student before calling the visitor.
  PourChaque(base, 0, [&](std::uint32_t n, const TypeEleve&) {
    if (AppartientAEtablissement(base, etablissement, drapeau)) eleves.push_back(n);
    return false;
  });
  return static_cast<std::uint32_t>(eleves.size());
}

}  // namespace brevanor::eleve
