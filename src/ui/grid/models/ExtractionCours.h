#pragma once
// The course extraction walks, without their menu: each walks the courses of a base, decides
// a mark for each and writes it through the course marks (MarquesExtraction.h), so that the
// father and child rules always apply. Commands that start from a selection of other records
// (subjects, resources, service lines, the extraction dialog) work in one of three modes;
// commands that test a property make the extraction exactly the courses that have it. The
// tests that belong to other subsystems (placeability, MEF conformity, the room capacity...)
// come through ITestsCoursExtraction.
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/verifier/PausesGrille.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;

// The extraction mode: a new extraction (every course first unmarked, then the chosen ones
// marked), an addition (unmarked chosen courses marked) or a removal (marked chosen courses
// unmarked). The menu items and the dialog buttons carry it as 0, 1, 2.
enum : std::uint8_t { ME_Nouvelle = 0, ME_Ajout = 1, ME_Retrait = 2 };

// Whether a course with that mark is handled in the mode (every course in a new extraction),
// and the mark a chosen course gets.
bool CoursTraiteDansMode(std::uint8_t mode, bool marque);
inline bool MarqueDuMode(std::uint8_t mode) { return mode != ME_Retrait; }

// What every walk reads: the base, its current weeks and whether the course list shows the
// child courses (a father's children are then marked with it).
struct TCadreExtraction {
  TNetBase* Base = nullptr;
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  bool FilsAffiches = false;
};

// The course's subject is the subject, or one of its relations names it, or (for a father or a
// course shared out in mode 5) one of its children concerns it.
bool CoursConcerneMatiere(TNetBase* base, std::uint32_t cours, std::uint32_t matiere);

// The normal teaching courses that are not children, in number order, each given its mark by
// the subjects: in a new extraction each is unmarked first; a course handled in the mode that
// concerns one of the subjects gets the mode's mark.
void ExtraireCoursDesMatieres(const TCadreExtraction& cadre, std::span<const std::uint32_t> matieres,
                              std::uint8_t mode);

// The resources a selected display element stands for: itself and, for a class whose list does
// not show its components, the resources linked to it (the base's relation services; none
// installed: the class alone).
std::vector<TGenreRessourceEtNumero> RessourcesDElement(TContexteApplication& contexte, std::int32_t numeroBase,
                                                        TGenreRessourceEtNumero element, bool composantesAffichees);
// In a new extraction every course is unmarked first; then each course of each resource (a
// child counting as its father) handled in the mode gets the mode's mark.
void ExtraireCoursDesRessources(const TCadreExtraction& cadre, std::span<const TGenreRessourceEtNumero> ressources,
                                std::uint8_t mode);

// A line of the service display: its establishment, its four keys (a heading fills the first
// one, two or three), its set of numbers and the course it names (0: a heading).
struct TLigneServiceExtraction {
  std::uint32_t Etablissement = 0;
  std::string Cles[4];
  std::vector<std::uint32_t> Numeros;
  std::uint32_t Cours = 0;
};
// The courses of the selected lines (indexes into the lines, in the service order) of the
// establishment: a line's course (its father for a child); for a heading, the courses of the
// lines that follow it while their keys stay the heading's (first, second or third level).
std::set<std::uint32_t> CoursDesLignesService(TNetBase* base, std::span<const TLigneServiceExtraction> lignes,
                                              std::span<const std::size_t> selection, std::uint32_t etablissement);
// Every course that is not a child is marked exactly when it is in the set.
void ExtraireCoursDeLEnsemble(const TCadreExtraction& cadre, const std::set<std::uint32_t>& cours);
// The extracted courses that are not children and are in the set are unmarked.
void EnleverCoursDeLEnsemble(const TCadreExtraction& cadre, const std::set<std::uint32_t>& cours);

// The STSWEB export check of a course: its problem flags; the flags of 0x22C block the export.
inline constexpr std::uint32_t ProblemesBloquantsSTS = 0x22C;
// Every normal teaching course is unmarked; those whose check blocks (a child's father, and the
// child-course display is then switched on: filsAffiches set) are marked. True when the
// child-course display was switched on.
bool ExtraireCoursNonExportablesSTS(TCadreExtraction& cadre, const std::function<std::uint32_t(std::uint32_t)>& problemes);

// Which courses a property walk visits.
enum class TCoursVisites : std::uint8_t {
  HorsFils,          // every course but the child courses
  NormauxHorsFils,   // normal teaching courses that are not children
  Normaux,           // every normal teaching course
};
// Each visited course, in number order, gets the test's answer as its mark.
void ExtraireCoursSelonTest(const TCadreExtraction& cadre, TCoursVisites visites,
                            const std::function<bool(std::uint32_t)>& test);

// The indicator kinds of the menu: 0 not placeable, 1 not exportable, 2 not precise enough for
// printing, 3 not exportable to PROECO.
inline constexpr std::uint16_t IndicateursNonExportables1 = 0x16D, IndicateursNonExportables2 = 0x282;
inline constexpr std::uint16_t IndicateursNonExportablesPROECO = 0x22FF;
// Kinds 1 and 3 read the course's indicators (kind 1 never for a course whose export kind is 2).
bool CoursNonExportable(TNetBase* base, std::uint32_t cours, std::uint8_t genre);

// The tests of the other subsystems, per course; the defaults answer as a base where no course
// has the property.
struct ITestsCoursExtraction {
  virtual ~ITestsCoursExtraction() = default;
  virtual bool NonPlacable(std::uint32_t cours) { return (void)cours, false; }
  virtual bool PrecisionInsuffisante(std::uint32_t cours) { return (void)cours, false; }
  virtual bool NonConformeMEF(std::uint32_t cours) { return (void)cours, false; }
  virtual bool Complexe(std::uint32_t cours) { return (void)cours, false; }
  virtual bool Asynchrone(std::uint32_t cours) { return (void)cours, false; }
  virtual bool NonConstantSurAnnee(std::uint32_t cours) { return (void)cours, false; }
  virtual bool ProblemeSite(std::uint32_t cours) { return (void)cours, false; }
  // The course stands on a place its constraints do not allow on its weeks.
  virtual bool PlaceNonAutorisee(std::uint32_t cours) { return (void)cours, false; }
  // A room of the course is too small for its headcount on the current weeks.
  virtual bool SalleTropPetite(std::uint32_t cours) { return (void)cours, false; }
};
bool CoursSelonIndicateur(TNetBase* base, ITestsCoursExtraction& tests, std::uint32_t cours, std::uint8_t genre);
// For the calculation launch: adds to the set every extracted normal teaching course in the
// base's weeks that is not placeable.
void CoursComplexesNonPrecisesExtraits(TNetBase* base, ITestsCoursExtraction& tests, std::set<std::uint32_t>& cours);

// Room problems: bit 0 the headcount (a room too small), bit 1 fewer rooms than teachers on the
// current weeks. A father is judged through its children (one is enough).
enum : std::uint8_t { PS_Effectif = 1, PS_NombreProfesseurs = 2 };
bool CoursAvecProblemeSalle(const TCadreExtraction& cadre, ITestsCoursExtraction& tests, std::uint32_t cours,
                            std::uint8_t choix);

// Every course record: a normal teaching course that is not a father is marked when it crosses a
// break; every other gets false.
void ExtraireCoursChevauchantRecreation(const TCadreExtraction& cadre, std::uint32_t placesParJour,
                                        std::uint32_t b1, std::uint32_t b2);

// The course extraction dialog's choices.
struct TCriteresCours {
  bool AvecDuree = false;
  std::uint32_t Duree = 0;
  bool AvecPeriode = false;
  std::uint8_t Periode = 0;  // 2: every week, 3: not every week, else that week kind
  bool AvecPonderation = false;
  std::uint32_t Ponderation = 0;
  bool AvecProprietes = false;
  std::int32_t MinProfesseurs = 0, MinClasses = 0, MinSalles = 0;
  bool Places = false, NonPlaces = false, EntierementDansPlage = false, Verrouilles = false, Echecs = false;
  bool Variables = false, Fixes = false;
  bool AuMoinsUneRessource = false;  // false: all of the resources
};
// Place flags of the dialog's grid: a course covering a place flagged 29 passes; over the places
// flagged 30, it must occupy one (or, entirely in the range, all).
inline constexpr std::uint8_t DrapeauPlaceCouverte = 29, DrapeauPlagePlaces = 30;
struct TDialogueExtractionCours {
  TCriteresCours Criteres;
  std::vector<std::uint32_t> Matieres;
  // The resources listed (no subject); a number 0 is the empty article of its genre: the course
  // must then have no resource of that genre.
  std::vector<TGenreRessourceEtNumero> Ressources;
  std::vector<std::uint8_t> Grille;  // per place of the week: its flag (0 none)
  bool SeulementExtraits = false;
  bool FiltreSites = false;
  std::set<std::uint32_t> Sites;
};
// The criteria on a course (a father passes when one of its children passes, tried first).
bool CoursSatisfaitCriteres(const TCadreExtraction& cadre, const TDialogueExtractionCours& d, std::uint32_t cours);
// The grid test on a course of that place and length (the first grid; places past the week are
// left out).
bool CoursSatisfaitGrille(const TDialogueExtractionCours& d, std::uint32_t place, std::uint32_t duree);
// The dialog's walk in its mode (every normal teaching course that is not a child).
void ExtraireCoursSelonCriteres(const TCadreExtraction& cadre, const TDialogueExtractionCours& d, std::uint8_t mode);

}  // namespace brevanor
