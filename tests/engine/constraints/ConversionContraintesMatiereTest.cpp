// The subject constraints of classes of a base before 10.0.5.2, made whole again by the
// engine's conversion step: a constraint of a class that lacks its twin or its pair's
// catalogue record gets them back through the creation order; the catalogue's own records,
// the kind "none" and complete constraints are left; a fault later in the run leaves the
// table as it was read.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/OutilsMatieresClasses.h"
#include "engine/constraints/EtapesConversionMoteur.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "netbase/NetBase.h"

namespace brevanor::test {

namespace {

using TCleCMC = TCleContrainteEssai;

class ConversionContraintesMatiere : public BaseMatieresClasses {
 protected:
  void SetUp() override {
    BaseMatieresClasses::SetUp();
    classe = Classe();
    autre = Classe();
    s1 = Matiere("Maths");
    s2 = Matiere("Physique");
    s3 = Matiere("Chimie");
    InstallerEtapesConversionMoteur(contexte, 0);
  }
  void TearDown() override {
    RetirerEtapesConversionMoteur(contexte, 0);
    InstallerEtapesConversion(contexte, 0, nullptr);
    BaseMatieresClasses::TearDown();
  }
  void Version(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v) {
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", a, b, r, v));
  }
  // A class constraint without its twin or catalogue, a succession, a kind "none" and a
  // catalogue record alone, written straight into the table as an older base holds them.
  void Anciennes() {
    (void)ContrainteSeule(classe, s1, s2, 0, 3);
    (void)ContrainteSeule(autre, s2, s3, 3);
    (void)ContrainteSeule(autre, s1, s3, 6);
    (void)ContrainteSeule(0, s1, s3, 2);
  }
  std::uint32_t classe = 0, autre = 0, s1 = 0, s2 = 0, s3 = 0;
};

// Steps that hand the constraints' step to the engine's and then fail.
class TEtapesApresContraintes : public IEtapesConversion {
 public:
  explicit TEtapesApresContraintes(IEtapesConversion* moteur) : Moteur(moteur) {}
  bool Executer(TEtapeConversion etape, const TOptionsEtapeConversion& options) override {
    if (etape == TEtapeConversion::RecreerContraintesMatiereClasse) return Moteur->Executer(etape, options);
    if (etape == TEtapeConversion::VerifierPrecisionsGroupeGEP) throw std::runtime_error("échec injecté");
    return false;
  }
  IEtapesConversion* Moteur;
};

}  // namespace

TEST_F(ConversionContraintesMatiere, ConstraintsOfClassesGetTheirTwinAndCatalogueBelow10052) {
  Anciennes();
  const std::vector<TCleCMC> lues = ToutesLesContraintes();
  const struct {
    std::uint32_t Build;
    bool Refaites;
  } cas[] = {{2, false}, {1, true}};
  for (const auto& k : cas) {
    Version(10, 0, 5, k.Build);
    TBilanConversion bilan;
    ConvertirBaseAncienne(contexte, 0, &bilan);
    EXPECT_TRUE(std::find(bilan.NonFaites.begin(), bilan.NonFaites.end(),
                          TEtapeConversion::RecreerContraintesMatiereClasse) == bilan.NonFaites.end());
    if (!k.Refaites) {
      EXPECT_EQ(ToutesLesContraintes(), lues);
      continue;
    }
    EXPECT_EQ(ToutesLesContraintes(), (std::vector<TCleCMC>{{0, s1, s2, 1, 3},
                                                           {0, s1, s3, 2, 0},
                                                           {0, s2, s1, 1, 3},
                                                           {0, s2, s3, 1, 0},
                                                           {0, s3, s2, 1, 0},
                                                           {classe, s1, s2, 0, 3},
                                                           {classe, s2, s1, 0, 3},
                                                           {autre, s1, s3, 6, 0},
                                                           {autre, s2, s3, 3, 0}}));
    // A second pass finds nothing to make.
    EXPECT_EQ(RecreerContraintesMatiereClasse(base), 0u);
  }
}

TEST_F(ConversionContraintesMatiere, AFaultLaterInTheRunLeavesTheConstraintsAsRead) {
  Anciennes();
  const std::vector<TCleCMC> lues = ToutesLesContraintes();
  TEtapesApresContraintes etapes(EtapesConversionInstallees(contexte, 0));
  ASSERT_NE(etapes.Moteur, nullptr);
  InstallerEtapesConversion(contexte, 0, &etapes);
  // Without the base's external course links the GEP group step is left to the steps above.
  InstallerLiensExternesCours(contexte, 0, nullptr);
  Version(10, 0, 5, 1);
  EXPECT_THROW(ConvertirBaseAncienne(contexte, 0), std::runtime_error);
  EXPECT_EQ(ToutesLesContraintes(), lues);
}

}  // namespace brevanor::test
