#pragma once
// The subject constraints print: couple of subjects by couple, one line per class with the
// incompatibilities in the same half-day, day or two days and the forbidden successions as
// crosses, and the maximum hours per half-day and per day. The couples come from the subject
// constraints dialog (its selected couple, the subjects paired with its first subject, or every
// subject having constraints), which also fills the class table of each couple; the dialog gets
// its own couple, first subject and table back on every exit.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "print/lists/ListesRessources.h"
#include "ui/coursedialogs/models/ContraintesMatieres.h"

namespace brevanor {

class TProprietes;

// The subject constraints dialog as the print borrows it.
class IDialogueContraintesMatieresImp {
 public:
  virtual ~IDialogueContraintesMatieresImp() = default;
  // Its selected couple (0: none).
  virtual std::uint32_t MatiereA() = 0;
  virtual std::uint32_t MatiereB() = 0;
  // The subjects paired with a subject, in their list's order.
  virtual std::vector<std::uint32_t> MatieresAppariees(std::uint32_t matiere) = 0;
  // The subjects having constraints, in the subjects' label order.
  virtual std::vector<std::uint32_t> MatieresAvecContraintes() = 0;
  // The couple becomes the current one and its class table is filled, in class order.
  virtual const std::vector<TLigneContrainteClasse>& Remplir(std::uint32_t a, std::uint32_t b) = 0;
  // Its state kept and given back.
  virtual void Garder() = 0;
  virtual void Rendre() = 0;
};

// The dialog over its state on a base.
class TDialogueContraintesMatieresEtat : public IDialogueContraintesMatieresImp {
 public:
  TDialogueContraintesMatieresEtat(TNetBase* base, TEtatContraintesMatieres& etat) : Base(base), Etat(etat) {}
  std::uint32_t MatiereA() override { return Etat.MatiereA; }
  std::uint32_t MatiereB() override { return Etat.MatiereB; }
  std::vector<std::uint32_t> MatieresAppariees(std::uint32_t matiere) override;
  std::vector<std::uint32_t> MatieresAvecContraintes() override;
  const std::vector<TLigneContrainteClasse>& Remplir(std::uint32_t a, std::uint32_t b) override;
  void Garder() override { Pile.push_back(Etat); }
  void Rendre() override;

 private:
  TNetBase* Base;
  TEtatContraintesMatieres& Etat;
  std::vector<TEtatContraintesMatieres> Pile;
};

// The couples of a data choice: 0 the selected couple, 1 the first subject with each subject
// paired with it, 2 every subject having constraints with each of its paired subjects.
std::vector<std::pair<std::uint32_t, std::uint32_t>> CouplesContraintesMatieres(IDialogueContraintesMatieresImp& d,
                                                                                std::int32_t choix);
// The counts shown on the three choices.
std::array<std::uint32_t, 3> ComptesContraintesMatieres(IDialogueContraintesMatieresImp& d);

// Row kinds.
inline constexpr std::int32_t SorteEnTete1Matieres = 0, SorteEnTete2Matieres = 1, SorteTitreMatieres = 2,
                              SorteClasseMatieres = 3, SorteBlancheMatieres = 4;

// The rows of the couples and the longest class name put in them (at least 7).
struct TLignesContraintesMatieres {
  std::vector<TLigneListeRessource> Lignes;
  std::int32_t LongueurClasses = 7;
};
TLignesContraintesMatieres LignesContraintesMatieres(TNetBase* base, IDialogueContraintesMatieresImp& dialogue,
                                                     const std::vector<std::pair<std::uint32_t, std::uint32_t>>& couples,
                                                     bool unCoupleParPage, std::int32_t lignesParPage);

class TImprimableContraintesMatieres : public TImprimableListeRessources {
  BV_CLASSE(TImprimableContraintesMatieres)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  // The widths of "9" and of "W" in hundredths of a centimetre, and the longest class name.
  std::int32_t LargeurChiffre = 0, LargeurW = 0, LongueurClasses = 7;
  // The widths the last columns took: the class column and a constraint column.
  std::int32_t LargeurClasse = 0, LargeurContrainte = 0;

 private:
  void DessinerCellule(std::int32_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
};

extern const TDeclarationListeRessource DeclarationContraintesMatieres;

// The option of one couple a page (default false).
inline constexpr const char* CleUnCoupleParPage = "UnCoupleParPage";
bool LireUnCoupleParPage(const TProprietes* sac);
void EcrireUnCoupleParPage(TProprietes& sac, bool valeur);

class TContenuContraintesMatieresImp : public TContenuMembreListe<TImprimableContraintesMatieres> {
 public:
  TContenuContraintesMatieresImp(TNetBase* base, IDialogueContraintesMatieresImp& dialogue);
  std::array<std::uint32_t, 3> Comptes() override { return ComptesContraintesMatieres(Dialogue); }
  std::array<const char*, 3> ClesChoix() const override {
    return {"FicImpRessourceMatiereContraintesUniqCoupleSelect", "FicImpRessourceMatiereContraintesLesCouplesMatSelect",
            "FicImpRessourceMatiereContraintesToutesLesMat"};
  }
  const TChoixEmpiles* ChoixEmpiles() const override {
    static constexpr TChoixEmpiles e{"FicImpRessourceMatiereContraintesLibGroupBoxChoix", {300, 350, 300}, 20};
    return &e;
  }
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  // Refused while the dialog has no first subject.
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  TPanneauMembre PanneauMembre() const override { return {6, 30, false}; }
  bool* ValeurOption(std::int32_t valeur) override { return valeur == 0 ? &UnCoupleParPage : nullptr; }
  void LireOptions(const TProprietes* sac) override { UnCoupleParPage = LireUnCoupleParPage(sac); }
  void EcrireOptions(TProprietes& sac) override { EcrireUnCoupleParPage(sac, UnCoupleParPage); }
  // The displays are refreshed after each run, failed or not, and when the dialog closes.
  void ApresImpression() override {
    if (ActualiserAffichages) ActualiserAffichages();
  }
  void Fermer() override { ApresImpression(); }
  bool UnCoupleParPage = false;
  std::function<void()> ActualiserAffichages;

 private:
  IDialogueContraintesMatieresImp& Dialogue;
};

}  // namespace brevanor
