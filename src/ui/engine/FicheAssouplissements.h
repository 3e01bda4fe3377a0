#pragma once
// The softening windows: the form of TModeleAssouplissements (the softenable constraints of
// the base with their locks and margins, the switch of the whole set, the standard values and
// the maximum of constraints softened per resource) and the subject choice window of
// TModeleAssouplissementParMatiere. The forms bind their models and decide nothing; the
// program answers the models over the application object and the base. The softening window
// opens modally over the base's softening set: confirmed, the set keeps what the user did;
// cancelled, every change made in the window is put back through the same orders.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/models/ModeleAssouplissements.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

class TApplicationClientServeur;
class TBVLabel;
class TBVSkinGroupBox;
class TBVSkinMemo;
class TBVSkinPanel;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinData;
class TContexteApplication;
class TZoKCustomList;
class TZoKStringList;
struct TRect;

// What the softening form reads of the base: the violation manager, the summary of the
// softenable constraints in use, the grid, the durations, the subject softening relations, the
// application's help; the base marked modified through the program.
class TDonneesAssouplissementsBase : public IDonneesAssouplissements {
 public:
  // The services are not owned and outlive the data.
  explicit TDonneesAssouplissementsBase(TServicesApplicationCalcul& services) : Services(services) {}
  bool ViolationsEnregistrees() override;
  // The summary is read at the first call and kept for the form's life.
  bool ContraintesPresentes(const TLigneContrainte& ligne) override;
  std::uint32_t PasParHeure() override;
  std::string TexteNombreDePas(std::uint32_t pas) override;
  bool ExisteRelationsAssouplissementType(std::uint8_t type) override;
  void SignalerModification() override { Services.SignalerModification(); }
  std::string TexteAide(const std::string& sujet) override;
  void OuvrirAide(const std::string& sujet) override;

 private:
  TServicesApplicationCalcul& Services;
  bool SommaireLu = false;
  std::uint16_t Drapeaux = 0;
  std::uint8_t GenresMatiere = 0;
};

// What the subject choice window reads and changes of the base: the subject constraints of
// classes (each kind given as the first constraint type of its family), the class-subject
// relations, the names, the subject softening relations and their orders (mode 0).
class TDonneesAssouplissementMatieresBase : public IDonneesAssouplissementMatieres {
 public:
  TDonneesAssouplissementMatieresBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), Numero(numeroBase) {}
  std::vector<TContrainteMatiereFenetre> ContraintesMatieresClasses() override;
  bool MatiereDeClasse(std::uint32_t classe, std::uint32_t matiere) override;
  std::string NomClasse(std::uint32_t classe) override;
  std::string CodeMatiere(std::uint32_t matiere) override;
  std::string LibelleMatiere(std::uint32_t matiere) override;
  bool ExisteRelation(std::uint8_t type, std::uint8_t genre, std::uint32_t classe, std::uint32_t matiere) override;
  bool ModifierRelation(std::uint8_t type, std::uint8_t genre, std::uint32_t classe, std::uint32_t matiere,
                        bool present) override;

 private:
  TNetBase* Base() const;
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

// The constraint type a kind of the subject constraints of classes stands for in the subject
// choice (its family's first type); 0 for kind 6 (none) and unknown kinds.
std::uint8_t TypeDuGenreContrainteMatiere(std::uint8_t genre);

class TFicheAssouplissements : public TFenetreCalcul {
 public:
  // The set, the data and the subject data are not owned and outlive the window; the subject
  // choices go through a journal over the subject data. The window hidden without the
  // confirmation (Annuler, its close button, Escape) puts back the set and the subject
  // softening relations as they were at its opening.
  TFicheAssouplissements(TContexteApplication& contexte, std::int32_t numeroBase, TJeuDAssouplissements& jeu,
                         IDonneesAssouplissements& donnees, IDonneesAssouplissementMatieres& matieres);
  ~TFicheAssouplissements() override;
  std::string NomClasse() const override { return "TFicheAssouplissements"; }
  static TFicheAssouplissements* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                       TJeuDAssouplissements& jeu, IDonneesAssouplissements& donnees,
                                       IDonneesAssouplissementMatieres& matieres, TBVbsSkinData* skin);

  // Nothing runs in this window: it always closes.
  bool PeutFermer() override { return true; }
  TModeleAssouplissements& Modele() { return *ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();
  // The click in the list at that row, in the lock column or not.
  void CliquerLigne(int ligne, bool verrou);
  // Valider (1) or Annuler (2): the answer kept and the window hidden.
  void Fermer(int resultat);

  TBVSkinGroupBox* GroupBoxViolContrainte = nullptr;
  TBVSkinRadioButton *RadioButtonSansAssoup = nullptr, *RadioButtonAvecAssoup = nullptr;
  TBVSkinPanel* PanelMemoInactifs = nullptr;
  TBVSkinMemo* MemoSiAssoupsInactifs = nullptr;
  TZoKStringList* ListeContraintes = nullptr;
  TBVSkinPanel* PanelSeparateur = nullptr;
  // The parameter panels in the rows' order, then PanelSansSelection.
  std::array<TBVSkinPanel*, 12> Panneaux{};
  // The labels of each panel: its title, then its lines.
  std::array<std::vector<TBVLabel*>, 12> LibellesPanneaux;
  std::array<TBVbsSkinComboBox*, NombreBoitesAssouplissement> Boites{};
  TBVbsSkinButton *ButtonMaxHMat = nullptr, *ButtonIncompMat = nullptr, *ButtonSuccMat = nullptr;
  TBVLabel* LabelMaxContraintes = nullptr;
  TBVbsSkinComboBox* ComboMaxContraintes = nullptr;
  TBVbsSkinButton *BtnValeursStandards = nullptr, *BoutonAideAssouplissement = nullptr;
  TBVbsSkinButton *BoutonValider = nullptr, *BoutonAnnuler = nullptr;
  QWidget* Corps = nullptr;
  TBVbsSkinComboBox* Boite(BoiteAssouplissement b) const { return Boites[static_cast<std::size_t>(b)]; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Dessiner();
  void ConstruirePanneaux(QWidget* parent, int largeur);
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat, TRect& rect);
  template <class F>
  void Transmettre(F&& evenement);

  TJeuDAssouplissements& Jeu;
  IDonneesAssouplissements& Donnees;
  TJournalRelationsAssouplissement Journal;
  std::unique_ptr<TModeleAssouplissements> ModeleFenetre;
  TBVbsSkinData* SkinFenetre = nullptr;
  bool Synchronisation = false, Terminee = false;
};

// The softening window over the softening set of that base of that context, shown modally and
// freed; true when the user confirmed, false when cancelled or when the base has no set.
bool ExecuterFicheAssouplissements(TApplicationClientServeur& application, TContexteApplication& contexte,
                                   std::int32_t numeroBase, TBVbsSkinData* skin);

}  // namespace brevanor
