#pragma once
// The columns of the course list: the 30 numbered columns (identifier, hint keys, width), the
// order in which a list form registers them, and the painting rules every course cell shares
// (background, italics, indent, state colour, pictures by state, failure, export status), as
// plain functions of the course's values.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/courses/Cours.h"

namespace brevanor {

// The column numbers (the number the sort settings hold).
enum TColonneCours : std::uint8_t {
  ColCoursBidon = 0, ColCoursDuree, ColCoursJourHeure, ColCoursPeriodes, ColCoursCalendrier,
  ColCoursFractionnable, ColCoursFrequence, ColCoursEtat, ColCoursNbPlacesPossibles, ColCoursRepartition,
  ColCoursCouleur, ColCoursProf, ColCoursMatiere, ColCoursClasse, ColCoursEffectif, ColCoursGroupeAGenerer,
  ColCoursSalle, ColCoursSite, ColCoursInterclasse, ColCoursDiscipline, ColCoursAlt, ColCoursMod, ColCoursCoEns,
  ColCoursPond, ColCoursStatusExportMorVane, ColCoursStatusExportSTSWEB, ColCoursImpressionMonoBloc,
  ColCoursImpressionSeancesprofs, ColLibelleCours, ColDateDerniereModifCours
};
inline constexpr std::size_t NombreColonnesCours = 30;

struct TDefinitionColonneCours {
  const char* Identifiant;
  const char* Aide;       // hint key (none for the placeholder)
  const char* AideSuite;  // second hint key, joined by "\r\n" (alternation, weighting)
  int Largeur;
};
extern const std::array<TDefinitionColonneCours, NombreColonnesCours> ColonnesCours;
// The order in which the list form registers the columns (every column but the placeholder).
extern const std::array<std::uint8_t, NombreColonnesCours - 1> OrdreEnregistrementColonnesCours;

// The base's features some columns depend on: group to generate (15), modality (21),
// co-teaching (22), MORVANE export status (24).
struct TOptionsColonnesCours {
  bool GroupeAGenerer = false, Modalites = false, CoEnseignement = false, ExportMorVane = false;
};
bool ColonneCoursEnregistree(std::uint8_t colonne, const TOptionsColonnesCours& options);
// The hint of a column: its key's translation, the two texts joined by "\r\n" for columns 20
// and 23, "%s" of column 15 replaced by the given text.
std::string AideColonneCours(std::uint8_t colonne, const std::string& remplacement = {});

// ---- Rows

// A course is a row of the list: normal teaching, in the active domain, extracted.
bool EstLigneListeCours(const TypeCours& c);
// The list order: status, in-domain first, extracted first, the two sort values, then simple
// and father courses before child courses (by their father's number), then the parentage.
bool AvantDansListeCours(const TypeCours& a, const TypeCours& b);

// ---- Cell painting rules

// The list's display mode in which child courses are drawn like the others.
inline constexpr std::uint8_t ModeListeSansFils = 10;
// Text colours by state (Etat 0 to 4), from the 16-colour palette: failed red, placed black,
// not placed blue; black for other values.
std::uint32_t CouleurEtatCours(std::uint8_t etat);

// What the background rules read of the row and the list.
struct TSituationCelluleCours {
  std::uint8_t ModeListe = 0;
  bool NonModifiable = false;       // the course is outside the active period
  bool PeriodeCloturee = false;     // the active period is closed
  bool ListeCoursNonPlaces = false; // the list is the courses-not-placed window's
  bool DeplacementCoursVerrouilles = false;
  std::uint8_t Etat = 0;
};
// Whether the cell of the column takes the list's skin background (else it stays white: a cell
// the user may edit).
bool FondSkinColonneCours(std::uint8_t colonne, const TSituationCelluleCours& s);
// Whether a child course's cell is drawn in italics, and the indent of its text.
bool ItaliqueColonneCours(std::uint8_t colonne, std::uint8_t parente, std::uint8_t modeListe);
int RetraitColonneCours(std::uint8_t colonne, std::uint8_t parente, std::uint8_t modeListe);

// The day-and-time cell: not placed (place at or past the places of the week), or the day and
// start-time texts (shown only for a course whose Etat is 1, 2 or 3).
bool CoursNonPlaceDansGrille(std::uint32_t place, std::uint32_t placesSemaine);
bool JourHeureAffiches(std::uint8_t etat);

// Picture names ("" for none).
const char* ImageFractionnableCours(std::uint8_t fractionnable);
// The state picture; none for a child course except in list mode 10.
const char* ImageEtatCours(std::uint8_t etat, std::uint8_t parente, std::uint8_t modeListe);
// The possible-places cell: no picture without failure reason; "i+Rouge" for reason 9, else
// "i+Vert".
const char* ImagePlacesPossibles(std::uint8_t raisonEchec);

// The MORVANE export status pictures: the main one, the information picture at the right edge,
// the detail picture at the right edge.
struct TImagesExportMorVane {
  const char* Principale = "";
  bool Information = false;
  bool Detail = false;
};
TImagesExportMorVane ImagesExportMorVane(std::uint8_t statut, std::uint16_t indicateurs);
// The STSWEB exportability pictures: by the check's kind, with the information picture when
// its flags are not 0.
struct TImagesExportSTSWEB {
  const char* Principale = "";
  bool Information = false;
};
TImagesExportSTSWEB ImagesExportSTSWEB(std::uint8_t genre, std::uint32_t drapeaux);
// The mono-block printing text key (after the "CocheVerte" picture): bit 1 "WinConstGroupes",
// else bit 2 "WinConstParties"; "" otherwise.
const char* CleImpressionMonoBloc(std::uint8_t impression);
// The teachers' lessons print mode key: 1 "WinCoursClasses", 2 "WinCoursParties",
// 3 "WinCoursGroupes", else "".
const char* CleImpressionSeancesProfesseurs(std::uint8_t type);
// The alternation and weighting cells mark with " *" a course that differs within itself:
// its alternation number (computed from the weeks) when a resource of the course has other
// weeks than the course; its weighting when a child course or a resource has another one (a
// resource's weighting 0 is the course's own).
bool RessourceAutresSemainesCours(const TypeDomaineHebdomadaire& semainesCours,
                                  const std::vector<TypeDomaineHebdomadaire>& semainesRessources);
bool PonderationDifferenteCours(std::uint32_t ponderation, const std::vector<std::uint32_t>& ponderationsFils,
                                const std::vector<std::uint32_t>& ponderationsRessources);
std::string TexteMarqueCours(const std::string& texte, bool differe);

// The colour cell's inset: 5 pixels on every side for a child course.
int RetraitCouleurCours(std::uint8_t parente);

}  // namespace brevanor
