#pragma once
// The class parts window ("TFicheAffParties"), a display of the classes tab beside the class
// list: the partitions of the selected classes, one row per name (bold when every selected
// class has it), and the class parts of the selected partition row with their entered and
// computed head counts (bold when every selected partition has the part, "*" where the parts
// of a row differ). Names and head counts are entered in place; the creation rows create over
// the whole selection. The rules and the changes are models/PartiesClasse.h; this form shows
// them, opens the in-place editors and lays itself out.
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/displays/Composition.h"
#include "ui/resources/AffichageEleves.h"
#include "ui/sheets/members/ListesClassesGroupes.h"
#include "ui/sheets/members/models/PartiesClasse.h"

namespace brevanor {

class TBVSkinListe;
class TContexteApplication;
class TBVbsSkinComboBox;
class TBVSkinPanelTitre;
class TZoKCustomList;
class TZoKPanel;
struct TRect;

class TFicheAffParties : public TFormAffichageZOK, public IRessourceDesignee {
 public:
  // The context is not owned and outlives the window. Mode 0: the display; mode 1: the dialog
  // of the course dialogs for the classes given (no deletion).
  explicit TFicheAffParties(IContextePartiesClasse& contexte, QWidget* parent = nullptr, std::uint8_t mode = 0,
                            std::vector<std::uint32_t> classes = {});
  ~TFicheAffParties() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override { return PanelPartitions; }
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  TModelePartiesClasse& Modele() { return ModeleFenetre; }
  // The lists filled again from the model (the partition row kept when it still stands).
  void RemplirPartitions();
  void RemplirParties();
  // The handlers of the lists.
  void ListePartitionsSurSelection();
  // The part rows chosen: the part of the one row standing for one part is shown in the hosted
  // students display (when the classes tab is current and the base manages students).
  void ListePartiesDivisionSurSelection();
  std::uint32_t PartieSelectionnee() const { return Partie; }
  TFicheAffEleves* AffichageEleves() const { return Eleves; }
  // What the hosted students display shows: the selected part (genre 3).
  bool RessourceDesignee(std::uint32_t& ressource, std::uint8_t& genre) override;
  // Dialog mode: another class chosen in the combo.
  void ComboClasseChange(int rang);
  void ListePartitionsSurSuppression();
  void ListePartiesDivisionSurSuppression();
  QString ListePartitionsSurAccederInfoFantome(int ligne) const;
  QString ListePartiesDivisionSurAccederInfoFantome(int ligne) const;
  // The in-place entries of a cell (list row), as the lists' editors call them.
  void EditerNomPartition(TZoKCustomList* liste, int colonne, int ligne, bool& continuer);
  void EditerNomPartie(TZoKCustomList* liste, int colonne, int ligne, bool& continuer);
  void EditerEffectifPartie(TZoKCustomList* liste, int colonne, int ligne, bool& continuer);
  // A class of the class list dropped on a control: only the parts list (shown) takes it; true
  // when it became a part.
  bool TransformerClasseEnPartie(std::uint32_t classe, const QWidget* cible);
  // The part row dragged onto the class list: true when its part became a class.
  bool DeposerPartieSurListeClasses(int ligne);
  // The dragged part row released at that screen point: taken only over the current display's
  // list.
  bool DeposerPartieEn(const QPoint& global);

  // The model's row of a list row (-1 for the fixed rows and past the end).
  int RangPartition(int ligne) const;
  int RangPartie(int ligne) const;
  // The cell texts of the parts list (named column "1", "2", "3").
  QString TextePartie(const std::string& colonne, int ligne) const;
  // Whether a cell is painted bold.
  bool PartitionEnGras(int ligne) const;
  bool PartieEnGras(int ligne) const;

  TZoKPanel *PanelPartitions = nullptr, *PanelMessageParties = nullptr, *PanelFenetrePartitions = nullptr,
            *PanelListePartitions = nullptr, *PanelFenetrePartiesDivision = nullptr,
            *PanelListePartiesDivision = nullptr, *PanelFenetreEleve = nullptr;
  TBVSkinPanelTitre *TitreAffichageParties = nullptr, *TitreListePartitions = nullptr,
                    *TitreListePartiesDivision = nullptr;
  TBVSkinListe *ListePartitions = nullptr, *ListePartiesDivision = nullptr;
  TBVbsSkinComboBox* ComboClasse = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // Closing is refused while an in-place editor is open.
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormCreate();
  void DefinirColonnes();
  void PeindreCellule(TZoKCustomList* liste, std::uint8_t etat, TRect& rect, const QString& texte, bool gras,
                      bool droite, bool fondUni);
  void AfficherFenetres();
  void PanelPartitionsPreResize();
  void LibererAffichageEleves();

  IContextePartiesClasse& Contexte;
  TModelePartiesClasse ModeleFenetre;
  bool FenetrePartiesActive = false;
  std::uint32_t Partie = 0;
  int LigneGlissee = -1;  // the part row being dragged
  QPointer<TFicheAffEleves> Eleves;
};

// The window's context over the kit's display state and the current base of the application
// context: the selection of the current display's list, the consultation mode of the kit's
// application, the base's student management; the refreshes are the displays' own.
class TContextePartiesClasseKit : public IContextePartiesClasse {
 public:
  explicit TContextePartiesClasseKit(TContexteApplication& contexte) : Contexte(contexte) {}
  TNetBase* Base() override;
  std::uint32_t NombreElementsSelectionnes() override;
  bool RessourceElement(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override;
  std::vector<std::uint32_t> ElementsSelectionnes() override;
  bool ModeConsultation() override;
  bool GestionEleves() override;
  // The resource genre of the current display (2 in the classes tab).
  std::uint8_t GenreOngletCourant() override;

 private:
  TContexteApplication& Contexte;
};

// Registers the window's builder under "TFicheAffParties" over the context; taken out again by
// RetirerFicheAffParties.
void EnregistrerFicheAffParties(IContextePartiesClasse& contexte);
void RetirerFicheAffParties();
// The class parts window as the class list's drop target: the shown window (the first one
// visible), to which a class dropped at a point of the screen is offered.
class TFenetreAffPartiesOuverte : public IFenetreAffParties {
 public:
  bool DeplacementsActifs() override;
  bool DeposerClasse(std::uint32_t classe, const QPoint& ecran) override;
  // The shown window; nil when none.
  static TFicheAffParties* FenetreVisible();
};
// Dialog mode: the window for those classes inside a modal dialog titled
// "FicAffPartiesCreerDesPartitions" (the class chosen in a combo when there are several); ends
// with the dialog. False when no class was given.
bool CreerPartitionsPourClasses(IContextePartiesClasse& contexte, const std::vector<std::uint32_t>& classes);
// The window of the module while one lives (the class list drops its classes on it).
TFicheAffParties* FenetrePartiesCourante();
// The window of the dialog while it runs.
TFicheAffParties* FenetrePartiesDialogue();

}  // namespace brevanor
