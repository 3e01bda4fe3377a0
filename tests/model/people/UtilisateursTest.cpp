// The users of a base, their usage profiles and assignments: the default records of a base read,
// the orders' refusals (a code taken whatever its case, the supervisor's deletion, a level-0
// profile for a user without the administration flag), the deletion of a user with his
// assignments in both modes, the password kept as a hash (an older program's scrambled field
// hashed and blanked, in the file and the dump), and the merge of another base's users.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/services/Cryptage.h"
#include "core/services/Verification.h"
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

namespace {

// The program's server profiles as the user bases tell them: 1, 2 and 3, the first the edition's.
class TServicesUtilisateursEssai : public IServicesUtilisateurs {
 public:
  std::uint32_t ProfilServeurParDefaut() override { return 1; }
  // The bound at 3 makes 9 the unknown ident of the tests: an assignment to it is refused by its
  // order and reported by the check.
  bool ProfilServeurExiste(std::uint32_t ident) override { return ident >= 1 && ident <= 3; }
};

// Read in binary so that a search meets the bytes exactly as stored, scrambled passwords included.
// A file that cannot be opened gives an empty string.
std::string utiTexteFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

// A base just loaded, with its default users, and helpers that go through the orders as a client
// would. CreerUtilisateur and Supprimer leave their result in dernier, freed at the next call of
// either; Affecter hands its own to the caller. Records that an order would refuse are put in with
// Ajouter instead.
class UtilisateursBase : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    // Installed before the files are read, since the load assigns the default users to the server
    // profile that these services give as the default, 1.
    InstallerServicesUtilisateurs(contexte, 0, &services);
    TResultat* r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
  }
  void TearDown() override {
    // The context holds a plain pointer to a member of this fixture, so it is withdrawn before the
    // base class takes down the rest.
    InstallerServicesUtilisateurs(contexte, 0, nullptr);
    BaseGenresEssai::TearDown();
  }
  TypeUtilisateur Lu(std::uint32_t n) {
    TypeUtilisateur u;
    // A failed read does not stop the test: the number is reported and the caller gets the record
    // as constructed.
    EXPECT_TRUE(TAccesUtilisateurs::LireUtilisateur(base, n, u)) << n;
    return u;
  }
  // A user created by its order (mode 0); its number, 0 when refused (the result in dernier).
  std::uint32_t CreerUtilisateur(const std::string& code, std::uint8_t administration = 1,
                                 const std::string* ancien = nullptr) {
    // The default record fills what is not set here; the code also serves as the login.
    TypeUtilisateur u = UtilisateurParDefaut();
    EcrireTexteCourt(&u.Code, 3, code);
    EcrireTexteCourt(&u.Login, 30, code);
    u.Administration = administration;
    if (ancien != nullptr) {
      // The old field is a length byte followed by its text. The length is fixed at 16, so ancien
      // must hold at least 16 bytes.
      u.MotDePasseAncien[0] = 16;
      std::memcpy(u.MotDePasseAncien + 1, ancien->data(), 16);
    }
    // The last result is freed before the order can overwrite its pointer. What a test wants to
    // know of a refusal has to be read from dernier before the next creation or deletion.
    Liberer(dernier);
    dernier = nullptr;
    if (!CreerSurModeleGenre(GenreUtilisateur, base, "TOrdreCreerUtilisateurSurModele", &u, &dernier, 0)) return 0;
    // The number comes from the table's current article, which is the new user as long as nothing
    // else has moved it since the order.
    return NumeroCourantGenre(GenreUtilisateur, base);
  }
  std::uint32_t CreerGroupe(const std::string& nom, std::uint8_t niveau) {
    TypeGroupeUtilisateurs g = GroupeParDefaut();
    EcrireTexteCourt(&g.Nom, 32, nom);
    g.Niveau = niveau;
    TResultatParCode* r = nullptr;
    // A refusal fails the test without stopping it, and the number returned is then that of
    // whatever article is current.
    EXPECT_TRUE(CreerSurModeleGenre(GenreGroupeUtilisateurs, base, "TOrdreCreerGroupeUtilisateursSurModele", &g, &r, 0))
        << TexteResultat(r);
    Liberer(r);
    return NumeroCourantGenre(GenreGroupeUtilisateurs, base);
  }
  // An assignment by its order; the result (nil on success).
  TResultatParCode* Affecter(std::uint32_t utilisateur, std::uint32_t groupe, std::uint32_t profil) {
    TypeAffectationUtilisateur a;
    a.ProfilServeur = profil;
    a.Groupe = groupe;
    a.Utilisateur = utilisateur;
    TResultatParCode* r = nullptr;
    (void)CreerSurModeleGenre(GenreAffectationUtilisateur, base, "TOrdreCreerAffectationUtilisateurSurModele", &a, &r, 0);
    // The boolean of the order is dropped because the pointer already tells success from refusal.
    // The caller owns the result and passes it to Liberer, which is also given the nullptr of a
    // success.
    return r;
  }
  bool Supprimer(std::uint32_t utilisateur, std::uint8_t mode, bool forcer) {
    Liberer(dernier);
    dernier = nullptr;
    // Mode 1 checks the deletion and changes nothing, mode 0 carries it out. The order's boolean 0
    // is forcer, without which the supervisor is refused with 38.
    return ExecuterSurArticleGenre(GenreUtilisateur, base, "TOrdreSupprimerUtilisateur", utilisateur, &dernier, mode,
                                   [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
  }
  static void AttendreRefus(TResultatParCode* r, std::uint32_t module, std::uint32_t code) {
    // A missing result ends this helper and not the test that called it. The result stays the
    // caller's to free.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetCode(), module);
    EXPECT_EQ(r->GetCodeSecondaire(), code) << TexteResultat(r);
  }
  // For the end of a test, once neither a message nor AttendreRefus has to read dernier any more.
  void TearDownResultat() { Liberer(dernier); }

  TServicesUtilisateursEssai services;
  TResultatParCode* dernier = nullptr;
};

TEST_F(UtilisateursBase, LaBaseLueADesUtilisateursParDefautAffectesAuProfilAdministration) {
  // Looked up in lower case although the login read below is SPR: a code is found whatever its
  // case.
  const std::uint32_t spr = TAccesUtilisateurs::UtilisateurDeCode(base, "spr");
  ASSERT_NE(spr, 0u);
  EXPECT_EQ(Lu(spr).Administration, 1);
  EXPECT_EQ(Lu(spr).ChangementPropre, 1);
  // Kept in a variable because LireTexteCourt wants an address, and that of the temporary returned
  // by Lu cannot be taken.
  const TypeUtilisateur superviseur = Lu(spr);
  EXPECT_EQ(LireTexteCourt(&superviseur.Login), "SPR");
  const std::uint32_t inv = TAccesUtilisateurs::UtilisateurDeCode(base, "INV");
  ASSERT_NE(inv, 0u);
  EXPECT_EQ(TAccesUtilisateurs::NiveauUtilisateur(base, spr, 1), NiveauAdministration);
  EXPECT_EQ(TAccesUtilisateurs::NiveauUtilisateur(base, inv, 1), NiveauAdministration);
  EXPECT_NE(TAccesUtilisateurs::AffectationDe(base, inv, 1), 0u);
  // 0 means no assignment. Server profile 2 exists but is not the default one, so the load gives
  // the guest nothing on it.
  EXPECT_EQ(TAccesUtilisateurs::AffectationDe(base, inv, 2), 0u);
  EXPECT_FALSE(TAccesUtilisateurs::AMotDePasse(base, spr));
  // Read again, nothing is made twice.
  Rouvrir();
  // The two users are SPR and INV, the one usage profile is Administration, and each user has one
  // assignment to it. Defaults made again at the second load would raise these counts.
  EXPECT_EQ(TAccesUtilisateurs::Utilisateurs(base)->NombreArticles(), 2u);
  EXPECT_EQ(TAccesUtilisateurs::Groupes(base)->NombreArticles(), 1u);
  EXPECT_EQ(TAccesUtilisateurs::Affectations(base)->NombreArticles(), 2u);
}

TEST_F(UtilisateursBase, LesOrdresRefusentUnCodePrisLeSuperviseurEtUnProfilZeroSansDrapeau) {
  ASSERT_NE(CreerUtilisateur("CE"), 0u) << TexteResultat(dernier);
  // The same code as the user just created, in another case: nothing is created, the helper
  // returns 0 and dernier holds the refusal checked next.
  EXPECT_EQ(CreerUtilisateur("ce"), 0u);
  AttendreRefus(dernier, ModuleUtilisateur, 37);

  const std::uint32_t spr = TAccesUtilisateurs::UtilisateurDeCode(base, CodeSuperviseur);
  EXPECT_FALSE(Supprimer(spr, 0, false));
  AttendreRefus(dernier, ModuleUtilisateur, 38);
  EXPECT_EQ(dernier->GetNumero(), spr);
  // The same deletion as above with forcer set: it alone turns the refusal 38 into a success.
  EXPECT_TRUE(Supprimer(spr, 0, true)) << TexteResultat(dernier);
  EXPECT_EQ(TAccesUtilisateurs::UtilisateurDeCode(base, CodeSuperviseur), 0u);

  const std::uint32_t sans = CreerUtilisateur("SU", 0);
  const std::uint32_t admin = TAccesUtilisateurs::GroupeDeNom(base, "Administration");
  ASSERT_NE(admin, 0u);
  // Server profile 2 is a known one, so the refusal can come from the missing administration flag
  // alone. This matters because an unknown server profile gives the same code, 11.
  TResultatParCode* r = Affecter(sans, admin, 2);
  AttendreRefus(r, ModuleAffectationUtilisateur, 11);
  Liberer(r);
  // A server profile the program does not know.
  r = Affecter(sans, CreerGroupe("Vie scolaire", NiveauModification), 9);
  // The usage profile is of level NiveauModification this time, which leaves the server profile 9,
  // outside 1 to 3, as the reason for the refusal.
  AttendreRefus(r, ModuleAffectationUtilisateur, 11);
  Liberer(r);
  TearDownResultat();
}

TEST_F(UtilisateursBase, SupprimerUnUtilisateurEmporteSesAffectationsEtSonMotDePasse) {
  const std::uint32_t ce = CreerUtilisateur("CE");
  const std::uint32_t groupe = CreerGroupe("CPE", NiveauModification);
  // One assignment on each server profile, so that the deletion has several to take away and not
  // just the first it finds.
  for (std::uint32_t profil : {1u, 2u, 3u}) Liberer(Affecter(ce, groupe, profil));
  ASSERT_EQ(ArticlesReferencant(TAccesUtilisateurs::Affectations(base), "Utilisateur", ce).size(), 3u);
  ASSERT_EQ(TMotDePasseHache::Ecrire(base, ProprietaireMotDePasse::Utilisateur, ce, platform::HacherMotDePasse("X")),
            nullptr);
  // Taken once the assignments and the password are in place, so that the comparison after the
  // mode 1 deletion shows the effect of that call alone.
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  const bool modifiee = base->GetModifiee();

  EXPECT_TRUE(Supprimer(ce, 1, false)) << TexteResultat(dernier);
  EXPECT_EQ(InstantaneGenres(base), avant);
  // Checking must not mark the base as modified either, even when its contents are equal.
  EXPECT_EQ(base->GetModifiee(), modifiee);

  const std::uint32_t affectations = TAccesUtilisateurs::Affectations(base)->NombreArticles();
  const std::uint32_t utilisateurs = TAccesUtilisateurs::Utilisateurs(base)->NombreArticles();
  EXPECT_TRUE(Supprimer(ce, 0, false)) << TexteResultat(dernier);
  // The three assignments of CE go and the two of the default users stay: 5 become 2.
  EXPECT_EQ(TAccesUtilisateurs::Affectations(base)->NombreArticles(), affectations - 3);
  EXPECT_EQ(TAccesUtilisateurs::Utilisateurs(base)->NombreArticles(), utilisateurs - 1);
  // The hash of CE was the one password in the base, as the default users have none, so an empty
  // table means it left with its user.
  EXPECT_EQ(TMotDePasseHache::Table(base)->NombreArticles(), 0u);
  TearDownResultat();
}

TEST_F(UtilisateursBase, UnMotDePasseAncienDevientSonHachageEtNeLaisseRienDansLaBase) {
  const std::string brouille = TMotDePasse::ClasseStatique().Coder("SECRET12", "");
  // The helper and the record below both write a length byte of 16, so the scrambled text has to
  // be exactly that long.
  ASSERT_EQ(brouille.size(), 16u);
  // Through an order of an older program, and through the stored record read from the file.
  const std::uint32_t parOrdre = CreerUtilisateur("CE", 1, &brouille);
  ASSERT_NE(parOrdre, 0u) << TexteResultat(dernier);
  // Verified before the base is reopened: the order itself has made the hash.
  EXPECT_TRUE(TAccesUtilisateurs::VerifierMotDePasse(base, parOrdre, "SECRET12"));
  // This record goes straight into the table, without an order that would hash its password. The
  // scrambled field is therefore still there when the base is reopened, and the load has to
  // convert it. The ident is set by hand for the same reason.
  TypeUtilisateur u = UtilisateurParDefaut();
  u.Ident = 7;
  EcrireTexteCourt(&u.Code, 3, "CO");
  EcrireTexteCourt(&u.Login, 30, "CO");
  u.MotDePasseAncien[0] = 16;
  std::memcpy(u.MotDePasseAncien + 1, brouille.data(), 16);
  const std::uint32_t lu = Ajouter(GenreUtilisateur, &u);
  // The empty password of older programs is no password.
  const std::string vide = TMotDePasse::ClasseStatique().Coder(TexteAncienSansMotDePasse(), "");
  // The record of CO is used again: the length byte of 16 stays, and the code, login, ident and
  // the 16 bytes of text are replaced.
  EcrireTexteCourt(&u.Code, 3, "SU");
  EcrireTexteCourt(&u.Login, 30, "SU");
  u.Ident = 8;
  std::memcpy(u.MotDePasseAncien + 1, vide.data(), 16);
  (void)Ajouter(GenreUtilisateur, &u);
  Rouvrir();
  const std::uint32_t co = TAccesUtilisateurs::UtilisateurDeCode(base, "CO");
  ASSERT_NE(co, 0u);
  (void)lu;
  EXPECT_TRUE(TAccesUtilisateurs::VerifierMotDePasse(base, co, "SECRET12"));
  // One digit differs, which shows that the text is compared and not just the presence of a
  // password.
  EXPECT_FALSE(TAccesUtilisateurs::VerifierMotDePasse(base, co, "SECRET13"));
  EXPECT_FALSE(TAccesUtilisateurs::AMotDePasse(base, TAccesUtilisateurs::UtilisateurDeCode(base, "SU")));
  // The loop covers the whole field, length byte included, for the user made by the order as for
  // the one converted by the load.
  for (std::uint32_t n : {co, TAccesUtilisateurs::UtilisateurDeCode(base, "CE")})
    for (std::uint8_t o : Lu(n).MotDePasseAncien) EXPECT_EQ(o, 0);
  const std::string dump = DecrireArticle(TAccesUtilisateurs::Utilisateurs(base), co);
  // The dump shows that there is a password by a fixed mask, giving neither its text nor its
  // length.
  EXPECT_NE(dump.find("MotDePasse = '***';"), std::string::npos) << dump;
  // The first reopening had to store the scrambled field for the load to convert it. This second
  // one writes the base after the conversion, so it is this file that must be free of the
  // password.
  Rouvrir();
  const std::string fichier = utiTexteFichier(Chemin());
  // Both forms are searched for, the clear text and the scrambled one, since an older program
  // could read the second back.
  EXPECT_EQ(fichier.find("SECRET12"), std::string::npos);
  EXPECT_EQ(fichier.find(brouille), std::string::npos);
  // The password still opens after another load, so its hash was stored in the file and not just
  // kept in memory.
  EXPECT_TRUE(TAccesUtilisateurs::VerifierMotDePasse(base, co, "SECRET12"));
  TearDownResultat();
}

TEST_F(UtilisateursBase, LaVerificationSupprimeLUtilisateurIsoleEtLAffectationSansProfilServeur) {
  // Whatever order the kinds hear the end of the load in, the supervisor is assigned.
  ASSERT_NE(TAccesUtilisateurs::AffectationDe(base, TAccesUtilisateurs::UtilisateurDeCode(base, CodeSuperviseur), 1), 0u);
  // Created without any assignment, which is what the check of the users reports as isolated.
  const std::uint32_t isole = CreerUtilisateur("CE");
  ASSERT_NE(isole, 0u);
  TypeAffectationUtilisateur a;
  a.ProfilServeur = 9;  // no server profile of the program
  a.Groupe = TAccesUtilisateurs::GroupeDeNom(base, "Administration");
  a.Utilisateur = TAccesUtilisateurs::UtilisateurDeCode(base, CodeInvite);
  // Added directly, since the order refuses server profile 9 with code 11.
  const std::uint32_t perdue = Ajouter(GenreAffectationUtilisateur, &a);
  // The supervisor left without assignment cannot be deleted by the correction.
  const std::uint32_t spr = TAccesUtilisateurs::UtilisateurDeCode(base, CodeSuperviseur);
  for (std::uint32_t n : ArticlesReferencant(TAccesUtilisateurs::Affectations(base), "Utilisateur", spr)) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ExecuterSurArticleGenre(GenreAffectationUtilisateur, base, "TOrdreSupprimerAffectationUtilisateur", n,
                                        &r, 0))
        << TexteResultat(r);
  }
  // Runs the check of one table, with correction if asked, and returns its report, empty when
  // there is nothing to say. The text is copied out before the error that carries it is freed.
  const auto verifier = [&](const TGenreTable& g, bool corriger) {
    TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
    if (corriger) options = options | OptionVerification(OV_AvecCorrection);
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = Table(g)->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  };
  const std::string utilisateurs = verifier(GenreUtilisateur, false);
  EXPECT_NE(utilisateurs.find("Utilisateur de base utilisateur non affecté"), std::string::npos) << utilisateurs;
  // The sentence searched for above is the beginning of this one. With the code added, the match
  // must come from the line about CE and not from the supervisor, who has no assignment either.
  EXPECT_NE(utilisateurs.find("Utilisateur de base utilisateur non affecté CE"), std::string::npos) << utilisateurs;
  EXPECT_NE(verifier(GenreAffectationUtilisateur, false).find("profil serveur inexistant"), std::string::npos);
  // The assignments are corrected first. The guest loses the one on profile 9 but keeps the
  // default one on profile 1, so he is not isolated when the users are corrected next.
  const std::string corrige = verifier(GenreAffectationUtilisateur, true);
  EXPECT_FALSE(Table(GenreAffectationUtilisateur)->Existe(perdue)) << corrige;
  const std::string supprime = verifier(GenreUtilisateur, true);
  EXPECT_NE(supprime.find("Suppression de l'utilisateur isolé"), std::string::npos) << supprime;
  // Two isolated users give two outcomes: CE is deleted, while the supervisor is refused as in an
  // unforced deletion and stays in the base.
  EXPECT_NE(supprime.find("Suppression impossible de l'utilisateur isolé"), std::string::npos) << supprime;
  EXPECT_EQ(TAccesUtilisateurs::UtilisateurDeCode(base, "CE"), 0u);
  EXPECT_NE(TAccesUtilisateurs::UtilisateurDeCode(base, CodeSuperviseur), 0u);
}

// The reports name an assignment's missing user, usage profile or server profile by its ident in
// decimal and a deleted assignment by its own ident, a user by his code: never by a dump.
TEST_F(UtilisateursBase, LesRapportsDeVerificationNommentLesIdentsEtLeCode) {
  const auto verifier = [&](const TGenreTable& g, bool corriger) {
    TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
    if (corriger) options = options | OptionVerification(OV_AvecCorrection);
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = Table(g)->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  };
  // Finds a whole line, not a fragment. Text and line are both framed with line ends, so the first
  // and last lines match too, and "inexistant 9" is not found in a line ending in "inexistant 99".
  const auto ligne = [](const std::string& texte, const std::string& attendue) {
    return ("\r\n" + texte + "\r\n").find("\r\n" + attendue + "\r\n") != std::string::npos;
  };
  const std::uint32_t administration = TAccesUtilisateurs::GroupeDeNom(base, "Administration");
  const std::uint32_t invite = TAccesUtilisateurs::UtilisateurDeCode(base, CodeInvite);
  // Each of the three assignments has one broken reference and two good ones, so each line of the
  // report has a single cause.
  TypeAffectationUtilisateur a;
  a.ProfilServeur = 1;
  a.Groupe = administration;
  a.Utilisateur = 4242;  // no such user
  const std::uint32_t sansUtilisateur = Ajouter(GenreAffectationUtilisateur, &a);
  // The user is made valid again before the usage profile is broken. Server profile 2 is used
  // because the guest already has his default assignment on 1.
  a.Utilisateur = invite;
  a.Groupe = 4343;  // no such usage profile
  a.ProfilServeur = 2;
  const std::uint32_t sansGroupe = Ajouter(GenreAffectationUtilisateur, &a);
  a.Groupe = administration;
  a.ProfilServeur = 9;  // no server profile of the program
  const std::uint32_t sansProfil = Ajouter(GenreAffectationUtilisateur, &a);
  std::vector<std::string> idents;
  for (std::uint32_t n : {sansUtilisateur, sansGroupe, sansProfil}) {
    TypeAffectationUtilisateur lue;
    ASSERT_TRUE(TAccesUtilisateurs::LireAffectation(base, n, lue)) << n;
    // The reports name the ident stored in the record, not the article number that Ajouter
    // returned, so it is read back while the assignments still exist.
    idents.push_back(std::to_string(lue.Ident));
  }
  const std::string verification = verifier(GenreAffectationUtilisateur, false);
  EXPECT_TRUE(ligne(verification, "Affectation référence un utilisateur inexistant 4242")) << verification;
  EXPECT_TRUE(ligne(verification, "Affectation référence un groupe inexistant 4343")) << verification;
  EXPECT_TRUE(ligne(verification, "Affectation référence un profil serveur inexistant 9")) << verification;
  const std::string correction = verifier(GenreAffectationUtilisateur, true);
  for (const std::string& ident : idents)
    EXPECT_TRUE(ligne(correction, "Suppression d'une affectation isolée " + ident)) << correction;
  // "Ident =" is how a dump writes that field, in its form of name, equals sign and value.
  EXPECT_EQ(correction.find("Ident ="), std::string::npos) << correction;

  ASSERT_NE(CreerUtilisateur("CE"), 0u);
  EXPECT_TRUE(ligne(verifier(GenreUtilisateur, false), "Utilisateur de base utilisateur non affecté CE"));
  const std::string supprime = verifier(GenreUtilisateur, true);
  EXPECT_TRUE(ligne(supprime, "Suppression de l'utilisateur isolé CE")) << supprime;
  EXPECT_EQ(TAccesUtilisateurs::UtilisateurDeCode(base, "CE"), 0u);
}

TEST_F(UtilisateursBase, LaFusionGardeLeSuperviseurSansMotDePasseEtCopieLesAutres) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeUtilisateur u = UtilisateurParDefaut();
  // All calls share u and rewrite its code, login and ident, the rest staying at the defaults.
  // Each user gets a password made from his code, MDPCE for CE, stored under his number in the
  // source base.
  const auto source = [&](const char* code, std::uint32_t ident) {
    EcrireTexteCourt(&u.Code, 3, code);
    EcrireTexteCourt(&u.Login, 30, code);
    u.Ident = ident;
    const std::uint32_t n = AjouterDans(autre, GenreUtilisateur, &u);
    EXPECT_EQ(TMotDePasseHache::Ecrire(autre, ProprietaireMotDePasse::Utilisateur, n,
                                       platform::HacherMotDePasse(std::string("MDP") + code)),
              nullptr);
    return n;
  };
  (void)source("SPR", 1);
  const std::uint32_t ce = source("CE", 2);
  const std::uint32_t seul = source("ZZ", 3);
  TypeGroupeUtilisateurs g = GroupeParDefaut();
  EcrireTexteCourt(&g.Nom, 32, "CPE");
  const std::uint32_t cpe = AjouterDans(autre, GenreGroupeUtilisateurs, &g);
  TypeAffectationUtilisateur a;
  a.ProfilServeur = 3;
  a.Groupe = cpe;
  // References are numbers of the base that holds the record: cpe and ce are both numbers in the
  // source.
  a.Utilisateur = ce;
  (void)AjouterDans(autre, GenreAffectationUtilisateur, &a);
  // The user of the other assignment is not copied: it is left out.
  TypeUtilisateur absent = UtilisateurParDefaut();
  EcrireTexteCourt(&absent.Code, 3, "XX");
  EcrireTexteCourt(&absent.Login, 30, "INV");  // the login of the open base's guest
  absent.Ident = 4;
  // The record a still carries the usage profile CPE and server profile 3; the user alone changes,
  // so the two source assignments differ by nothing else.
  a.Utilisateur = AjouterDans(autre, GenreUtilisateur, &absent);
  (void)AjouterDans(autre, GenreAffectationUtilisateur, &a);
  (void)seul;

  TResultat* r = FusionnerGenres(base, autre, {&GenreUtilisateur, &GenreGroupeUtilisateurs, &GenreAffectationUtilisateur});
  // Leaving out XX and his assignment is not an error: the merge returns no result.
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  const std::uint32_t spr = TAccesUtilisateurs::UtilisateurDeCode(base, CodeSuperviseur);
  // The source's supervisor had the password MDPSPR. The code is held here already, so this base's
  // own supervisor stays, without a password.
  EXPECT_FALSE(TAccesUtilisateurs::AMotDePasse(base, spr));
  const std::uint32_t copie = TAccesUtilisateurs::UtilisateurDeCode(base, "CE");
  ASSERT_NE(copie, 0u);
  // The hash came along with the user: the clear password of the source opens the copy.
  EXPECT_TRUE(TAccesUtilisateurs::VerifierMotDePasse(base, copie, "MDPCE"));
  EXPECT_EQ(TAccesUtilisateurs::UtilisateurDeCode(base, "XX"), 0u);
  const std::uint32_t cpeIci = TAccesUtilisateurs::GroupeDeNom(base, "CPE");
  ASSERT_NE(cpeIci, 0u);
  // The assignment is on the edition's server profile; the one of the user not copied is not there.
  const std::vector<std::uint32_t> duGroupe = ArticlesReferencant(TAccesUtilisateurs::Affectations(base), "Groupe", cpeIci);
  // Two assignments named CPE in the source, those of CE and XX; one is left here.
  ASSERT_EQ(duGroupe.size(), 1u);
  TypeAffectationUtilisateur ici;
  ASSERT_TRUE(TAccesUtilisateurs::LireAffectation(base, duGroupe[0], ici));
  // Compared with the number of the copy and not with ce, which is a number of the source base.
  EXPECT_EQ(ici.Utilisateur, copie);
  // It was 3 in the source and becomes 1, the default that the services give.
  EXPECT_EQ(ici.ProfilServeur, 1u);
  Liberer(autre);
}

}  // namespace brevanor::test
