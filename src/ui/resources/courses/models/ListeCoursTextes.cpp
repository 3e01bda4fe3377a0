/*
 * Builds the display texts of a course by reading the base: its room names, its one-line
 * description, the sorted label names and its status on a set of weeks. The functions for the
 * current course describe the record the course table stands on, so TexteDescriptionCours moves
 * the table first and a position guard holds the earlier place. Both public status functions go
 * through statutSemaine, which turns the course's status and the week-by-week services into a pair
 * of translation keys and translates the long or the short one. An empty text is the answer when
 * there is no course to describe.
 */
#include "ui/resources/courses/models/ListeCoursTextes.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/LibellesCours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "netbase/NetBase.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"

namespace brevanor {

std::string TexteSallesCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                    std::string_view separateur) {
  const std::uint32_t cours = TCours::Courant(base);
  if (cours == 0) return {};
  TLibellesRessources libelles(base);
  std::string texte;
  (void)TRelationCoursRessource::PourChaqueRessourceDuCoursDeGenre(
      base, cours, GenreSalle, semaines, OptionsVisiteAucune, [&](const TVisiteRessource& v) {
        // The separator goes before each name once the text has begun, so none trails at the end.
        // Rooms A1 and B2 give "A1, B2", or "A1/B2" with the separator "/". An empty separator
        // means the default, so names cannot be run together.
        if (!texte.empty()) texte += separateur.empty() ? std::string_view(", ") : separateur;
        texte += libelles.LibelleRessource(GenreSalle, v.Ressource, 0, 2);
        // False lets the visit go on to the next room; the joined list depends on it.
        return false;
      });
  return texte;
}

std::string TexteDescriptionCoursCourant(TNetBase* base) {
  const std::uint32_t cours = TCours::Courant(base);
  if (cours == 0) return {};
  // The separators are added whatever the three texts hold: an empty middle text still leaves both
  // of them.
  TSourceColonnesCoursBase source(base);
  return source.TexteMatiere(cours) + " -- " + source.TexteProfesseurs(cours) + " -- " + source.TexteClasses(cours);
}

std::string TexteDescriptionCours(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || !TCours::Existe(base, cours)) return {};
  // The guard must be built before AllerA moves the table. The returned text is complete before
  // the guard is destroyed, so the description is still read on the requested course.
  const TPositionGardee position(t);
  if (!t->AllerA(cours)) return {};
  return TexteDescriptionCoursCourant(base);
}

bool RessourceVersElementCours(std::int32_t ressource, std::uint8_t genre, std::uint32_t secondeRessource,
                               std::uint32_t& element, std::uint8_t secondGenre) {
  (void)genre;
  (void)secondGenre;
  // The sign is tested before the cast, since -1 would become 4294967295 and could match a second
  // number of that value. 12 and 12 give element 12 and true; 12 and 13 give 0 and false. 0 and 0
  // give element 0 with true, so the result tells acceptance, not the element.
  const bool egales = ressource >= 0 && static_cast<std::uint32_t>(ressource) == secondeRessource;
  element = egales ? secondeRessource : 0;
  return egales;
}

bool ElementVersRessourceCours(std::uint32_t element, std::uint32_t& ressource, std::uint8_t& genre,
                               std::uint32_t& secondeRessource, std::uint8_t& secondGenre) {
  // Writing the same number to both resources is what lets RessourceVersElementCours accept the
  // pair on the way back.
  ressource = secondeRessource = element;
  genre = secondGenre = 0;
  return true;
}

std::vector<std::string> NomsLibellesCoursParNom(TNetBase* base) {
  std::vector<std::string> noms;
  TNetGenre* t = TableLibelleCours(base);
  if (t == nullptr || t->Curseur() == nullptr) return noms;
  {
    // The walk below moves the table's cursor; the inner block ends the guard's life as soon as
    // the names are copied, before the sort.
    const TPositionGardee position(t);
    for (bool ok = TypeQo::Premier(t->Curseur(), 1); ok; ok = TypeQo::Suivant(t->Curseur(), 1))
      noms.push_back(LireTexteCourt(&reinterpret_cast<const TypeLibelleCours*>(t->Article())->Libelle));
  }
  const auto minuscules = [](std::string s) {
    // The cast to unsigned char is required: tolower is undefined for a negative char, which an
    // accented byte can be. The string is a copy, so the listed names keep their case.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // A stable sort keeps names that differ only in case, such as "Option" and "OPTION", in the
  // order they were read.
  std::stable_sort(noms.begin(), noms.end(),
                   [&](const std::string& a, const std::string& b) { return minuscules(a) < minuscules(b); });
  return noms;
}

std::string TexteChoixLibelleCours(const std::vector<std::string>& noms, int ligne) {
  if (ligne <= 0) return TraduireOuCle("FicCoursAucun");
  // Rows count from 1 and the vector from 0: with three names, row 3 gives noms[2] and row 4 an
  // empty text. Rows of 0 or below have already returned, so the cast cannot wrap.
  return static_cast<std::size_t>(ligne) <= noms.size() ? noms[static_cast<std::size_t>(ligne) - 1] : std::string();
}

// ---- The week-by-week statuses

namespace {

// The two translation keys of one status, kept together so that a case chooses the status and the
// caller's flag chooses the form.
struct TStatutSemaine {
  const char* Long;
  const char* Court;
};
constexpr TStatutSemaine statutATraiter{"WinEtiquetteCours_RS_EtiquetteCoursATraiter",
                                        "WinEtiquetteCours_RS_CodeEtiquetteATraiter"};
constexpr TStatutSemaine statutMaintenu{"WinEtiquetteCours_RS_EtiquetteCoursMaintenu",
                                        "WinEtiquetteCours_RS_CodeEtiquetteMaintenu"};
constexpr TStatutSemaine statutDeplace{"WinEtiquetteCours_RS_EtiquetteCoursDeplace",
                                       "WinEtiquetteCours_RS_CodeEtiquetteDeplace"};
constexpr TStatutSemaine statutModifie{"WinEtiquetteCours_RS_EtiquetteCoursModifie",
                                       "WinEtiquetteCours_RS_CodeEtiquetteModifie"};
constexpr TStatutSemaine statutExceptionnel{"WinEtiquetteCours_RS_EtiquetteCoursExceptionnel",
                                            "WinEtiquetteCours_RS_CodeEtiquetteExceptionnel"};
constexpr TStatutSemaine statutRemplacement{"WinEtiquetteCours_RS_EtiquetteCoursRemplacement",
                                            "WinEtiquetteCours_RS_CodeEtiquetteRemplacement"};
constexpr TStatutSemaine statutAnnule{"WinEtiquetteCours_RS_EtiquetteCoursAnnule",
                                      "WinEtiquetteCours_RS_CodeEtiquetteAnnule"};
constexpr TStatutSemaine statutPermanence{"WinEtiquetteCours_RS_EtiquetteCoursPermanence",
                                          "WinEtiquetteCours_RS_CodeEtiquettePermanence"};
constexpr TStatutSemaine statutAbsence{"WinEtiquetteCours_RS_EtiquetteCoursAbsence",
                                       "WinEtiquetteCours_RS_CodeEtiquetteAbsence"};

std::string statutTexte(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

// The teachers of a replacement course on the weeks that its normal course does not have on
// its link's weeks.
std::vector<std::uint32_t> statutRemplacants(TNetBase* base, IAbsencesParSemaine* absences, std::uint32_t cours,
                                             const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> remplacants =
      TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, semaines);
  // Without the absences service or a normal course, normal stays 0 and nobody is removed: each
  // teacher of the course then counts as a replacement.
  const std::uint32_t normal = absences != nullptr ? absences->CoursNormalDuSubstitut(cours) : 0;
  if (normal != 0) {
    const std::vector<std::uint32_t> titulaires = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
        base, normal, GenreProfesseur, absences->DomaineLienSubstitut(cours));
    // Teachers present on both sides are not replacing anyone: with 4 and 7 on the replacement and
    // 4 on the normal course, only 7 stays.
    std::erase_if(remplacants, [&](std::uint32_t p) {
      return std::find(titulaires.begin(), titulaires.end(), p) != titulaires.end();
    });
  }
  // unique drops only neighbouring duplicates, so the sort must come first. It also sets the order
  // of the names in the detailed text: by teacher number, not by name.
  std::sort(remplacants.begin(), remplacants.end());
  remplacants.erase(std::unique(remplacants.begin(), remplacants.end()), remplacants.end());
  return remplacants;
}

std::string statutSemaine(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool detaille,
                          bool court) {
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, cours, c)) return {};
  const auto forme = [court](const TStatutSemaine& e) { return statutTexte(court ? e.Court : e.Long); };
  TContexteApplication* contexte = base->Contexte();
  // Without a context both services stay null; the cases below test them before use and fall back
  // to a simpler answer.
  TEmploiDuTempsParSemaine* parSemaine =
      contexte != nullptr ? &TEmploiDuTempsParSemaine::Instance(*contexte, base->GetNumero()) : nullptr;
  IAbsencesParSemaine* absences = parSemaine != nullptr ? parSemaine->Services().Absences : nullptr;
  switch (c.StatutCours) {
    case SC_EnseignementNormal: {
      // The occupation is cut down to the requested weeks, so an absence elsewhere does not count.
      // When no week is left, the absence lookup is skipped.
      const TypeOccupation occupation{c.Place, c.Duree, c.Periode, c.DomaineCours & semaines};
      if (absences != nullptr && !occupation.Domaine.EstVide() && absences->RessourceAbsente(cours, occupation))
        return forme(statutAbsence);
      // Tested after the absence, which therefore wins when both hold. A normal course modified on
      // these weeks reads as cancelled.
      if (parSemaine != nullptr && parSemaine->CoursModifieSurDomaine(cours, semaines)) return forme(statutAnnule);
      return {};
    }
    case SC_Remplacement: {
      if (parSemaine == nullptr) return forme(statutATraiter);
      // The whole flag word is kept beside the kind drawn from it, because bits 0x20 and 0x8000
      // are still tested below.
      const std::uint16_t drapeaux = parSemaine->ComparerAuCoursNormal(cours, semaines);
      switch (const std::uint8_t nature = TEmploiDuTempsParSemaine::NatureModification(drapeaux)) {
        case 0: return forme(statutATraiter);
        case 1: return forme(statutMaintenu);
        case 2: return forme(statutDeplace);
        case 6: return forme(statutExceptionnel);
        case 4:
        case 5:
        case 7: {
          // The short form is settled from the flags alone, without reading teachers. Kinds 4 and
          // 5 give the replacement code; kind 7 gives it only with the detailed flag and bit 0x20,
          // and the maintained code otherwise.
          if (court)
            return statutTexte(((detaille && (drapeaux & 0x20) != 0) || nature != 7) ? statutRemplacement.Court
                                                                                       : statutMaintenu.Court);
          // Teachers are looked up only when bit 0x8000 is set. The list can still come back
          // empty, when the normal course has the same teachers, and the choice then falls to the
          // last line of this case.
          const std::vector<std::uint32_t> remplacants =
              (drapeaux & 0x8000) != 0 ? statutRemplacants(base, absences, cours, semaines)
                                       : std::vector<std::uint32_t>{};
          if (!remplacants.empty()) {
            if (!detaille) return forme(statutRemplacement);
            std::string noms;
            for (const std::uint32_t p : remplacants)
              noms += (noms.empty() ? "" : ", ") + TAccesProfesseurs::GetNomFormate(base, p, 3);
            // The names take the place of the first "%s", two characters long; a translation
            // without it is returned unchanged, without names.
            std::string texte = TraduireOuCle("WinAffCoursRemplacamentDe");
            if (const std::size_t s = texte.find("%s"); s != std::string::npos) texte.replace(s, 2, noms);
            return texte;
          }
          return forme(nature == 7 ? statutMaintenu : statutModifie);
        }
        default: return forme(statutModifie);  // kind 3 and kinds 8 and above
      }
    }
    case SC_Annule: return forme(statutAnnule);
    case SC_Permanence: return forme(statutPermanence);
    default: return {};
  }
}

}  // namespace

std::string TexteStatutSemaineCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                    bool detaille) {
  return statutSemaine(base, cours, semaines, detaille, false);
}

std::string AbreviationStatutSemaineCours(TNetBase* base, std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& semaines, bool detaille) {
  // In the short form the detailed flag adds no names; it only matters for a replacement of kind 7
  // whose bit 0x20 is set.
  return statutSemaine(base, cours, semaines, detaille, true);
}

}  // namespace brevanor
