#pragma once
// The printer target: pages laid out at the printer's resolution within its printable area,
// its settings saved before a run and restored after it, the confirmation above a page
// threshold, and the pages of the range sent one sheet each.
#include <functional>
#include <string>

#include "print/framework/CiblesRapport.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/models/ReglagesImprimantes.h"

namespace brevanor {

class TCibleRapportImprimante : public TCibleRapport {
  BV_CLASSE(TCibleRapportImprimante)

 public:
  TCibleRapportImprimante(TRapport* rapport, TZoKPrinter& imprimante) : TCibleRapport(rapport), Imprimante(imprimante) {}
  TZoKPrinter& Imprimante;  // not owned
  // The Yes/No box of the confirmation (text, caption): whether to print. None: yes.
  std::function<bool(const std::string&, const std::string&)> Confirmer;

  // The options, then the device border from the printer's offsets.
  void Construire() override;
  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCibleImprimante>(); }
  // The device border of the options from the current printer's offsets.
  void LireMargesPeripherique();
  TOptionsCibleImprimante& OptionsImprimante() const { return static_cast<TOptionsCibleImprimante&>(*Options); }
  TTailleImp GetTaillePage() override;
  // The saved settings back on the printer they were taken from.
  void RestaurerParametres() override;
  TTailleImp GetZoneImprimable() override;
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override;
  TPossede<TPageEnregistree> CreerPage() override;
  bool LireParametres() override;
  void EcrireParametres() override;
  bool Executer() override;

 private:
  TBlocReglages sauves_;
  bool paysageSauve_ = false;
  TBlocReglages* ReglagesCourants();
};

}  // namespace brevanor
