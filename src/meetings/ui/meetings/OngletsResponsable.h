#pragma once
// The guardian pages of the students' tabs: a meeting display (the grid, the unavailability
// grid) shown for the guardians of the first selected student, one page per guardian, or once
// for both when the guardian option is 3. Changing the page changes the option.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/kit/ApplicationKit.h"

#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVbsSkinPageControl;
class TBVbsSkinTabSheet;
class TBVLabel;
class TNetBase;
class TPanneauGrilleRencontre;
struct IServicesRencontres;

class TFicheOngletsResponsable : public TFormAffichageZOK, public IFicheAffRencontre {
 public:
  TFicheOngletsResponsable(TNetBase* base, std::function<TFormAffichageZOK*()> creerInterieur,
                           const char* cleSansSelection, QWidget* parent = nullptr);
  ~TFicheOngletsResponsable() override;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t) override { Afficher(); }
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override;

  void Afficher();
  // The page of the first (0) or the second (1) guardian.
  void ChoisirPage(int index);
  TFormAffichageZOK* Interieur() const { return FicheInterieure.get(); }
  // Select all goes to the hosted display.
  void ToutSelectionner() override {
    if (auto* f = dynamic_cast<IFicheAffRencontre*>(FicheInterieure.get())) f->ToutSelectionner();
  }
  bool MarqueSelection() const override {
    auto* f = dynamic_cast<const IFicheAffRencontre*>(FicheInterieure.get());
    return f != nullptr && f->MarqueSelection();
  }

  TPanneauGrilleRencontre* Panneau;
  TBVbsSkinPageControl* Pages;
  TBVbsSkinTabSheet* Onglets[2];
  TBVLabel* LabelSansSelection;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // A page resized: the hosted display follows it.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Disposer();
  void LibererInterieur();
  TNetBase* Base;
  std::function<TFormAffichageZOK*()> CreerInterieur;
  const char* CleSansSelection;
  std::unique_ptr<TFormAffichageZOK> FicheInterieure;
  QWidget* Cible = nullptr;
  bool ChangementPage = false;
};

// "ZOK" of the students' tabs: the meeting grid of the student's guardians.
class TFicheAffichageOngletGrilleResponsable : public TFicheOngletsResponsable {
 public:
  explicit TFicheAffichageOngletGrilleResponsable(TNetBase* base, IServicesRencontres* services = nullptr,
                                                  QWidget* parent = nullptr);
};
// "INDISPO" of the students' tabs: the unavailability grid of the student's guardians.
class TFicheAffichageOngletDisponibiliteResponsable : public TFicheOngletsResponsable {
 public:
  explicit TFicheAffichageOngletDisponibiliteResponsable(TNetBase* base, IServicesRencontres* services = nullptr,
                                                         QWidget* parent = nullptr);
};

// "COURS" of the students' tabs: the meeting list of the student's guardians.
class TFicheAffichageOngletListeRencontreResponsable : public TFicheOngletsResponsable {
 public:
  explicit TFicheAffichageOngletListeRencontreResponsable(TNetBase* base, IServicesRencontres* services = nullptr,
                                                          QWidget* parent = nullptr);
};

// A meeting display's title and message in bold, the message centred and wrapped.
void MettreEnFormeTitreEtMessage(TBVLabel* titre, TBVLabel* message);

// A meeting display's class, built over the base the source gives at each build (none: the
// build raises).
template <class T>
void EnregistrerFicheRencontre(const char* classe, const std::function<TNetBase*()>& base) {
  EnregistrerClasseFiche(classe, [base, classe]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error(std::string(classe) + " sans base ouverte");
    return new T(b);
  });
}

void EnregistrerFichesOngletsResponsable(std::function<TNetBase*()> base);
void RetirerFichesOngletsResponsable();

}  // namespace brevanor
