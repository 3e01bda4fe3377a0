#pragma once
// One course frame of the updated course card without windows: the labels its label chooser
// leaves out, the duration text (a father's number of children), the buttons' captions and
// states, the panel's colour case, and the guard that keeps a lone substitute's last resources.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

class TNetBase;

// The keys of the course labels left out: for a cancelled normal course the ones a held
// course takes, for a substitute "Absence" and "Cours annulé"; none otherwise.
std::vector<std::string> EtiquettesExcluesCadre(std::uint8_t statut, bool modifieSurSemaines);

// The duration label: a father's child courses and the key of "sessions", else the duration.
struct TTexteDureeCadre {
  bool Pere = false;
  std::uint32_t Nombre = 0;  // children or duration in steps
};
TTexteDureeCadre TexteDureeCadre(bool pere, std::uint32_t enfants, std::uint32_t duree);

// The edit and move buttons.
struct TBoutonsCadre {
  std::string CleEdition;
  bool EditionActive = true;
  bool DeplacementVisible = false, DeplacementActif = false;
};
// contexte: 2 in the weekly planning (the move never shows there).
TBoutonsCadre BoutonsCadre(std::uint8_t statut, bool substitutOrphelin, bool consultation, bool modifiable, int contexte);

// The panel: 0 the subject's colour (combo hidden), 1 the substitute's (label combo in blue),
// 2 the neutral grey of a modified normal course (combo in red), 3 a council's, unchanged.
int CasPanneauCadre(std::uint8_t statut, bool modifieSurSemaines);

// Removing a resource from a substitute without normal course keeps its last resource: a
// teacher, class, class part or room when the course holds fewer than 2 resources (groups not
// counted), a group whose components are as many as those resources or more.
bool RetraitRessourceRefuse(bool sansCoursNormal, std::uint8_t genre, std::uint32_t ressourcesHorsGroupes,
                            std::uint32_t composantesGroupe);
// The same read in the base for the course's resource on the weeks: a substitute without
// normal course, its resources on the weeks other than groups, the group's components.
bool RetraitRessourceRefuseDeLaBase(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                    const TypeDomaineHebdomadaire& semaines);

// ---- The diagnostic view: the refusals of the shown course's place, row by row.

// The border of a frame that shows diagnostics (0x00BBGGRR).
inline constexpr std::uint32_t CouleurBordureDiagnosticCadre = 0x00BF00;
// The rank, among the grid's shown weeks, of the week whose diagnostics a highlighted frame
// takes: the first week of the occupation; -1 when the grid does not show it.
int RangDiagnosticCadre(const TypeDomaineHebdomadaire& semainesGrille, const TypeDomaineHebdomadaire& semainesOccupation);
// A row drawn from its causes (both diagnostics united): a subject row is red on a subject
// cause and its picture always tells the course's causes; a resource row is red when the
// resource is occupied, unavailable or absent at the place (47 to 49), its picture shown only
// for the last two.
struct TDiagnosticLigneCadre {
  bool Rouge = false;
  bool Image = false;
  bool operator==(const TDiagnosticLigneCadre&) const = default;
};
TDiagnosticLigneCadre DiagnosticLigneCadre(bool matiere, TypeDiagnostics causes);
// The width of the lists' count column: 30, or with diagnostics the picture's width and 2.
int LargeurColonneNombreCadre(bool diagnostics, int largeurImage);

// ---- Without diagnostics.

// A resource row's count shows when the sheet holds several courses, when the resource takes
// part in the course more than once, or when it may take several courses at once.
bool NombreVisibleCadre(std::uint32_t coursDeLaFiche, std::uint32_t nombre, std::uint32_t simultane);
// Rows selected together: a group and one of its own classes or class parts (resource genres).
bool RessourcesLieesCadre(TNetBase* base, std::uint8_t genreA, std::uint32_t a, std::uint8_t genreB, std::uint32_t b);

}  // namespace brevanor
