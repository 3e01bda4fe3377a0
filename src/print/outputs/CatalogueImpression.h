#pragma once
// The program's print catalogue: every print of the program (DeclarationsImpressions.h)
// declared in the product's registry, and the options that every print shares (the further
// e-mail recipients, the PDF folder, the mail-merge labels). Window classes are names only: a
// class without builder opens nothing.
#include <string>

#include "app/application/DefinitionImpression.h"
#include "print/framework/DeclarationsImpressions.h"
#include "print/framework/OptionsImpressionCommun.h"

namespace brevanor {

class TCatalogueImpression : public ICatalogueImpression {
 public:
  // The default PDF folder is the one the common options go back to.
  explicit TCatalogueImpression(std::string dossierPDFParDefaut);

  // Every print of the catalogue, in its order.
  void Declarer(TDefinitionImpression& registre) override;
  void EcrireProprietesCommunes(TProprietes& sac) override;
  // Each common value read only when the bag holds it.
  void LireProprietesCommunes(const TProprietes& sac) override;
  // The common options back to their defaults.
  void ViderProprietesCommunes() override;

  // Owned by the catalogue; given to every print dialog.
  TOptionsImpressionCommun& Communes() const { return *communes_; }

 private:
  std::string dossierDefaut_;
  TPossede<TOptionsImpressionCommun> communes_;
};

// The catalogue of the product's registry; nil for another registry or before its declaration.
TCatalogueImpression* CatalogueDuRegistre(TDefinitionImpression& registre);

}  // namespace brevanor
