/*
 * Copies column records field by field between the list manager's type and the organiser's,
 * converts widths to and from the catalogue row, and turns a sort level into the manager's flag.
 */
#include "print/framework/LiaisonColonnesImprimees.h"

namespace brevanor {

void TListeParametrableOrganisateur::AjouterColonne(const TColonneParametrable& colonne) {
  Organisateur.AjouterColonne(
      {colonne.Identifiant, colonne.Largeur, colonne.Position, colonne.PeutEtreAffichee, colonne.Affichee});
}

std::vector<TColonneParametrable> TListeParametrableOrganisateur::Colonnes() {
  std::vector<TColonneParametrable> colonnes;
  // The sixth field goes back null: the organiser is never given it in AjouterColonne, so it
  // cannot return it.
  for (const TColonneOrganisateur& c : Organisateur.Colonnes())
    colonnes.push_back({c.Identifiant, c.Largeur, c.Position, c.PeutEtreAffichee, c.Affichee, nullptr});
  return colonnes;
}

std::int32_t TListeParametrableOrganisateur::LargeurDepuisStockee(const TLigneCatalogueColonne& ligne) {
  return Organisateur.LargeurDepuisStockee(LargeurCatalogueBornee(ligne.Largeurs[0]));
}

void TListeParametrableOrganisateur::LargeurVersStockee(std::int32_t largeur, TLigneCatalogueColonne& ligne) {
  // The bound comes after the conversion here and before it when reading, so it acts on the stored
  // width both times.
  ligne.Largeurs[0] = LargeurCatalogueBornee(Organisateur.LargeurVersStockee(largeur));
}

void TGestionnaireColonnesImp::TrierColonnes(std::int32_t niveau) {
  if (niveau == 1)
    Gestionnaire.LireColonnesTri(DrapeauTriNiveau1);
  else if (niveau == 2)
    Gestionnaire.LireColonnesTri(DrapeauTriNiveau2);
}

}  // namespace brevanor
