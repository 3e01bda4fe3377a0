#pragma once
// The replacement settings display: for the teachers selected in the teachers display, the
// subjects they may take as replacements (their union, grey where some teacher lacks one) with
// the buttons that give them every subject, the subjects they teach or a choice, and the
// message shown instead of the priority places when not exactly one teacher is selected. Its
// rules are TParametresRemplacementModele's.
#include <cstdint>
#include <functional>
#include <vector>

#include "daily/windows/models/ParametresRemplacementModele.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVLabel;
class TCadrePlacesPrioritaires;
class TBVbsSkinButton;
class TNetBase;
class TZoKPanel;

inline constexpr const char* ClasseFicheRemplacement = "TFicheRemplacement";

// The subjects' rows: the subject's colour, then its code, grey where some teacher lacks it.
class TListeMatieresRemplacement : public QWidget {
 public:
  TListeMatieresRemplacement(TNetBase* base, const TParametresRemplacementModele& modele, QWidget* parent);
  static constexpr int HauteurLigne = 19, LargeurCouleur = 30;
  QRect Ligne(int i) const { return {0, (i + 1) * HauteurLigne, width(), HauteurLigne}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TNetBase* Base;
  const TParametresRemplacementModele& Modele;
};

class TFicheRemplacement : public TFormAffichageZOK {
 public:
  TFicheRemplacement(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheRemplacement() override;

  void Entrer() override { Actualiser(0); }
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  // The selected teachers (by default the teachers display's selection).
  std::function<std::vector<std::uint32_t>()> Selection;
  const TParametresRemplacementModele& Modele() const { return Etat; }

  TZoKPanel* PanelRemplacement = nullptr;
  QWidget* PanelMatieres = nullptr;
  TBVbsSkinButton *BtnToutesLesMatieres = nullptr, *BtnMatieresEnseignees = nullptr;
  TListeMatieresRemplacement* ListeMatieres = nullptr;
  TBVLabel* LabelMessage = nullptr;
  // The priority places of the one teacher selected.
  TCadrePlacesPrioritaires* PanelPlages = nullptr;

 private:
  void Disposer();
  void Appliquer(bool toutes);
  TNetBase* Base;
  TParametresRemplacementModele Etat;
  std::vector<std::uint32_t> Professeurs;
};

void InstallerFicheRemplacement(std::function<TNetBase*()> base = {});
void RetirerFicheRemplacement();

}  // namespace brevanor
