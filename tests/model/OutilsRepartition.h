/*
 * Builds the fixture for distribution tests: three fakes are installed for base 0, and the user's
 * messages are diverted into a vector. The code under test then calls the fakes, which log what
 * was asked, and the test compares Appels and messages with what it expects. Everything installed
 * points into the fixture, so TearDown must remove it before the members are destroyed.
 */
#pragma once
// A base with groups, classes, teachers and rooms for the distribution operations and the year
// adaptations: the list logic and the engine faked, the distribution's window services recorded,
// messages recorded and answered Ok, and fathers with two teachers and two children.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/FauxListes.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGroupes.h"
#include "model/establishment/RepartitionCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::test {

// Each completed call adds one word to Appels, followed by its argument if it has a number, so a
// test can check the order of calls as well as their presence: sorting course 12 gives "tri 12".
class TFauxServicesRepartition : public IServicesRepartition {
 public:
  std::vector<std::string> Appels;
  // Holds the courses of the latest AfficherCoursDansFiches call only; an earlier list is
  // overwritten.
  std::vector<std::uint32_t> Affiches;
  bool LeverALaPreparation = false;
  // While this is null, PreparerCoursPourExport leaves DomainePendant untouched.
  TContexteApplication* Contexte = nullptr;
  TypeDomaineHebdomadaire DomainePendant;
  void TerminerEditionsGrilles() override { Appels.push_back("grilles"); }
  void RecalculerValeursTriCours(std::uint32_t cours) override { Appels.push_back("tri " + std::to_string(cours)); }
  void ActualiserAffichages() override { Appels.push_back("affichages"); }
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) override {
    Appels.push_back("fiches");
    Affiches = cours;
  }
  void ActualiserAffichagesCours(std::uint8_t critere) override { Appels.push_back("cours " + std::to_string(critere)); }
  void SignalerModificationSession() override { Appels.push_back("session"); }
  void PreparerCoursPourExport() override {
    // The displayed domain is captured before the possible throw, so a test can see what was in
    // force during the export even when it fails. A failed preparation leaves no "export" in
    // Appels.
    if (Contexte != nullptr) DomainePendant = DomaineAffiche(*Contexte, 0).Domaine;
    if (LeverALaPreparation) throw std::runtime_error("export");
    Appels.push_back("export");
  }
  void AppliquerPeriodeAuxCours(std::uint32_t periode) override { Appels.push_back("periode " + std::to_string(periode)); }
  void ActualiserListeCours() override { Appels.push_back("liste"); }
  void RecalculerValeursPlaces() override { Appels.push_back("places"); }
  void ActualiserToutesRessources() override { Appels.push_back("ressources"); }
};

class RepartitionEssai : public BaseGroupesEssai {
 protected:
  void SetUp() override {
    BaseGroupesEssai::SetUp();
    // The fakes take their base only once the parent's SetUp has run, and are installed after
    // that.
    moteur.Base = base;
    listes.Base = base;
    InstallerServicesListes(contexte, 0, &listes);
    InstallerServicesMoteur(contexte, 0, &moteur);
    InstallerServicesRepartition(contexte, 0, &services);
    // The lambda captures this, which is why TearDown resets the handler. Returning 1 is the Ok
    // answer, so no test waits for a user.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      messages.push_back(texte);
      return 1;
    };
    // These two teachers are the ones Pere attaches to every father it creates.
    p1 = AjouterRessource(GenreProfesseur);
    p2 = AjouterRessource(GenreProfesseur);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, while the context and base of the parent fixture still
    // exist.
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    InstallerServicesRepartition(contexte, 0, nullptr);
    InstallerServicesMoteur(contexte, 0, nullptr);
    InstallerServicesListes(contexte, 0, nullptr);
    BaseGroupesEssai::TearDown();
  }
  // A placed father of duration 6 with two teachers and children at relative places 0 and 3.
  std::uint32_t Pere(std::uint32_t place, std::vector<std::uint32_t>& fils, std::uint8_t modeReel = MR_Simple) {
    // The father is created first because its relations and children need its number. The caller's
    // fils is replaced, not extended: it ends with two numbers, the child at relative place 0
    // first.
    TypeCours m = Modele(place, 6);
    m.Parente = PC_CoursPere;
    m.ModeRepartitionReel = modeReel;
    const std::uint32_t pere = CreerCours(m);
    (void)AjouterRelation(pere, GenreProfesseur, p1);
    (void)AjouterRelation(pere, GenreProfesseur, p2);
    fils = {CreerFils(pere, 0), CreerFils(pere, 3)};
    return pere;
  }

  TFauxMoteur moteur;
  TFauxListes listes;
  TFauxServicesRepartition services;
  std::vector<std::string> messages;
  std::uint32_t p1 = 0, p2 = 0;
};

}  // namespace brevanor::test
