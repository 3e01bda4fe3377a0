#pragma once
// A product base for the forecast windows, built through the orders: MEF, classes, subjects
// and subject-MEF relations with whole-class hours, and class-MEF links.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"

namespace brevanor::test {

// One hour as a stored duration (days).
inline constexpr double Heure = 1.0 / 24;

class EssaiPrevision : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-prevfen-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "prev.ZOK");
    ASSERT_NE(TMEF::Table(Base), nullptr);
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }

  static std::string Texte(TResultatParCode* r) { return essai::detail::ecoleOrdresTexte(r); }
  std::uint32_t Mef(const std::string& code, const std::string& libelle, const std::string& code2 = "") {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerMEF(Base, code, code2, "", libelle, true, &r)) << Texte(r);
    return TypeQo::ArticleCourant(TMEF::Table(Base)->Curseur());
  }
  std::uint32_t Classe(const std::string& nom) {
    TypeClasse c;
    essai::detail::ecoleOrdresZero(c);
    TAccesClasses::InitialiserArticle(Base, c);
    EcrireTexteCourt(&c.Nom, 16, nom);
    essai::TEcoleConstruite e;
    const std::uint32_t n = essai::detail::ecoleOrdresCreer(Base, "CLASSE", "TOrdreCreerClasseSurModele", c, e);
    EXPECT_NE(n, 0u) << e.Erreur;
    return n;
  }
  void Lier(std::uint32_t classe, std::uint32_t mef) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerLien(GenreRelationClasseMEF, Base, classe, mef, 0, &r, 0)) << Texte(r);
  }
  std::uint32_t Matiere(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerMatiere(TMatiere::Table(Base), nom, nom, &r)) << Texte(r);
    return TypeQo::ArticleCourant(TMatiere::Table(Base)->Curseur());
  }
  // A relation of the subject to the MEF with whole-class hours (in days) in the establishment.
  std::uint32_t RelationDe(std::uint32_t mef, std::uint32_t matiere, double duree) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationMatiereMEF(Base, 0, matiere, mef, false, 0, &r)) << Texte(r);
    const std::uint32_t rel = NumeroCourantTable(TableDuGenre(Base, "RELATIONMATIEREMEF"));
    Duree(rel, "TOrdreModifierDureeClasseEtablissementRelationMatiereMEF", duree);
    return rel;
  }
  std::uint32_t Relation(std::uint32_t mef, const std::string& matiere, double duree) {
    return RelationDe(mef, Matiere(matiere), duree);
  }
  void Duree(std::uint32_t relation, const char* ordre, double duree) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierDureeRelationMatiereMEF(Base, ordre, relation, duree, &r)) << ordre << Texte(r);
  }
  void Nombre(std::uint32_t relation, const char* ordre, std::uint32_t valeur) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierNombreRelationMatiereMEF(Base, ordre, relation, valeur, &r)) << ordre << Texte(r);
  }
  // A forecast class, and its link to a MEF with its headcount in it.
  std::uint32_t ClassePrev(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerClassePrev(Base, nom, &r)) << Texte(r);
    return NumeroCourantTable(TClassePrev::Table(Base));
  }
  void LierMEF(std::uint32_t classe, std::uint32_t mef, std::int32_t effectif) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerLien(GenreRelationClassePrevMef, Base, classe, mef, effectif, &r, 0)) << Texte(r);
  }
  // The forecast services of a class.
  std::uint32_t ServicesDe(std::uint32_t classe) {
    std::uint32_t n = 0;
    TNetGenre* t = TableServicesPrevisionnels(Base);
    if (t == nullptr) return 0;
    for (std::uint32_t s : NumerosSelonIndex(t, 3)) {
      TypeServicePrevisionnel sp;
      if (LireServicePrevisionnel(Base, s, sp) && sp.Classe == classe) ++n;
    }
    return n;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
};

}  // namespace brevanor::test
