#pragma once
// The room-group management display ("Gestion des salles du groupe"): the form of
// TModeleGestionGroupeSalles, a display of the main window shown beside the room list. It binds
// the model's captions, lists, selections and buttons to its controls, forwards clicks, double
// clicks, drags and drops, runs the reason bubble on the kit's timer, lays itself out for the
// unavailable rooms shown or hidden, and decides nothing; the program answers the model over
// the application object and its main base.
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/models/ModeleGestionGroupeSalles.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/PatienceSkin.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

class TBVFlatBoutonImage;
class TBVLabel;
class TBVSkinBoiteDeDialogueNCheckBox;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinScrollBar;
class TBVbsSkinScrollBox;
class TBVbsSkinData;

// The display's own answers of the program, over the application object and its main base.
class TApplicationGestionGroupeProgramme : public TApplicationCalculSur<IApplicationGestionGroupe> {
 public:
  TApplicationGestionGroupeProgramme(TApplicationClientServeur& application, TContexteApplication& contexte,
                                     std::int32_t numeroBase);
  ~TApplicationGestionGroupeProgramme() override;
  TNetBase* Base() override { return Services.Base(); }
  // The room behind the one element selected in the current display's list.
  std::uint32_t SalleSelectionnee() override;
  std::uint32_t PeriodeActive() override;
  TypeDomaineHebdomadaire SemainesPeriodeActive() override;
  std::string TitreAffichage(std::uint32_t salle) override;
  std::string LibelleRessource(std::uint32_t salle) override;
  void MarquerSalleExtraite(std::uint32_t salle, bool extraite) override;
  // The steps of the room's placed courses, in the kit's duration format.
  std::string DureeCoursSalle(std::uint32_t salle) override;
  // Kept in the main interfacer's bag under the display's class name.
  bool SallesIndisponiblesAffichees() override;
  void AfficherSallesIndisponibles(bool afficher) override;
  // The kit's skinned waiting window with gauge and interruption button.
  IPatienceRepartition* AfficherAttente(const std::string& titre, const std::string& texte) override;
  void MasquerAttente() override;

 private:
  class TPatience;
  std::unique_ptr<TPatience> Patience;
};

// The drag ghost: a small red panel over the display writing the dragged element's name.
class TObjetFantome : public TZoKPanel {
 public:
  explicit TObjetFantome(QWidget* parent);
  // Green while the drop is accepted, red otherwise.
  void Accepter(bool accepte);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TFicheAffSalleGestionGroupe : public TFormAffichageZOK {
 public:
  // The services are not owned and outlive the display.
  TFicheAffSalleGestionGroupe(TContexteApplication& contexte, IApplicationGestionGroupe& application,
                              IRepartitionGestionGroupe& repartition, TBVbsSkinData* skin = nullptr,
                              QWidget* parent = nullptr);
  ~TFicheAffSalleGestionGroupe() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  TModeleGestionGroupeSalles& Modele() { return ModeleFiche; }
  // The model's state shown by the controls.
  void Afficher();
  // The layout of the client area and of the group's panel.
  void Disposer();
  // A list by the model's number, and the model's number of a list (-1 for another control).
  TBVSkinListe* Liste(std::uint8_t numero) const { return Listes[numero]; }
  int NumeroListe(const QWidget* liste) const;
  // The open reason bubble, nil when none.
  TBVSkinBoiteDeDialogueNCheckBox* Bulle() const { return BulleRaisons.get(); }

  TBVSkinPanel* PanelSalleGestionGroupe = nullptr;
  TBVLabel* LabelDoitSelectionnerGroupeSalle = nullptr;
  TBVSkinPanel* PanelFenetreSalleGestionGroupe = nullptr;
  TBVSkinPanelTitre* PanelNomGroupe = nullptr;
  TBVbsSkinButton* BtnGenerer = nullptr;
  TBVSkinCheckBox* CheckBoxCoursExtraits = nullptr;
  TBVSkinPanel* PanelScrollBox = nullptr;
  TBVbsSkinScrollBox* ScrollBox = nullptr;
  TBVbsSkinScrollBar* ScrollBarH = nullptr;
  TBVSkinGroupBox* GroupBoxChoixSallesDuGroupe = nullptr;
  TBVSkinPanelTitre* ZoKPanelDisponibles = nullptr;
  TBVFlatBoutonImage* BtnAffichageSalleIndispo = nullptr;
  TBVSkinCheckBox* CheckBoxSallesExtraites = nullptr;
  TBVSkinPanel *PanelSallesTotales = nullptr, *PanelSallesPartielles = nullptr, *PanelSallesIndispos = nullptr;
  TBVLabel *LabelTitreSallesTotales = nullptr, *LabelTitreSallePartielle = nullptr,
           *LabelTitreSallesIndisponibles = nullptr;
  TBVSkinListe *ListeSallesTotales = nullptr, *ListeSallesPartielles = nullptr, *ListeSallesIndisponibles = nullptr;
  TBVSkinPanel* PanelSallesDuGroupe = nullptr;
  TBVSkinPanelTitre* LabelSallesDuGroupe = nullptr;
  TBVSkinListe* ListeSallesDuGroupe = nullptr;
  TBVbsSkinButton *BtnAjouterSalleTotale = nullptr, *BtnAjouterSallePartielle = nullptr,
                  *BtnSupprimerSalleTotale = nullptr;
  TBVSkinGroupBox* GroupBoxResterMemeSalle = nullptr;
  TBVbsSkinComboBox* ComboBoxPriorite = nullptr;
  TBVSkinListe* ListePriorite = nullptr;
  TMinuterie TimerInfosSallesIndispos;
  // The arrows made by Entrer: up and down of the group list, up and down of the priorities.
  TBVFlatBoutonImage *BtnUpPrioriteSalle = nullptr, *BtnDownPrioriteSalle = nullptr,
                     *BtnUpPrioriteProf = nullptr, *BtnDownPrioriteProf = nullptr;
  TObjetFantome* Fantome = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  TBVSkinListe* CreerListe(QWidget* parent, const char* nom, std::uint8_t numero);
  void PeindreCellule(std::uint8_t liste, std::uint8_t colonne, int ligne, TListZoKDrawState etat, TRect& rect);
  // Runs an event of the model, then shows its state.
  template <class F>
  void Transmettre(F&& evenement);
  void SurSelection(std::uint8_t liste);
  void SurAppui(std::uint8_t liste, Qt::MouseButton bouton, int x, int y);
  void SurMouvement(std::uint8_t liste, int x, int y);
  void SurFinGlisser(std::uint8_t source, QWidget* cible, int x, int y);
  // The model's row under a point of a list (3 pixels lower for a drop); none outside the rows.
  std::optional<std::int32_t> LigneAuPoint(std::uint8_t liste, int x, int y) const;
  void OuvrirBulle();
  void FermerBulle();
  void DisposerFenetre();

  TContexteApplication& Contexte;
  IApplicationGestionGroupe& Application;
  TModeleGestionGroupeSalles ModeleFiche;
  TBVbsSkinData* Skin;  // not owned
  std::array<TBVSkinListe*, NombreListesGestionGroupe> Listes{};
  std::unique_ptr<TBVSkinBoiteDeDialogueNCheckBox> BulleRaisons;
  TListCoord CelluleBulle{-1, -1};
  std::string ImageIndispo;  // the picture the button shows
  bool Synchronisation = false;  // the lists' selections are being set from the model
};

}  // namespace brevanor
