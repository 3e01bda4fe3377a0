/*
 * Answers display questions about teachers from plain values: widths come from two fixed tables,
 * visibility from access flags, and the title from the selection. Nothing is kept between calls,
 * and the title is the one answer that needs the base. The page choice takes the identity page's
 * visibility as an argument instead of working it out from the access.
 */
#include "ui/sheets/teachers/models/AffichageInfosProfesseur.h"

#include <algorithm>
#include <array>

#include "core/objects/Traduction.h"
#include "model/courses/Professeurs.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_aipProfesseursSelectionnes{"FicAffInfosProfesseur_RS_ProfesseursSelectionnes",
                                                           " Professeurs sélectionnés"};
constexpr std::array<int, 7> aipLargeursInfos{400, 430, 590, 660, 660, 660, 660};
constexpr std::array<int, 7> aipLargeursIdentite{400, 470, 500, 580, 640, 660, 660};

// Clamping before the subtraction keeps the index within the seven entries: size 0 becomes 1 and
// gives index 0, size 9 becomes 7 and gives index 6.
std::size_t aipIndice(int taille) { return static_cast<std::size_t>(std::clamp(taille, 1, 7) - 1); }

}  // namespace

int LargeurAffichageInfosProfesseur(int tailleListe, bool ficheMasquee) {
  return ficheMasquee ? 0 : aipLargeursInfos[aipIndice(tailleListe)];
}

int LargeurAffichageIdentiteProfesseur(int tailleListe) { return aipLargeursIdentite[aipIndice(tailleListe)]; }

TTitreAffichageFiche TitreAffichageProfesseur(TNetBase* base, const std::vector<std::uint32_t>& selection,
                                              bool plusieursParNom) {
  TTitreAffichageFiche t;
  if (selection.empty()) return t;
  // The empty selection has already returned, so front() is valid here. With plusieursParNom,
  // three selected teachers give the first one's name and a count of 1, not 3.
  if (selection.size() == 1 || plusieursParNom) {
    t.Texte = TAccesProfesseurs::GetNomFormate(base, selection.front(), 2);
    t.Nombre = 1;
    return t;
  }
  return TitreAffichagePlusieurs(selection.size(), TexteRessource(RS_aipProfesseursSelectionnes));
}

bool BoutonMasquerFicheVisible(const TAccesAffichageProfesseur& acces) {
  return acces.GestionVSDesProfesseur && (!acces.Consultation || acces.AutoriserVSProf);
}

bool OngletIdentiteVisible(const TAccesAffichageProfesseur& acces) {
  return !acces.Consultation || acces.AutoriserDonneesPersoProf;
}

int PageAffichageInfosProfesseur(int memorisee, bool identiteVisible) {
  const int page = PageRestauree(memorisee, 2);
  // The redirection applies to the index PageRestauree gives back, not to the raw remembered one.
  return page == PageIdentiteProfesseur && !identiteVisible ? PageEnseignementProfesseur : page;
}

}  // namespace brevanor
