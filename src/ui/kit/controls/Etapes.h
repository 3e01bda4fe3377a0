#pragma once
// The steps control: the steps of a multi-step operation in a rounded panel, a title, one
// label per step, the highlighted steps and, optionally, a check box before each step that
// lets the user choose which steps run.
#include <QString>
#include <stdexcept>
#include <vector>

#include "core/objects/EnsembleBits.h"
#include "ui/kit/Formes.h"
#include "ui/kit/LienSkin.h"

namespace brevanor {

class TBVLabel;
class TBVCustomCheckBox;

// A property written where it may not be.
class EPropReadOnly : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using TSelectionEtapes = TEnsembleBits<256>;

class TBVCustomEtapes : public TBVCustomPanelArrondi {
 public:
  explicit TBVCustomEtapes(QWidget* parent = nullptr);

  // The title label's text.
  QString GetCaption() const;
  void SetCaption(const QString& c);
  const std::vector<QString>& Etapes() const { return Textes; }
  void SetEtapes(const std::vector<QString>& etapes);
  int Espacement() const { return Ecart; }
  void SetEspacement(int s);
  bool Proportionnel() const { return Proportion; }
  void SetProportionnel(bool v);
  bool WordWrap() const;
  void SetWordWrap(bool v);
  TAlignementTexte GetAlignment() const;
  void SetAlignment(TAlignementTexte a);
  bool AvecCheckbox() const { return AvecCases; }
  void SetAvecCheckbox(bool v);
  TColor CouleurSelection() const { return CouleurSel; }
  void SetCouleurSelection(TColor c);

  // -1: no step highlighted; the step when exactly one is; -2 when several are.
  int SelectionSimple() const;
  // Negative: clears the highlight; from 0: highlights that step alone.
  void SetSelectionSimple(int v);
  const TSelectionEtapes& Selection() const { return Choix; }
  void SetSelection(const TSelectionEtapes& s);

  // Without check boxes: EPropReadOnly; an index outside the steps does nothing.
  void SetEtapeCochee(int index, bool cochee);
  bool EtapeCochee(int index) const;
  bool ToutesCochees() const;

  TBVLabel* Titre() const { return LibelleTitre; }
  TBVLabel* LibelleEtape(int i) const;
  TBVCustomCheckBox* CaseEtape(int i) const;
  // Lays the title, the steps and their boxes out.
  void Disposer();

 protected:
  virtual TBVCustomCheckBox* CreerCaseACocher() = 0;
  void resizeEvent(QResizeEvent* e) override;

 private:
  TBVLabel* CreerLibelle();
  void Placer(TBVLabel* l, int s);
  void Colorer();
  TBVLabel* LibelleTitre;
  std::vector<TBVLabel*> Libelles;
  std::vector<TBVCustomCheckBox*> Cases;
  std::vector<QString> Textes;
  int Ecart = 6;
  bool Proportion = false, AvecCases = false, EnDisposition = false;
  TSelectionEtapes Choix;
  TColor CouleurSel;
};

// Skinned: its boxes are skinned check boxes; the skin gives its colour (Moyen1) and its font
// (the skin's font 5); its outline takes neither radius nor corners from its parent.
class TBVSkinEtapes : public TAvecLienSkin<TBVCustomEtapes> {
 public:
  explicit TBVSkinEtapes(QWidget* parent = nullptr);

 protected:
  TBVCustomCheckBox* CreerCaseACocher() override;
};

}  // namespace brevanor
