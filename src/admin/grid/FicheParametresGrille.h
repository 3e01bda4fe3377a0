#pragma once
// The grid window of a new base on the window kit: first day, working days (a strip of seven
// cells), sequences and their length, steps of a sequence, and in conversion mode the
// sequences added or removed at each end of the day. Its rules are the model of
// admin/bases/ParametresGrille.h; "Valider" creates the blank base through the window's services.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "admin/bases/ParametresGrille.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinNumericEdit;
class TBVSkinRadioButton;
class TContexteApplication;

// The day strip: seven cells of 49 pixels, the short name of the day at each position, black
// on yellow when worked, grey when not; a press on a cell toggles its position.
class TListeJoursOuvres : public QWidget {
 public:
  static constexpr int LargeurCellule = 49, Hauteur = 22;
  TListeJoursOuvres(TModeleParametresGrille& modele, QWidget* parent);
  // The centre of the cell of a position, in the strip's coordinates.
  QPoint CentreCellule(int position) const;
  std::function<void()> SurChangement;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  TModeleParametresGrille& Modele;
};

class TFicheParametresGrille : public TBVSkinFormArrondie {
 public:
  TFicheParametresGrille(const TypeParametresGrilleBase& grille, bool conversion,
                         IServicesParametresGrille& services, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheParametresGrille"; }
  static TFicheParametresGrille* Creer(const TypeParametresGrilleBase& grille, bool conversion,
                                       IServicesParametresGrille& services);

  const TModeleParametresGrille& Modele() const { return Etat; }
  // The handlers, as the controls call them.
  void CBPremierJourChange(int entree);
  void CBSequencesChange(int index);
  void ComboUniteDureeChange(int index);
  void EditDureeSequenceChange();
  void RBPasClick(int pas);
  void CBBoutChange(int bout, int index);
  void RBAjouterEnleverClick(int bout, bool ajout);
  void OKBtnClick();
  void CancelBtnClick();
  // Set by "Annuler" (read by the base builders that open the window).
  bool Annule = false;

  TBVLabel *LabelTitrePremierJour = nullptr, *LabelTitreJoursOuvres = nullptr, *LabelTitreSequences = nullptr,
           *LabelTitrePas = nullptr;
  TBVbsSkinComboBox *CBPremierJour = nullptr, *CBSequences = nullptr, *ComboUniteDuree = nullptr;
  TListeJoursOuvres* ListeJoursOuvres = nullptr;
  TBVbsSkinNumericEdit* EditDureeSequence = nullptr;
  TBVLabel *LabelCalculDureeTotale = nullptr, *LabelCalculDureePasHoraire = nullptr;
  TBVSkinRadioButton *RB6Places = nullptr, *RB4Places = nullptr, *RB2Places = nullptr, *RBUnePlace = nullptr;
  QWidget* PanelSequencesDebutFin = nullptr;
  TBVbsSkinComboBox *CBSequencesDebut = nullptr, *CBSequencesFin = nullptr;
  TBVSkinRadioButton *RBAjouterDebut = nullptr, *RBEnleverDebut = nullptr, *RBAjouterFin = nullptr,
                     *RBEnleverFin = nullptr;
  TBVbsSkinButton *OKBtn = nullptr, *CancelBtn = nullptr;

 private:
  void FormCreate();
  // The controls from the model, without reacting to themselves.
  void Afficher();
  void RemplirPremierJour();
  void RemplirBout(int bout);
  TModeleParametresGrille Etat;
  IServicesParametresGrille& Services;
  bool EnAffichage = false;
};

}  // namespace brevanor
