#pragma once
// The displays of the GEP work group on the window kit: the correspondence list of a kind (the
// base's resources beside their GEP records, the buttons that make or change a link) and the
// GEP services list (the tree of disciplines, teachers and services, and the weeks of the GEP
// year). Their rules without a widget are in exchange/gep.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "exchange/gep/ListeServicesGEP.h"
#include "exchange/gep/ListesCorrespondancesGEP.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVbsSkinComboBox;
class TBVbsSkinButton;
class TNetBase;

// The rows painted by the two displays: a header of one or two rows, then rows of 19 pixels.
class TListePeinteGEP : public QWidget {
 public:
  explicit TListePeinteGEP(QWidget* parent = nullptr);
  static constexpr int HauteurLigne = 19;
  int HauteurEntete = HauteurLigne * 2;
  std::vector<int> Largeurs;
  std::function<std::string(int colonne, int rangee)> Entete;  // rangee 0 or 1
  std::function<int()> NombreLignes;
  std::function<std::string(int colonne, int ligne)> Texte;
  std::function<bool(int ligne)> Selectionnee;
  std::function<bool(int ligne)> Grasse;
  std::function<QColor(int colonne, int ligne)> Fond;
  std::function<QColor(int colonne, int ligne)> Encre;  // black when unset
  std::function<void(int colonne, int ligne)> SurClic;
  // The rectangle of a cell in the list's coordinates.
  QRect Cellule(int colonne, int ligne) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
};

class TFicheListeCorrespondancesGEP : public QWidget {
 public:
  TFicheListeCorrespondancesGEP(TNetBase* base, gep::TGenreListeGEP genre, std::uint32_t etablissement,
                                QWidget* parent = nullptr);
  // The rows again and the buttons' state.
  void Actualiser();
  // A row chosen (its selection alone), as a click does.
  void SelectionnerLigne(int ligne);
  gep::TListeCorrespondancesGEP& Modele() { return Liste; }
  // What the correspondence button runs for the selected resource (the choice of a GEP record
  // and the link through CorrespondancesGEP); set by the work group.
  std::function<void(std::uint32_t ressource)> Choisir;

  // The groups list: the user preference that gives each group the name of its GEP group,
  // read and written by the work group (unset: off, not kept).
  std::function<bool()> LireNommerGroupes;
  std::function<void(bool)> EcrireNommerGroupes;
  // The groups list's option that asks for the placing of the students after a match; it
  // counts only while the base holds links between GEP groups and GEP students.
  static bool AffecterElevesApresCorrespondance;
  bool SignalerEleves() const;
  // The automatic matching by name, then the students of the groups matched when asked.
  void CorrespondanceAutomatique();
  // The students of the groups of the set the user picks (the selected rows, the extracted
  // groups, all), placed in their groups' parts.
  void AffecterEleves();

  // The establishment chosen in the combo (shown when the base holds several): the list
  // follows it, and the work group makes it its own and refreshes its displays.
  void ComboEtablissementChange(int indice);
  std::function<void(std::uint32_t etablissement)> SurChangementEtablissement;

  TBVLabel* Titre = nullptr;
  QWidget* PanelEtablissement = nullptr;
  TBVbsSkinComboBox* ComboEtablissement = nullptr;
  TListePeinteGEP* ListeGEP = nullptr;
  TBVbsSkinButton *BtnCorrespondance = nullptr, *BtnAjouter = nullptr, *BtnRemplacer = nullptr;
  TBVbsSkinButton *BtnCorrespondanceAuto = nullptr, *BtnAffecterEleves = nullptr;
  TBVSkinCheckBox *CheckOptionNommerGroupesZok = nullptr, *CheckOptionAffecterEleves = nullptr;
  TBVLabel* Compteur = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  void Suivre();
  TNetBase* Base;  // not owned
  std::uint32_t Etablissement;
  std::vector<std::uint32_t> Etablissements;  // the combo's items
  gep::TListeCorrespondancesGEP Liste;
};

// The GEP subjects of the establishment, and below them the GEP MEFs offering the selected one
// with their election modes.
class TFicheAffListeMatiereGEP : public QWidget {
 public:
  TFicheAffListeMatiereGEP(TNetBase* base, std::uint32_t etablissement, QWidget* parent = nullptr);
  void Actualiser();
  void SelectionnerLigne(int ligne);

  TBVLabel* TitreListeMatiereGEP = nullptr;
  TListePeinteGEP* ListeMatiereGEP = nullptr;
  TListePeinteGEP* ListeMatiereMEFS = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  TNetBase* Base;  // not owned
  std::uint32_t Etablissement;
  std::vector<std::uint32_t> Matieres;
  std::vector<gep::TDetailMatiereGEP> Details;
  int Choisie = -1;
};

class TFicheAffListeServiceGep : public QWidget {
 public:
  TFicheAffListeServiceGep(TNetBase* base, std::uint32_t etablissement, QWidget* parent = nullptr);
  void Actualiser();
  gep::TListeServicesGEP& Modele() { return Services; }
  // The weeks entered (the in-place editor's validation): written, then the panel again.
  void ValiderSemaines(std::int32_t valeur);

  TBVLabel* Titre = nullptr;
  TListePeinteGEP* ListeServiceGEP = nullptr;
  QWidget* PanelNombreSemainesGEP = nullptr;
  TBVLabel* LabelSemainesGEP = nullptr;
  TBVLabel* PanelNbSemainesGEP = nullptr;
  TBVLabel* LabelRougeSIDifferentAlternance = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  TNetBase* Base;  // not owned
  std::uint32_t Etablissement;
  gep::TListeServicesGEP Services;
  std::vector<std::uint32_t> Visibles;
};

}  // namespace brevanor
