#pragma once
// The GEP work group's displays as the program hosts them: each tab's correspondence list (a
// list window of the display kit around the correspondence form of its kind) and its GEP
// display (a display window around the GEP records of the establishment, or the services
// list), built by class name while the module runs. What they ask of the program (the base,
// the work group's establishment and its change, the refresh of the displays, the preference
// that names the groups after their GEP groups) is one interface, over the running application
// in the program and faked in tests.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/objects/Modules.h"
#include "exchange/gep/ListesCorrespondancesGEP.h"
#include "exchange/windows/FichesGEP.h"
#include "ui/kit/displays/FichesListes.h"

namespace brevanor {

class TNetBase;

class IContexteAffichagesGEP {
 public:
  virtual ~IContexteAffichagesGEP() = default;
  // The current base; nil without one.
  virtual TNetBase* Base() = 0;
  // The establishment whose GEP records the work group shows.
  virtual std::uint32_t Etablissement() = 0;
  // The work group takes the establishment, and every display is refreshed.
  virtual void ChoisirEtablissement(std::uint32_t etablissement) = 0;
  // After a change of links: the displays refreshed.
  virtual void ActualiserAffichages() = 0;
  // The GEP work group is the current one: only then are the lists edited.
  virtual bool GroupeGEPCourant() = 0;
  // The user preference that gives each group the name of its GEP group.
  virtual bool NommerGroupes() = 0;
  virtual void SetNommerGroupes(bool valeur) = 0;
  // The name of the staff administration base ("GEP").
  virtual std::string NomAdministration() = 0;
  // The description of the exported GEP data (their date and version).
  virtual std::string DonneesExportees() = 0;
  // A feature of the feature settings: "PrevisionServices" (the MEF column of the classes
  // display), "GestionModalite" (the modality column of the services list zoomed),
  // "LecturePROSEC" (no subject made after a GEP subject).
  virtual bool Fonctionnalite(std::string_view cle) = 0;
};

// The list window of a tab: the correspondence form of its kind, its establishment and its
// actions tied to the work group.
class TFicheListeGEPAffichage : public TCustomFicheListe {
 public:
  TFicheListeGEPAffichage(IContexteAffichagesGEP& contexte, gep::TGenreListeGEP genre);
  ~TFicheListeGEPAffichage() override;
  void Installer(QWidget* parent, std::uint16_t options) override;
  TBVSkinListe* Liste() override { return nullptr; }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  // The work group's establishment, the rows again, then the display beside the list.
  void Actualiser(std::uint8_t option) override;
  // The form; nil without a base.
  TFicheListeCorrespondancesGEP* Fiche() const { return Correspondances.data(); }

 private:
  IContexteAffichagesGEP& Contexte;
  // Owned: a child, or the host panel's while installed (freed with the list in either case).
  QPointer<TFicheListeCorrespondancesGEP> Correspondances;
};

// The registered class names: the four lists, then the five displays.
std::span<const char* const> ClassesAffichagesGEP();
// Registers the builders of those classes over the context (which must outlive them).
void EnregistrerAffichagesGEP(IContexteAffichagesGEP& contexte);
void RetirerAffichagesGEP();

// The module that registers them over the running application, for the program.
std::span<const TModule> ModulesAffichagesGEPUI();

}  // namespace brevanor
