/*
 * Works out what the student displays show from plain values: list size, selection, and flags for
 * the work group and for student management. Widths come from fixed tables through one
 * bounds-checked lookup, and texts from resource strings or the student's record. Nothing is kept
 * between calls, so the functions can be called in any order.
 */
#include "ui/sheets/students/models/AffichageInfosEleve.h"

#include <array>

#include "core/objects/Traduction.h"
#include "model/courses/Eleves.h"
#include "ui/resources/models/ListeElevesRessources.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_aieElevesSelectionnes{"FicAffInfosEleve_RS_ElevesSelectionnes", " élèves sélectionnés"};
constexpr std::array<int, 7> aieLargeursInfos{641, 642, 500, 680, 680, 680, 680};
constexpr std::array<int, 7> aieLargeursRencontres{345, 465, 585, 670, 670, 670, 670};
constexpr std::array<int, 7> aieLargeursIdentite{290, 500, 500, 580, 620, 660, 900};

// Size 1 reads index 0: for size 3 the information table gives largeurs[2] = 500. The range test
// comes before the subtraction, so sizes 0 and 8 give 0 without touching the array.
int aieLargeur(const std::array<int, 7>& largeurs, int taille) {
  return taille >= 1 && taille <= 7 ? largeurs[static_cast<std::size_t>(taille - 1)] : 0;
}

}  // namespace

int LargeurAffichageInfosEleve(int tailleListe, bool groupeRencontres) {
  return aieLargeur(groupeRencontres ? aieLargeursRencontres : aieLargeursInfos, tailleListe);
}

int LargeurAffichageIdentiteEleve(int tailleListe) { return aieLargeur(aieLargeursIdentite, tailleListe); }

std::string CleMessageInfosEleve(bool groupeRencontres, const std::string& messageSession) {
  return groupeRencontres && !messageSession.empty() ? messageSession : "FicAffInfosEleveIdentSelectionnezEleve";
}

bool AffichageConcerneEleves(std::uint8_t genreAffichage, bool selectionAffichage) {
  return genreAffichage == 4 || selectionAffichage;
}

// One selected student whose record can't be read still gives Nombre 1, with Texte left as
// constructed.
TTitreAffichageFiche TitreAffichageEleves(TNetBase* base, const std::vector<std::uint32_t>& eleves) {
  TTitreAffichageFiche t;
  if (eleves.empty()) return t;
  if (eleves.size() == 1) {
    TypeEleve e;
    if (TEleve::LireArticle(base, eleves.front(), e))
      t.Texte = NomPrenomComplet(LireTexteCourt(&e.Nom), LireTexteCourt(&e.Prenom));
    t.Nombre = 1;
    return t;
  }
  return TitreAffichagePlusieurs(eleves.size(), TexteRessource(RS_aieElevesSelectionnes));
}

std::string TexteElevesSelectionnes(std::size_t nombre) {
  return std::to_string(nombre) + TexteRessource(RS_aieElevesSelectionnes);
}

// Exactly one of the three flags is true: without a visible student the message wins, whatever
// gestionEleves says.
TFacesInfosEleve FacesInfosEleve(bool gestionEleves, bool visible) {
  TFacesInfosEleve f;
  f.Onglets = gestionEleves && visible;
  f.IdentiteSeule = !gestionEleves && visible;
  f.Message = !visible;
  return f;
}

int PageAffichageInfosEleve(int memorisee, bool gestionEleves) {
  return gestionEleves ? PageRestauree(memorisee, NombrePagesInfosEleve) : PageIdentiteEleve;
}

}  // namespace brevanor
