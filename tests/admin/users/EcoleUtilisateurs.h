/*
 * Sets up a fresh temporary folder, two user bases and a small school for each test, then clears
 * them away. The application's user base sits in its own slot and the product base's in slot 0;
 * both are reached through the container at each call. Order matters in the setup: the slots are
 * registered before the product base opens, and a login is attached before the school's orders
 * run. Helpers that change data go through the user base directly or through a product base order,
 * and the latter hand back the refusal for checking.
 */
#pragma once
// The fixture of the user bases' tests: a container with the application's user base (its
// supervisor connected) and the user base of a product base built by its orders, entered as its
// supervisor; helpers that make users in usage profiles of a level and attach logins.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "admin/users/BasesUtilisateurs.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/GenresEssai.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Utilisateurs.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/MotsDePasse.h"

namespace brevanor::test {

class BasesUtilisateursEcole : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep tests running at the same time out of each other's
    // folder.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-utilisateurs-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    contexte.DefinirFabrique(&essai::CreerBaseProduitEssai);
    bases = std::make_unique<TBasesUtilisateurs>(contexte);
    bases->DefinirTrace([this](std::string_view t) { Traces.emplace_back(t); });
    auto application = std::make_unique<TBaseUtilisateurDApplication>(*bases);
    application->InitialiserParDefaut();
    ASSERT_TRUE(bases->Inscrire(std::move(application), true));
    // The application connects as its supervisor.
    (void)CreerLogin(*Application(), 1, false, EtatModification);
    // Slot 0 must be registered before the product base is opened below, because the base's
    // default users and profiles arrive with its load.
    ASSERT_TRUE(!bases->Inscrire(std::make_unique<TBaseUtilisateurDeBase>(*bases, 0), false));
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    // An unprotected base is entered as its supervisor.
    (void)CreerLogin(*DeBase(), 1, false, EtatModification);
    // Writing orders are refused without a login, so the school can only be built after the
    // supervisor is connected.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), ecole)) << ecole.Erreur;
  }
  void TearDown() override {
    // The trace callback writes into Traces, which is declared after bases and so would be
    // destroyed before it; the reset ends the container while Traces still exists.
    bases.reset();
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  TBaseUtilisateur* DeBase() const { return bases->BaseUtilisateurParIndex(0); }
  TBaseUtilisateur* Application() const { return bases->BaseUtilisateurParIndex(SlotApplication); }
  // A user of the base in a usage profile of that level.
  std::uint32_t Utilisateur(const std::string& code, std::uint8_t niveau, std::uint8_t changementPropre) {
    TypeGroupeUtilisateurs g;
    const std::string nom = "Niveau " + std::to_string(niveau);
    std::uint32_t groupe = DeBase()->GroupeDeNom(nom, &g);
    // The profile is made once per level and then shared: two users of level 1 both land in
    // "Niveau 1". An existing profile keeps whatever level it has now.
    if (groupe == 0) {
      groupe = DeBase()->CreerGroupeDeNom(nom, &g);
      g.Niveau = niveau;
      EXPECT_NE(DeBase()->ModifierGroupe(g), 0u);
    }
    TypeUtilisateur u;
    const std::uint32_t n = DeBase()->CreerUtilisateurDeCode(code, &u);
    EXPECT_NE(n, 0u);
    u.ChangementPropre = changementPropre;
    // Written before the assignment, since a user whose flag is 0 is refused the administration
    // profile.
    u.Administration = niveau == NiveauAdministration ? 1 : 0;
    EXPECT_NE(DeBase()->ModifierUtilisateur(u), 0u);
    EXPECT_TRUE(DeBase()->AssurerAffectation(n, groupe, bases->ProfilServeurParDefaut()));
    return n;
  }
  // The login of the base becomes the user's, in that state.
  void Connecter(const std::string& code, std::uint8_t etat) {
    TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(1, DeBase());
    infos.Code = code;
    infos.Etat = etat;
    (void)DeBase()->AttacherLogin(std::make_unique<TLoginUtilisateur>(DeBase(), infos), false);
  }
  // Null means the order passed; otherwise the caller must free the result with Liberer.
  TResultatParCode* CreerParOrdre(const std::string& code) {
    TypeUtilisateur u = UtilisateurParDefaut();
    EcrireTexteCourt(&u.Code, 3, code);
    EcrireTexteCourt(&u.Login, 30, code);
    TResultatParCode* r = nullptr;
    (void)CreerSurModeleGenre(GenreUtilisateur, base, "TOrdreCreerUtilisateurSurModele", &u, &r, 0);
    return r;
  }
  TResultatParCode* ChangerMotDePasse(std::uint32_t utilisateur) {
    TResultatParCode* r = nullptr;
    (void)ExecuterSurArticleGenre(GenreUtilisateur, base, "TOrdreModifierMotDePasseUtilisateur", utilisateur, &r, 0,
                                  [](TOrdreDBReseauModal* o) { o->SetChaine(0, platform::HacherMotDePasse("NOUVEAU1")); });
    return r;
  }
  static void AttendreRefusDroits(TResultatParCode* r, std::uint32_t module) {
    // A null result ends only this helper, and the calling test goes on.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetCode(), module);
    EXPECT_EQ(r->GetCodeSecondaire(), 8u);
    EXPECT_EQ(r->GetNumero(), NumeroAucun);
    EXPECT_NE(TexteResultat(r).find("Modification de cet élément interdite"), std::string::npos) << TexteResultat(r);
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte;
  std::unique_ptr<TBasesUtilisateurs> bases;
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::string> Traces;
};

}  // namespace brevanor::test
