#pragma once
// The displays of the GEP work group on the window kit: the correspondence list of a kind (the
// base's resources beside their GEP records, the buttons that make or change a link) and the
// GEP services list (the tree of disciplines, teachers and services, and the weeks of the GEP
// year). Their rules without a widget are in exchange/gep.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "exchange/gep/ChoixCorrespondancesGEP.h"
#include "exchange/gep/ListeServicesGEP.h"
#include "exchange/gep/ListesCorrespondancesGEP.h"

namespace brevanor {

class TBVLabel;
class TBVSelec;
struct TInfosDisposition;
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
  // A click on a column's title.
  std::function<void(int colonne)> SurClicEntete;
  std::function<int(int ligne)> Retrait;  // pixels before the text of the first column; none when unset
  // The hint of a cell (shown by the kit's hint windows when not empty).
  std::function<std::string(int colonne, int ligne)> Bulle;
  // The keyboard: a character typed (type-ahead), Enter on the selection.
  std::function<void(QChar caractere)> SurCaractere;
  std::function<void()> SurEntree;
  // The size of the font in points (the zoom's); titles and the rows drawn bold in it too.
  int TaillePolice = 8;
  // The width of the columns together.
  int LargeurColonnes() const;
  // The rectangle of a cell in the list's coordinates.
  QRect Cellule(int colonne, int ligne) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// The zoom of the GEP displays: the width of a column of that default width at the layout's
// width level, from a table of the kit's shape by level (level 4, the default layout's, keeps it).
int LargeurZoomGEP(int largeur, const TInfosDisposition& disposition);

// The establishment combo of the GEP lists: the base's establishments in their list order,
// the panel shown only when the base holds several.
class TPanelEtablissementGEP : public QWidget {
 public:
  TPanelEtablissementGEP(TNetBase* base, std::uint32_t etablissement, QWidget* parent);
  // The combo on that establishment (none chosen when it is not the base's).
  void Montrer(std::uint32_t etablissement);
  // The establishment of a line of the combo; 0 outside.
  std::uint32_t EtablissementDe(int indice) const;
  // A line chosen by the user.
  std::function<void(int indice)> SurChoix;
  TBVbsSkinComboBox* Combo = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  std::vector<std::uint32_t> Etablissements;  // the combo's items
};

class TFicheListeCorrespondancesGEP : public QWidget {
 public:
  TFicheListeCorrespondancesGEP(TNetBase* base, gep::TGenreListeGEP genre, std::uint32_t etablissement,
                                QWidget* parent = nullptr, std::string nomAdministration = "GEP");
  // The rows again and the buttons' state.
  void Actualiser();
  // A row chosen (its selection alone), as a click does: its resource becomes the only one of
  // its kind's selection.
  void SelectionnerLigne(int ligne);
  // Entering the display: the title, and the saved selection of the kind restored.
  void Entrer();
  // A character typed in the list: the row of the subject (teacher, class, group) whose name
  // begins with the text typed (the characters typed within a second of each other) selected.
  void Taper(QChar caractere);
  // The GEP cell of the row edited (a click, or Enter on the selection): the correspondence
  // chosen; after a link the selection moves on to the next row without GEP record.
  void EditerCelluleGEP(int ligne);
  // The Belgian administration's reading: the add and replace buttons hidden.
  void SetLecturePROSEC(bool v);
  gep::TListeCorrespondancesGEP& Modele() { return Liste; }
  // The selection window in which the user picks the GEP record (the kit's by default).
  gep::TFenetreChoixGEP Fenetre;
  // The correspondence of the resource chosen through the window and applied; after a change
  // the list is sorted again and the displays are told. True unless the user cancelled.
  bool ChoisirCorrespondance(std::uint32_t ressource);
  // The subjects' add (creer) and replace buttons: a subject made or renamed after a GEP
  // subject without equivalent, and linked with it.
  bool CreerMatiere(bool creer);
  // Told after each change of a link made here: the work group refreshes its displays.
  std::function<void()> SurLienModifie;
  // Whether the list may be edited (the GEP work group is the current one); unset: yes.
  std::function<bool()> Modifiable;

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
  // Another establishment given by the work group: the combo and the rows follow.
  void SetEtablissement(std::uint32_t etablissement);
  std::function<void(std::uint32_t etablissement)> SurChangementEtablissement;

  TBVLabel* Titre = nullptr;
  TPanelEtablissementGEP* PanelEtablissement = nullptr;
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
  // After a change of links: the list sorted again on its GEP column (the resource given, when
  // not 0, selected alone), the displays told.
  void ApresChangement(std::uint32_t ressource = 0);
  // The selected resources as the kind's selection of the displays.
  void NoterSelection();
  QString TexteTape;
  std::int64_t HeureFrappe = 0;
  bool Editable() const { return !Modifiable || Modifiable(); }
  TNetBase* Base;  // not owned
  gep::TGenreListeGEP Genre;
  std::uint32_t Etablissement;
  gep::TListeCorrespondancesGEP Liste;
};

// The base of the GEP displays of the work group: a title, the description of the exported
// data, the list of the establishment's GEP records and, for some kinds, a detail list of the
// selected record.
class TFicheAffListeGEP : public QWidget {
 public:
  TFicheAffListeGEP(TNetBase* base, std::uint32_t etablissement, const char* nom, bool avecDetail,
                    QWidget* parent, std::string nomAdministration);
  // The establishment's records again, the selected one kept while it is there.
  void Actualiser();
  void SetEtablissement(std::uint32_t etablissement);
  std::uint32_t GetEtablissement() const { return Etablissement; }
  void SelectionnerLigne(int ligne);
  void SetDonneesExportees(const std::string& texte);
  // The zoom: the lists' font at the layout's size, the widths its level gives.
  virtual void AppliquerZoom(const TInfosDisposition& disposition);
  // The width the display needs: its widest list and the margins.
  int LargeurNecessaire() const;
  int LigneChoisie() const { return Choisie; }

  TBVLabel* Titre = nullptr;
  TBVLabel* DonneesExportees = nullptr;
  TListePeinteGEP* Liste = nullptr;
  TBVLabel* TitreDetail = nullptr;  // nil without detail
  TListePeinteGEP* Detail = nullptr;

 protected:
  // The rows of the establishment; their number.
  virtual int Remplir() = 0;
  // The detail rows of the chosen row (-1: none) into Details.
  virtual void RemplirDetail(int) {}
  // Told after each change of the chosen row (-1: none).
  virtual void SurSelection(int) {}
  // The detail list's columns: the rows' code and second text under those titles, then their
  // election modes (the long title when the column holds it, else the short key's).
  void DeclarerDetail(std::string titreCode, std::string titreTexte, const char* cleModesCourte,
                      std::vector<int> largeurs);
  std::vector<gep::TDetailGEP> Details;
  void resizeEvent(QResizeEvent*) override;
  TNetBase* Base;  // not owned
  std::uint32_t Etablissement;
  std::string NomAdministration;

 private:
  int Choisie = -1;
  int Nombre = 0;
};

// The GEP subjects of the establishment, and below them the GEP MEFs offering the selected one
// with their election modes.
class TFicheAffListeMatiereGEP : public TFicheAffListeGEP {
 public:
  TFicheAffListeMatiereGEP(TNetBase* base, std::uint32_t etablissement, QWidget* parent = nullptr,
                           std::string nomAdministration = "GEP");
  TBVLabel* TitreListeMatiereGEP = nullptr;
  TListePeinteGEP* ListeMatiereGEP = nullptr;
  TListePeinteGEP* ListeMatiereMEFS = nullptr;

 protected:
  int Remplir() override;
  void RemplirDetail(int ligne) override;

 private:
  std::vector<std::uint32_t> Matieres;
};

// The GEP teachers of the establishment.
class TFicheAffListeProfesseurGEP : public TFicheAffListeGEP {
 public:
  TFicheAffListeProfesseurGEP(TNetBase* base, std::uint32_t etablissement, QWidget* parent = nullptr,
                              std::string nomAdministration = "GEP");

 protected:
  int Remplir() override;

 private:
  std::vector<std::uint32_t> Professeurs;
};

// The GEP divisions of the establishment that are not parts (with the codes of their MEFs when
// the forecast of services is on), and below them the GEP subjects the selected one's MEFs
// offer with their election modes.
class TFicheAffListeClasseGEP : public TFicheAffListeGEP {
 public:
  TFicheAffListeClasseGEP(TNetBase* base, std::uint32_t etablissement, bool avecMEF, QWidget* parent = nullptr,
                          std::string nomAdministration = "GEP");
  // The names at the level's width, the MEFs' column half as wide again.
  void AppliquerZoom(const TInfosDisposition& disposition) override;
  static constexpr int LargeurNom = 140, LargeurNomAvecMEF = 120;

 protected:
  int Remplir() override;
  void RemplirDetail(int ligne) override;

 private:
  std::vector<std::uint32_t> Divisions;
};

// The GEP groups of the establishment, each followed by its divisions, indented.
class TFicheAffListeGroupeGEP : public TFicheAffListeGEP {
 public:
  TFicheAffListeGroupeGEP(TNetBase* base, std::uint32_t etablissement, QWidget* parent = nullptr,
                          std::string nomAdministration = "GEP");
  static constexpr int RetraitDivision = 10;
  // The selection window this display serves (not owned; none: nil): while a division row is
  // chosen its validation button is disabled.
  void ServirSelection(TBVSelec* fenetre);
  // The extraction label: the number of GEP groups, at the right of the title.
  TBVLabel* Compteur = nullptr;

 protected:
  int Remplir() override;
  void SurSelection(int ligne) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::vector<gep::TLigneGroupeGEP> Lignes;
  QPointer<TBVSelec> SelectionServie;
};

class TFicheAffListeServiceGep : public QWidget {
 public:
  TFicheAffListeServiceGep(TNetBase* base, std::uint32_t etablissement, QWidget* parent = nullptr,
                           std::string nomAdministration = "GEP");
  void Actualiser();
  void SetEtablissement(std::uint32_t etablissement);
  // The establishment chosen in the combo (shown when the base holds several): when it is
  // another one, the list follows it and the work group takes it.
  void ComboEtablissementChange(int indice);
  std::function<void(std::uint32_t etablissement)> SurChangementEtablissement;
  gep::TListeServicesGEP& Modele() { return Services; }
  // The columns' widths before any zoom: discipline, teacher, subject, classes, group, hours,
  // modality.
  static constexpr int LargeursColonnes[7] = {92, 110, 130, 124, 92, 42, 40};
  // The level buttons (1 to 3): the tree shown down to that level, unless it already is.
  void BtnGEPNivClick(int niveau);
  // The level of the tree, kept from one display to the next while the program runs.
  static std::int32_t NiveauCourant;
  // A click on the number of weeks: the in-place number editor opens over it (nothing without
  // constants or on a base open read-only); the number validated is written.
  void PanelNbSemainesGEPClick();
  // A click on the weeks panel's background or labels ends an edit in progress, validated.
  void ValidationEtSortieSiEnSaisie();
  // The weeks entered (the in-place editor's validation): written, then the panel again.
  void ValiderSemaines(std::int32_t valeur);
  // The zoom: the font at the layout's size, columns "1" to "6" at the widths of its level, the
  // modality column half as wide again as a number's with the management of modalities (else
  // it keeps its width).
  void AppliquerZoom(const TInfosDisposition& disposition, bool gestionModalite);

  TBVLabel* Titre = nullptr;
  TPanelEtablissementGEP* PanelEtablissement = nullptr;
  TBVbsSkinComboBox* ComboEtablissement = nullptr;
  TListePeinteGEP* ListeServiceGEP = nullptr;
  TBVbsSkinButton* BtnGEPNiv[3] = {};
  QWidget* PanelNombreSemainesGEP = nullptr;
  TBVLabel* LabelSemainesGEP = nullptr;
  TBVLabel* PanelNbSemainesGEP = nullptr;
  TBVLabel* LabelRougeSIDifferentAlternance = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  TNetBase* Base;  // not owned
  std::uint32_t Etablissement;
  gep::TListeServicesGEP Services;
  std::vector<std::uint32_t> Visibles;
};

}  // namespace brevanor
