/*
 * Turns the state of the two resource-choice dialogs into values ready to display: text keys,
 * column lists, cell texts and marks. Apart from the two sheet tests that take a base, the
 * functions work from their arguments, constant tables and translated texts, and keep nothing
 * between calls. ColonnesChoixLibre fixes the column order that CleEnTeteChoix relies on when it
 * finds a header by position, so the two must change together. Each sheet test keeps its rule in
 * the version fed by a callback; the version taking a base only supplies that callback.
 */
#include "ui/displays/models/ChoixRessources.h"

#include <array>
#include <charconv>

#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/Contraintes.h"

namespace brevanor {

namespace {

constexpr std::uint8_t crProfesseur = 0, crGroupe = 1, crClasse = 2, crPartie = 3, crSalle = 4;

// A key per resource genre.
using TClesGenres = std::array<std::string_view, 5>;
constexpr TClesGenres crTitresSinguliers{"WinLibreProfesseur", "WinLibreGroupe", "WinLibreClasse",
                                         "WinLibrePartieDivision", "WinLibreSalle"};
constexpr TClesGenres crTitresPluriels{"WinLibreProfesseurs", "WinLibreGroupes", "WinLibreClasses",
                                       "WinLibrePartieDivisions", "WinLibreSalles"};
constexpr TClesGenres crTitresPlanning{"WinLibreChoisirProfesseurs", "WinLibreChoisirGroupes", "WinLibreChoisirClasses",
                                       "WinLibreChoisirPartieDivisions", "WinLibreChoisirSalles"};

// A genre beyond the five gives an empty key instead of reading past the array.
std::string_view crCle(const TClesGenres& cles, std::uint8_t genre) { return genre < cles.size() ? cles[genre] : ""; }

// The calendar titles of the grouped kinds (groups, classes, parts), by calendar kind.
struct TTitresCalendrier {
  std::string_view Trimestriel, Semestriel, Autre;
};
// The default case takes the class parts and also any genre other than group and class, so a
// teacher or a room would get the titles of the parts.
TTitresCalendrier crTitresCalendrier(std::uint8_t genre) {
  switch (genre) {
    case crGroupe: return {"WinLibreGroupesTrimestriels", "WinLibreGroupesSemestriels", "WinConstGroupes"};
    case crClasse: return {"WinLibreClassesTrimestrielles", "WinLibreClassesSemestrielles", "WinConstClasses"};
    default: return {"WinLibrePartiesTrimestrielles", "WinLibrePartiesSemestrielles", "WinConstParties"};
  }
}

// The bound on d is tested first because shifting a 64-bit value by 64 or more is undefined. With
// diagnostics equal to 4, only d = 2 answers true.
bool crContient(std::uint64_t diagnostics, std::uint8_t d) { return d < 64 && (diagnostics >> d & 1u) != 0; }
// Both ends are included. The counter is a std::uint8_t, so dernier must stay below 255, or the
// counter would wrap to 0 and never exceed it.
bool crContientPlage(std::uint64_t diagnostics, std::uint8_t premier, std::uint8_t dernier) {
  for (std::uint8_t d = premier; d <= dernier; ++d)
    if (crContient(diagnostics, d)) return true;
  return false;
}

}  // namespace

std::string_view CleTitreChoixLibre(std::uint8_t genre, std::uint8_t contexteFiche, bool coursPlace) {
  return crCle(contexteFiche != 0 || !coursPlace ? crTitresSinguliers : crTitresPluriels, genre);
}

std::string_view CleTitreChoixPlanning(std::uint8_t genre) { return crCle(crTitresPlanning, genre); }

bool OccurrencesModifiables(std::uint8_t contexteFiche, bool coursPlace, bool remplacement) {
  // The last two flags count in mode 0 alone; modes 1 and 4 offer the column whatever they hold.
  return (contexteFiche == 0 && !coursPlace && !remplacement) || contexteFiche == 1 || contexteFiche == 4;
}

std::vector<TColonneChoix> ColonnesChoixLibre(const TEntreeChoixLibre& e) {
  std::vector<TColonneChoix> colonnes;
  // Rooms have their own column set, on which ColonneCompatibilite and ParCalendrier have no
  // effect.
  if (e.Genre == crSalle) {
    colonnes.push_back({"Nom", 165, TPeintreChoix::Nom});
    colonnes.push_back({"GroupeOuEffectif", 40, TPeintreChoix::GroupeOuEffectif});
    if (OccurrencesModifiables(e.ContexteFiche, e.CoursPlace, e.Remplacement))
      colonnes.push_back({"NbOccurenceAjoutees", 40, TPeintreChoix::Occurrences, true, true});
  } else {
    if (e.ColonneCompatibilite) colonnes.push_back({"Compatibilite", 30, TPeintreChoix::Compatibilite});
    // Teachers keep the plain name column even when ParCalendrier is set.
    if (e.ParCalendrier && (e.Genre == crGroupe || e.Genre == crClasse || e.Genre == crPartie)) {
      // The calendar titles stand in for the header of the groups' and parts' names.
      const bool entete = e.Diagnostic || e.Genre == crClasse;
      colonnes.push_back({"Nom", 200, TPeintreChoix::NomParCalendrier, entete});
    } else {
      colonnes.push_back({"Nom", e.Genre == crPartie ? 250 : 200, TPeintreChoix::Nom});
    }
  }
  // Comes last for every genre. For kinds other than rooms this puts it at position 1, or 2 after
  // a compatibility column, as the tables of CleEnTeteChoix expect.
  if (e.Diagnostic) colonnes.push_back({"Diagnostic", 60, TPeintreChoix::Diagnostic});
  return colonnes;
}

std::vector<TColonneChoix> ColonnesChoixPlanning(std::uint8_t genre) {
  if (genre == crProfesseur || genre == crSalle)
    return {{"1", 175, TPeintreChoix::Nom, false}, {"2", 35, TPeintreChoix::GroupeOuEffectif, false}};
  return {{"1", 170, TPeintreChoix::Nom, false}};
}

int LignesEnTeteChoixLibre(bool parCalendrier, bool diagnostic) { return !parCalendrier || diagnostic ? 1 : 0; }

// Room headers are found by column name, so the occurrences column can come or go without changing
// the key of the diagnostic column. The other kinds ignore the name.
std::string_view CleEnTeteChoix(std::uint8_t genre, std::string_view colonne, int position, bool compatibilite) {
  if (genre == crSalle) {
    if (colonne == "Nom") return "WinLibreTitreNom";
    if (colonne == "GroupeOuEffectif") return "WinLibreGrpeOuEff";
    if (colonne == "NbOccurenceAjoutees") return "WinLibreNb";
    if (colonne == "Diagnostic") return "WinLibreTitreDiagnostic";
    return "";
  }
  // Both tables follow the order in which ColonnesChoixLibre adds its columns. Position 1 is
  // therefore the name when the compatibility column is there, and the diagnostic when it is not.
  static constexpr std::array<std::string_view, 3> avec{"WinLibreTitreCompatib", "WinLibreTitreNom",
                                                        "WinLibreTitreDiagnostic"};
  static constexpr std::array<std::string_view, 2> sans{"WinLibreTitreNom", "WinLibreTitreDiagnostic"};
  // Refused before the cast, which would turn -1 into a huge unsigned index.
  if (position < 0) return "";
  const auto p = static_cast<std::size_t>(position);
  if (compatibilite) return p < avec.size() ? avec[p] : "";
  return p < sans.size() ? sans[p] : "";
}

std::string_view CleAucuneRessource(std::uint8_t genre) {
  return genre == crProfesseur || genre == crGroupe ? "WinLibreAucun" : "WinLibreAucune";
}

std::string TexteEnTetePartition(const std::string& partition) { return "   " + partition; }

// A name shorter than 17 is kept whole, and an empty one gives the leading space alone.
std::string TextePartieChoix(const std::string& nom) { return " " + nom.substr(0, 17); }

std::string TexteSalleChoix(const std::string& nom, const std::string& groupe) {
  return groupe.empty() ? nom : nom + " (" + groupe + ")";
}

std::string TitreCalendrierChoix(std::uint8_t genre, const std::string& nomCalendrier) {
  const TTitresCalendrier t = crTitresCalendrier(genre);
  // The calendar is recognised by its translated name, so the match holds only while that name is
  // in the language TraduireOuCle currently answers in. Any other name falls through to the plural
  // followed by the name.
  if (nomCalendrier == TraduireOuCle("WinCalendrierTrimestriel")) return TraduireOuCle(t.Trimestriel);
  if (nomCalendrier == TraduireOuCle("WinCalendrierSemestriel")) return TraduireOuCle(t.Semestriel);
  return TraduireOuCle(t.Autre) + " " + nomCalendrier;
}

// The order of the tests matters: plusieurs hides the seat count, and a count of 0 hides the
// shortfall. For example, 30 seats with an ecart of -2 give "30" with Inferieur set.
TCelluleGroupeOuEffectif CelluleGroupeOuEffectif(bool plusieurs, std::uint32_t effectif, std::int32_t ecart) {
  if (plusieurs) return {TraduireOuCle("WinLibreGr"), false};
  if (effectif == 0) return {" - ", false};
  return {std::to_string(effectif), ecart < 0};
}

std::string TexteOccurrences(std::uint32_t choisi, std::uint32_t maximum) {
  return std::to_string(choisi) + " / " + std::to_string(maximum);
}

// Trailing blanks are dropped but leading ones are not, and std::from_chars does not skip them, so
// "5 " is read as 5 while " 5" is refused. With a maximum of 10, "12" keeps 10 with a message and
// a title, and "0" keeps 1 with a message alone.
std::optional<TSaisieOccurrences> SaisirOccurrences(std::string_view texte, std::uint32_t maximum) {
  while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.remove_suffix(1);
  // Read on 64 bits so that a number too large for 32 bits is still brought down to the maximum
  // instead of being refused.
  std::uint64_t n = 0;
  const char* fin = texte.data() + texte.size();
  const auto [p, erreur] = std::from_chars(texte.data(), fin, n);
  // The parse must consume the whole text, so "3a" is refused. A minus sign is refused too, since
  // n is unsigned, as is a number that overflows 64 bits.
  if (texte.empty() || erreur != std::errc() || p != fin) return std::nullopt;
  TSaisieOccurrences s;
  if (n > maximum) {
    s.Choisi = maximum;
    s.Message = TraduireOuCle("WinLibreSaisirNombreInferieurOuEgal") + " " + std::to_string(maximum);
    s.Titre = TraduireOuCle("WinLibreNbOccurrenceTropGrand");
  } else if (n == 0) {
    s.Choisi = 1;
    s.Message = TraduireOuCle("WinLibreNbOccurrencePasInferieurA1");
  } else {
    // The cast loses nothing: n is at most maximum here, which is itself a 32-bit value.
    s.Choisi = static_cast<std::uint32_t>(n);
  }
  return s;
}

TMarqueCompatibilite MarqueCompatibilite(std::uint8_t compatibilite) {
  return compatibilite == 1 ? TMarqueCompatibilite::Verte
         : compatibilite == 2 ? TMarqueCompatibilite::Rouge
                              : TMarqueCompatibilite::Aucune;
}

// The first match wins, from the most severe down: a hard unavailability hides a soft one, which
// hides a wish.
TCarreDiagnostic CarreDiagnostic(std::uint64_t d) {
  if (crContient(d, DiagIndisponibiliteDureRessource)) return TCarreDiagnostic::Rouge;
  if (crContient(d, DiagIndisponibiliteSoupleClasse) || crContient(d, DiagIndisponibiliteSoupleProf) ||
      crContient(d, DiagIndisponibiliteSoupleSalle))
    return TCarreDiagnostic::Orange;
  if (crContient(d, DiagVoeuRessource)) return TCarreDiagnostic::Vert;
  return TCarreDiagnostic::Aucun;
}

// The order of the tests is the order of the pictures and does not follow the diagnostic numbers:
// 40 and 41 come before 33 to 36. Several diagnostics of one range add its picture once.
std::vector<std::string_view> ImagesDiagnostic(std::uint64_t d) {
  std::vector<std::string_view> images;
  if (crContient(d, DiagPlageHoraireGarantie)) images.push_back("DiagFicheCoursOrangeGaranti");
  if (crContient(d, DiagDemiJourneeTravaillee)) images.push_back("DiagFicheCoursViolet");
  if (crContientPlage(d, 4, 11)) images.push_back("DiagFicheCoursJaune");
  if (crContient(d, DiagJoursEcourtesGarantis)) images.push_back("DiagFicheCoursOrange");
  // Diagnostic 20 lies between the two ranges and does not bring this picture.
  if (crContientPlage(d, 14, 19) || crContientPlage(d, 21, 28)) images.push_back("DiagFicheCoursBleuClairIncomp");
  if (crContientPlage(d, 40, 41)) images.push_back("DiagFicheCoursMarronDemiPension");
  if (crContientPlage(d, 33, 36)) images.push_back("DiagFicheCoursVert");
  if (crContientPlage(d, 37, 39)) images.push_back("DiagFicheCoursRose");
  return images;
}

// The value 3 absorbs what follows: ranks 1, 1 give 1, while 1, 2, 1 give 3, because the last 1
// differs from the 3 already held and sets it again.
std::uint32_t CalendrierRessourcesFicheCours(const TypeFicheCours& fiche,
                                             const std::function<std::uint32_t(std::uint8_t, std::uint32_t)>& rang) {
  std::uint32_t commun = 0;
  for (const TypeElementFicheCours& e : fiche.Elements) {
    if (e.Numero == 0 || e.EstRemplacement) continue;
    if (e.Liste != ListeFicheGroupes && e.Liste != ListeFicheClasses && e.Liste != ListeFichePartiesDeClasse) continue;
    const std::uint32_t r = rang(GenreDeListeFicheCours(e.Liste), e.Numero);
    if (r == 0) continue;
    if (commun == 0)
      commun = r;
    else if (r != commun)
      commun = 3;
  }
  return commun;
}

bool AuMoinsUnCoursPlace(const TypeFicheCours& fiche, const std::function<std::uint8_t(std::uint32_t)>& etat) {
  // The elements are numbered from 1, so the last index is the count itself. The loop stops at the
  // first placed course.
  for (std::int32_t i = 1; i <= fiche.Cours.GetNombreElements(); ++i) {
    const std::uint8_t e = etat(fiche.Cours.Element(i));
    if (e >= 1 && e <= 3) return true;
  }
  return false;
}

std::uint32_t CalendrierRessourcesFicheCours(TNetBase* base, const TypeFicheCours& fiche) {
  if (base == nullptr) return 0;
  return CalendrierRessourcesFicheCours(fiche, [base](std::uint8_t genre, std::uint32_t ressource) {
    const std::uint32_t calendrier = TCalendrier::DeRessource(base, genre, ressource);
    // A resource without a calendar answers 0, which the shared loop skips.
    return calendrier != 0 ? TCalendrier::GetRang(base, calendrier) : 0u;
  });
}

bool AuMoinsUnCoursPlace(TNetBase* base, const TypeFicheCours& fiche) {
  if (base == nullptr) return false;
  // Declared before the reads and alive until the function returns, so it covers every
  // TCours::Lire made by the callback.
  const TPositionGardee position(TCours::Table(base));
  return AuMoinsUnCoursPlace(fiche, [base](std::uint32_t cours) {
    TypeCours c;
    // A course that cannot be read answers 4, outside the placed states 1 to 3, so it does not
    // count as placed.
    return TCours::Lire(base, cours, c) ? c.Etat : std::uint8_t{4};
  });
}

}  // namespace brevanor
