// The logins of the program over a product base built by its orders: the state by requested
// mode and level, the password typed (case ignored, a user without password refused), the
// entry of an unprotected base as its supervisor, the connection screen's refusals and pauses,
// the consultation logins, and the password dialog's rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "admin/users/EcoleUtilisateurs.h"
#include "admin/users/Logins.h"
#include "admin/users/ModelesConnexion.h"
#include "model/courses/Professeurs.h"
#include "model/people/InfosProfesseurs.h"
#include "model/settings/MotsDePasseConsultation.h"

namespace brevanor::test {

namespace {

// The windows as a test scripts them: the connection screen runs its model with the passwords
// given, the check dialog tries its passwords, the consultation entry answers a mode.
class FauxServicesConnexion : public IServicesConnexion {
 public:
  bool OuvrirEcranConnexion(IEcranConnexion& login) override {
    TModeleEcranConnexion modele(false);
    modele.Trace = [this](std::string_view t) { Traces.emplace_back(t); };
    if (!modele.Montrer(&login)) return false;
    modele.ChoisirMode(Mode);
    modele.SaisirCode(Code);
    for (const std::string& essai : MotsDePasse) {
      modele.SaisirMotDePasse(essai);
      switch (modele.Valider()) {
        case IssueConnexion::Acceptee: return true;
        case IssueConnexion::Abandon: return false;
        case IssueConnexion::Refusee:
          Pauses.push_back(modele.Pause());
          modele.FinPause();  // the kit clock advanced past the pause
          break;
        default: break;
      }
    }
    modele.Annuler();
    return false;
  }
  bool VerifierMotDePasse(const std::string& titre, const std::function<bool(std::string_view)>& verifier,
                          std::int32_t tentatives) override {
    Titres.push_back(titre);
    for (std::int32_t i = 0; i < std::max(tentatives, 1) && i < static_cast<std::int32_t>(MotsDePasse.size()); ++i)
      if (verifier(MotsDePasse[static_cast<std::size_t>(i)])) return true;
    return false;
  }
  std::int32_t SaisirMotDePasseConsultation(std::int32_t) override { return ReponseConsultation; }
  void LoginApplique(const TLoginUtilisateur& login) override { Appliques.push_back(login.Code()); }
  void ReconstruireMasqueFonctionnalites(bool modification) override { Masques.push_back(modification); }
  void AppliquerMasqueConsultation(std::int32_t mode) override { ModesConsultation.push_back(mode); }
  bool OptionDebug(std::string_view) const override { return false; }

  ModeEcranConnexion Mode = ModeEcranConnexion::Administratif;
  std::string Code;
  std::vector<std::string> MotsDePasse;
  std::int32_t ReponseConsultation = -1;
  std::vector<std::int32_t> Pauses;
  std::vector<std::string> Titres, Appliques, Traces;
  std::vector<bool> Masques;
  std::vector<std::int32_t> ModesConsultation;
};

}  // namespace

class LoginsEcole : public BasesUtilisateursEcole {
 protected:
  void SetUp() override {
    BasesUtilisateursEcole::SetUp();
    bases->DefinirServicesConnexion(&Services);
  }
  void TearDown() override {
    bases->DefinirServicesConnexion(nullptr);
    BasesUtilisateursEcole::TearDown();
  }
  // A local login of the base tries the code with that password and requested mode.
  std::uint8_t EtatConnecte(const std::string& code, const std::string& tape, std::uint8_t mode) {
    TLoginUtilisateurLocalZOK login(DeBase(), InfosLoginParDefaut(1, DeBase()), false);
    TypeInfosLoginUtilisateur infos = login.LireInfos();
    infos.Code = code;
    infos.ModeDemande = mode;
    login.EcrireInfos(infos);
    EXPECT_TRUE(login.Connecter(tape));
    return login.Etat();
  }
  void Proteger() {
    ASSERT_TRUE(DeBase()->ModifierMotDePasse("SPR", "CHEF1234", true));
    DeBase()->ActualiserActivation(DeBase()->EstProtegee());
  }
  FauxServicesConnexion Services;
};

TEST_F(LoginsEcole, LEtatSuitLeModeDemandeEtLeNiveauDuProfil) {
  struct Cas {
    std::uint8_t Niveau, Mode, Etat;
  };
  const Cas cas[] = {{2, 3, 6}, {2, 4, 1}, {3, 5, 2}, {0, 8, 0}, {1, 8, 6}, {0, 3, 0}, {1, 3, 0}, {3, 4, 6},
                     {2, 7, 1}, {3, 9, 2}, {1, 6, 6}};
  for (const Cas& c : cas) EXPECT_EQ(EtatSelonNiveau(c.Mode, c.Niveau), c.Etat) << int(c.Niveau) << "," << int(c.Mode);
  // Through a login of the base: the user's usage profile on "Bidon".
  const char* codes[] = {"N0", "N1", "N2", "N3"};
  for (std::uint8_t niveau = 0; niveau <= 3; ++niveau) {
    (void)Utilisateur(codes[niveau], niveau, 1);
    ASSERT_TRUE(DeBase()->ModifierMotDePasse(codes[niveau], "SECRET12", true));
  }
  for (const Cas& c : cas) {
    if (c.Mode == 7 || c.Mode == 9) continue;
    EXPECT_EQ(EtatConnecte(codes[c.Niveau], "secret12", c.Mode), c.Etat) << int(c.Niveau) << "," << int(c.Mode);
  }
  // A wrong password, or a user without password, is refused whatever is typed.
  EXPECT_EQ(EtatConnecte("N0", "SECRET13", 3), EtatNonConnecte);
  (void)Utilisateur("NP", 0, 1);
  for (const char* tape : {"", "SECRET12", "x"}) EXPECT_EQ(EtatConnecte("NP", tape, 3), EtatNonConnecte);
  EXPECT_EQ(EtatConnecte("ZZ", "SECRET12", 3), EtatNonConnecte);
}

TEST_F(LoginsEcole, UnEnseignantSeConnecteParSonIdentifiantAuNiveauDeLInvite) {
  ASSERT_FALSE(ecole.Professeurs.empty());
  const std::uint32_t professeur = ecole.Professeurs[0];
  ASSERT_TRUE(ModifierLoginInfosProfesseur(base, professeur, "dupont"));
  ASSERT_TRUE(ModifierMotDePasseInternetInfosProfesseur(base, professeur, "PROF12", false));
  TLoginUtilisateurLocalZOK login(DeBase(), InfosLoginParDefaut(1, DeBase()), false);
  TypeInfosLoginUtilisateur infos = login.LireInfos();
  infos.Code = "INV";
  infos.GenreConnexion = 1;
  infos.LoginEnseignant = "DUPONT";
  infos.ModeDemande = 7;
  login.EcrireInfos(infos);
  ASSERT_TRUE(login.Connecter("prof12"));
  EXPECT_EQ(login.Etat(), EtatModification);  // the guest's administration profile
  EXPECT_EQ(login.Enseignant(), professeur);
  EXPECT_EQ(login.LireInfos().IdentEnseignant, TAccesProfesseurs::GetIdent(base, professeur));
  EXPECT_EQ(login.NomAffiche(), "DUPONT");
  for (const char* tape : {"PROF13", ""}) {
    ASSERT_TRUE(login.Connecter(tape));
    EXPECT_EQ(login.Etat(), EtatNonConnecte);
    EXPECT_FALSE(login.EstLoginEnseignant());
  }
}

TEST_F(LoginsEcole, UneBaseNonProtegeeSEntreCommeSonSuperviseurSansQuestion) {
  TLoginUtilisateur& login = LoginBase(*bases, 0);
  EXPECT_TRUE(login.EstConnecte());
  EXPECT_EQ(login.Code(), "SPR");
  EXPECT_EQ(login.Etat(), EtatModification);
  EXPECT_TRUE(login.EstAdministrateurBase());
  EXPECT_TRUE(login.EstAdministrateurApplication());
  EXPECT_TRUE(Services.Titres.empty());
  EXPECT_EQ(Services.Appliques, std::vector<std::string>{"SPR"});
  EXPECT_EQ(&LoginCourant(*bases, 0), &login);
  // A slot above 3, or an empty one: nobody.
  EXPECT_EQ(&LoginBase(*bases, 4), &bases->LoginDefaut());
  EXPECT_EQ(&LoginBase(*bases, 2), &bases->LoginDefaut());
  EXPECT_FALSE(bases->LoginDefaut().EstConnecte());
  EXPECT_EQ(NiveauProfilCourant(*bases, 2), NiveauModification);
  // Once protected, the base's supervisor is only its administrator.
  Proteger();
  TLoginUtilisateur& protege = CreerLoginZOK(*DeBase(), 1, false, EtatModification);
  EXPECT_TRUE(protege.EstAdministrateurBase());
  EXPECT_FALSE(protege.EstAdministrateurApplication());
}

TEST_F(LoginsEcole, LEcranDeConnexionOuvreLaBaseProtegeeAuNiveauDeLUtilisateur) {
  (void)Utilisateur("CE", NiveauIntermediaire, 1);
  ASSERT_TRUE(DeBase()->ModifierMotDePasse("CE", "SECRET12", true));
  Proteger();
  ASSERT_EQ(bases->SlotActif(), 0);
  // In modification a level-2 user is refused; as "other" he gets the intermediate state.
  Services.Code = "ce";
  Services.MotsDePasse = {"secret12"};
  TLoginUtilisateur& refuse = LoginBase(*bases, 0);
  EXPECT_FALSE(refuse.EstConnecte());
  Services.Mode = ModeEcranConnexion::Aucun;
  Services.Pauses.clear();
  TLoginUtilisateur& login = LoginBase(*bases, 0);
  ASSERT_TRUE(login.EstConnecte());
  EXPECT_EQ(login.Code(), "CE");
  EXPECT_EQ(login.Etat(), EtatIntermediaire);
  EXPECT_EQ(login.ModeDemande(), 4);
  EXPECT_EQ(NiveauProfilCourant(*bases, 0), NiveauIntermediaire);
  EXPECT_EQ(&LoginCourant(*bases, 7), &login);  // the main base's slot is the active one
  // The administrator: "SPR" forced, his password.
  Services.Mode = ModeEcranConnexion::Administrateur;
  Services.Code = "XX";
  Services.MotsDePasse = {"chef1234"};
  EXPECT_EQ(LoginBase(*bases, 0).Code(), "SPR");
  EXPECT_TRUE(LoginCourant(*bases, 0).EstAdministrateurBase());
}

TEST_F(LoginsEcole, CinqMauvaisMotsDePasseFermentLEcranCommeAnnuleApresDesPausesDoublees) {
  Proteger();
  Services.Mode = ModeEcranConnexion::Administrateur;
  Services.MotsDePasse = {"faux1", "faux2", "faux3", "faux4", "faux5", "chef1234"};
  TLoginUtilisateur& login = LoginBase(*bases, 0);
  EXPECT_FALSE(login.EstConnecte());
  EXPECT_EQ(login.Etat(), EtatNonConnecte);
  EXPECT_EQ(Services.Pauses, (std::vector<std::int32_t>{1000, 2000, 4000, 8000}));
  // Each refusal traced with the code only.
  ASSERT_EQ(Services.Traces.size(), 5u);
  for (const std::string& t : Services.Traces) {
    EXPECT_NE(t.find("'SPR'"), std::string::npos) << t;
    EXPECT_EQ(t.find("FAUX"), std::string::npos) << t;
  }
}

TEST_F(LoginsEcole, LEcranRefuseUnMotDePasseVideEtIgnoreUnEssaiPendantLaPause) {
  Proteger();
  TLoginUtilisateurLocalZOK login(DeBase(), InfosLoginParDefaut(1, DeBase()), false);
  TModeleEcranConnexion modele(false);
  ASSERT_TRUE(modele.Montrer(&login));
  EXPECT_FALSE(modele.Montrer(nullptr));
  ASSERT_TRUE(modele.Montrer(&login));
  EXPECT_EQ(modele.Mode(), ModeEcranConnexion::Administrateur);
  EXPECT_FALSE(modele.CodeActif());
  EXPECT_EQ(modele.Code(), "SPR");
  EXPECT_EQ(modele.CleAdministrateur(), "EcranConnexion/AdministrateurBase");
  EXPECT_FALSE(modele.ModeActif(ModeEcranConnexion::Enseignant));
  EXPECT_EQ(modele.Valider(), IssueConnexion::MotDePasseObligatoire);
  modele.ChoisirMode(ModeEcranConnexion::Administratif);
  EXPECT_TRUE(modele.CodeActif());
  EXPECT_TRUE(modele.GroupeModeActif());
  modele.SaisirCode("spr9");
  EXPECT_EQ(modele.Code(), "SPR");
  modele.SaisirMotDePasse("mauvais");
  EXPECT_EQ(modele.Etoiles(), "*******");
  EXPECT_EQ(modele.Valider(), IssueConnexion::Refusee);
  EXPECT_EQ(modele.Etoiles(), "");  // the typed password is not kept after a try
  modele.SaisirMotDePasse("chef1234");
  EXPECT_EQ(modele.Valider(), IssueConnexion::EnPause);
  modele.FinPause();
  // Consultation asked: state 2.
  modele.DefinirModification(false);
  modele.SaisirMotDePasse("chef1234");
  EXPECT_EQ(modele.Valider(), IssueConnexion::Acceptee);
  EXPECT_EQ(login.Etat(), EtatConsultation);
  EXPECT_EQ(login.ModeDemande(), 5);
  // A login whose mode is fixed: only its checked button.
  TLoginUtilisateurLocalZOK fixe(DeBase(), InfosLoginParDefaut(1, DeBase()), true);
  ASSERT_TRUE(modele.Montrer(&fixe));
  EXPECT_TRUE(modele.ModeActif(ModeEcranConnexion::Administrateur));
  EXPECT_FALSE(modele.ModeActif(ModeEcranConnexion::Administratif));
  EXPECT_FALSE(modele.GroupeModeActif());
}

TEST_F(LoginsEcole, LAdministrateurDUneBaseProtegeeDonneSonMotDePasseEnTroisEssais) {
  Proteger();
  // The application's user base is the slot's active one until the main base is protected.
  TLoginUtilisateur& sup = LoginSuperviseurApplication(*bases, true);
  EXPECT_EQ(sup.Etat(), EtatConsultation);
  EXPECT_EQ(sup.ModeDemande(), 5);
  EXPECT_EQ(Services.Masques.back(), false);
  EXPECT_EQ(LoginSuperviseurApplication(*bases, false).Etat(), EtatModification);
  EXPECT_EQ(Services.Masques.back(), true);
  Services.MotsDePasse = {"a", "b", "chef1234"};
  EXPECT_TRUE(LoginAdministrateur(*DeBase(), false, {}, false).EstConnecte());
  EXPECT_EQ(Services.Titres.back(), "Connexion de l'administrateur de la base");
  Services.MotsDePasse = {"a", "b", "c", "chef1234"};
  EXPECT_FALSE(LoginAdministrateur(*DeBase(), false, "Titre", false).EstConnecte());
  EXPECT_EQ(&LoginAdministrateur(*DeBase(), true, "Titre", false), &bases->LoginDefaut());
  EXPECT_TRUE(LoginAdministrateur(*DeBase(), false, "Titre", true).EstConnecte());
}

TEST_F(LoginsEcole, LaConsultationPrendLeModeDuMotDePasseTape) {
  // No password asked: mode 3, state 2, its features applied.
  TLoginUtilisateur& libre = LoginConsultation(*bases, 0, true);
  EXPECT_EQ(libre.Etat(), EtatConsultation);
  EXPECT_EQ(Services.ModesConsultation.back(), 3);
  // A base without consultation passwords: mode 0 without question.
  EXPECT_EQ(MotDePasseConsultationDeBase(*bases, 0), 0);
  EXPECT_EQ(LoginConsultation(*bases, 0, false).Etat(), EtatConsultation);
  EXPECT_EQ(Services.ModesConsultation.back(), 0);
  // A consultation login writes nothing; back as the supervisor of the unprotected base.
  EXPECT_FALSE(ReglageReussi(SetMotDePasseConsultation2(contexte, base->Infos(), "LECTURE2")));
  ASSERT_TRUE(LoginBase(*bases, 0).EstConnecte());
  // Only the second password set: an empty entry matches the empty first one.
  {
    TResultatReglage r = SetMotDePasseConsultation2(contexte, base->Infos(), "LECTURE2");
    ASSERT_TRUE(ReglageReussi(r)) << TexteResultat(r.get());
  }
  ASSERT_TRUE(BaseAMotDePasseConsultation(base, 2));
  EXPECT_EQ(ModeDuMotDePasseConsultation(base, ""), 1);
  EXPECT_EQ(ModeDuMotDePasseConsultation(base, "lecture2"), 2);
  EXPECT_EQ(ModeDuMotDePasseConsultation(base, "autre"), -1);
  ASSERT_TRUE(ReglageReussi(SetMotDePasseConsultation1(contexte, base->Infos(), "LECTURE1")));
  EXPECT_EQ(ModeDuMotDePasseConsultation(base, ""), -1);
  EXPECT_EQ(ModeDuMotDePasseConsultation(base, "Lecture1"), 1);
  Services.ReponseConsultation = 1;
  EXPECT_EQ(LoginConsultation(*bases, 0, false).Etat(), EtatConsultation);
  EXPECT_EQ(Services.ModesConsultation.back(), 1);
  Services.ReponseConsultation = -1;
  EXPECT_FALSE(LoginConsultation(*bases, 0, false).EstConnecte());
}

TEST(ModeleMotDePasse, LesReglesDeLongueurEtDeConfirmation) {
  TModeleMotDePasse choix(1, 0, false);
  std::vector<std::string> stockes;
  choix.Enregistrer = [&](std::string_view m) {
    stockes.emplace_back(m);
    return true;
  };
  EXPECT_FALSE(choix.OkActif("ABCDEFG"));
  EXPECT_TRUE(choix.OkActif("ABCDEFGH"));
  EXPECT_EQ(choix.EntreeNouveau("ABCDEFG").Message, "Le mot de passe doit contenir 8 caractères");
  EXPECT_EQ(choix.EntreeNouveau("ABCDEFGH").Focus, ChampMotDePasse::Confirmation);
  EXPECT_EQ(choix.Valider("", "ABCDEFG", "ABCDEFG", "").Message, "Le mot de passe doit contenir 8 caractères");
  TIssueMotDePasse issue = choix.Valider("", "ABCDEFGH", "", "");
  EXPECT_EQ(issue.Focus, ChampMotDePasse::Confirmation);
  EXPECT_FALSE(issue.Message.empty());
  EXPECT_FALSE(choix.Valider("", "ABCDEFGH", "ABCDEFGX", "").Message.empty());
  EXPECT_TRUE(choix.Valider("", "ABCDEFGH", "abcdefgh", "").Fermer);
  EXPECT_EQ(stockes, std::vector<std::string>{"ABCDEFGH"});
  TModeleMotDePasse professeur(1, 0, true);
  EXPECT_TRUE(professeur.OkActif("ABCDEF"));
  EXPECT_EQ(professeur.MessageTropCourt(), "Le mot de passe doit contenir 6 caractères");
  // A change: the current password checked; the same password closes without storing.
  TModeleMotDePasse changement(2, SlotApplication, false);
  changement.AvecActuel = true;
  changement.VerifierActuel = [](std::string_view m) { return m == "ANCIEN12"; };
  changement.Enregistrer = choix.Enregistrer;
  EXPECT_EQ(changement.Titre(), "Modification du mot de passe de l'administrateur");
  EXPECT_EQ(changement.Valider("FAUX", "NOUVEAU1", "NOUVEAU1", "").Focus, ChampMotDePasse::Actuel);
  EXPECT_TRUE(changement.Valider("ANCIEN12", "ANCIEN12", "ANCIEN12", "").Fermer);
  EXPECT_EQ(stockes.size(), 1u);
  EXPECT_TRUE(changement.Valider("ANCIEN12", "NOUVEAU1", "NOUVEAU1", "").Fermer);
  EXPECT_EQ(stockes.back(), "NOUVEAU1");
  // A teacher's login: more than 4 characters.
  TModeleMotDePasse login(4, 0, true);
  EXPECT_FALSE(login.IdentifiantValide("ABCD"));
  EXPECT_TRUE(login.IdentifiantValide("ABCDE"));
  // The consultation entry answers the mode of the password typed.
  TModeleMotDePasse consultation(3, 0, false);
  consultation.ModeConsultation = [](std::string_view m) { return m == "UN" ? 1 : m == "DEUX" ? 2 : -1; };
  EXPECT_FALSE(consultation.Valider("X", "", "", "").Fermer);
  EXPECT_EQ(consultation.Reponse, -1);
  EXPECT_TRUE(consultation.Valider("DEUX", "", "", "").Fermer);
  EXPECT_EQ(consultation.Reponse, 2);
}

}  // namespace brevanor::test
