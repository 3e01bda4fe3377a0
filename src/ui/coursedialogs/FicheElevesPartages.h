#pragma once
// The window of the students shared by unlinked class parts: the explanation lines with their
// pictures, the list of the pairs class by class (a double click on the link column restores
// or drops the link), the shared students of the selected pair (a click under a part keeps or
// takes the student out of it), Annuler and Valider (enabled once no pair shares students
// without a link). The decisions are the model's (models/ElevesPartages.h).
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/coursedialogs/models/ElevesPartages.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TZoKCustomList;
struct TRect;

class TFichePartieElevesEnCommun : public TBVSkinFormArrondie {
 public:
  TFichePartieElevesEnCommun(TNetBase* base, TElevesPartages& modele, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFichePartieElevesEnCommun"; }
  static TFichePartieElevesEnCommun* Creer(TNetBase* base, TElevesPartages& modele);

  // The pair row shown in the students' list (a row of the model's pair table).
  std::size_t PaireCourante() const { return Paire; }
  void BoutonValiderClick();

  // The removal question (Yes: true) and the refusal; the kit's messages unless replaced.
  TQuestionPartage Question;
  TInformerPartage Informer;

  std::array<TBVLabel*, 6> Lignes{};  // PremiereLigne ... CinquiemeLigne
  TBVLabel *PremiereLignePoint = nullptr, *CinquiemeLignepoint = nullptr;
  TBVSkinPanel *PanelAffichageListe = nullptr, *PanelAffichageBouton = nullptr;
  TBVSkinPanelTitre *TitreListeDePartie = nullptr, *TitreEleveConcerne = nullptr;
  TBVSkinListe *ListeDeParties = nullptr, *ListeEleves = nullptr;
  TBVbsSkinButton *BoutonAnnuler = nullptr, *BoutonValider = nullptr;
  QImage LienEntrePartie, LienEntrePartieSelection, CocheVerte, Bonhomme;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormCreate();
  void InitialiserAffichageListeDePartiesEleveEnCommun();
  void InitialiserAffichageListeEleveEnCommun();
  void ChoisirPaire(std::size_t paire);
  void ListeDePartiesMouseUp(int x, int y, bool doubleClic);
  void ListeElevesMouseUp(int x, int y);
  void PeindrePartie(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat, TRect& rect);
  void PeindreEleve(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, int colonne, int ligne, TRect& rect, bool eleves);
  // The x after the picture drawn beside a line's label.
  int ApresImage(const TBVLabel* ligne, const QImage& image) const;

  TNetBase* Base;
  TElevesPartages& Modele;
  std::size_t Paire = 0;
  int DernierX = 0, DernierY = 0;
};

// Finds the pairs of unlinked parts sharing students and, when there is one, shows the window
// modally; true when it was shown. Closed without validation, management by students is
// switched off. Read-only in consultation or on a read-only base.
bool VerifierPartiesElevesEnCommun(TNetBase* base);

}  // namespace brevanor
