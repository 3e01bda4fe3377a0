/*
 * Gives the colours of the availability types, the sorting of weeks into the types 0 to 3 and the
 * comparison of course placements. The colours depend on an accessibility flag kept as an
 * extension of the application context, read again at each call, so a change shows at the next
 * request. The week functions take the current grid from the context and test weeks against its
 * frequency domains. The placement functions work on their arguments alone.
 */
#include "model/reference/TypesDispo.h"

#include <cmath>
#include <memory>

#include "core/objects/Traduction.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

struct TAccessibiliteEtat : TContexteApplication::IExtension {
  bool Active = false;
};
// Its address is the extension key, not its value. The key is local to these functions, so the
// casts to TAccessibiliteEtat rest on DefinirAccessibiliteCouleur being what stores the extension.
const char typesDispoCle = 0;

constexpr std::uint32_t typesDispoRvb(std::uint32_t r, std::uint32_t v, std::uint32_t b) {
  // Red is in the low byte: (255, 191, 0) gives 0x00BFFF. Nothing is masked, so each component
  // must stay within 0 to 255.
  return r | (v << 8) | (b << 16);
}

std::uint32_t typesDispoCouleur(TContexteApplication& contexte, std::uint32_t normale, std::uint32_t accessible) {
  return AccessibiliteCouleur(contexte) ? accessible : normale;
}

// In accessible mode the nine colours below come down to these three, so shades that differ
// normally, such as orange and ochre, become the same.
constexpr std::uint32_t typesDispoRougeAccessible = typesDispoRvb(153, 0, 0);
constexpr std::uint32_t typesDispoVertAccessible = typesDispoRvb(0, 204, 0);
constexpr std::uint32_t typesDispoJauneAccessible = typesDispoRvb(255, 204, 0);

// The week of a date of the school year: the whole days from the year's start divided by 7
// (truncated toward zero), plus 1; 0 when the date is after the year's end or beyond 52.
std::int32_t typesDispoSemaineDeDate(const TGrilleSemaine& g, double date) {
  // NaN needs its own test because it compares false with the year's end.
  if (date > g.FinAnnee || std::isnan(date)) return 0;
  const double jours = std::trunc(date - g.DebutAnnee);
  // Bounds the value before the conversion to an integer, which would be undefined for a huge or
  // infinite one.
  if (jours > 7.0 * 60 || jours < -7.0 * 60) return 0;
  // A date 13.9 days after the start gives 13 whole days, quotient 1, week 2. A date 3 days before
  // the start gives quotient 0, hence week 1, and one 14 days before gives -1, which the caller
  // rejects.
  const auto quotient = static_cast<std::int32_t>(jours) / 7;
  if (quotient > 52) return 0;
  return quotient + 1;
}

bool typesDispoDansFrequence(TContexteApplication& contexte, double date, std::uint32_t frequence) {
  const TGrilleSemaine g = GrilleCourante(contexte);
  const std::int32_t semaine = typesDispoSemaineDeDate(g, date);
  return semaine >= 1 && semaine <= 55 && DomaineFrequence(g, frequence).Contient(semaine);
}

constexpr TChaineDeRessource RS_FrequenceQ1{"WinPerio_RS_Q1", "Q1"};
constexpr TChaineDeRessource RS_FrequenceQ2{"WinPerio_RS_Q2", "Q2"};
constexpr TChaineDeRessource RS_FrequenceH{"WinPerio_RS_H", "H"};
constexpr TChaineDeRessource RS_FrequenceQ{"WinPerio_RS_Q", "Q"};

}  // namespace

bool AccessibiliteCouleur(TContexteApplication& contexte) {
  const auto* e = static_cast<const TAccessibiliteEtat*>(contexte.Extension(&typesDispoCle));
  // A context where the flag was never set reads as inactive, and reading does not create the
  // extension.
  return e != nullptr && e->Active;
}

void DefinirAccessibiliteCouleur(TContexteApplication& contexte, bool active) {
  auto* e = static_cast<TAccessibiliteEtat*>(contexte.Extension(&typesDispoCle));
  if (e == nullptr) {
    auto nouveau = std::make_unique<TAccessibiliteEtat>();
    // The pointer is taken before the move, since the context owns the object afterwards and
    // nouveau is empty.
    e = nouveau.get();
    contexte.DefinirExtension(&typesDispoCle, std::move(nouveau));
  }
  e->Active = active;
}

std::uint32_t CouleurTypeDispoRouge(TContexteApplication& c) {
  return typesDispoCouleur(c, typesDispoRvb(255, 0, 0), typesDispoRougeAccessible);
}
std::uint32_t CouleurTypeDispoVert(TContexteApplication& c) {
  return typesDispoCouleur(c, typesDispoRvb(0, 128, 0), typesDispoVertAccessible);
}
std::uint32_t CouleurTypeDispoOrange(TContexteApplication& c) {
  return typesDispoCouleur(c, typesDispoRvb(255, 191, 0), typesDispoJauneAccessible);
}
std::uint32_t CouleurTypeDispoBrun(TContexteApplication& c) {
  return typesDispoCouleur(c, typesDispoRvb(167, 49, 46), typesDispoRougeAccessible);
}
std::uint32_t CouleurTypeDispoVertFonce(TContexteApplication& c) {
  return typesDispoCouleur(c, typesDispoRvb(46, 90, 48), typesDispoVertAccessible);
}
std::uint32_t CouleurTypeDispoOcre(TContexteApplication& c) {
  return typesDispoCouleur(c, typesDispoRvb(221, 166, 0), typesDispoJauneAccessible);
}
std::uint32_t CouleurTypeDispoRougePur(TContexteApplication& c) {
  return typesDispoCouleur(c, typesDispoRvb(255, 0, 0), typesDispoRougeAccessible);
}
std::uint32_t CouleurTypeDispoVertPur(TContexteApplication& c) {
  return typesDispoCouleur(c, typesDispoRvb(0, 255, 0), typesDispoVertAccessible);
}
std::uint32_t CouleurTypeDispoJaune(TContexteApplication& c) {
  return typesDispoCouleur(c, typesDispoRvb(255, 255, 0), typesDispoJauneAccessible);
}

bool EstSemaineQ1DeDate(TContexteApplication& contexte, double date) { return typesDispoDansFrequence(contexte, date, 1); }
bool EstSemaineQ2DeDate(TContexteApplication& contexte, double date) { return typesDispoDansFrequence(contexte, date, 2); }

// Types and frequencies are numbered differently: types 0 and 1 are frequencies 1 and 2, and type
// 2 is frequency 0. An unknown type leaves the caller's weeks unchanged.
void DomaineTypeSemaine(TContexteApplication& contexte, std::uint32_t typeSemaine, TypeDomaineHebdomadaire& semaines) {
  const TGrilleSemaine g = GrilleCourante(contexte);
  switch (typeSemaine) {
    case 0: semaines = DomaineFrequence(g, 1); break;
    case 1: semaines = DomaineFrequence(g, 2); break;
    case 2: semaines = DomaineFrequence(g, 0); break;
    case 3: semaines = TypeDomaineHebdomadaire{}; break;
    default: break;
  }
}

std::uint32_t TypeSemaineDeDomaine(TContexteApplication& contexte, const TypeDomaineHebdomadaire& semaines) {
  const TGrilleSemaine g = GrilleCourante(contexte);
  // One shared week is enough, so this is no exact inverse of DomaineTypeSemaine: a single week of
  // frequency 1 gives type 0, one of each frequency gives 2, and weeks in neither give 3.
  const bool q1 = !(semaines & DomaineFrequence(g, 1)).EstVide();
  const bool q2 = !(semaines & DomaineFrequence(g, 2)).EstVide();
  if (q1 && q2) return 2;
  if (q1) return 0;
  return q2 ? 1 : 3;
}

std::uint32_t TypeSemaineDeSemaine(TContexteApplication& contexte, std::int32_t semaine) {
  // A week outside 0 to 55 is answered before the domains are asked about it. A single week never
  // gives type 2.
  if (semaine < 0 || semaine > 55) return 3;
  const TGrilleSemaine g = GrilleCourante(contexte);
  if (DomaineFrequence(g, 1).Contient(semaine)) return 0;
  return DomaineFrequence(g, 2).Contient(semaine) ? 1 : 3;
}

TypePoseCours ConstruirePoseCours(std::uint32_t place, std::uint32_t duree, std::uint8_t frequence,
                                  const TypeDomaineHebdomadaire& semaines) {
  TypePoseCours p;
  p.Place = place;
  p.Duree = duree;
  p.Frequence = frequence;
  p.Semaines = semaines;
  return p;
}

bool PosesCoursEgales(const TypePoseCours& a, const TypePoseCours& b) {
  return a.Place == b.Place && a.Duree == b.Duree && a.Frequence == b.Frequence && a.Semaines == b.Semaines;
}

// Lexicographic: two placements are never each before the other.
bool PoseCoursAvant(const TypePoseCours& a, const TypePoseCours& b) {
  // The frequency counts before the duration: at the same place, frequency 1 with duration 4 comes
  // before frequency 2 with duration 1.
  if (a.Place != b.Place) return a.Place < b.Place;
  if (a.Frequence != b.Frequence) return a.Frequence < b.Frequence;
  if (a.Duree != b.Duree) return a.Duree < b.Duree;
  return TMethodesDomaine::ComparerDomaines(a.Semaines, b.Semaines) < 0;
}

std::int32_t ComparerPosesCours(const TypePoseCours& a, const TypePoseCours& b) {
  if (PoseCoursAvant(a, b)) return -1;
  // The 1 is reached by elimination, so PoseCoursAvant and PosesCoursEgales must look at the same
  // fields; one added to the equality alone would make two placements each compare as after the
  // other.
  return PosesCoursEgales(a, b) ? 0 : 1;
}

std::string LibelleCourtFrequence(std::uint32_t frequence) {
  // These numbers follow the week types, with Q1 at 0, and not the frequencies given to
  // DomaineFrequence, where it is 1. An unknown number gives an empty text.
  switch (frequence) {
    case 0: return TexteRessource(RS_FrequenceQ1);
    case 1: return TexteRessource(RS_FrequenceQ2);
    case 2: return TexteRessource(RS_FrequenceH);
    case 3: return TexteRessource(RS_FrequenceQ);
    default: return {};
  }
}

void NomTypeSemaine(std::uint32_t typeSemaine, std::string& texte) {
  static constexpr const char* noms[] = {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
  // From 4 upwards the text is left as the caller had it, so it should be given a value
  // beforehand.
  if (typeSemaine < 4) texte = noms[typeSemaine];
}

}  // namespace brevanor
