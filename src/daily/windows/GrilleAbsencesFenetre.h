#pragma once
// The absence grid window: the display of the daily-life work group in which the office enters
// the absences of the teachers or classes selected in the current display, on the absence entry
// frame. Its weeks, reason and entry type are kept for the base between openings.
#include <functional>

#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TFrameSaisieAbsence;
class TNetBase;
class TZoKPanel;

inline constexpr const char* ClasseFicheGrilleAbsences = "TFicheGrilleAbsences";

class TFicheGrilleAbsences : public TFormAffichageZOK {
 public:
  TFicheGrilleAbsences(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheGrilleAbsences() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;

  TFrameSaisieAbsence* Saisie = nullptr;

 private:
  void Memoriser(std::uint8_t quoi);
  TNetBase* Base;
  TZoKPanel* PanelGrilleAbsences = nullptr;
};

// The window registered under its class name over the base given (by default the running
// application's main base); withdrawn.
void InstallerFicheGrilleAbsences(std::function<TNetBase*()> base = {});
void RetirerFicheGrilleAbsences();

}  // namespace brevanor
