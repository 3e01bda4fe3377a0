#pragma once
// What the complex-course grid decides without a window: its columns (one per teacher of the
// course, in the teachers' name order), its row titles, the layout of the fortnight labels,
// the checks of a card change (the place's occupation causes, the end of the week), the
// state of a cell half from the session's diagnostics, what a dropped resource does by the kind of its target, and the routines that
// add a resource to a session or take one off, through the timetable facade.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

class TContexteApplication;
class TEmploiDuTemps;
class TNetBase;
class TPrecisionsCoursComplexe;

inline constexpr int ColonnesVisiblesGrilleComplexe = 6;
inline constexpr int LignesVisiblesGrilleComplexe = 24;

// ---- Columns and row titles

struct TColonneGrilleComplexe {
  std::uint32_t Professeur = 0;
  std::uint32_t Place = 0;  // the father course's place, 0 when it is not placed
  std::string Titre;
};
// One column per teacher of the groups of precision, ordered by the teachers' name rank.
std::vector<TColonneGrilleComplexe> ColonnesGrilleComplexe(TNetBase* base, const TPrecisionsCoursComplexe& precisions,
                                                           std::uint32_t placePere);
inline int ColonnesVisibles(std::size_t colonnes) {
  return colonnes < static_cast<std::size_t>(ColonnesVisiblesGrilleComplexe) ? static_cast<int>(colonnes)
                                                                              : ColonnesVisiblesGrilleComplexe;
}

// The texts the row titles are made of (the base's, or a test's).
struct ITextesLignesGrilleComplexe {
  virtual ~ITextesLignesGrilleComplexe() = default;
  virtual std::string TexteDuree(std::uint32_t pas) = 0;
  // The start (bord 0) or end (1) time of a step of the day.
  virtual std::string TexteHeure(std::uint32_t bord, std::uint32_t pas) = 0;
};
// The titles of the rows plus one: durations of 0, 1 ... steps when the father is not placed,
// else the start times of its steps and the end time of its last one.
std::vector<std::string> TitresLignesGrilleComplexe(bool pereplace, std::uint32_t placePere, std::uint32_t duree,
                                                    std::uint32_t pasParJour, ITextesLignesGrilleComplexe& textes);
// Over the base's class services and durations.
class TTextesLignesBase : public ITextesLignesGrilleComplexe {
 public:
  TTextesLignesBase(TContexteApplication& contexte, std::int32_t numeroBase) : Contexte(contexte), Numero(numeroBase) {}
  std::string TexteDuree(std::uint32_t pas) override;
  std::string TexteHeure(std::uint32_t bord, std::uint32_t pas) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

// ---- Fortnight labels: two per teacher column (first and second fortnight)

struct TEtiquetteQuinzaine {
  bool Visible = false;
  int Gauche = 0, Largeur = 0;
  bool Accentuee = false;  // red and bold: one fortnight shown
};
using TEtiquettesQuinzaines = std::array<TEtiquetteQuinzaine, 2 * ColonnesVisiblesGrilleComplexe>;
// affichage: 2 both fortnights, 0 the first, 1 the second.
TEtiquettesQuinzaines DisposerEtiquettesQuinzaines(int colonnesVisibles, int largeurColonne, std::uint8_t affichage);

// ---- Card changes

// A place whose diagnostic holds an occupation (47, 48 or 49) takes no card.
bool PlaceOccupeeCarte(TypeDiagnostics causes);
// The card would end past the week's last place.
bool CarteHorsSemaine(std::uint32_t debut, std::uint32_t longueur, std::uint32_t placesSemaine);

// ---- Cell colours

enum class TEtatDemiCase : std::uint8_t { Grille, Pale, Cyan, CyanAvecCarre };
// A half under the selected session, from the causes of the place's diagnostic and of the
// second diagnostic object (the forbidding and softenable sets of the week grids' cells).
TEtatDemiCase EtatDemiCase(TypeDiagnostics causes, TypeDiagnostics causesComplementaires);
inline constexpr std::uint32_t CouleurCyanGrilleComplexe = 0x00FFFF80u;  // RGB 128, 255, 255
inline constexpr std::uint32_t CouleurPaleGrilleComplexe = 0x00F0FBFFu;  // RGB 255, 251, 240
inline constexpr std::uint32_t CouleurLimeGrilleComplexe = 0x0000FF00u;  // RGB 0, 255, 0: the half-board lines

// ---- Drops of a dragged resource, by the kind of the target found under the cursor

enum class TSourceGlisser : std::uint8_t { ListePere, ListeSeance };
enum class TCibleDepot : std::uint8_t { ListeOrigine, ListeSeances, Carte, Ailleurs };
enum class TIssueDepotRessource : std::uint8_t {
  Rien,
  AjouterASeance,           // the resource joins the target session
  AjouterAColonneCarte,     // the card's column selected, then the resource joins its session
  RetirerPartitions,        // a class or part line outside every target: its partitions go
  DeplacerVersSeance,       // from the selected session to the target one, all or nothing
  DemanderRetrait,          // asked (always), then taken off the session
};
// seanceCible: the target (a session-list line or a card) holds a session; memeSeance: that
// session is the one dragged from; ligneClasseOuPartie: the dragged line is a class or a part.
TIssueDepotRessource IssueDepotRessource(TSourceGlisser source, TCibleDepot cible, bool seanceCible, bool memeSeance,
                                         bool ligneClasseOuPartie);

// ---- Resources of a session

// What a routine shows (an OK box); tests record it.
using TMessageGrilleComplexe = std::function<void(const std::string& texte)>;

// Whether a resource takes part in the father only through its groups: RessourceViaGroupe
// (models/ChoixCoursComplexe.h).
// The group of the father (on weeks meeting the session's) that a class or part completes in
// the session: every other class or part component of it already takes part there; 0 none.
std::uint32_t GroupeCompleteParRessource(TNetBase* base, std::uint32_t seance, std::uint8_t genre,
                                         std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
// Adds the resource to the session on its weeks (the group it completes instead); true when it
// was added. Refusals are shown.
bool AjouterRessourceSeance(TEmploiDuTemps& facade, std::uint32_t seance, std::uint8_t genre, std::uint32_t ressource,
                            const TMessageGrilleComplexe& message);
// Takes the resource off the course on its weeks, without checks; true when done.
bool RetirerRessourceCours(TEmploiDuTemps& facade, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource);
// Moves a resource from one session to another in one base transaction: rolled back whole
// when the addition is refused (the resource stays on its session); true when moved.
bool DeplacerRessourceSeance(TEmploiDuTemps& facade, std::uint32_t origine, std::uint32_t cible, std::uint8_t genre,
                             std::uint32_t ressource, const TMessageGrilleComplexe& message);

}  // namespace brevanor
