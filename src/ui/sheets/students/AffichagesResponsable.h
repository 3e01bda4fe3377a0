#pragma once
// The two guardian displays beside the guardians list: the information display
// ("TFicheAffichageInfosResponsable": for one selected guardian its card above the list of its
// students, for several the frame that edits the selection, for none an invitation) and the
// students display ("TFicheAffElevesDeResponsable": the students of every selected guardian,
// once each). A click on a student selects that student alone and opens the student sheet.
// The rules are models/AffichagesResponsable.h.
#include <cstdint>
#include <vector>

#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/sheets/students/models/AffichagesResponsable.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVSkinPanelTitre;
class TBVSkinVisualisationResponsable;
class TFrameIdentiteMultiResponsables;
class TInfosAffResp;
class TZoKPanel;

// The running application's current base (nil without one), and the elements selected in a
// display genre's record, in selection order (none without a kit).
TNetBase* BaseCouranteKit();
std::vector<std::uint32_t> SelectionDuGenreKit(std::uint8_t genre);

// What both displays read of the application.
class IContexteAffichagesResponsable {
 public:
  virtual ~IContexteAffichagesResponsable() = default;
  virtual TNetBase* Base() = 0;
  // The selected guardians, in selection order.
  virtual std::vector<std::uint32_t> ResponsablesSelectionnes() = 0;
  // The student selected alone, then the student sheet shown.
  virtual void OuvrirEleve(std::uint32_t eleve) = 0;
};

// The context over the running application: its current base, the guardians' selection, the
// students' selection and the display "FICHE" of the tab "ELEVE" in the annual work group
// ("ZOKANNUEL", "ZOK" when the debug option turns it off).
class TContexteAffichagesResponsableKit : public IContexteAffichagesResponsable {
 public:
  TNetBase* Base() override;
  std::vector<std::uint32_t> ResponsablesSelectionnes() override;
  void OuvrirEleve(std::uint32_t eleve) override;
};

class TFicheAffichageInfosResponsable : public TFormAffichageZOK {
 public:
  explicit TFicheAffichageInfosResponsable(IContexteAffichagesResponsable& contexte, QWidget* parent = nullptr);
  ~TFicheAffichageInfosResponsable() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;

  void PanelInfosResponsablePreResize();
  void DessinerEleveDeResponsable(TZoKCustomList* liste, int ligne, TRect& rect);
  void OuvrirEleveDeResponsable(int ligne, bool& continuer);

  TZoKPanel *PanelAffichage = nullptr, *PanelEleves = nullptr, *PanelInfosResponsable = nullptr,
            *PanelMessage = nullptr, *PanelMultiSel = nullptr;
  TBVSkinPanelTitre *PanelTitre = nullptr, *PanelTitreEleves = nullptr;
  TBVLabel* LabelMessage = nullptr;
  TBVSkinListe* ListeEleves = nullptr;
  TBVSkinVisualisationResponsable* Visualisation = nullptr;
  TFrameIdentiteMultiResponsables* MultiSelection = nullptr;
  std::uint32_t Responsable = 0;      // the guardian shown
  std::vector<std::uint32_t> Eleves;  // its students, the list's rows

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormCreate();
  void Disposer();
  IContexteAffichagesResponsable& Contexte;
  std::unique_ptr<TInfosAffResp> Infos;
  bool Chargement = true;
};

class TFicheAffElevesDeResponsable : public TFormAffichageZOK {
 public:
  explicit TFicheAffElevesDeResponsable(IContexteAffichagesResponsable& contexte, QWidget* parent = nullptr);
  ~TFicheAffElevesDeResponsable() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;

  void DessinerEleve(TZoKCustomList* liste, int ligne, TRect& rect);
  void ListeElevesResize();

  TZoKPanel* PanelInfosEleve = nullptr;
  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVSkinListe* ListeEleves = nullptr;
  std::vector<std::uint32_t> Eleves;  // the rows, in the students' display order

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Disposer();
  IContexteAffichagesResponsable& Contexte;
};

// Registers both displays' builders over the context (not owned), and takes them out.
void EnregistrerAffichagesResponsable(IContexteAffichagesResponsable& contexte);
void RetirerAffichagesResponsable();
// The program's registration over the running application, and its end.
void DemarrerAffichagesResponsable();
void ArreterAffichagesResponsable();

}  // namespace brevanor
