#pragma once
// The per-teacher distribution display: on the left the teacher list and, for the teachers
// selected there, their subjects, levels and incompatible teachers; on the right every
// distribution service with the grouping, splitting, calculation and application buttons. The
// form of TModeleRepartitionParProfesseur: it shows the model's rows, forwards the clicks and
// decides nothing; the pickers and confirmations are injected.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forecast/distribution/models/ModeleRepartitionParProfesseur.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVFlatBoutonImage;
class TBVLabel;
class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TContexteApplication;

// What the display asks the user beyond yes or no, and the calculation it opens.
class IChoixRepartitionParProfesseur {
 public:
  virtual ~IChoixRepartitionParProfesseur() = default;
  // The row chosen among the texts (from 1; 0: cancelled), under the title's key.
  virtual std::int32_t Choisir(const std::string& titre, const std::vector<std::string>& textes) = 0;
  // A yes or no question with a check box, its state given and taken back.
  virtual bool ConfirmerAvecCase(const std::string& texte, const std::string& texteCase, bool& coche) = 0;
  // The distribution calculation's window over the display's base, until it closes.
  virtual void LancerCalcul() = 0;
  // The course list of a service in a dialog under the title's key; in selection mode, true
  // on yes with the checked course links in choix.
  virtual bool ListeCours(const std::string& titre, std::uint32_t service, bool selection,
                          std::vector<std::uint32_t>& choix) = 0;
};

class TFicheRepartitionParProfesseur : public TFormAffichageZOK {
 public:
  // The context outlives the window; without choices, the kit's dialogs and the program's
  // calculation window.
  TFicheRepartitionParProfesseur(TContexteApplication& contexte, std::int32_t numeroBase, QWidget* parent = nullptr,
                                 IChoixRepartitionParProfesseur* choix = nullptr);
  ~TFicheRepartitionParProfesseur() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  void GetTailleNecessaire(const TInfosDisposition&, QSize&) override {}
  QWidget* ControlePrincipal() override;

  TModeleRepartitionParProfesseur& Modele() { return *ModeleFiche; }
  // The model's rows given to the lists and the buttons.
  void Rafraichir();
  void Disposer();
  // The service row of a list row of ListeRegroupement (nil: none).
  const TLigneRegroupementRepartition* LigneDe(int ligne) const;

  // The button clicks and the cell edits, as the controls and the Edit menu call them: each
  // shows a refusal and refreshes. The teacher choices and the lock act on the selected
  // services; the wished teachers are taken from the courses or cleared after a yes.
  void CliquerCellule(std::int32_t colonne, const TLigneRegroupementRepartition& ligne);
  void Regrouper();
  void Repartir();
  void Enlever();
  void Lancer();
  void Valider();
  void ChoisirSouhaite();
  void ChoisirPropose();
  void Verrouiller();
  void ChoisirDisciplineServices();
  void TransfererSouhaites();
  void AnnulerSouhaites();
  // The total lines shown or hidden (the list's "CumulSans" button).
  void BasculerCumuls();

  TBVSkinPanel* PanelRepartitionParProfesseur;
  TBVSkinPanelTitre *TitreCaracteristiqueProf, *TitreListeProfAAffecter;
  TBVSkinListe *ListeDesProfesseurs, *ListeMatieres, *ListeNiveaux, *ListeProfsIncompatibles, *ListeRegroupement;
  TBVLabel *MemoMatiere, *MemoNiveau, *MemoProfesseur;
  TBVFlatBoutonImage* BoutonCumuls = nullptr;  // made at the first entry
  TBVbsSkinButton *BtnRegrouperPour1Prof, *BtnRepartirSurPlusieursProfs, *BtnEnleverduregroupement,
      *BtnLancerAffectation, *BtnValiderAffectation;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // The service columns a single click acts on; the others open their editor.
  static bool ColonneAuClic(std::int32_t colonne);
  void ConstruireListes();
  void PeindreRegroupement(std::int32_t colonne, int ligne, TRect& rect);
  void PeindreTexte(TBVSkinListe& liste, int ligne, TRect& rect, const std::string& texte, bool premiereCouleur);
  void LireSelectionProfesseurs();
  void LireSelectionServices();
  void EditerGauche(TBVSkinListe& liste, std::int32_t colonne, int ligne);
  void EditerProfesseur(std::int32_t colonne);
  void AjouterGauche(TBVSkinListe& liste);
  void SupprimerGauche(TBVSkinListe& liste);
  std::uint32_t ChoisirProfesseur(const char* titre);
  // A discipline chosen in the disciplines' picker (0: cancelled).
  std::uint32_t ChoisirUneDiscipline();
  void PlacerBoutons(int gauche, int haut, int largeur);
  // The model's refusal shown, the lists and the buttons refreshed.
  void Apres(bool fait);

  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  std::unique_ptr<IChoixRepartitionParProfesseur> ChoixKit;
  IChoixRepartitionParProfesseur* Choix;
  std::unique_ptr<TModeleRepartitionParProfesseur> ModeleFiche;
  bool Entre = false, EnRafraichissement = false;
};

// The distribution displays' classes with the displays ("TFicheRepartitionParProfesseur",
// "TFicheRepartitionParDiscipline", "TFicheRepartitionEquipePedagogique") over the main base of
// the running application; and their removal.
void InstallerFichesRepartition();
void RetirerFichesRepartition();

}  // namespace brevanor
