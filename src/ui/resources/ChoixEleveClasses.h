#pragma once
// The student chooser (the existing students of a typed name, each in a box with its radio
// button, and the new-student choice) and the class chooser (a selection window with the frame
// of the check box "Uniquement les extraites"), over their models.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/windows/MessagesSkin.h"
#include "ui/kit/windows/SelecDeco.h"
#include "ui/resources/models/ChoixEleveClasses.h"

namespace brevanor {

class TBVbsSkinPanel;
class TBVbsSkinScrollBox;
class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinRadioButton;
class TBVCustomBoiteDeDialogue;
class TNetBase;

// One student's box: its radio button (tag: the student) and its birth date line.
class TBoiteInfosEleve : public QWidget {
 public:
  TBoiteInfosEleve(QWidget* parent, std::size_t indice);
  TBVSkinRadioButton* RadioBouton = nullptr;
  TBVLabel* LibelleDate = nullptr;
  std::size_t Indice = 0;
  std::uint32_t Tag = 0;
  std::function<void(TBoiteInfosEleve*)> SurClic;
  virtual void RadioBoutonClic();
};

// The chooser's content: the instruction, the boxes in a scroll box, the new-student choice.
class TZoKFicheChoixEleve : public TBVSkinFrame {
 public:
  static constexpr int LargeurClient = 414, HauteurHaut = 30, HauteurNouveau = 30;
  explicit TZoKFicheChoixEleve(QWidget* parent = nullptr);
  std::string NomClasse() const override { return "TZoKFicheChoixEleve"; }
  bool ChargerRessource() override;
  // The students of the name, their boxes laid out; the frame's height for them.
  void Remplir(TNetBase* base, const std::string& nom);
  void MettreAJourCoches();
  // The height the boxes may take before the scroll box scrolls (three boxes of two lines).
  int HauteurMaximum() const { return HauteurHaut + HauteurNouveau + 3 * TModeleChoixEleve::HauteurBoiteMaximum; }
  int HauteurSouhaitee() const { return Hauteur; }

  TModeleChoixEleve Modele;
  TBVbsSkinPanel* PanelHaut = nullptr;
  TBVLabel* LibelleHaut = nullptr;
  TBVbsSkinScrollBox* ScrollBoxInfos = nullptr;
  QWidget* ContenuInfos = nullptr;
  TBVbsSkinPanel* PanelNouveauEleve = nullptr;
  TBVSkinRadioButton* RdBNouveauEleve = nullptr;
  std::vector<TBoiteInfosEleve*> Boites;  // children of ContenuInfos

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  int Hauteur = 0;
};

// The chooser's dialog built for the name (not shown), or nil when no student has it.
std::unique_ptr<TBVCustomBoiteDeDialogue> CreerChoixEleve(TNetBase* base, const std::string& nom);
// 0 at once when no student has the name; otherwise the dialog runs: the student ticked when
// validated (0: a new student), -1 when cancelled.
std::int64_t ChoisirEleve(TNetBase* base, const std::string& nom);

// The class chooser's frame on top of the selection window.
class TFrameSelection : public TBVDecoSelec {
 public:
  static constexpr int Largeur = 156, HauteurCadre = 27;
  TFrameSelection(TNetBase* base, bool avecVide, IServicesChoixClasses* services = nullptr);
  std::string NomClasse() const override { return "TFrameSelection"; }
  bool Valider(TBVSelec* s, const std::vector<int>& selection) override;
  bool Actualiser(TBVSelec* s, std::vector<int>& selection, int raison, int& nombre) override;
  void BVSkinCheckBoxUniquementExtraitesClick();

  TNetBase* Base = nullptr;
  TModeleSelectionClasses Modele;
  TBVSkinCheckBox* BVSkinCheckBoxUniquementExtraites = nullptr;
};

// The caption of the chooser and of its close button, both shown as given (empty: the
// chooser's own).
struct TLegendeChoixClasses {
  QString Titre, Fermer;
};
// The classes chosen (one, or several), copied into numeros when given; true when validated.
bool ChoisirClasses(TNetBase* base, bool avecVide, bool plusieurs, std::vector<std::uint32_t>* numeros,
                    IServicesChoixClasses* services = nullptr, const TLegendeChoixClasses& legende = {});

}  // namespace brevanor
