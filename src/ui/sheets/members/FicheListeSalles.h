#pragma once
// The room list form and the extracted rooms window. The room list is the list form's shape
// over the room kind's list logic (rooms and room groups, the rooms of the groups on demand);
// the extracted rooms window shows the extracted rooms in that list and extracts every room,
// the selected ones, or takes the selected ones away. Its rules are models/SallesExtraites.h.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/resources/ListeSalles.h"
#include "ui/sheets/FormeFicheListe.h"
#include "ui/sheets/members/models/SallesExtraites.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVSkinPanel;

// The room lists' sources: the room genre's selected set of the displays' selections, the
// rooms of groups by the shared switch.
class TSourcesSallesSelectionnees : public ISourcesListeSalles {
 public:
  std::vector<std::uint32_t> Selectionnes() override;
  bool MontrerSallesDesGroupes() override { return AfficherSallesDesGroupes(); }
};

// The room kind's list logic with its list control (design: two fixed rows, multiple
// selection, creation, deletion and modification, the key and deploy buttons).
class TLogiqueListeSalles : public TCustomFicheListeSalles {
 public:
  explicit TLogiqueListeSalles(TNetBase* base);
  TBVSkinListe* Liste() override { return Controle; }
  // The room columns registered afresh.
  void EnregistrerColonnes(std::span<const TColonneFicheListe>);
  void Remplir() { TCustomFicheListeSalles::Remplir(OptionsListeSalles); }
  // The listed rooms (rows that are no group), the room records, the extracted rooms.
  TComptesListeSalles Comptes();
  std::uint32_t SallesListees();
  // The counter "listed / extracted / records" of the title bar.
  QString TexteCompteur();
  // The rows of the rooms selected, without signalling the selection again (the form publishes
  // the selection it applies).
  void AppliquerSelection(const TypeTableauIndices& selection) override;
  // The deploy button's hint and state by the rooms-of-groups switch.
  void MettreAJourBoutonComposantes() override;
  // After each selection change (unset: nothing).
  std::function<void()> ApresSelection;
  TBVSkinListe* Controle;  // owned by the form
  TSourcesSallesSelectionnees Sources;
};

// The room list form: the shape over the room kind's logic, its title bar's counter
// "listed / extracted / records" and its deploy button's state kept after each installation
// and refresh.
class TFicheListeSalles : public TFicheListe<TLogiqueListeSalles> {
 public:
  TFicheListeSalles(TServicesFichesListes& services, TNetBase* base, const char* membre = "TFicheListeSalles");
  void Installer(QWidget* hote, std::uint16_t options) override;
  void Actualiser(std::uint8_t option) override;
  // The counter written over the shape's (only with a loaded base).
  void Compter();
};

// The room list of the extracted rooms window: never editable, no not-placed panel, only the
// list panel moved into the host.
class TListeSalleExtraite : public TFicheListeSalles {
 public:
  TListeSalleExtraite(TServicesFichesListes& services, TNetBase* base);
  void Installer(QWidget* hote, std::uint16_t options) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;
  // The list panel over the whole host, the list inside its border.
  void PlacerDansHote();
};

class TFormSalleExtraite : public TBVSkinFormArrondie {
 public:
  std::string NomClasse() const override { return "TFormSalleExtraite"; }
  // Built in two phases over the base; its list becomes the room genre's list display until
  // the window is freed, which gives the former one back.
  static TFormSalleExtraite* Creer(TNetBase* base, TServicesFichesListes& services);
  ~TFormSalleExtraite() override;

  void Disposer();
  void ActualiserFenetre();
  void MettreAJourBoutons();
  void ExtractionSalle(std::uint8_t tag);
  // The deploy button: the rooms of groups shown or hidden, the window refreshed.
  void BasculerSallesDesGroupes();

  TBVSkinPanel *PanelListe = nullptr, *PanelBoutons = nullptr;
  TBVbsSkinButton *BtnToutExtraire = nullptr, *BtnExtraireSelec = nullptr, *BtnEnleverSelec = nullptr,
                  *BtnFermer = nullptr;
  std::unique_ptr<TListeSalleExtraite> ListeSalles;
  TNetBase* Base = nullptr;                    // not owned
  TServicesFichesListes* Services = nullptr;  // not owned

 private:
  void Dessiner();
  std::shared_ptr<IAffichageListe> ListePrecedente;
  std::shared_ptr<IAffichageListe> ReferencePropre;
};

// The window opened modally and freed; its modal result.
int OuvrirSallesExtraites(TNetBase* base, TServicesFichesListes& services);

}  // namespace brevanor
