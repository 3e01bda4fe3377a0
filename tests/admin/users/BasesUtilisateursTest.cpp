// The user bases of the program over a product base built by its orders: the activation of the
// slots, the application's defaults and idents, the passwords typed (case ignored, a user
// without password refused), and the rights of the order path (a level-1 user refused the
// users' orders with nothing written, his own password by his own-change flag, the supervisor
// of an unprotected base doing all, no login refusing every writing order).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "admin/users/BasesUtilisateurs.h"
#include "admin/users/EcoleUtilisateurs.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/GenresEssai.h"
#include "model/OutilsFusion.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/Utilisateurs.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/MotsDePasse.h"

namespace brevanor::test {

TEST_F(BasesUtilisateursEcole, LApplicationEstActiveEtLaBaseProtegeeLaRemplaceJusquASaFermeture) {
  EXPECT_EQ(bases->SlotActif(), SlotApplication);
  EXPECT_EQ(bases->BaseUtilisateurParIndex(7), Application());
  // The application's defaults.
  EXPECT_NE(Application()->UtilisateurDeCode("SPRX"), 0u);  // a code is its first 3 characters
  EXPECT_NE(Application()->GroupeDeNom("Consultation mode 1"), 0u);
  EXPECT_NE(bases->ProfilServeurParDefaut(), 0u);
  EXPECT_EQ(Application()->NiveauUtilisateur("INV", bases->ProfilServeurParDefaut()), NiveauAdministration);
  // The base's defaults came with its load, assigned on the container's server profile.
  EXPECT_EQ(DeBase()->NiveauUtilisateur("INV", bases->ProfilServeurParDefaut()), NiveauAdministration);
  EXPECT_FALSE(DeBase()->EstProtegee());
  bases->Activer(0, true);
  EXPECT_EQ(bases->SlotActif(), SlotApplication);

  ASSERT_TRUE(DeBase()->ModifierMotDePasse("SPR", "chef1234", true));
  DeBase()->ActualiserActivation(DeBase()->EstProtegee());
  EXPECT_EQ(bases->SlotActif(), 0);
  EXPECT_TRUE(bases->LoginCourantEstSuperviseur());
  bases->Liberer(0);
  EXPECT_EQ(bases->SlotActif(), SlotApplication);
  bases->Activer(SlotApplication, false);
  EXPECT_EQ(bases->SlotActif(), -1);
  EXPECT_EQ(bases->BaseUtilisateurParIndex(7), nullptr);
}

TEST_F(BasesUtilisateursEcole, UnMotDePasseTapeIgnoreLaCasseEtUnUtilisateurSansMotDePasseNOuvreRien) {
  (void)Utilisateur("CE", NiveauModification, 1);
  for (std::string_view tape : {"", "x", "SECRET12"}) EXPECT_FALSE(DeBase()->VerifierMotDePasseUtilisateur("CE", tape));
  ASSERT_TRUE(DeBase()->ModifierMotDePasse("CE", "SECRET12", false));
  EXPECT_TRUE(DeBase()->VerifierMotDePasseUtilisateur("CE", "secret12"));
  EXPECT_FALSE(DeBase()->VerifierMotDePasseUtilisateur("CE", "SECRET13"));
  // Beyond 12 characters the rest is not typed.
  EXPECT_TRUE(DeBase()->VerifierMotDePasseUtilisateur("CE", "secret12"));
  ASSERT_TRUE(DeBase()->ModifierMotDePasse("CE", "ABCDEFGHIJKLMNOP", false));
  EXPECT_TRUE(DeBase()->VerifierMotDePasseUtilisateur("CE", "abcdefghijkl"));
  EXPECT_FALSE(DeBase()->VerifierMotDePasseUtilisateur("XY", "abcdefghijkl"));
  // The application's users keep their hashes beside their tables.
  ASSERT_TRUE(Application()->ModifierMotDePasse("SPR", "Appli123", true));
  EXPECT_TRUE(Application()->VerifierMotDePasseUtilisateur("SPR", "APPLI123"));
  EXPECT_FALSE(DeBase()->VerifierMotDePasseUtilisateur("SPR", "APPLI123"));
}

TEST_F(BasesUtilisateursEcole, UnUtilisateurDeNiveauUnNeChangeNiLesUtilisateursNiLesMotsDePasseDesAutres) {
  const std::uint32_t ce = Utilisateur("CE", NiveauModification, 1);
  const std::uint32_t su = Utilisateur("SU", NiveauModification, 0);
  Connecter("CE", EtatModification);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  const bool modifiee = base->GetModifiee();
  TResultatParCode* r = CreerParOrdre("ZZ");
  AttendreRefusDroits(r, ModuleUtilisateur);
  Liberer(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(base->GetModifiee(), modifiee);
  ASSERT_FALSE(Traces.empty());
  EXPECT_NE(Traces.back().find("TOrdreCreerUtilisateurSurModele"), std::string::npos) << Traces.back();
  EXPECT_NE(Traces.back().find("'CE'"), std::string::npos) << Traces.back();
  // His own password while his flag is set; not another's.
  r = ChangerMotDePasse(ce);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  r = ChangerMotDePasse(su);
  AttendreRefusDroits(r, ModuleUtilisateur);
  Liberer(r);
  Connecter("SU", EtatModification);
  r = ChangerMotDePasse(su);
  AttendreRefusDroits(r, ModuleUtilisateur);
  Liberer(r);
  // The usage profiles' orders need an administrator too.
  TypeGroupeUtilisateurs g = GroupeParDefaut();
  EcrireTexteCourt(&g.Nom, 32, "Autre");
  r = nullptr;
  EXPECT_FALSE(CreerSurModeleGenre(GenreGroupeUtilisateurs, base, "TOrdreCreerGroupeUtilisateursSurModele", &g, &r, 0));
  AttendreRefusDroits(r, ModuleGroupeUtilisateurs);
  Liberer(r);
  // In consultation, or without a login, nothing is written.
  Connecter("SU", EtatConsultation);
  r = ChangerMotDePasse(su);
  AttendreRefusDroits(r, ModuleUtilisateur);
  Liberer(r);
  (void)DeBase()->AttacherLogin(nullptr, false);
  r = CreerParOrdre("ZZ");
  AttendreRefusDroits(r, ModuleUtilisateur);
  Liberer(r);
}

TEST_F(BasesUtilisateursEcole, LeSuperviseurDUneBaseNonProtegeeEtUnAdministrateurPeuventTout) {
  TResultatParCode* r = CreerParOrdre("ZZ");
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  const std::uint32_t chef = Utilisateur("CH", NiveauAdministration, 0);
  const std::uint32_t su = Utilisateur("SU", NiveauModification, 0);
  Connecter("CH", EtatModification);
  r = ChangerMotDePasse(su);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  // At the intermediate state the same user is no administrator.
  Connecter("CH", EtatIntermediaire);
  r = ChangerMotDePasse(su);
  AttendreRefusDroits(r, ModuleUtilisateur);
  Liberer(r);
  (void)chef;
}

TEST_F(BasesUtilisateursEcole, LesAffectationsRespectentLeDrapeauDAdministrationEtLeProfilServeur) {
  TypeUtilisateur u;
  const std::uint32_t n = DeBase()->CreerUtilisateurDeCode("CE", &u);
  u.Administration = 0;
  ASSERT_NE(DeBase()->ModifierUtilisateur(u), 0u);
  const std::uint32_t admin = DeBase()->GroupeDeNom(bases->NomGroupeAdministration());
  EXPECT_FALSE(DeBase()->AffectationPermise(n, admin, bases->ProfilServeurParDefaut()));
  EXPECT_FALSE(DeBase()->AssurerAffectation(n, admin, bases->ProfilServeurParDefaut()));
  TypeElementBaseUtilisateur e;
  ASSERT_TRUE(DeBase()->ChercherElement(GenreElementUtilisateur::Utilisateur, "SPR", e));
  EXPECT_FALSE(DeBase()->PeutModifier(e));
  EXPECT_FALSE(DeBase()->PeutSupprimer(e));
  EXPECT_TRUE(DeBase()->EstElementProtege(e));
  ASSERT_TRUE(DeBase()->ChercherElement(GenreElementUtilisateur::Groupe, bases->NomGroupeAdministration(), e));
  EXPECT_FALSE(DeBase()->PeutModifier(e));
  EXPECT_FALSE(DeBase()->PeutSupprimer(e));
  // A second usage profile named as the administration one, in other letters, is refused.
  TypeGroupeUtilisateurs g = GroupeParDefaut();
  EcrireTexteCourt(&g.Nom, 32, "ADMINISTRATION");
  EXPECT_EQ(DeBase()->CreerGroupe(g), 0u);
  EXPECT_EQ(Application()->CreerGroupe(g), 0u);
}

TEST_F(BasesUtilisateursEcole, SeulLAdministrateurDeLApplicationEnChangeLesUtilisateurs) {
  TypeElementBaseUtilisateur e = Application()->ElementParDefaut(GenreElementUtilisateur::Groupe);
  EcrireTexteCourt(&e.Groupe.Nom, 32, "Profs");
  ASSERT_TRUE(Application()->CreerElement(e));
  TypeUtilisateur u;
  ASSERT_NE(Application()->CreerUtilisateurDeCode("CE", &u), 0u);
  u.ChangementPropre = 1;
  ASSERT_NE(Application()->ModifierUtilisateur(u), 0u);
  // Another login: nothing changes through the windows but his own password.
  TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(1, Application());
  infos.Code = "CE";
  infos.Etat = EtatModification;
  (void)Application()->AttacherLogin(std::make_unique<TLoginUtilisateur>(Application(), infos), false);
  TypeElementBaseUtilisateur autre = Application()->ElementParDefaut(GenreElementUtilisateur::Groupe);
  EcrireTexteCourt(&autre.Groupe.Nom, 32, "Autres");
  EXPECT_FALSE(Application()->CreerElement(autre));
  EXPECT_EQ(autre.Numero, 0u);
  EXPECT_FALSE(Application()->SupprimerElement(e));
  EXPECT_FALSE(Application()->ModifierMotDePasse("SPR", "ABCDEFGH", true));
  EXPECT_TRUE(Application()->ModifierMotDePasse("CE", "ABCDEFGH", false));
  EXPECT_TRUE(Application()->VerifierMotDePasseUtilisateur("CE", "abcdefgh"));
}

TEST_F(BasesUtilisateursEcole, LApplicationNeRedonneJamaisUnIdentLu) {
  auto* application = static_cast<TBaseUtilisateurDApplication*>(Application());
  for (std::uint32_t ident : {5u, 9u, 7u}) {
    TypeUtilisateur u = UtilisateurParDefaut();
    u.Ident = ident;
    const std::string code = "U" + std::to_string(ident);
    EcrireTexteCourt(&u.Code, 3, code);
    EcrireTexteCourt(&u.Login, 30, code);
    ASSERT_NE(application->Appliquer(GenreElementUtilisateur::Utilisateur, GenreModifUtilisateur::Creation, 0, false,
                                     false, &u),
              0u);
  }
  TypeUtilisateur nouveau;
  ASSERT_NE(application->CreerUtilisateurDeCode("NV", &nouveau), 0u);
  EXPECT_EQ(nouveau.Ident, 10u);
  EXPECT_EQ(LireTexteCourt(&nouveau.Login), "NV");
  // Deleting a usage profile with notification takes its assignments; without, leaves them.
  TypeGroupeUtilisateurs g;
  const std::uint32_t groupe = application->CreerGroupeDeNom("Profs", &g);
  ASSERT_TRUE(application->AssurerAffectation(application->UtilisateurDIdent(10), groupe, bases->ProfilServeurParDefaut()));
  const std::size_t affectations = application->ListerElements(GenreElementUtilisateur::Affectation, 0).size();
  ASSERT_TRUE(application->SupprimerGroupe(g.Ident));
  EXPECT_EQ(application->ListerElements(GenreElementUtilisateur::Affectation, 0).size(), affectations - 1);
}

}  // namespace brevanor::test
