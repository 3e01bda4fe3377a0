/*
 * Runs the hooks that bring the working state of one base back to its defaults, and builds texts
 * for dates, kinds and modalities. The hooks and a changed mark sit in one record per base number,
 * which pmBase reaches for the registering, resetting and marking functions. A reset runs the grid
 * hook, then the steps by rising enum value, then clears the mark. The text functions keep no
 * state: FormaterDateModele collects its names through NomMois and NomJourSemaine, and
 * DateCourteDump goes through it.
 */
#include "model/orders/ParametresModele.h"

#include <array>
#include <map>
#include <memory>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"
#include "platform/Locale.h"

namespace brevanor {

namespace {

struct TReinitialisationsBase {
  TReinitialisationModele Grille;
  std::array<TReinitialisationModele, NombreEtapesReinitialisationModele> Etapes;
  bool Changes = false;
};
using TReinitialisationsEtat = TEtatsParBase<TReinitialisationsBase>;
// Its address is the key of this state in the context, so the value does not matter but the object
// must stay unique.
const char parametresModeleCle = 0;

TReinitialisationsBase& pmBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TReinitialisationsEtat::Obtenir(contexte, &parametresModeleCle, numeroBase);
}

// The locale of the program, as its string table holds it.
constexpr TChaineDeRessource RS_Locale{"WinParametre_RS_Locale", "1036"};

// Endings of translation keys, not texts to show: they stay unaccented, and their order gives the
// numbering, Dimanche being day 1.
constexpr std::array<const char*, 7> pmJours{"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
constexpr std::array<const char*, 12> pmMois{"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                                             "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};

std::string pmTraduire(const std::string& cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

}  // namespace

void EnregistrerReinitialisationModele(TContexteApplication& contexte, std::int32_t numeroBase,
                                       EtapeReinitialisationModele etape, TReinitialisationModele reinitialiser) {
  const auto i = static_cast<std::size_t>(etape);
  // std::array does not check its index, so a step outside the enum is dropped here. A second
  // registration replaces the first.
  if (i < NombreEtapesReinitialisationModele) pmBase(contexte, numeroBase).Etapes[i] = std::move(reinitialiser);
}

void EnregistrerReinitialisationGrille(TContexteApplication& contexte, std::int32_t numeroBase,
                                       TReinitialisationModele reinitialiser) {
  pmBase(contexte, numeroBase).Grille = std::move(reinitialiser);
}

void ReinitialiserParametresModele(TContexteApplication& contexte) {
  // Read once, so that every hook gets the same base even if one of them changes the current base.
  const std::int32_t numero = contexte.NumeroBaseCourante();
  // A step may register or take away steps: each is copied before it runs.
  if (TReinitialisationModele grille = pmBase(contexte, numero).Grille) grille(numero);
  // An unregistered step is an empty function and is skipped. A step registered during the run
  // still runs in this pass if its index is yet to come.
  for (std::size_t i = 0; i < NombreEtapesReinitialisationModele; ++i)
    if (TReinitialisationModele etape = pmBase(contexte, numero).Etapes[i]) etape(numero);
  // Cleared last, so a mark set by the hooks themselves does not survive the reset; a hook that
  // throws leaves the mark uncleared.
  pmBase(contexte, numero).Changes = false;
}

bool ParametresModeleChanges(TContexteApplication& contexte, std::int32_t numeroBase) {
  return pmBase(contexte, numeroBase).Changes;
}

void MarquerParametresModeleChanges(TContexteApplication& contexte, std::int32_t numeroBase, bool change) {
  pmBase(contexte, numeroBase).Changes = change;
}

std::string LangueISO639() {
  const std::string texte = TexteRessource(RS_Locale);
  std::uint32_t locale = 0;
  for (char c : texte) {
    // Tested before the multiplication: at most 16777215 * 10 + 9 = 167772159, which fits 32 bits.
    // Any character that is not a digit gives locale 0 for the whole text.
    if (c < '0' || c > '9' || locale > 0xFFFFFFu) {
      locale = 0;
      break;
    }
    locale = locale * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (texte.empty()) locale = 0;
  return platform::InfoLocale(locale, platform::TGenreInfoLocale::LangueIso639);
}

std::string NomJourSemaine(std::uint32_t numero, bool longue) {
  if (numero < 1 || numero > 7) return {};
  // The key is prefix plus name: day 2 in long form looks up "WinParamLongLundi".
  return pmTraduire(std::string(longue ? "WinParamLong" : "WinParamShort") + pmJours[numero - 1]);
}

std::string NomMois(std::uint32_t mois, bool longue) {
  if (mois < 1 || mois > 12) return {};
  return pmTraduire(std::string(longue ? "WinParamLong" : "WinParamShort") + pmMois[mois - 1]);
}

std::string FormaterDateModele(const std::string& format, double date) {
  platform::TParametresRegionaux noms;
  // Months and days count from 1 and the name arrays from 0, hence the - 1. The names are
  // translated again on each call, 38 lookups in all.
  for (std::uint32_t m = 1; m <= 12; ++m) {
    noms.MoisLongs[m - 1] = NomMois(m, true);
    noms.MoisCourts[m - 1] = NomMois(m, false);
  }
  for (std::uint32_t j = 1; j <= 7; ++j) {
    noms.JoursLongs[j - 1] = NomJourSemaine(j, true);
    noms.JoursCourts[j - 1] = NomJourSemaine(j, false);
  }
  noms.FormatDateCourte = "dd/mm/yyyy";
  noms.FormatDateLongue = "dddd d mmmm yyyy";
  noms.SeparateurDate = "/";
  return platform::FormaterDate(format, date, noms);
}

std::string DateCourteDump(double date) { return date > 0 ? FormaterDateModele("ddddd", date) : std::string(); }

std::string TexteModaliteGEP(std::uint32_t modalite, bool court) {
  static constexpr std::array<const char*, 6> courts{"", "S", "O", "F", "N", "X"};
  static constexpr std::array<const char*, 6> longs{"SansModalite", "Sans",   "Obligatoire",
                                                    "Facultative",  "Normale", "Extra"};
  // Bit 7 is ignored: 0x83 gives 3, so "F" or "Facultative". From 6 up the answer is a question
  // mark text.
  const std::uint32_t v = modalite & 0x7F;
  if (v >= courts.size()) return court ? "?" : "??";
  return court ? courts[v] : longs[v];
}

void NomGenreClasse(std::uint32_t genre, std::string& texte) {
  static constexpr std::array<const char*, 3> noms{"Classe", "Dedoublee", "Reduite"};
  if (genre < noms.size()) texte = noms[genre];
}

std::string LibelleGenreCours(std::uint32_t genre) {
  static constexpr std::array<const char*, 5> cles{"WinCoursEnseignementNormal", "WinCoursConseilDeClasse",
                                                   "WinCoursEnseignementRemplacement", "WinCoursEnseignementAnnule",
                                                   "WinCoursEnseignementPermanence"};
  const std::uint32_t v = genre & 0x7F;
  return v < cles.size() ? pmTraduire(cles[v]) : std::string("??");
}

void NeRienFaire() {}

}  // namespace brevanor
