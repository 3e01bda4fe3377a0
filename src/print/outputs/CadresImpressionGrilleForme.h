#pragma once
// Three frames of the grid print dialogs on the kit: the data choice, the output target with
// its settings and the page (margins, header marks, footer). Their rules are the models of
// print/timetables/CadresImpressionGrille.h; a frame shows them, forwards the user's clicks and
// entries, and sets its initial states without firing its controls' handlers. A host moves
// the frames (or their panels) into its own group boxes.
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "print/timetables/models/CadresImpressionGrille.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinImpressionPrevi;
class TBVSkinMemo;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;

class TFrameImpGrilleChoixDonnees : public TBVSkinFrame {
 public:
  explicit TFrameImpGrilleChoixDonnees(QWidget* parent = nullptr);
  TCadreChoixDonneesGrille Modele;

  void Initialiser(ISourcesRessourcesImp& sources, std::uint8_t genre, bool avecSousRessources,
                   std::function<void(void*)> surAvantChoix, std::function<void()> surChoix);
  void ActualiserNombres();

  std::array<TBVSkinRadioButton*, 3> Boutons{};  // selection, extraction, all
  std::array<QLabel*, 3> LibellesNombres{};
  std::array<QLabel*, 3> LibellesDetails{};  // classes or groups, parts or components, isolated rooms
  QWidget* PanneauDetails = nullptr;
};

class TFrameImpGrilleCible : public TBVSkinFrame {
 public:
  explicit TFrameImpGrilleCible(QWidget* parent = nullptr);
  TCadreCibleGrille Modele;

  void Initialiser(TListeCibleRapport& liste, std::function<void()> surChangementCible,
                   std::function<void()> surChangementPage);
  void SetCible(std::uint8_t numero) { Modele.SetCible(numero); }
  // Shows the panel of the current target.
  void AfficherCible();
  // The in-place entries: copies, the custom size's width or height.
  bool SaisirCopies(const std::string& texte);
  bool SaisirTaille(bool largeur, const std::string& texte);

  // Set by a host narrower than the frame: the format panel goes under the PDF's or e-mail's
  // panel instead of beside it.
  bool FormatSousSortie = false;
  QLabel* TypeSortie = nullptr;
  std::array<TBVSkinRadioButton*, 3> BoutonsCibles{};  // printer, e-mail, PDF
  QWidget *PanneauImprimante = nullptr, *PanneauEmail = nullptr, *PanneauPDF = nullptr, *PanneauFormat = nullptr,
          *PanneauTaille = nullptr;
  QLabel *NomImprimante = nullptr, *Copies = nullptr;
  TBVbsSkinButton* BtnConfigurerImprimante = nullptr;
  TBVSkinCheckBox* CopiesTriees = nullptr;
  TBVbsSkinComboBox* FormatPapier = nullptr;
  TBVSkinCheckBox *UnDocParRessource = nullptr, *OuvertureDossier = nullptr;
  TBVSkinCheckBox *VersionImp = nullptr, *ImageEmail = nullptr, *AjusterImage = nullptr;
  TBVSkinRadioButton *TypeHTML = nullptr, *TypePDF = nullptr;
  QLabel* LabelFormat = nullptr;
  std::array<TBVSkinRadioButton*, 4> Formats{};  // A5, A4, A3, custom
  std::array<QLabel*, 2> Tailles{};              // width, height
  std::array<TBVbsSkinComboBox*, 2> Unites{};

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void MontrerTaille();
  void MontrerEmail();
};

class TFrameImpGrillePage : public TBVSkinFrame {
 public:
  explicit TFrameImpGrillePage(QWidget* parent = nullptr);
  TCadrePageGrille Modele;

  // The preview, not owned, may be none.
  void Initialiser(TRapport& rapport, TBVSkinImpressionPrevi* apercu, bool publication,
                   std::function<void()> surChangement);
  void AppliquerMargesCible();
  void MargesMinimales();
  // A margin typed in its in-place editor; the edits show the values again.
  bool SaisirMarge(int cote, const std::string& texte);
  // Opens the in-place editor on a margin, and on the next ones while left by moving on.
  void OuvrirMarge(int cote);
  void MontrerMarges();

  TBVSkinGroupBox *GroupBoxMarges = nullptr, *GroupBoxEntete = nullptr;
  std::array<QLabel*, 4> Marges{};  // by side: left, top, right, bottom
  std::array<TBVSkinCheckBox*, 4> Entetes{};  // date, page number, base name, school name
  QWidget* PanneauPied = nullptr;
  QLabel* LibellePied = nullptr;
  TBVSkinMemo* MemoPied = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  TBVSkinImpressionPrevi* apercu_ = nullptr;  // not owned
  bool memoEnCours_ = false;
};

}  // namespace brevanor
