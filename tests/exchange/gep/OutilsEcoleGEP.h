#pragma once
// The school the GEP tests run on: a product base built through the product's orders (its
// classes split into two parts, its groups made of two classes), the GEP records of the main
// establishment made through their orders, and the messages shown to the user kept.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/EssaisEchange.h"
#include "model/administration/AlternancesGEP.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/establishment/RelationsGroupeDivisionGEP.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::essai {

class TEcoleGEPEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("gep-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Fichier());
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, Description(), ecole)) << ecole.Erreur;
    Etablissement = TMatiereGEP::InitialiserArticle(base).Etablissement;
    RetenirMessages(contexte, &Messages);
  }
  void TearDown() override {
    RetenirMessages(contexte, nullptr);
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // The school: no course, four classes, two groups of two classes.
  virtual TDescriptionEcole Description() const {
    TDescriptionEcole d = DescriptionEcoleSimple(0, 3, 3, 4, 1);
    d.Groupes = 2;
    return d;
  }
  std::filesystem::path Fichier() const { return Dossier / "ecole.ZOK"; }
  std::string Enregistree() { return OctetsEnregistres(base, Fichier()); }

  std::uint32_t MatiereGEP(std::string_view code, std::string_view libelle, std::string_view libelleLong = "") {
    TypeMatiereGEP m = TMatiereGEP::InitialiserArticle(base);
    EcrireTexteCourt(&m.Code, LargeurCodeMatiereGEP, code);
    EcrireTexteCourt(&m.Matricule, LargeurMatriculeMatiereGEP, std::string("M") + std::string(code));
    EcrireTexteCourt(&m.Libelle, LargeurLibelleMatiereGEP, libelle);
    EcrireTexteCourt(&m.LibelleLong, LargeurLibelleLongMatiereGEP, libelleLong);
    EXPECT_TRUE(TMatiereGEP::CreerSurModele(base, m)) << code;
    return NumeroCourantTable(TMatiereGEP::Table(base));
  }
  std::uint32_t ProfesseurGEP(std::string_view individu, std::string_view nom, std::string_view prenom) {
    TypeProfesseurGEP p = TProfesseurGEP::InitialiserArticle(base);
    EcrireTexteCourt(&p.NumeroIndividu, 10, individu);
    EcrireTexteCourt(&p.Nom, 30, nom);
    EcrireTexteCourt(&p.Prenom, 16, prenom);
    EXPECT_TRUE(TProfesseurGEP::CreerSurModele(base, p)) << nom;
    return NumeroCourantTable(TProfesseurGEP::Table(base));
  }
  std::uint32_t Division(std::string_view nom, std::uint32_t parente = 0) {
    TypeDivisionGEP d = TDivisionGEP::InitialiserArticle(base);
    EcrireTexteCourt(&d.Nom, LargeurNomDivisionGEP, nom);
    d.Partie = parente != 0 ? 1 : 0;
    d.Effectif = 12;
    EXPECT_TRUE(TDivisionGEP::CreerSurModele(base, d)) << nom;
    const std::uint32_t n = NumeroCourantTable(TDivisionGEP::Table(base));
    if (parente != 0) Lien(false, parente, n);
    return n;
  }
  std::uint32_t GroupeGEP(std::string_view nom, const std::vector<std::uint32_t>& divisions) {
    EXPECT_TRUE(CreerGroupeGEP(base, Etablissement, nom)) << nom;
    const std::uint32_t h = NumeroCourantTable(TableGroupeGEP(base));
    for (std::uint32_t d : divisions) Lien(true, h, d);
    return h;
  }
  // A group of the components given (genre 2 class, 3 class part), through the orders.
  std::uint32_t Groupe(std::string_view nom, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& composantes) {
    TypeGroupe g;
    detail::ecoleOrdresZero(g);
    TAccesGroupes::InitialiserArticle(base, g);
    EcrireTexteCourt(&g.Nom, 16, nom);
    const std::uint32_t groupe = detail::ecoleOrdresCreer(base, "GROUPE", "TOrdreCreerGroupeSurModele", g, ecole);
    EXPECT_NE(groupe, 0u) << ecole.Erreur;
    for (const auto& [genre, numero] : composantes) {
      TypeRelationGroupeComposante r;
      detail::ecoleOrdresZero(r);
      r.Groupe = groupe;
      r.Composante = numero;
      r.GenreComposante = genre;
      EXPECT_NE(detail::ecoleOrdresCreer(base, "RELATIONGROUPECOMPOSANTE",
                                         "TOrdreCreerRelationGroupeComposanteSurModele", r, ecole),
                0u)
          << ecole.Erreur;
    }
    return groupe;
  }
  void Lien(bool estGroupe, std::uint32_t groupe, std::uint32_t division) {
    TypeRelationGroupeDivisionGEP l;
    l.EstGroupe = estGroupe ? 1 : 0;
    l.GroupeGEP = groupe;
    l.DivisionGEP = division;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSurModeleGenre(GenreRelationGroupeDivisionGEP, base, "TOrdreCreerRelationGroupeDivisionGEPSurModele",
                                    &l, &r, 0));
  }

  // The GEP alternation "H" of that numerator, through its order.
  void AlternanceH(std::uint32_t numerateur) {
    TypeAlternanceGEP h = InitialiserAlternanceGEP();
    EcrireTexteCourt(&h.Code, LongueurCodeAlternanceGEP, "H");
    h.Numerateur = numerateur;
    EXPECT_TRUE(CreerAlternanceGEPSurModele(base, h, nullptr));
  }
  // The numerator of the GEP alternation "H"; 0 without it.
  std::uint32_t NumerateurH() {
    if (!ChercherAlternanceGEPParCode(base, "H")) return 0;
    TypeAlternanceGEP a;
    std::memcpy(static_cast<void*>(&a), TableAlternanceGEP(base)->Article(), sizeof a);
    return a.Numerateur;
  }

  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  std::uint32_t Etablissement = 0;
  std::vector<std::string> Messages;
  std::filesystem::path Dossier;
};

}  // namespace brevanor::essai
