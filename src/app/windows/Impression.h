#pragma once
// The print windows' side of the print-definition registry: the printers of the kit's
// printer, the kit's message boxes, and the print window made through the application,
// skinned, handed its definition and its option set, then shown modally (or its reason for
// not printing shown) and freed. Also the product's start-up slot of the print definitions.
#include <functional>
#include <string>

#include "app/application/DefinitionImpression.h"
#include "ui/kit/controls/Panneaux.h"

class QWidget;

namespace brevanor {

struct TServicesShell;

// What a print window receives: its definition (reached through Definition) and the name of
// its option set. A window of the print catalogue finds its definition with
// DefinitionDeFiche.
class TDefinitionFicheImpression : public IDefinitionImpression {
 public:
  TDefinitionFicheImpression(TDefFormImpression& definition, TProprietes* proprietes)
      : Definition(definition), Sauvees(proprietes) {}
  std::string NomOptions() const override { return Definition.CleProprietes; }
  TProprietes* ProprietesSauvees() override { return Sauvees; }
  TDefFormImpression& Definition;
  TProprietes* Sauvees;  // not owned; nil: none
};

// The definition a print window was opened with; nil when it was not opened by the registry.
TDefFormImpression* DefinitionDeFiche(const TBVSkinFormImpression& fiche);

class TFenetresImpressionKit : public IFenetresImpression {
 public:
  // The printers of the kit context's printer (its injectable driver).
  bool ImprimanteInstallee() override;
  void AfficherInformation(const std::string& texte, const std::string& titre) override;
  bool Confirmer(const std::string& texte, const std::string& titre) override;
  bool OuvrirFiche(TDefFormImpression& definition, TProprietes* proprietes,
                   const std::function<void()>& apresCreation) override;

  // Makes a window of the class: by default the application's (ApplicationKit) with the
  // application's main skin, and nothing (false) for a class without its builder.
  std::function<QWidget*(const std::string& classe)> CreerFiche;
};

// Fills the product's start-up slot of the print definitions: declared at start-up, freed
// at the end.
void BrancherDefinitionsImpression(TServicesShell& services, TImpressionsApplication& impressions);

}  // namespace brevanor
