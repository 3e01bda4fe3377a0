#pragma once
// The course list form's own rules, without a widget: when its selection is published under
// the waiting window, its two sort levels, the catalogue rows whose availability it forces,
// which entries it accepts, the possible-places reason of a course, the MORVANE export box
// and the STSWEB box (what they hold, where they open) and the life of the export box between
// a press and its release.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/sheets/models/FormeListe.h"

namespace brevanor {

// More selected rows than this are published under the waiting window
// "FicListeCoursSelectionEnCours".
inline constexpr std::uint32_t SeuilPublicationCoursImmediate = 50;
bool PublicationCoursSousPatience(std::uint32_t lignesSelectionnees);

// The two sort columns: level 1 the level-1 criterion's column when shown, else the member's
// default ("ColCoursProf"); level 2 the level-2 criterion's column when it differs from level 1
// and is shown, else "ColCoursClasse" when the level-1 criterion is the teacher column, else
// "ColCoursProf".
struct TTriCours {
  std::string Niveau1, Niveau2;
};
TTriCours ColonnesTriCours(const std::vector<TColonneFiche>& colonnes, std::uint8_t critere1, std::uint8_t critere2,
                           const TMembreFicheListe& membre);

// The feature settings the course list reads.
struct TReglagesListeCours {
  bool GestionGEP = false, GestionModalite = false, GestionCoEnseignement = false, GestionMorvane = false;
  bool ExportSTSWEB = false, ConstruiteDepuisSTSWEB = false;
  bool OngletServices = false;  // the user preference that shows the services distribution tab
};
// The allowed bit forced on a catalogue row before it is applied ("ColCoursDiscipline",
// "ColCoursStatusExportSTSWEB", "ColCoursCoEns"); -1: the row keeps its own.
int AutorisationForceeCours(std::string_view identifiant, const TReglagesListeCours& reglages);

// A modification request: none while a box is open; in consultation only the distribution
// column; otherwise accepted.
bool RequeteModificationCours(bool boiteOuverte, bool consultation, std::string_view colonne);
// A deletion request: none while a box is open, none on a possible-places reason cell (the
// press shows the reason, a drag from it deletes nothing); otherwise not in consultation and
// only when the course sheet holds a course that may be deleted.
bool RequeteSuppressionCours(bool boiteOuverte, bool celluleRaison, bool consultation, bool coursSupprimable);

// The possible-places reason of a normal teaching course (status 0) with a failure reason 1 to
// 10: its text key (reason 9 is shown after a space); nil for another course or reason.
const char* CleRaisonPlacesPossibles(std::uint8_t statutCours, std::uint8_t raisonEchec);
bool CelluleRaisonPlacesPossibles(std::string_view colonne, std::uint8_t statutCours, std::uint8_t raisonEchec);

// ---- The counters of the title bar
// What they read: whether the tab "COURS" of "ZOK" or "ZOKANNUEL" is current on a loaded base;
// the multi-grid case (the current display is that tab's "ZOK" and the zoomed timetable's zoom
// choice is not the first) and the width step of the display area (1-based); the period table's
// size and the current period number; the formatted durations of the course sheet, of the
// extraction and of every course.
struct TEtatEnteteCours {
  bool OngletCours = false;
  bool PlusieursGrilles = false;
  int PasLargeur = 1;
  std::uint32_t NombrePeriodes = 1, PeriodeCourante = 0;
  std::string DureeFiche, DureeExtraction, DureeTous;
};
// Nothing shown off that tab. With several periods and the current period below 2, or in the
// multi-grid case below width step 7: the selected rows, and the listed courses " / " all the
// courses but children; otherwise the selection is followed by " / " and the sheet's duration,
// the counts by two spaces and "(" extraction " / " all ")".
struct TCompteursCours {
  bool Afficher = false;
  std::string Selection, Extraction;
  bool operator==(const TCompteursCours&) const = default;
};
TCompteursCours CompteursListeCours(const TEtatEnteteCours& e, std::uint32_t listes, std::uint32_t total,
                                    std::uint32_t selectionnes);

// ---- Continued entry
// The site, discipline and label columns continue their entry on the next course whose value
// there is empty (no site; no discipline, a number below 2; no label) and that the current
// period concerns; the other columns keep the list's default answer.
bool SaisieContinueeSurVides(std::string_view colonne);
bool CoursASaisir(std::string_view colonne, bool dansDomaine, std::uint32_t site, std::uint32_t discipline,
                  std::uint32_t libelle);
// The rows to move from the edited row to the next row of lignes (data rows 1 to nombre - 1)
// that aSaisir takes; past the last row when none does (the entry ends).
int LignesJusquAuCoursASaisir(int ligne, int nombreLignes, const std::function<bool(int ligne)>& aSaisir);

// ---- The hand cursor over a data cell: on the export status when the indicators are set and
// the mouse is within the information picture at the cell's right (its width plus 2 pixels
// from the right edge); on a possible-places reason; on the STSWEB status of a course with
// reasons.
struct TSurvolCours {
  std::string_view Colonne;
  int X = 0, DroiteCellule = 0, LargeurImage = 0;
  std::uint16_t IndicateursExport = 0, RaisonsSTSWEB = 0;
  std::uint8_t StatutCours = 0, RaisonEchec = 0;
};
bool CurseurMainCours(const TSurvolCours& s);

// ---- Hints
// The export status's hint by the course's export state: 0 "FicListeCoursHintStatusExportMorVaneNotation",
// 1 "FicListeCoursHintStatusExportMorVaneZOK" (both none when the indicators hold an export
// problem other than the missing teacher), 2 "FicListeCoursHintStatusPasExportMorVane"; nil
// otherwise.
const char* CleBulleExportMorVane(std::uint8_t etatExport, std::uint16_t indicateurs);
// The width a child course's hint counts beyond its text (10 pixels on the teacher, subject,
// class, head-count and room columns).
int SupplementBulleCours(std::string_view colonne, bool fils);

// ---- MORVANE export box
inline constexpr std::uint16_t ExportMorVaneNonPlace = 0x10;
inline constexpr std::uint16_t ExportMorVaneProblemes = 0x16d;
inline constexpr std::uint16_t ExportMorVaneDetail = 0x1C00;
// The indicators the list reads: none for a course not exported (export state 2).
std::uint16_t IndicateursExportMorVane(std::uint8_t etatExport, std::uint16_t indicateurs);
// A press on the export status cell starts the box timer when the indicators call for a box.
bool PressionOuvreBoiteExport(std::uint16_t indicateurs);
enum class TGenreBoiteExport { Aucune, Problemes, Detail, SeulementService };
TGenreBoiteExport GenreBoiteExport(std::uint16_t indicateurs);
// A text box: title key and its lines (text keys, or texts), margin and width.
struct TBoiteInfos {
  std::string Titre;
  std::vector<std::string> Lignes;
  int Marge = 50, Largeur = 300;
};
// The problems box (the set problem bits' texts in the order 0x20, 0x40, 0x100, 0x01, 0x04,
// 0x08) or the not-placed box; empty title for the detail frame and for no box.
TBoiteInfos BoiteExportMorVane(std::uint16_t indicateurs);

// ---- STSWEB box
// The status of a course from the engine's reasons: 2 not exportable (reasons of 0x22C), 3
// ignored (0x10), 1 information (other reasons), 0 none; the reasons kept.
struct TStatutSTSWEB {
  std::uint8_t Statut = 0;
  std::uint16_t Raisons = 0;
  bool operator==(const TStatutSTSWEB&) const = default;
};
TStatutSTSWEB StatutSTSWEBCours(std::uint16_t raisons);
// Title by status, the set reasons' texts from bit 0 to 15, width 320.
TBoiteInfos BoiteSTSWEB(const TStatutSTSWEB& statut);

// Where a box opens: at the mouse, no further left than the list and no lower than its bottom.
struct TPointEcran {
  int X = 0, Y = 0;
  bool operator==(const TPointEcran&) const = default;
};
TPointEcran PlacerBoiteInfos(int gaucheListe, int basListe, TPointEcran curseur, int largeurBoite);

// The export box between a press and the release: the press starts the 10 ms timer; its expiry
// builds the box with boxes disallowed; a release while it is being built marks it released
// early, and the box is closed right after it is built; a release otherwise closes the open box.
class TVieBoiteExport {
 public:
  bool BoiteAutorisee() const { return Autorisee; }
  bool MinuterieActive() const { return Minuterie; }
  bool BoiteOuverte() const { return Ouverte; }
  // A press on the export cell with the indicators: true when the timer starts.
  bool Presser(std::uint16_t indicateurs);
  // The timer fired: true when the box is to be built now (then Construite at its end).
  bool Echeance();
  // The box's building ended (shown: a box was made); true when it stays open.
  bool Construite(bool montree);
  // The release: true when an open box is to be closed now.
  bool Relacher();

 private:
  bool Autorisee = true, RelacheeTot = false, Minuterie = false, Ouverte = false;
};

}  // namespace brevanor
