#pragma once
// The main window's period chooser on the screen: the kit's TBVChoixPeriodes answering what the
// period bar's model asks of it, and the chooser's four events handed to that model.
#include "app/application/PeriodesEcranPrincipal.h"

namespace brevanor {

class TBVChoixPeriodes;

class TCibleChoixPeriodes : public ICiblePeriodes {
 public:
  explicit TCibleChoixPeriodes(TBVChoixPeriodes& choix) : Choix(choix) {}
  void Remplir(const periodes::IPeriodesAnnee& annee) override;
  void Montrer(bool visible) override;
  void SelectionnerDansCalendrier(int rang, const TypeDomaineHebdomadaire& semaines) override;
  bool NomTientDansPeriode(const std::string& nom, const TypeDomaineHebdomadaire& semaines) const override;
  void Redessiner() override;

 private:
  TBVChoixPeriodes& Choix;  // not owned
};

// The chooser's name, colour, hint and selection events go to the model (which outlives them
// or is unlinked with DelierChoixPeriodes).
void RelierChoixPeriodes(TBVChoixPeriodes& choix, TPeriodesEcranPrincipal& modele);
void DelierChoixPeriodes(TBVChoixPeriodes& choix);

}  // namespace brevanor
