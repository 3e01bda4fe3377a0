#pragma once
// The class list's edits and commands on the kit (their logic: models/CommandesClasses.h): the
// services over the kit's displays, message boxes and windows (the establishment list, the
// main-teacher choice, the MEF dialog with its ticks), and the main menu's class commands, which
// the list module installs with the shared list modifications. What belongs to windows not
// built in this library (the half-board days dialog, the window of guaranteed shortened days,
// the administration base's name) comes through hooks the application installs; a hook not
// installed answers as when its window is cancelled.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/resources/ModificationsListes.h"
#include "ui/resources/SuppressionClasses.h"
#include "ui/resources/models/CommandesClasses.h"
#include "ui/resources/models/ProfesseursPrincipaux.h"

namespace brevanor {

class TBVbsSkinData;

// The MEF dialog over the marks: row 0 "FicRessoAucun", then each MEF's code and label, the
// marks as the window's ticks (green every class, grey some); a click toggles a row. Modal,
// beside the anchor; the row validated from 1, 0 when cancelled.
std::int32_t ExecuterChoixMEF(TListeSelectionMef& liste, const TChoixListe& choix, const TRect& ancre,
                              TBVbsSkinData* skin);

class TServicesCommandesClassesKit : public IServicesCommandesClasses {
 public:
  void Bip() override;
  void ActualiserAffichages(bool liste, std::uint16_t complet, bool optionListe, bool optionApplication) override;
  bool EstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) override;
  void ActualiserAffichageCourant() override;
  std::vector<std::uint32_t> ElementsMarques() override;
  bool ChoisirEtablissement(std::uint32_t preselection, const std::string& legende, std::uint32_t& choisi) override;
  std::string NomBaseAdministrative() override { return NomAdministration ? NomAdministration() : "GEP"; }
  std::int32_t ChoisirMEF(TListeSelectionMef& liste, const TChoixListe& choix) override;
  bool ChoisirJoursDemiPension(TAffichageDemiPensionPourClasse& a) override { return DemiPension && DemiPension(a); }
  std::int32_t OuvrirJoursGarantis(std::uint32_t classe) override { return JoursGarantis ? JoursGarantis(classe) : 0; }
  // The main-teacher choice on the nomination context (its base and consultation mode set at
  // each call from the list context).
  bool ChoisirProfPrincipal(std::uint32_t classe) override;

  TContexteModificationsListes* Listes = nullptr;  // the base and the dialogs' anchor; not owned
  TContexteProfPrincipal ProfPrincipal;            // its councils' services the application's
  // ---- The hooks the application installs
  std::function<std::string()> NomAdministration;
  std::function<bool(TAffichageDemiPensionPourClasse&)> DemiPension;
  std::function<std::int32_t(std::uint32_t classe)> JoursGarantis;
};

// The main menu's list operations: the shared modifications, and the class commands.
class TCommandesListesClasses : public TCommandesListesModifications {
 public:
  TCommandesListesClasses(TContexteModificationsListes& listes, TContexteCommandesClasses& classes)
      : TCommandesListesModifications(listes), K(classes) {}
  bool AffecterDemiPensionsClasses(const TCommandeMenu&) override { return ModifierDemiPensionClassesSelectionnees(K); }
  bool AffecterMEFClasses(const TCommandeMenu&) override { return ChoisirMEFEtActualiser(K); }
  bool AffecterProfPrincipal(const TCommandeMenu&) override {
    AffecterProfPrincipalClasseMarquee(K);
    return true;
  }
  bool AffecterEtablissementClasses(const TCommandeMenu&) override {
    return ModifierEtablissementClassesSelectionnees(K);
  }
  // On the class display: the marked classes and parts deleted (the school-life option the
  // deletion services'); elsewhere the shared answer.
  bool SupprimerSelection(const TCommandeMenu& c) override;
  TServicesSuppressionClassesKit Suppression;

 private:
  TContexteCommandesClasses& K;  // not owned
};

}  // namespace brevanor
