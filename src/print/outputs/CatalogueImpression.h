#pragma once
// The program's print catalogue: every print of the program under its key (a work group, a
// tab and a display, or "PUBLIHTML" and the path of the display it publishes, or the explicit
// codes of the special prints and exports), the class of its print window (the name its
// builder is registered under) and the name its options are saved under; and the options that
// every print shares (the further e-mail recipients, the PDF folder, the mail-merge labels).
// Window classes are names only: a class without builder opens nothing.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app/application/DefinitionImpression.h"
#include "print/framework/OptionsImpressionCommun.h"

namespace brevanor {

// One print: its group's code, the further codes (the third one only for the publications),
// the name of its option set (a trailing blank is part of the name) and its window's class.
struct TEntreeCatalogueImpression {
  std::string_view Groupe;
  std::array<std::string_view, 3> Codes;
  std::string_view Nom;
  std::string_view Classe;
};

// The catalogue in its declaration order: "PRER", "ZOKANNUEL", "QUOTI", "RENC", "CONS", "COUR",
// "IMPSP", "PUBLIHTML", "IMPEXTERNE".
std::span<const TEntreeCatalogueImpression> EntreesCatalogueImpression();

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
