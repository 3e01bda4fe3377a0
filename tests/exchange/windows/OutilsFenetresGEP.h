#pragma once
// The GEP windows' tests: the GEP school of the exchange tests with the window kit's context.
#include <memory>

#include "exchange/gep/OutilsEcoleGEP.h"
#include "model/administration/ModalitesGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Etablissements.h"
#include "ui/kit/Kit.h"

namespace brevanor::essai {

class TFenetresGEPEssai : public TEcoleGEPEssai {
 protected:
  void SetUp() override {
    Kit = std::make_unique<TContexteKit>();
    TEcoleGEPEssai::SetUp();
  }
  void TearDown() override {
    TEcoleGEPEssai::TearDown();
    Kit.reset();
  }
  // A second establishment "Lycée Hugo", ranked after the main one, through its order; 0 when
  // refused.
  std::uint32_t SecondEtablissement() {
    const std::uint32_t principal = TEtablissement::NumeroPrincipal(base);
    EXPECT_TRUE(TEtablissement::ModifierNumeroRNE(base, principal, "0751234A"));
    TypeEtablissement e;
    EXPECT_TRUE(TEtablissement::Lire(base, principal, e));
    EcrireTexteCourt(&e.Nom, 255, "Lycée Hugo");
    EcrireTexteCourt(&e.NumeroRNE, sizeof(e.NumeroRNE) - 1, "0751235B");
    e.RangEtablissement = 1;
    TResultatParCode* r = nullptr;
    if (!CreerSurModeleGenre(GenreEtablissement, base, "TOrdreCreerEtablissementSurModele", &e, &r, 0)) return 0;
    const std::uint32_t second = NumeroCourantTable(TEtablissement::Table(base));
    return second != principal ? second : 0;
  }
  // Two services of MARTIN in maths, to 3A and 3B, of 8 steps each.
  void DeuxServices() {
    ASSERT_TRUE(TModaliteGEP::Creer(base, "CG"));
    const std::uint32_t modalite = NumeroCourantTable(TModaliteGEP::Table(base));
    const std::uint32_t m = MatiereGEP("MATH", "Maths");
    const std::uint32_t p = ProfesseurGEP("000000004", "MARTIN", "Luc");
    const std::uint32_t divisions[] = {Division("3A"), Division("3B")};
    for (const char* matricule : {"S1", "S2"}) {
      TypeServiceGEP s = TServiceGEP::InitialiserArticle(base);
      s.ModaliteGEP = modalite;
      s.MatiereGEP = m;
      s.ProfesseurGEP = p;
      s.GroupeOuDivision = divisions[matricule[1] - '1'];
      s.DureeEnseignee = 8;
      EcrireTexteCourt(&s.Matricule, LargeurMatriculeServiceGEP, matricule);
      ASSERT_TRUE(TServiceGEP::CreerSurModele(base, s));
    }
  }
  std::unique_ptr<TContexteKit> Kit;
};

}  // namespace brevanor::essai
