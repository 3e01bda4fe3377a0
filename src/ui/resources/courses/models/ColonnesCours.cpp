/*
 * Holds the rules of the course list that need no window: its columns, its row filter and order,
 * and the look of each cell. The functions take plain values or a course article and return a
 * decision, an image name, a text or a key, without reading the base or changing anything. Column
 * numbers tie the parts together, indexing the definition table and driving the switches. Many
 * answers also depend on whether the course is a child and on whether the list mode is
 * ModeListeSansFils.
 */
#include "ui/resources/courses/models/ColonnesCours.h"

#include <algorithm>

#include "kernel/Traduire.h"

namespace brevanor {

// Indexed directly by column number, so each row must stand at the position of its constant;
// inserting a row in the middle shifts the definitions of those after it.
const std::array<TDefinitionColonneCours, NombreColonnesCours> ColonnesCours{{
    {"ColCoursBidon", "", "", 0},
    {"ColCoursDuree", "FicListeCoursHintDuree", "", 42},
    {"ColCoursJourHeure", "FicListeCoursHintJourHeure", "", 42},
    {"ColCoursPeriodes", "FicListeCoursHintPeriodes", "", 42},
    {"ColCoursCalendrier", "FicListeCoursHintCalendrier", "", 42},
    {"ColCoursFractionnable", "FicListeCoursHintFractionnable", "", 18},
    {"ColCoursFrequence", "FicListeCoursHintFrequence", "", 18},
    {"ColCoursEtat", "FicListeCoursHintEtat", "", 18},
    {"ColCoursNbPlacesPossibles", "FicListeCoursHintNbPlacesPossibles", "", 18},
    {"ColCoursRepartition", "FicListeCoursHintRepartition", "", 18},
    {"ColCoursCouleur", "FicListeCoursHintCouleur", "", 18},
    {"ColCoursProf", "FicListeCoursHintProfDuCours", "", 92},
    {"ColCoursMatiere", "FicListeCoursHintMatiere", "", 92},
    {"ColCoursClasse", "FicListeCoursHintClassesParties", "", 92},
    {"ColCoursEffectif", "FicListeCoursHintEffectif", "", 40},
    {"ColCoursGroupeAGenerer", "FicListeCoursHintGroupeAGenerer", "", 92},
    {"ColCoursSalle", "FicListeCoursHintSalle", "", 92},
    {"ColCoursSite", "FicListeCoursHintSite", "", 18},
    {"ColCoursInterclasse", "FicListeCoursHintInterclasse", "", 15},
    {"ColCoursDiscipline", "FicListeCoursHintDiscipline", "", 18},
    {"ColCoursAlt", "FicListeCoursHintAlternance", "FicListeCoursHintAlternanceSuite", 18},
    {"ColCoursMod", "FicListeCoursHintModalite", "", 10},
    {"ColCoursCoEns", "FicListeCoursHintCoEnseignement", "", 8},
    {"ColCoursPond", "FicListeCoursHintPonderation", "FicListeCoursHintPonderationSuite", 42},
    {"ColCoursStatusExportMorVane", "FicListeCoursHintStatusExportMorVane", "", 20},
    {"ColCoursStatusExportSTSWEB", "FicListeCoursHintStatusExportSTSWEB", "", 20},
    {"ColCoursImpressionMonoBloc", "FicListeCoursHintImpressionMonoBloc", "", 35},
    {"ColCoursImpressionSeancesprofs", "FicListeCoursHintImpressionSeancesProfs", "", 30},
    {"ColLibelleCours", "FicListeCoursHintLibelle", "", 18},
    {"ColDateDerniereModifCours", "FicListeCoursHintDateModif", "", 18},
}};

// Each column number except 0 appears once. The order is that of the numbers but for two swaps: 2
// comes before 1, and 8 before 7. A new column must be added here too, as the array's size follows
// NombreColonnesCours.
const std::array<std::uint8_t, NombreColonnesCours - 1> OrdreEnregistrementColonnesCours{
    2, 1, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// Four columns depend on an option; the others are accepted as long as the number is within the
// table, so an unknown number gives false.
bool ColonneCoursEnregistree(std::uint8_t colonne, const TOptionsColonnesCours& options) {
  switch (colonne) {
    case ColCoursBidon: return false;
    case ColCoursGroupeAGenerer: return options.GroupeAGenerer;
    case ColCoursMod: return options.Modalites;
    case ColCoursCoEns: return options.CoEnseignement;
    case ColCoursStatusExportMorVane: return options.ExportMorVane;
    default: return colonne < NombreColonnesCours;
  }
}

std::string AideColonneCours(std::uint8_t colonne, const std::string& remplacement) {
  // The bound is tested before the table is indexed; the dummy column and unknown numbers give an
  // empty text.
  if (colonne == ColCoursBidon || colonne >= NombreColonnesCours) return {};
  const TDefinitionColonneCours& d = ColonnesCours[colonne];
  std::string texte;
  texte = TraduireOuCle(d.Aide);
  // Only the alternation and weighting columns have a second text, put on a new line.
  if (*d.AideSuite != '\0') {
    texte += "\r\n" + TraduireOuCle(d.AideSuite);
  }
  if (colonne == ColCoursGroupeAGenerer)
    if (const std::size_t p = texte.find("%s"); p != std::string::npos) texte.replace(p, 2, remplacement);
  return texte;
}

bool EstLigneListeCours(const TypeCours& c) {
  // The same three fields lead the sort in AvantDansListeCours, so the rows that pass this test
  // stand together in the sorted order.
  return c.StatutCours == SC_EnseignementNormal && c.DansDomaine != 0 && c.EstExtrait != 0;
}

namespace {
// The father key: 0 for simple and father courses, the father's number for a child.
std::uint32_t listeCoursPere(const TypeCours& c) { return c.Parente == PC_CoursFils ? c.CoursPere : 0; }
}  // namespace

// A strict order, as sorting needs: each key decides only when the previous ones are equal, and
// two courses equal on all of them give false both ways.
bool AvantDansListeCours(const TypeCours& a, const TypeCours& b) {
  if (a.StatutCours != b.StatutCours) return a.StatutCours < b.StatutCours;
  // The flags are compared as true or false, so two different non-zero values count as equal.
  // Courses with the flag set come first.
  if ((a.DansDomaine != 0) != (b.DansDomaine != 0)) return a.DansDomaine != 0;
  if ((a.EstExtrait != 0) != (b.EstExtrait != 0)) return a.EstExtrait != 0;
  if (a.ValeurTri1 != b.ValeurTri1) return a.ValeurTri1 < b.ValeurTri1;
  if (a.ValeurTri2 != b.ValeurTri2) return a.ValeurTri2 < b.ValeurTri2;
  // With equal sort values, key 0 puts simple and father courses ahead of the children, which are
  // then grouped by father: children of 8 come before children of 12.
  const std::uint32_t pa = listeCoursPere(a), pb = listeCoursPere(b);
  if (pa != pb) return pa < pb;
  return a.Parente < b.Parente;
}

std::uint32_t CouleurEtatCours(std::uint8_t etat) {
  // The palette's red, black and blue (TColor 0x00BBGGRR).
  constexpr std::uint32_t rouge = 0x0000FF, noir = 0x000000, bleu = 0xFF0000;
  switch (etat) {
    case EC_EnEchec: return rouge;
    case EC_NonPlace: return bleu;
    // Placed and locked courses fall here, as does any unknown state.
    default: return noir;
  }
}

bool FondSkinColonneCours(std::uint8_t colonne, const TSituationCelluleCours& s) {
  switch (colonne) {
    case ColCoursDuree:
      return s.ModeListe == ModeListeSansFils || s.PeriodeCloturee || s.NonModifiable || s.ListeCoursNonPlaces;
    // Here only EC_Impose counts as locked, and only while moving locked courses is off; a course
    // in EC_ToujoursPose does not trigger this condition.
    case ColCoursFrequence:
      return s.ListeCoursNonPlaces || s.PeriodeCloturee || s.NonModifiable ||
             (!s.DeplacementCoursVerrouilles && s.Etat == EC_Impose);
    case ColCoursJourHeure:
    case ColCoursCalendrier:
    case ColCoursNbPlacesPossibles:
    case ColCoursProf:
    case ColCoursMatiere:
    case ColCoursClasse:
    case ColCoursEffectif:
    case ColCoursGroupeAGenerer:
    case ColCoursSalle:
    case ColDateDerniereModifCours:
      // These columns answer true whatever the situation, and the next group false even for a
      // course that cannot be modified.
      return true;
    case ColCoursFractionnable:
    case ColCoursEtat:
    case ColCoursStatusExportMorVane:
    case ColCoursStatusExportSTSWEB:
    case ColCoursImpressionSeancesprofs:
      return false;
    case ColCoursImpressionMonoBloc:
      return false;
    default:  // periods, distribution, colour, site, inter-class, discipline, alternation, modality...
      return s.NonModifiable;
  }
}

// Only child courses can be in italics. The first group also needs a list mode other than
// ModeListeSansFils; the second is in italics in any mode.
bool ItaliqueColonneCours(std::uint8_t colonne, std::uint8_t parente, std::uint8_t modeListe) {
  if (parente != PC_CoursFils) return false;
  switch (colonne) {
    case ColCoursDuree:
    case ColCoursJourHeure:
    case ColCoursProf:
    case ColCoursMatiere:
    case ColCoursClasse:
    case ColCoursEffectif:
      return modeListe != ModeListeSansFils;
    case ColCoursFrequence:
    case ColCoursNbPlacesPossibles:
    case ColCoursCouleur:
    case ColCoursSalle:
    case ColCoursSite:
    case ColCoursDiscipline:
    case ColCoursAlt:
    case ColCoursMod:
    case ColCoursPond:
      return true;
    default:
      return false;
  }
}

// Narrower than the italics: a child's duration and day and hour are never indented, and its room
// is indented in any mode.
int RetraitColonneCours(std::uint8_t colonne, std::uint8_t parente, std::uint8_t modeListe) {
  if (parente != PC_CoursFils) return 0;
  switch (colonne) {
    case ColCoursProf:
    case ColCoursMatiere:
    case ColCoursClasse:
    case ColCoursEffectif:
      return modeListe != ModeListeSansFils ? 10 : 0;
    case ColCoursSalle:
      return 10;
    default:
      return 0;
  }
}

// Places count from 0: with 100 places in the week, 99 is the last one in the grid and 100 is
// already outside.
bool CoursNonPlaceDansGrille(std::uint32_t place, std::uint32_t placesSemaine) { return place >= placesSemaine; }

// Both locked states count as having a place; failed and not placed courses show no day or hour.
bool JourHeureAffiches(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

const char* ImageFractionnableCours(std::uint8_t fractionnable) { return fractionnable != 0 ? "CoursVariable" : "CoursFixe"; }

const char* ImageEtatCours(std::uint8_t etat, std::uint8_t parente, std::uint8_t modeListe) {
  // Tested before the state: a child shown in a mode other than ModeListeSansFils has no state
  // image, even when failed or locked.
  if (parente == PC_CoursFils && modeListe != ModeListeSansFils) return "";
  switch (etat) {
    case EC_EnEchec: return "EtatEnEchec";
    case EC_Impose: return "VerrouRouge";
    case EC_ToujoursPose: return "VerrouVert";
    case EC_Pose: return "EtatPlace";
    case EC_NonPlace: return "EtatNonPlace";
    default: return "";
  }
}

const char* ImagePlacesPossibles(std::uint8_t raisonEchec) {
  if (raisonEchec == 0) return "";
  // Any reason other than 0 and 9 gives the green image.
  return raisonEchec == 9 ? "i+Rouge" : "i+Vert";
}

TImagesExportMorVane ImagesExportMorVane(std::uint8_t statut, std::uint16_t indicateurs) {
  TImagesExportMorVane r;
  // Status 2 shows its cross and nothing else, and higher ones show nothing; the indicators are
  // read only for 0 and 1.
  if (statut == 2) {
    r.Principale = "CocheCroixRouge";
    return r;
  }
  if (statut > 2) return r;
  // The two masks together cover bits 0 to 9 except bit 4 (0x10), which is tested apart because it
  // matters only to status 0 and to the detail.
  const bool complet = (indicateurs & 0x16D) == 0 && (indicateurs & 0x282) == 0;
  // Needs bits 0 to 9 all clear and at least one of bits 10 to 12 set: 0x0400 gives the detail,
  // 0x0410 does not.
  const bool detail = complet && (indicateurs & 0x10) == 0 && (indicateurs & 0x1C00) != 0;
  if (statut == 0) {
    // With indicators 0x10, status 0 gives the red image with the information mark, while status 1
    // gives the ordinary image without it.
    const bool sain = complet && (indicateurs & 0x10) == 0;
    r.Principale = sain ? "CoursExportMVCours&Service" : "CoursExportMVCours&ServiceRouge";
    r.Information = !sain;
  } else {
    r.Principale = complet ? "CoursExportMVCours" : "CoursExportMVCoursRouge";
    r.Information = !complet;
  }
  r.Detail = detail;
  return r;
}

TImagesExportSTSWEB ImagesExportSTSWEB(std::uint8_t genre, std::uint32_t drapeaux) {
  TImagesExportSTSWEB r;
  switch (genre) {
    case 0:
    case 1: r.Principale = "CoursExportSTSExportable"; break;
    case 2: r.Principale = "CoursExportSTSNonExportable"; break;
    case 3: r.Principale = "CocheCroixRouge"; break;
    default: break;
  }
  // Independent of the kind: an unknown kind has no main image here but still gets the information
  // mark when a flag is set.
  r.Information = drapeaux != 0;
  return r;
}

const char* CleImpressionMonoBloc(std::uint8_t impression) {
  // Bit 0x02 wins when both are set: 0x06 gives the key for groups. Other bits are ignored.
  if ((impression & 0x02) != 0) return "WinConstGroupes";
  if ((impression & 0x04) != 0) return "WinConstParties";
  return "";
}

const char* CleImpressionSeancesProfesseurs(std::uint8_t type) {
  switch (type) {
    case 1: return "WinCoursClasses";
    case 2: return "WinCoursParties";
    case 3: return "WinCoursGroupes";
    // Type 0 and those above 3 give an empty key.
    default: return "";
  }
}

int RetraitCouleurCours(std::uint8_t parente) { return parente == PC_CoursFils ? 5 : 0; }

bool RessourceAutresSemainesCours(const TypeDomaineHebdomadaire& semainesCours,
                                  const std::vector<TypeDomaineHebdomadaire>& semainesRessources) {
  // Week sets are compared for equality, not inclusion: a resource present on only part of the
  // course's weeks also counts. No resources gives false.
  return std::any_of(semainesRessources.begin(), semainesRessources.end(),
                     [&](const TypeDomaineHebdomadaire& w) { return !(w == semainesCours); });
}

bool PonderationDifferenteCours(std::uint32_t ponderation, const std::vector<std::uint32_t>& ponderationsFils,
                                const std::vector<std::uint32_t>& ponderationsRessources) {
  // A weighting of 0 is ignored for a resource but not for a child. For a course at 100, resources
  // at 0 and 100 make no difference, while a child at 0 does.
  return std::any_of(ponderationsFils.begin(), ponderationsFils.end(),
                     [&](std::uint32_t p) { return p != ponderation; }) ||
         std::any_of(ponderationsRessources.begin(), ponderationsRessources.end(),
                     [&](std::uint32_t p) { return p != 0 && p != ponderation; });
}

std::string TexteMarqueCours(const std::string& texte, bool differe) { return differe ? texte + " *" : texte; }

}  // namespace brevanor
