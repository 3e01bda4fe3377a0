#pragma once
// What the tests of the manual placement tools share: a school built through the product's
// orders (fathers with a week-A and a week-B child among its courses), left off the grid, with
// the engine of its base installed and every course extracted as a calculation finds them; a
// grid-module context on it (the grids' engine source); the context's pending-events hook
// counting its calls and running a scripted action at the n-th; the message hook answering
// from a script and keeping the texts asked.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/JourneeRessource.h"

namespace brevanor::test {

class BaseOutilsPlacementEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dossier.isValid());
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier.filePath("outils.ZOK").toStdString());
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(14, 3, 3, 2, 3);
    d.PourcentPeres = 30;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    Contexte.DefinirHorloge([] { return 46000.5; });
    ExtraireTousLesCours(Contexte, 0);
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = Base;
    DialoguesDonnees(Contexte).TraiterMessagesEnAttente = [this] {
      ++Evenements;
      if (Evenements == EvenementScripte && ActionScriptee) ActionScriptee();
    };
    DialoguesDonnees(Contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      if (Reponses.empty()) return std::int32_t{7};
      const std::int32_t r = Reponses.front();
      Reponses.erase(Reponses.begin());
      return r;
    };
  }
  void TearDown() override {
    DialoguesDonnees(Contexte).TraiterMessagesEnAttente = nullptr;
    DialoguesDonnees(Contexte).AfficherMessage = nullptr;
    Grilles.reset();
    LibererMoteurBase(Contexte, 0);
  }
  ISourceCours* Source() { return SourceCoursGrilles(Base); }
  bool EstExtrait(std::uint32_t cours) const { return TCours::GetEstExtrait(Base, cours) != 0; }

  QTemporaryDir Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::unique_ptr<TContexteGrilles> Grilles;
  int Evenements = 0, EvenementScripte = 0;
  std::function<void()> ActionScriptee;
  std::vector<std::string> Messages;
  std::vector<std::int32_t> Reponses;
};

}  // namespace brevanor::test
