/*
 * Declares the entries of the print catalogue in a registry and keeps the one set of options that
 * the prints share, writing it to and reading it from a property bag. CatalogueDuRegistre finds
 * this catalogue again from a registry.
 */
#include "print/outputs/CatalogueImpression.h"

#include <utility>

namespace brevanor {

// communes_ is built from dossierDefaut_, since the parameter has already been moved from; this
// relies on dossierDefaut_ being declared first in the class.
TCatalogueImpression::TCatalogueImpression(std::string dossierPDFParDefaut)
    : dossierDefaut_(std::move(dossierPDFParDefaut)), communes_(CreerPossede<TOptionsImpressionCommun>(dossierDefaut_)) {}

void TCatalogueImpression::Declarer(TDefinitionImpression& registre) {
  for (const TEntreeCatalogueImpression& e : EntreesCatalogueImpression())
    registre.DeclarerImpression(std::string(e.Classe), CodesImpression(e), std::string(e.Nom));
}

void TCatalogueImpression::EcrireProprietesCommunes(TProprietes& sac) { communes_->EcrireProprietes(sac); }

void TCatalogueImpression::LireProprietesCommunes(const TProprietes& sac) { communes_->LireProprietes(sac); }

// In place: the dialogs and targets that hold the options keep a valid object.
void TCatalogueImpression::ViderProprietesCommunes() {
  communes_->DestinatairesAutres->Vider();
  communes_->RepertoirePDF = dossierDefaut_;
  communes_->PublipostageAvecEtiquettes = false;
}

TCatalogueImpression* CatalogueDuRegistre(TDefinitionImpression& registre) {
  auto* produit = dynamic_cast<TDefinitionImpressionClientZOK*>(&registre);
  return produit != nullptr ? dynamic_cast<TCatalogueImpression*>(produit->Catalogue()) : nullptr;
}

}  // namespace brevanor
