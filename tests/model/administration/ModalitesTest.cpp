// Modalities: the empty and the default modality of a new base and the default one's
// protection, the deletion that hands the courses to the default modality through the facade in
// the order's mode, the GEP modality's deletion, the transfer of the GEP modalities and the
// matching by code with its "CG" fallback, the check of the GEP modality.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsCours.h"
#include "model/OutilsReferencesGEP.h"
#include "model/administration/Modalites.h"
#include "model/administration/ModalitesGEP.h"

namespace brevanor::test {

namespace {
TTroisCodes RefusModalite(const std::function<bool(TResultatParCode**)>& procedure) {
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(procedure(&r));
  const TTroisCodes c = Codes(r);
  Liberer(r);
  return c;
}
std::uint32_t ModaliteGEPEssai(TNetBase* base, std::string_view code) {
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TModaliteGEP::Creer(base, code, &r)) << Codes(r);
  Liberer(r);
  return TModaliteGEP::NumeroDeCode(base, code);
}
}  // namespace

class Modalites : public BaseReferencesGEP {
 protected:
  std::string Code(std::uint32_t m) {
    TypeModalite lu;
    EXPECT_TRUE(TModalite::LireArticle(base, m, lu)) << m;
    return LireTexteCourt(&lu.Code);
  }
};

TEST_F(Modalites, ANewBaseHasTheEmptyAndTheDefaultModality) {
  ASSERT_EQ(TModalite::Nombre(base), 2u);
  const std::uint32_t vide = TModalite::NumeroDeCode(base, ""), defaut = TModalite::NumeroParDefaut(base);
  ASSERT_NE(vide, 0u);
  ASSERT_NE(defaut, 0u);
  EXPECT_EQ(Code(defaut), "CG");
  EXPECT_EQ(RefusModalite([&](TResultatParCode** e) { return TModalite::Supprimer(base, defaut, false, e); }),
            (TTroisCodes{ModuleModalite, 38, defaut}));
  EXPECT_EQ(RefusModalite([&](TResultatParCode** e) { return TModalite::ModifierCode(base, defaut, "XX", e); }),
            (TTroisCodes{ModuleModalite, 8, defaut}));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TModalite::ModifierLibelle(base, defaut, "Classe entière", &r)) << Codes(r);
  // A taken code is refused by the write (4); the empty modality is not protected.
  EXPECT_EQ(RefusModalite([&](TResultatParCode** e) { return TModalite::ModifierCode(base, vide, "cg", e); }),
            (TTroisCodes{ModuleModalite, 4, vide}));
  ASSERT_TRUE(TModalite::Supprimer(base, vide, false, &r)) << Codes(r);
  ASSERT_TRUE(TModalite::Supprimer(base, defaut, true, &r)) << Codes(r);
  ASSERT_TRUE(TModalite::CreerParDefaut(base, &r)) << Codes(r);
  EXPECT_EQ(TModalite::Nombre(base), 2u);
  EXPECT_NE(TModalite::NumeroParDefaut(base), 0u);
}

// The transfer gives each GEP modality the modality of its code or a new one, and processes
// them; run again it creates nothing. The matching links a modality whose code has no GEP
// counterpart to "CG", and a GEP modality left unprocessed to a new modality.
TEST_F(Modalites, TheTransferAndTheMatching) {
  const std::uint32_t cg = ModaliteGEPEssai(base, "CG"), ab = ModaliteGEPEssai(base, "AB");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TModalite::Creer(base, 0, "ZZ", "Sans équivalent", &r)) << Codes(r);
  const std::uint32_t zz = TModalite::NumeroDeCode(base, "ZZ");
  ASSERT_TRUE(TModalite::TransfererModalitesGEP(base, &r)) << Codes(r);
  const std::uint32_t nombre = TModalite::Nombre(base);
  EXPECT_EQ(nombre, 4u);
  EXPECT_EQ(TModalite::GetModaliteGEP(base, TModalite::NumeroParDefaut(base)), cg);
  EXPECT_EQ(TModalite::GetModaliteGEP(base, TModalite::NumeroDeCode(base, "AB")), ab);
  EXPECT_EQ(TModalite::GetModaliteGEP(base, zz), cg);
  EXPECT_EQ(TModalite::GetModaliteGEP(base, TModalite::NumeroDeCode(base, "")), 0u);
  EXPECT_TRUE(TModaliteGEP::GetTraite(base, cg));
  EXPECT_TRUE(TModaliteGEP::GetTraite(base, ab));
  ASSERT_TRUE(TModalite::TransfererModalitesGEP(base, &r)) << Codes(r);
  EXPECT_EQ(TModalite::Nombre(base), nombre);
  // A new GEP modality the matching finds unprocessed gets a modality of its code.
  const std::uint32_t xy = ModaliteGEPEssai(base, "XY");
  ASSERT_TRUE(TModalite::TraiterCorrespondances(base, &r)) << Codes(r);
  EXPECT_EQ(TModalite::GetModaliteGEP(base, TModalite::NumeroDeCode(base, "XY")), xy);
  EXPECT_TRUE(TModaliteGEP::GetTraite(base, xy));
  // Without "CG" a modality without counterpart loses its GEP modality.
  ASSERT_TRUE(TModaliteGEP::Supprimer(base, cg, &r)) << Codes(r);
  EXPECT_EQ(TModalite::GetModaliteGEP(base, zz), 0u);
  ASSERT_TRUE(TModalite::ModifierModaliteGEP(base, zz, ab, &r)) << Codes(r);
  ASSERT_TRUE(TModalite::TraiterCorrespondances(base, &r)) << Codes(r);
  EXPECT_EQ(TModalite::GetModaliteGEP(base, zz), 0u);
  EXPECT_EQ(RefusModalite([&](TResultatParCode** e) { return TModalite::ModifierModaliteGEP(base, zz, 999, e); }),
            (TTroisCodes{ModuleModalite, 11, 999}));
  // Every order of both kinds in check-only mode leaves the base file as it was.
  auto tableau = CreerPossede<TArrayOfNumero>();
  auto ordres = OrdresDesGenres(base, {&GenreModalite, &GenreModaliteGEP}, 1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

// A modality whose GEP modality went loses it.
TEST_F(Modalites, TheCheckClearsAMissingGEPModality) {
  const std::uint32_t gep = ModaliteGEPEssai(base, "AB");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TModalite::Creer(base, gep, "AB", "", &r)) << Codes(r);
  const std::uint32_t m = TModalite::NumeroDeCode(base, "AB");
  ASSERT_TRUE(TModaliteGEP::Table(base)->AllerA(gep));
  ASSERT_EQ(TModaliteGEP::Table(base)->SupprimerArticleCourant(), nullptr);
  std::string texte = VerifierTable(Table(GenreModalite), true);
  EXPECT_NE(texte.find("Correction NumeroModaliteGEP pour le Modalite "), std::string::npos) << texte;
  EXPECT_EQ(TModalite::GetModaliteGEP(base, m), 0u);
}

// The searches leave the modality found current; the current-modality forms
// read and change it; the walk of a GEP modality's modalities may delete them.
TEST_F(Modalites, SearchesWalkAndCurrentForms) {
  TResultatParCode *r = nullptr;
  TypeModaliteGEP modeleGEP;
  EcrireTexteCourt(&modeleGEP.Code, LargeurCodeModaliteGEP, "GR");
  ASSERT_TRUE(TModaliteGEP::CreerSurModele(base, modeleGEP, &r)) << Codes(r);
  const std::uint32_t gr = Courant(GenreModaliteGEP);
  EXPECT_EQ(RefusModalite([&](TResultatParCode **e) { return TModaliteGEP::CreerSurModele(base, modeleGEP, e); }),
            (TTroisCodes{ModuleModaliteGEP, 37, gr}));
  TypeModalite modele;
  modele.ModaliteGEP = gr;
  EcrireTexteCourt(&modele.Code, 2, "G1");
  EcrireTexteCourt(&modele.Libelle, 15, "Groupe 1");
  ASSERT_TRUE(TModalite::CreerSurModele(base, modele, &r)) << Codes(r);
  const std::uint32_t g1 = Courant(GenreModalite);
  ASSERT_TRUE(TModalite::Creer(base, gr, "G2", "Groupe 2", &r)) << Codes(r);
  const std::uint32_t g2 = Courant(GenreModalite);
  const std::uint32_t defaut = TModalite::NumeroParDefaut(base);
  ASSERT_TRUE(TModalite::ChercherParDefaut(base));
  EXPECT_EQ(Courant(GenreModalite), defaut);
  EXPECT_TRUE(TModalite::EstParDefautCourante(base));
  EXPECT_EQ(TModalite::UtilisationCourante(base, UM_ParDefaut | UM_Cours), UM_ParDefaut);
  EXPECT_EQ(RefusModalite([&](TResultatParCode **e) { return TModalite::SupprimerCourante(base, false, e); }),
            (TTroisCodes{ModuleModalite, 38, defaut}));
  ASSERT_TRUE(TModalite::ChercherParModaliteGEP(base, gr));
  EXPECT_EQ(Courant(GenreModalite), g1);
  EXPECT_FALSE(TModalite::EstParDefautCourante(base));
  ASSERT_TRUE(TModalite::ChercherParCode(base, "g2"));
  EXPECT_EQ(TModalite::GetLibelleCourante(base), "Groupe 2");
  EXPECT_TRUE(TModalite::ModifierCodeCourante(base, "G3"));
  EXPECT_EQ(TModalite::GetCodeCourante(base), "G3");
  ASSERT_TRUE(TModalite::ChercherParIdent(base, TModalite::GetIdent(base, g1)));
  EXPECT_TRUE(TModalite::ModifierLibelleCourante(base, "Premier"));
  EXPECT_EQ(TModalite::GetLibelle(base, g1), "Premier");
  ASSERT_TRUE(TModaliteGEP::ChercherParCode(base, "gr"));
  EXPECT_EQ(TModaliteGEP::GetCodeCourante(base), "GR");
  EXPECT_TRUE(TModaliteGEP::ModifierCoEnsCourante(base, true));
  EXPECT_TRUE(TModalite::CoEnsDeModalite(base, g1));

  ASSERT_TRUE(TModalite::ChercherParDefaut(base));
  std::vector<std::uint32_t> vus;
  EXPECT_FALSE(TModalite::ParcourirDeModaliteGEP(base, gr, [&](std::uint32_t n) {
    vus.push_back(n);
    return !TModalite::SupprimerCourante(base, false);
  }));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{g1, g2}));
  EXPECT_TRUE(TModalite::ModalitesDeModaliteGEP(base, gr).empty());
  EXPECT_EQ(Courant(GenreModalite), defaut);
}

class ModalitesCours : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TModalite::CreerParDefaut(base, &r)) << Codes(r);
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    facade.EcrireModalite = [this](std::uint32_t c, std::uint32_t m) {
      TypeCours lu = Lire(c);
      lu.Modalite = m;
      ASSERT_TRUE(TableCours()->AllerA(c));
      std::memcpy(TableCours()->Article(), &lu, sizeof lu);
      ASSERT_TRUE(TypeQo::EcrireCourant(TableCours()->Curseur()));
    };
  }
  void TearDown() override {
    ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
    BaseCoursEssai::TearDown();
  }
  TFausseFacadeEdt facade;
};

// The normal teaching courses of a deleted modality go to the default modality through the
// facade opened in the order's mode: checking only asks it to check and changes nothing.
TEST_F(ModalitesCours, ADeletionHandsTheCoursesToTheDefaultModality) {
  const std::uint32_t cours = CreerCours(Modele());
  TypeCours permanence = Modele(8);
  permanence.StatutCours = SC_Permanence;
  const std::uint32_t autre = CreerCours(permanence);
  const std::uint32_t defaut = TModalite::NumeroParDefaut(base);
  const std::uint32_t tout = UM_ParDefaut | UM_Cours | UM_ServicesPrevisionnels | UM_ServicesClassePrev;
  EXPECT_EQ(TModalite::Utilisation(base, modalite, tout), UM_Cours);
  EXPECT_EQ(TModalite::Utilisation(base, defaut, tout), UM_ParDefaut);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TModalite::Supprimer(base, modalite, false, &r, 1)) << Codes(r);
  ASSERT_EQ(facade.AppelsModalite.size(), 1u);
  EXPECT_EQ(facade.AppelsModalite[0].Mode, 1);
  EXPECT_EQ(facade.AppelsModalite[0].Cours, std::vector<std::uint32_t>{cours});
  EXPECT_EQ(Lire(cours).Modalite, modalite);
  EXPECT_TRUE(TModalite::Existe(base, modalite));
  facade.Refuses.insert(cours);
  EXPECT_EQ(RefusModalite([&](TResultatParCode** e) { return TModalite::Supprimer(base, modalite, false, e); }),
            (TTroisCodes{ModuleModalite, 9, modalite}));
  EXPECT_TRUE(TModalite::Existe(base, modalite));
  facade.Refuses.clear();
  ASSERT_TRUE(TModalite::Supprimer(base, modalite, false, &r)) << Codes(r);
  EXPECT_EQ(facade.AppelsModalite.back().Mode, 0);
  EXPECT_EQ(facade.AppelsModalite.back().Discipline, defaut);
  EXPECT_EQ(Lire(cours).Modalite, defaut);
  EXPECT_FALSE(TModalite::Existe(base, modalite));
  (void)autre;
}

}  // namespace brevanor::test
