#pragma once
// The grid windows' tests over a school built through the product's orders and placed by the
// engine's automatic placement (built once per test program, each test on a copy of its file):
// a product base in a temporary folder with the engine installed, the hours of the day shown
// from 8h00 at the start of every step, and a grid-module context on the base. A test's SetUp
// calls PreparerEcole with its school; its TearDown frees its own windows first, then calls
// this one's.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "engine/EcolesPlaceesEssai.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/OutilsHorairesEssai.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/search/PiloteCalcul.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Commun.h"

namespace brevanor {

class EcolePlaceeTest : public KitTest {
 protected:
  void PreparerEcole(const essai::TDescriptionEcole& d) {
    ASSERT_TRUE(Dossier.isValid());
    ASSERT_EQ(essai::OuvrirEcolePlaceeEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString(), d, ecole, base), "");
    essai::DefinirHorairesParPasEssai(base);
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = base;
  }
  void TearDown() override {
    Grilles.reset();
    LibererMoteurBase(contexte, 0);
    KitTest::TearDown();
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitLisibleEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TContexteGrilles> Grilles;
};

}  // namespace brevanor
