#pragma once
// The replacement window that replaces zones at their own places, for one course on given
// weeks or for every course of an absent resource over a period: the replacement list above
// its buttons. Validating applies the choice in one transaction: the window answers OK only
// when a zone was applied; a failure is taken back whole, said, and answers cancel. Its rules
// are models/SelectionRemplacantZones.h.
#include <functional>
#include <memory>

#include "daily/windows/models/SelectionRemplacantZones.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVbsSkinButton;
class TCadreSelectionRemplacant;
class TNetBase;
class TZoKPanel;

class TFicheSelectionRemplacant : public TBVSkinFormArrondie {
 public:
  explicit TFicheSelectionRemplacant(QWidget* owner = nullptr);
  ~TFicheSelectionRemplacant() override;
  std::string NomClasse() const override { return "TFicheSelectionRemplacant"; }
  static TFicheSelectionRemplacant* Creer();

  // Prepares the window without showing it (the tests look at it as it would show).
  void PreparerPourCours(TNetBase* base, std::uint8_t genre, std::uint32_t remplacee, std::uint32_t cours,
                         const TypeDomaineHebdomadaire& semaines);
  bool PreparerPourPeriode(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t options,
                           std::uint32_t premiere, std::uint32_t derniere);
  // Modal: true when a zone was applied.
  bool ExecuterPourCours(TNetBase* base, std::uint8_t genre, std::uint32_t remplacee, std::uint32_t cours,
                         const TypeDomaineHebdomadaire& semaines);
  bool ExecuterPourPeriode(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t options,
                           std::uint32_t premiere, std::uint32_t derniere);
  // The validation button's work: the modal result it leaves.
  int Valider();

  // The button "Chercher en changeant de place": the extended window for the course on the
  // weeks, its result: made (this window then answers OK), given up (this window answers
  // cancel), or the search at the course's own place asked (this window comes back, its
  // choice cleared and its candidates evaluated again).
  std::function<int(TNetBase*, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                    std::uint32_t remplacee)>
      ChercherAutrePlace;

  TCadreSelectionRemplacant* Cadre() const { return CadreListe.get(); }
  TRemplacementParZones* Remplacement() const { return Zones.get(); }
  TZoKPanel* PanelRemplacants = nullptr;
  TZoKPanel* PanelBoutons = nullptr;
  TBVbsSkinButton* BtnAnnuler = nullptr;
  TBVbsSkinButton* BtnValider = nullptr;
  TBVbsSkinButton* BtnChangementPlace = nullptr;

 private:
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  void Preparer(TNetBase* base, std::uint8_t genre);
  void Disposer();
  std::unique_ptr<TRemplacementParZones> Zones;
  std::unique_ptr<TCadreSelectionRemplacant> CadreListe;
};

}  // namespace brevanor
