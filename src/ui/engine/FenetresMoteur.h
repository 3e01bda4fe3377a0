#pragma once
// What every engine window shares: the program's answers to its model over the application
// object and its main base, the window's settings in the main interfacer's property bag under
// the window's class name (values read back bounded by the desktop), the run on the
// user-interface thread with the pending messages handled by the kit while the modal window
// blocks the others, and the window base that refuses to close while its run is under way.
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/application/ApplicationClientServeur.h"
#include "engine/models/OutilsModelesCalcul.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TJauge;

class TContexteApplication;
class TNetBase;

// --- Window settings -------------------------------------------------------------------------

// A value read back from the settings: kept when it lies in 0 to the limit, else 0 (the
// window then takes its designed value).
std::int32_t ReglageBorne(std::int64_t lu, std::int64_t limite);

// A saved value of a window: its name under the window's class name, where the window keeps
// it, and the largest value it may take back (the desktop's height or width, a set's bits).
struct TReglageFenetre {
  std::string_view Nom;
  std::int32_t* Valeur = nullptr;
  std::int64_t Limite = 0;
};

// The values saved under that class name in the main interfacer's bag: a missing value is
// created with the window's current one; a value read is bounded (ReglageBorne). Without an
// entry the entry is created with the current values. A failure of the bag is ignored.
void LireReglagesFenetre(std::string_view classe, std::span<const TReglageFenetre> reglages);
// The window's current values written under its class name; a failure of the bag is ignored.
void EcrireReglagesFenetre(std::string_view classe, std::span<const TReglageFenetre> reglages);
// The size of the desktop the values are bounded by (the primary screen's work area).
QSize TailleBureau();

// --- The program's answers -------------------------------------------------------------------

// The common answers of the program to an engine window's model, over the application object
// and the base it works on; a window's own interface (I, on IApplicationCalcul) adds its own.
class TServicesApplicationCalcul {
 public:
  TServicesApplicationCalcul(TApplicationClientServeur& application, TContexteApplication& contexte,
                             std::int32_t numeroBase);
  bool BaseEnLectureSeule();
  bool DemandeExclusivite(const std::string& cle);
  void SuspendreTachesAutomatiques(bool suspendre);
  void DebuterLotPublication();
  void TerminerLotPublication();
  void SignalerModification();
  void ActualiserAffichages();
  void MasquerFicheCours();
  bool PeriodeAnneeComplete();
  // The application's automatic save task, when the application holds one.
  TSauvegardeAuto SauvegardeAuto();
  bool PeriodeSurToutesLesSemaines();
  std::string NomPeriode();
  bool ExisteSubstituts();
  void SupprimerSubstituts();
  // The same on the weeks given (the active period's above).
  bool ExisteSubstitutsSur(const TypeDomaineHebdomadaire& semaines);
  void SupprimerSubstitutsSur(const TypeDomaineHebdomadaire& semaines);
  void EffacerDrapeauxDeplacement();

  TApplicationClientServeur& Application;
  TContexteApplication& Contexte;
  std::int32_t Numero;
  TNetBase* Base() const;

 private:
  std::int32_t LotsOuverts = 0;
};

template <class I>
class TApplicationCalculSur : public I {
 public:
  TApplicationCalculSur(TApplicationClientServeur& application, TContexteApplication& contexte,
                        std::int32_t numeroBase)
      : Services(application, contexte, numeroBase) {}
  bool BaseEnLectureSeule() override { return Services.BaseEnLectureSeule(); }
  bool DemandeExclusivite(const std::string& cle) override { return Services.DemandeExclusivite(cle); }
  void SuspendreTachesAutomatiques(bool suspendre) override { Services.SuspendreTachesAutomatiques(suspendre); }
  void DebuterLotPublication() override { Services.DebuterLotPublication(); }
  void TerminerLotPublication() override { Services.TerminerLotPublication(); }
  void SignalerModification() override { Services.SignalerModification(); }
  void ActualiserAffichages() override { Services.ActualiserAffichages(); }
  void MasquerFicheCours() override { Services.MasquerFicheCours(); }
  bool PeriodeAnneeComplete() override { return Services.PeriodeAnneeComplete(); }
  bool PeriodeSurToutesLesSemaines() override { return Services.PeriodeSurToutesLesSemaines(); }
  std::string NomPeriode() override { return Services.NomPeriode(); }
  bool ExisteSubstituts() override { return Services.ExisteSubstituts(); }
  void SupprimerSubstituts() override { Services.SupprimerSubstituts(); }
  void EffacerDrapeauxDeplacement() override { Services.EffacerDrapeauxDeplacement(); }

 protected:
  TServicesApplicationCalcul Services;
};

// --- The run ---------------------------------------------------------------------------------

// For its lifetime the engine's and the data layers' pending-messages hooks of the context are
// the kit's (the window's buttons work during a run), each first running the window's display
// of its model (avant); the previous hooks come back after.
class TGardeMessagesCalcul {
 public:
  TGardeMessagesCalcul(TContexteApplication& contexte, std::int32_t numeroBase, std::function<void()> avant);
  ~TGardeMessagesCalcul();
  TGardeMessagesCalcul(const TGardeMessagesCalcul&) = delete;
  TGardeMessagesCalcul& operator=(const TGardeMessagesCalcul&) = delete;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
  std::function<void()> AncienMoteur, AncienDonnees;
};

// A control's caption given only when it differs: the windows show their model again at each
// of the engine's polls, thousands in a run over a school, and a value given again would paint
// its control, and the window under it, again each time.
template <class Controle>
void LibellerSiChange(Controle& controle, const QString& texte) {
  if (controle.Caption() != texte) controle.SetCaption(texte);
}
// The same for any property read by lire and written by ecrire.
template <class Controle, class Lecture, class Ecriture, class Valeur>
void DonnerSiChange(Controle& controle, Lecture lire, Ecriture ecrire, const Valeur& valeur) {
  if ((controle.*lire)() != valeur) (controle.*ecrire)(valeur);
}

// An engine window: a close (its title button, Escape, the system) is refused while its model
// says a run is under way; the pending messages are the kit's while it exists.
class TFenetreCalcul : public TBVSkinFormArrondie {
 public:
  // afficher: the window's display of its model, run before the pending messages are handled.
  TFenetreCalcul(TContexteApplication& contexte, std::int32_t numeroBase, std::function<void()> afficher,
                 QWidget* owner = nullptr);
  // The model's answer to a close.
  virtual bool PeutFermer() = 0;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  TGardeMessagesCalcul Messages;
};

// An engine window made as the kit's rounded windows are: the form's design (its Dessiner)
// registered under its class name, the window built, then given the skin when there is one.
template <class T, void (T::*Dessiner)(), class... A>
T* CreerFenetreMoteur(const std::string& classe, TBVbsSkinData* skin, A&&... args) {
  EnregistrerConstructeurFenetreArrondie(classe, [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<T*>(fenetre)) (f->*Dessiner)();
  });
  T* f = CreerFenetreArrondie<T>(std::forward<A>(args)...);
  if (skin != nullptr) f->SetBVSkinData(skin);
  return f;
}

// The window built by the maker, shown modally and freed, also when it raises.
int ExecuterFenetreCalcul(const std::function<TFenetreCalcul*()>& creer);

// A control of an engine window's form, made in its parent under the name its model gives it, at
// its place.
template <class T>
T* CreerControleNomme(QWidget* parent, const char* nom, QRect zone) {
  auto* c = new T(parent);
  c->setObjectName(nom);
  c->setGeometry(zone);
  return c;
}

// A label of a form, in its parent's colour.
TBVLabel* CreerLibelleFiche(QWidget* parent, const char* nom, QRect zone);
// A gauge of a form, without its figures.
TJauge* CreerJaugeFiche(QWidget* parent, const char* nom, QRect zone);
// The gauge from minimum to maximum at the value, within the gauge's own rules (a start below
// its end, the value between them); and at a model's gauge.
void MontrerJauge(TJauge& jauge, std::int64_t minimum, std::int64_t maximum, std::int64_t valeur);
void MontrerJaugeModele(TJauge& jauge, const TJaugeModele& m);

}  // namespace brevanor
