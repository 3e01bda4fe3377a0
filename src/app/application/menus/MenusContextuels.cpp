#include "app/application/menus/MenusContextuels.h"

#include "core/objects/Traduction.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_DesactiverFicheCours{"WinMenuContextuel_RS_DesactiverFicheCours", "Désactiver la fiche cours"};
constexpr TChaineDeRessource RS_ReactiverFicheCours{"WinMenuContextuel_RS_ReactiverFicheCours", "Réactiver la fiche cours"};

constexpr const char* Mod = "WinMenuContextuelModifier";
constexpr const char* Sup = "WinMenuContextuelSupprimer";
constexpr const char* Dep = "WinMenuContextuelDepositionner";
constexpr const char* Dupliquer = "WinMenuContextuelDupliquer";
constexpr const char* VerrouillerTjrs = "WinMenuContextuelVerrouillerTjrsPlace";
constexpr const char* DeverrouillerTjrs = "WinMenuContextuelDeverrouillerTjrsPlace";
constexpr const char* VerrouillerMeme = "WinMenuContextuelVerrouillerMemePlace";
constexpr const char* DeverrouillerMeme = "WinMenuContextuelDeverrouillerMemePlace";
constexpr const char* Verrouiller = "WinMenuContextuelVerrouiller";
constexpr const char* Deverrouiller = "WinMenuContextuelDeverrouiller";

constexpr TEntreeMenuContextuel Entrees[] = {
    {0, "CmdMAJRencontreSession", 1},
    {1, "CmdModifierRessourcesSelectionnees", 1, Mod},
    {1, "CmdModifierSessionSelectionnee", 3, Mod},
    {1, "CmdDupliquerSession", 4, Dupliquer},
    {1, "CmdModifierRencontre", 5, Mod},
    {1, "CmdRemplirGroupes", 6, "WinMenuContextuelAffecterLesElevesAuGroupe"},
    {2, "CmdModifierSalleProfRencontre", 1, "WinMenuContextuelModifierSalle"},
    {3, "CmdModifierCoursSelectionnes", 1, Mod},
    {4, "CmdModifierConseilsSelectionnes", 1, Mod},
    {5, "CmdModifierRencontre", 1, Mod},
    {16, "CmdModifierCoursSelectionnes", 1, Mod},
    {16, "CmdModifierConseilsSelectionnes", 1, Mod},
    {16, "CmdModifierRencontre", 1, Mod},
    {7, "CmdSuprimerCours", 1, Sup},
    {17, "CmdSuprimerCours", 1, Sup},
    {17, "CmdSupprimerSelectionPourRencontre", 1, Sup},
    {6, "CmdSupprimerSelection", 1, Sup},
    {6, "CmdSupprimerSelectionPourRencontre", 1, Sup},
    {8, "CmdToutExtraire", 1},
    {8, "CmdExtraireSelection", 2},
    {8, "CmdEnleverSelection", 3},
    {8, "CmdExtraireCoursDeSelection", 4},
    {8, "CmdEnleverCoursDeSelection", 5},
    {8, "CmdAjouterCoursDeSelection", 6},
    {8, "CmdExtraireRencontresDeSelection", 7},
    {8, "CmdAjouterRencontresDeSelection", 7},
    {8, "CmdEnleverRencontresDeSelection", 9},
    {9, "ExtraireTousLesConseils", 1},
    {9, "ExtraireLesConseilsDuProfesseur", 2},
    {18, "CmdNouveauCours", 1},
    {19, "CmdAjouterConseil", 1},
    {20, "CmdCreerNouvelleRencontre", 1},
    {21, "CmdAjoutClasseRencontre", 1},
    {22, "CmdNouveauCours", 1},
    {22, "CmdDupliquerCours", 2, Dupliquer},
    {22, "CmdSuprimerCours", 3, Sup},
    {10, "CmdDepositionnerSelection", 1, Dep},
    {10, "CmdDepositionnerResPlanning", 2, Dep},
    {11, "CmdDepositionnerSelection", 1, Dep},
    {11, "CmdDepositionnerResPlanning", 2, Dep},
    {11, "CmdDepositionnerRencontreLaSelection", 3, Dep},
    {11, "CmdDepositionnerRencontresSelectionnees", 4, Dep},
    {11, "CmdPlacerAmenager", 5, "WinMenuContextuelPlacerAmenager"},
    {12, "CmdTjsPlaceSelection", 1, VerrouillerTjrs, "CmdVerrouillerTjPlace"},
    {12, "CmdDeverrouillerSelectionTjPlace", 2, DeverrouillerTjrs, "CmdDeverrouillerTjPlace"},
    {12, "CmdVerrouillerSelection", 3, VerrouillerMeme, "CmdVerrouillerMemePlace"},
    {12, "CmdDeverrouillerSelectionMemePlace", 4, DeverrouillerMeme, "CmdDeverrouillerMemePlace"},
    {12, "CmdVerrouillerTjPlaceSelection", 5, VerrouillerTjrs, "CmdVerrouillerTjPlaceSelection"},
    {12, "CmdDeverrouillerTjPlaceSelection", 6, DeverrouillerTjrs, "CmdDeverrouillerTjPlaceSelection"},
    {12, "CmdVerrouillerMemePlaceSelection", 7, VerrouillerMeme, "CmdVerrouillerMemePlaceSelection"},
    {12, "CmdDeverrouillerMemePlaceSelection", 8, DeverrouillerMeme, "CmdDeverrouillerMemePlaceSelection"},
    {13, "CmdVerrouillerSelection", 1, Verrouiller},
    {13, "CmdDeverrouillerSelectionMemePlace", 2, Deverrouiller},
    {14, "CmdVerrouillerRencontreLaSelection", 1, Verrouiller},
    {14, "CmdDeverrouillerRencontreLaSelection", 2, Deverrouiller},
    {14, "CmdVerrouillerRencontreSelection", 1, Verrouiller},
    {14, "CmdDeverrouillerRencontreSelection", 2, Deverrouiller},
    {15, "CmdPreciserParProfesseur", 1, "WinMenuContextuelPreciser"},
    {24, "CmdLesCoursGenantsSelectionnesPrioritaires", 1, "WinMenuContextuelCoursPrioritaire"},
    {24, "CmdLesCoursGenantsSelectionnesNonPrioritaires", 2, "WinMenuContextuelCoursNonPrioritaire"},
    {25, "CmdDesactiverFicheCours", 1, RS_DesactiverFicheCours},
    {25, "CmdActiverFicheCours", 2, RS_ReactiverFicheCours},
};

}  // namespace

std::span<const TEntreeMenuContextuel> EntreesMenusContextuels() { return Entrees; }

std::vector<int> GenresMenuContextuel(std::uint32_t genres) {
  std::vector<int> liste;
  for (int i = 0; i < 32; ++i)
    if ((genres >> i) & 1u) liste.push_back(i);
  return liste;
}

}  // namespace brevanor
