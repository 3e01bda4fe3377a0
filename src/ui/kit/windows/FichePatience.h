#pragma once
// The rounded waiting window of imports, exports and the trace display: a message line, an
// optional gauge with its percentage, an optional trace and a button that interrupts the work
// or, in close mode, closes the window at the end.
#include <QString>
#include <cstdint>
#include <vector>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

class TZoKPanel;
class TBVbsSkinGauge;
class TBVbsSkinButton;
class TBVbsSkinScrollBar;
class TBVSkinMemo;

class TFichePatience : public TBVSkinFormArrondie {
 public:
  explicit TFichePatience(QWidget* owner = nullptr);
  ~TFichePatience() override;
  std::string NomClasse() const override { return "TFichePatience"; }

  void SetMessage(const QString& texte);
  void SetPosition(std::int32_t n);
  void SetPourcentage(std::int32_t p);
  void AjouterTrace(const QString& texte);
  // Close mode, "Fin de traitement" in the trace, then waits (an event loop) until the user
  // closes or cancels the window.
  void Terminer();
  void AjusterTaille();
  QString TexteTrace() const;

  bool TraceEnTete = false;
  bool ModeFermeture = false;
  bool Interrompu = false;
  std::int32_t Position = 0;
  std::int32_t Maximum = 100;

  TZoKPanel* PanelPere = nullptr;
  TZoKPanel* PanelTexte = nullptr;
  TZoKPanel* PanelTrace = nullptr;
  TBVSkinMemo* Memo1 = nullptr;
  TBVbsSkinScrollBar* BVbsSkinScrollBar1 = nullptr;
  TZoKPanel* PanelGauge = nullptr;
  TBVbsSkinGauge* ProgressBar = nullptr;
  TZoKPanel* PanelPourcent = nullptr;
  TZoKPanel* PanelBouton = nullptr;
  TBVbsSkinButton* BtnInterrompre = nullptr;
  const std::vector<QWidget*>& FenetresDesactivees() const { return Desactivation.Desactivees(); }
  // The times pending messages were processed by the window's own operations.
  int Traitements = 0;

  // Builds the window's parts (its design).
  static void Concevoir(TBVCustomFormArrondie* fenetre);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void FormCreate();
  void InterrompreClick();
  void TraiterMessages();
  TDesactivationFenetres Desactivation;
  QEventLoop* Attente = nullptr;
};

// Builds the window, not shown; the caller shows it, drives it and frees it.
TFichePatience* CreerFichePatience(TBVbsSkinData* donnees, const QString& titre, const QString& message, bool avecJauge,
                                   bool interruptible, bool avecTrace, bool traceEnTete);

}  // namespace brevanor
