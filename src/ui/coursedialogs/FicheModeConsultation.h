#pragma once
// The window "Définition des modes de consultation": a decorator above a check-mark selection
// window whose rows are the rights and whose two columns are the modes; the decorator holds the
// activation button, password and confirmation of each mode (models/ModesConsultation.h). A
// double click on a mode's cell toggles it, or opens the entry of a number of weeks.
#include <QImage>
#include <string>
#include <vector>

#include "ui/coursedialogs/models/ModesConsultation.h"
#include "ui/kit/windows/SelecDeco.h"

class QLineEdit;

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TBVbsSkinPasswordEdit;
class TBVSelecAvecHandlers;
class TContexteApplication;
class TNetBaseZoK;

// The window's base: the current base's rights records and settings orders, its password
// setters and hash verify, and its transactions.
class TBaseModesConsultationZOK : public IBaseModesConsultation {
 public:
  TBaseModesConsultationZOK(TContexteApplication& contexte, TNetBaseZoK* base) : Contexte(contexte), Base(base) {}
  TDroitsModeConsultation Droits(int mode) override;
  TDroitsModeConsultation DroitsParDefaut(int mode) override;
  bool EcrireDroits(int mode, const TDroitsModeConsultation& droits) override;
  bool MotDePasseStocke(int mode) override;
  bool VerifierMotDePasse(int mode, std::string_view texte) override;
  bool EcrireMotDePasse(int mode, std::string_view texte) override;
  bool CopierMotDePasse(int source, int vers) override;
  bool DansTransaction(const std::function<bool()>& travail) override;

 private:
  TContexteApplication& Contexte;
  TNetBaseZoK* Base;
};

class TFicheModeConsultation : public TBVDecoSelec {
 public:
  static constexpr int Largeur = 520, Hauteur = 150;
  TFicheModeConsultation(IBaseModesConsultation& base, TFonctionnalitesModesConsultation f, bool monoPoste);
  std::string NomClasse() const override { return "TFicheModeConsultation"; }

  // The decorator's slots: validation, filling, preparation, cell click.
  bool Valider(TBVSelec* s, const std::vector<int>& selection) override;
  bool Actualiser(TBVSelec* s, std::vector<int>& selection, int raison, int& nombre) override;
  void Initialiser(TBVSelec* s) override;
  int CliquerCellule(TBVSelec* s, int item, const TRect& cellule, int colonne) override;
  // No row is chosen: the window keeps no selection.
  bool EstSelectionnable(TBVSelec*, int, int) override { return false; }
  void SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) override;

  // The handlers given to the selection window (item 0 is the titles' row, item i the model's
  // row i - 1): cell texts (the titles), cell painting.
  QString TexteCellule(int colonne, int item, QFont& police) const;
  bool DessinerCellule(int colonne, int item, const TRect& r, QPainter& p) const;
  // Gives the selection window its handlers.
  void Brancher(TBVSelecAvecHandlers& s);

  // Shows the model's state in the controls.
  void Afficher();

  TModesConsultation Modele;
  TBVLabel* Label1ModeProvisoire = nullptr;
  TBVbsSkinButton *ButtonMode1 = nullptr, *ButtonMode2 = nullptr;
  TBVLabel *StaticTextPassword1 = nullptr, *StaticTextConfirm1 = nullptr, *StaticTextPassword2 = nullptr,
           *StaticTextConfirm2 = nullptr;
  TBVbsSkinPasswordEdit *EditPassword1 = nullptr, *EditConfirm1 = nullptr, *EditPassword2 = nullptr,
                        *EditConfirm2 = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The mode (1 or 2) and kind (false password, true confirmation) of an edit; 0 for another.
  int ModeDe(QObject* o, bool& confirmation) const;
  bool MonoPoste;
  QImage Coche;
  bool EnAffichage = false;
};

// Opens the window on the current base of the context, run modally: its result (1 validated).
int OuvrirModesConsultation(TContexteApplication& contexte, TNetBaseZoK* base,
                            const TFonctionnalitesModesConsultation& fonctionnalites, bool monoPoste);

}  // namespace brevanor
