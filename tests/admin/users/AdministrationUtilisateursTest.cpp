// The rules of the users administration window over the user base of a school built through its
// orders: the rows and their orders, codes and passwords typed in place and their refusals, the
// type toggle, deletions, moves between usage profiles, a login that may only read, and a change
// the base's rights refuse showing its message with nothing written.
#include <gtest/gtest.h>

#include <deque>

#include "admin/users/AdministrationUtilisateurs.h"
#include "admin/users/EcoleUtilisateurs.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::test {

namespace {

// The in-place editors answer from a script: a text (or a password) accepted, or the edit
// cancelled when the script is empty.
class TEditeursEssai : public IEditeursAdministration {
 public:
  std::deque<std::string> Textes;
  std::vector<std::string> Depart;  // the text each edit started from
  std::vector<int> Longueurs;
  FinEditionAdministration EditerTexte(ColonneAdministration, std::int32_t, int longueur, std::string& texte) override {
    Depart.push_back(texte);
    Longueurs.push_back(longueur);
    if (Textes.empty()) return FinEditionAdministration::Annulee;
    texte = Textes.front();
    Textes.pop_front();
    return FinEditionAdministration::Acceptee;
  }
  FinEditionAdministration EditerMotDePasse(std::int32_t, TMotDePasseSaisi& saisi) override {
    Depart.emplace_back(saisi.Texte());
    if (Textes.empty()) return FinEditionAdministration::Annulee;
    saisi.Definir(Textes.front());
    Textes.pop_front();
    return FinEditionAdministration::Acceptee;
  }
};

using C = ColonneAdministration;

}  // namespace

class AdministrationUtilisateurs : public BasesUtilisateursEcole {
 protected:
  void SetUp() override {
    BasesUtilisateursEcole::SetUp();
    (void)Utilisateur("CE", NiveauModification, 1);
    (void)Utilisateur("PR", NiveauConsultation, 0);
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons) {
      Messages.push_back(texte);
      return boutons == BoutonsMessageOk ? 1 : Reponse;
    };
  }
  std::unique_ptr<TModeleAdministrationUtilisateurs> Modele() {
    return std::make_unique<TModeleAdministrationUtilisateurs>(DeBase(), *DeBase()->Login(), &contexte, Editeurs);
  }
  // The display position of the row of a user (by code) or of a usage profile (by name).
  static std::int32_t Position(const TModeleAdministrationUtilisateurs& m, const std::string& texte, bool profil) {
    for (std::int32_t p = 1; p <= m.Infos.NombreLignesVisibles(); ++p) {
      TypeLigneAdministration l;
      EXPECT_TRUE(m.Infos.LigneALaPosition(p, l));
      if (profil && l.Element.Genre == GenreElementUtilisateur::Groupe && LireTexteCourt(&l.Element.Groupe.Nom) == texte)
        return p;
      if (!profil && l.Element.Genre == GenreElementUtilisateur::Utilisateur &&
          LireTexteCourt(&l.Element.Utilisateur.Code) == texte)
        return p;
    }
    return 0;
  }
  std::uint32_t Groupe(const std::string& nom) const { return DeBase()->GroupeDeNom(nom); }
  std::uint32_t GroupeDe(const std::string& code) const {
    TypeAffectationUtilisateur a;
    return DeBase()->AffectationDe(DeBase()->UtilisateurDeCode(code), bases->ProfilServeurParDefaut(), &a) != 0 ? a.Groupe
                                                                                                              : 0;
  }
  std::size_t NombreUtilisateurs() const { return DeBase()->ListerElements(GenreElementUtilisateur::Utilisateur, 0).size(); }

  TEditeursEssai Editeurs;
  std::vector<std::string> Messages;
  std::int32_t Reponse = 6;
};

TEST_F(AdministrationUtilisateurs, RowsFollowTheProfilesLevelsAndTheUsersCodes) {
  auto m = Modele();
  EXPECT_FALSE(m->LectureSeule);
  EXPECT_TRUE(m->Superviseur);
  // Every row shown at level 2; the guest is never listed.
  const std::int32_t n = m->Infos.NombreLignesVisibles();
  ASSERT_GT(n, 3);
  EXPECT_EQ(n, m->NombreLignes);
  EXPECT_EQ(Position(*m, std::string(CodeInvite), false), 0);
  // Each usage profile comes before its users, profiles by level then name, users by code.
  std::int32_t niveauPrecedent = -1;
  std::string profilPrecedent, codePrecedent;
  for (std::int32_t p = 1; p <= n; ++p) {
    TypeLigneAdministration l;
    ASSERT_TRUE(m->Infos.LigneALaPosition(p, l));
    EXPECT_TRUE(l.Visible);
    if (l.Element.Genre == GenreElementUtilisateur::Groupe) {
      EXPECT_EQ(l.Parent, l.Propre);
      EXPECT_GE(l.Element.Groupe.Niveau, niveauPrecedent);
      if (l.Element.Groupe.Niveau == niveauPrecedent)
        EXPECT_LT(platform::ComparerTexteLocale(profilPrecedent, LireTexteCourt(&l.Element.Groupe.Nom)), 0);
      niveauPrecedent = l.Element.Groupe.Niveau;
      profilPrecedent = LireTexteCourt(&l.Element.Groupe.Nom);
      codePrecedent.clear();
    } else {
      ASSERT_EQ(l.Element.Genre, GenreElementUtilisateur::Utilisateur);
      TypeLigneAdministration profil;
      ASSERT_TRUE(m->Infos.LigneALaPosition(Position(*m, profilPrecedent, true), profil));
      EXPECT_EQ(l.Parent, profil.Propre);
      EXPECT_LT(codePrecedent, LireTexteCourt(&l.Element.Utilisateur.Code));
      codePrecedent = LireTexteCourt(&l.Element.Utilisateur.Code);
    }
  }
  // The by-parent order: each profile then its users; by element: profiles first.
  const auto& parParent = m->Infos.Table().Index(TAffichageBaseUtilisateur::ParParent);
  const auto& parElement = m->Infos.Table().Index(TAffichageBaseUtilisateur::ParElement);
  ASSERT_EQ(parParent.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(m->Infos.Table().Ligne(parParent[0])->Element.Genre, GenreElementUtilisateur::Groupe);
  EXPECT_EQ(m->Infos.Table().Ligne(parElement[0])->Element.Genre, GenreElementUtilisateur::Groupe);
  EXPECT_EQ(m->Infos.Table().Ligne(parElement.back())->Element.Genre, GenreElementUtilisateur::Utilisateur);

  // The cells: a profile's type, a user's code indented, the lock of a user who may not change
  // his password.
  const std::int32_t pNiveau1 = Position(*m, "Niveau 1", true), pPR = Position(*m, "PR", false);
  EXPECT_EQ(m->Cellule(C::Type, pNiveau1).Texte, "MODIF");
  EXPECT_TRUE(m->Cellule(C::Nom, pNiveau1).Gras);
  EXPECT_EQ(m->Cellule(C::Code, pNiveau1).Image, ImageCelluleAdministration::AjoutItem);
  EXPECT_EQ(m->Cellule(C::Type, Position(*m, "Niveau 3", true)).Texte, "CONSULT");
  EXPECT_EQ(m->Cellule(C::Code, pPR).Texte, "   PR");
  EXPECT_TRUE(m->Cellule(C::Code, pPR).Italique);
  EXPECT_EQ(m->Cellule(C::Verrou, pPR).Image, ImageCelluleAdministration::Verrou);
  EXPECT_EQ(m->Cellule(C::Verrou, Position(*m, "CE", false)).Image, ImageCelluleAdministration::Aucune);
  EXPECT_EQ(m->Cellule(C::MotDePasse, pPR).Texte, "");

  // Collapsing a profile hides its users; a click on its code expands it again; level 1 shows
  // the profiles only.
  ASSERT_TRUE(m->Infos.Basculer(pNiveau1));
  EXPECT_EQ(m->Infos.NombreLignesVisibles(), n - 1);
  m->Clic(C::Code, pNiveau1);
  EXPECT_EQ(m->Infos.NombreLignesVisibles(), n);
  m->BoutonNiveau(1);
  EXPECT_EQ(Position(*m, "CE", false), 0);
  EXPECT_GT(Position(*m, "Niveau 1", true), 0);
  m->BoutonNiveau(2);
  EXPECT_EQ(m->NombreLignes, n);
}

TEST_F(AdministrationUtilisateurs, ACodeTypedInAProfileMakesAUserThere) {
  auto m = Modele();
  const std::size_t avant = NombreUtilisateurs();
  const std::int32_t n = m->NombreLignes;
  m->Selection(Position(*m, "Niveau 1", true));
  ASSERT_TRUE(m->DemandeAutorisee(true, C::Code));
  // One letter, then a letter and a blank, then another user's code, then "ab".
  Editeurs.Textes = {"a", "a ", "ce", "ab"};
  m->Editer(C::Code, m->PositionSelectionnee);
  ASSERT_EQ(Messages.size(), 3u);
  EXPECT_EQ(Messages[0], "Le code doit comporter 2 caractères !");
  EXPECT_EQ(Messages[1], "Le code doit comporter 2 caractères !");
  EXPECT_EQ(Messages[2], "Utilisateur existant");
  EXPECT_EQ(Editeurs.Longueurs.front(), 2);
  TypeUtilisateur u;
  ASSERT_NE(DeBase()->UtilisateurDeCode("AB", &u), 0u);
  EXPECT_EQ(LireTexteCourt(&u.Login), "AB");
  EXPECT_EQ(u.Administration, 0);
  EXPECT_EQ(GroupeDe("AB"), Groupe("Niveau 1"));
  EXPECT_EQ(NombreUtilisateurs(), avant + 1);
  EXPECT_EQ(m->NombreLignes, n + 1);
  EXPECT_EQ(m->PositionSelectionnee, Position(*m, "AB", false));
  EXPECT_EQ(LireTexteCourt(&m->UtilisateurCourant.Element.Utilisateur.Code), "AB");

  // The same code typed again changes nothing; a new row given up leaves nothing behind.
  Editeurs.Textes = {"AB"};
  m->Editer(C::Code, m->PositionSelectionnee);
  EXPECT_EQ(Messages.size(), 3u);
  m->Selection(Position(*m, "Niveau 1", true));
  Editeurs.Textes = {};
  m->Editer(C::Code, m->PositionSelectionnee);
  EXPECT_EQ(NombreUtilisateurs(), avant + 1);
  EXPECT_EQ(m->Infos.NombreLignesVisibles(), n + 1);
  EXPECT_EQ(m->Infos.Table().Nombre(), static_cast<std::size_t>(n + 1));
}

TEST_F(AdministrationUtilisateurs, APasswordNeedsEightCharactersAndShowsAsStars) {
  auto m = Modele();
  const std::int32_t p = Position(*m, "CE", false);
  m->Selection(p);
  Editeurs.Textes = {"secret1", "secret12"};
  m->Editer(C::MotDePasse, p);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Le mot de passe doit comporter au moins 8 caractères !");
  // Each edit starts empty: the password is never read back.
  EXPECT_EQ(Editeurs.Depart, (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(DeBase()->VerifierMotDePasseUtilisateur("CE", "SECRET12"));
  EXPECT_EQ(m->Cellule(C::MotDePasse, Position(*m, "CE", false)).Texte, "*****");

  // The lock toggles the own-change flag; the supervisor's lock is refused.
  m->Selection(Position(*m, "CE", false));
  m->Editer(C::Verrou, m->PositionSelectionnee);
  TypeUtilisateur u;
  ASSERT_NE(DeBase()->UtilisateurDeCode("CE", &u), 0u);
  EXPECT_EQ(u.ChangementPropre, 0);
  EXPECT_EQ(m->Cellule(C::Verrou, Position(*m, "CE", false)).Image, ImageCelluleAdministration::Verrou);
  m->Selection(Position(*m, std::string(CodeSuperviseur), false));
  m->Editer(C::Verrou, m->PositionSelectionnee);
  EXPECT_EQ(Messages.back(), "Modification de cet utilisateur interdite");
}

TEST_F(AdministrationUtilisateurs, TypeToggleDeletionsAndMoves) {
  auto m = Modele();
  // MODIF and CONSULT toggle after a confirmation; the administration profile keeps its type.
  m->Selection(Position(*m, "Niveau 1", true));
  m->Editer(C::Type, m->PositionSelectionnee);
  TypeGroupeUtilisateurs g;
  ASSERT_NE(DeBase()->GroupeDeNom("Niveau 1", &g), 0u);
  EXPECT_EQ(g.Niveau, NiveauConsultation);
  EXPECT_EQ(m->Cellule(C::Type, Position(*m, "Niveau 1", true)).Texte, "CONSULT");
  Reponse = 7;
  m->Selection(Position(*m, "Niveau 1", true));
  m->Editer(C::Type, m->PositionSelectionnee);
  ASSERT_NE(DeBase()->GroupeDeNom("Niveau 1", &g), 0u);
  EXPECT_EQ(g.Niveau, NiveauConsultation);
  Reponse = 6;
  const std::size_t questions = Messages.size();
  m->Selection(Position(*m, DeBase()->Conteneur().NomGroupeAdministration(), true));
  m->Editer(C::Type, m->PositionSelectionnee);
  EXPECT_EQ(Messages.size(), questions);

  // A profile that has users is not deleted; moving its user away lets it go.
  m->Selection(Position(*m, "Niveau 3", true));
  m->Supprimer();
  EXPECT_EQ(Messages.back(),
            "Des utilisateurs sont affectés dans le profil d'utilisation 'Niveau 3'.\r\n"
            "Vous devez les réaffecter ou les supprimer.");
  EXPECT_NE(Groupe("Niveau 3"), 0u);
  m->Selection(Position(*m, "PR", false));
  ASSERT_TRUE(m->RequeteDeplacement());
  EXPECT_EQ(m->InfoFantome(false), "Niveau 3 - PR");
  EXPECT_EQ(m->CouleurFantome(true, Position(*m, "Niveau 3", true)), CouleurFantomeAdministration::Marine);
  EXPECT_EQ(m->CouleurFantome(true, Position(*m, "CE", false)), CouleurFantomeAdministration::Vert);
  EXPECT_EQ(m->CouleurFantome(true, 1000), CouleurFantomeAdministration::Rouge);
  // Dropped on its own profile nothing changes; on a user of another profile it moves there.
  m->Deposer(Position(*m, "Niveau 3", true));
  EXPECT_EQ(GroupeDe("PR"), Groupe("Niveau 3"));
  m->Deposer(Position(*m, "CE", false));
  EXPECT_EQ(GroupeDe("PR"), Groupe("Niveau 1"));
  EXPECT_EQ(LireTexteCourt(&m->UtilisateurCourant.Element.Utilisateur.Code), "PR");
  m->Selection(Position(*m, "Niveau 3", true));
  m->Supprimer();
  EXPECT_EQ(Messages.back(), "Voulez-vous vraiment supprimer le profil d'utilisation 'Niveau 3'?");
  EXPECT_EQ(Groupe("Niveau 3"), 0u);
  EXPECT_EQ(Position(*m, "Niveau 3", true), 0);

  // A user deleted after the question; the supervisor never.
  m->Selection(Position(*m, "PR", false));
  m->Supprimer();
  EXPECT_EQ(Messages.back(), "Voulez-vous vraiment supprimer l'utilisateur 'PR'?");
  EXPECT_EQ(DeBase()->UtilisateurDeCode("PR"), 0u);
  EXPECT_EQ(Position(*m, "PR", false), 0);
  m->Selection(Position(*m, std::string(CodeSuperviseur), false));
  m->Supprimer();
  EXPECT_EQ(Messages.back(), "Suppression interdite");
  EXPECT_NE(DeBase()->UtilisateurDeCode(std::string(CodeSuperviseur)), 0u);
}

TEST_F(AdministrationUtilisateurs, ProfileNamesOnTheCreationRowAndInPlace) {
  auto m = Modele();
  // The creation row makes a usage profile; an empty name or another profile's is refused.
  Editeurs.Textes = {"   ", "Niveau 1", "  Vie scolaire  "};
  m->Editer(C::Nom, 0);
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0], "Le nom doit comporter au moins un caractère !");
  EXPECT_EQ(Messages[1], "Groupe existant");
  EXPECT_NE(Groupe("Vie scolaire"), 0u);
  EXPECT_EQ(m->PositionSelectionnee, Position(*m, "Vie scolaire", true));
  EXPECT_EQ(Editeurs.Longueurs.front(), 32);
  // A user's name may be emptied.
  m->Selection(Position(*m, "CE", false));
  Editeurs.Textes = {"Chef"};
  m->Editer(C::Nom, m->PositionSelectionnee);
  EXPECT_EQ(m->Cellule(C::Nom, Position(*m, "CE", false)).Texte, "   Chef");
  Editeurs.Textes = {""};
  m->Editer(C::Nom, m->PositionSelectionnee);
  TypeUtilisateur u;
  ASSERT_NE(DeBase()->UtilisateurDeCode("CE", &u), 0u);
  EXPECT_EQ(LireTexteCourt(&u.Nom), "");
}

TEST_F(AdministrationUtilisateurs, ALoginThatMayOnlyReadChangesNothing) {
  Connecter("CE", EtatIntermediaire);
  auto m = Modele();
  EXPECT_TRUE(m->LectureSeule);
  EXPECT_FALSE(m->AvecCreation());
  const std::size_t avant = NombreUtilisateurs();
  const std::int32_t pCE = Position(*m, "CE", false);
  m->Selection(Position(*m, "Niveau 1", true));
  EXPECT_FALSE(m->DemandeAutorisee(true, C::Code));
  EXPECT_FALSE(m->DemandeAutorisee(false, C::Nom));
  Editeurs.Textes = {"XY", "Autre"};
  m->Editer(C::Code, m->PositionSelectionnee);
  m->Editer(C::Nom, 0);
  m->Supprimer();
  m->Selection(pCE);
  EXPECT_FALSE(m->RequeteDeplacement());
  m->Deposer(Position(*m, "Niveau 3", true));
  EXPECT_TRUE(Editeurs.Depart.empty());
  EXPECT_EQ(NombreUtilisateurs(), avant);
  EXPECT_EQ(GroupeDe("CE"), Groupe("Niveau 1"));
  EXPECT_EQ(Groupe("Autre"), 0u);
  // Nothing shows as changeable.
  EXPECT_EQ(m->Cellule(C::Nom, pCE).Couleur, GenreCouleurAdministration::Normale);
}

TEST_F(AdministrationUtilisateurs, ARefusedOrderShowsItsMessageAndWritesNothing) {
  // A user of a level-1 profile in full modification state: the window lets him edit, the
  // base's rights refuse the user orders.
  Connecter("CE", EtatModification);
  auto m = Modele();
  EXPECT_FALSE(m->LectureSeule);
  EXPECT_FALSE(m->Superviseur);
  const std::size_t avant = NombreUtilisateurs();
  const std::int32_t n = m->NombreLignes;
  m->Selection(Position(*m, "Niveau 1", true));
  Editeurs.Textes = {"zz"};
  m->Editer(C::Code, m->PositionSelectionnee);
  ASSERT_FALSE(Messages.empty());
  EXPECT_NE(Messages.back().find("Modification de cet élément interdite"), std::string::npos) << Messages.back();
  EXPECT_EQ(NombreUtilisateurs(), avant);
  EXPECT_EQ(DeBase()->UtilisateurDeCode("ZZ"), 0u);
  EXPECT_EQ(m->NombreLignes, n);
  // His own password passes while his own-change flag is set.
  m->Selection(Position(*m, "CE", false));
  Editeurs.Textes = {"nouveau12"};
  m->Editer(C::MotDePasse, m->PositionSelectionnee);
  EXPECT_TRUE(DeBase()->VerifierMotDePasseUtilisateur("CE", "NOUVEAU12"));
  // Another user's password is locked for him.
  m->Selection(Position(*m, "PR", false));
  m->Editer(C::MotDePasse, m->PositionSelectionnee);
  EXPECT_EQ(Messages.back(), "Le mot de passe est verrouillé !");
}

TEST_F(AdministrationUtilisateurs, WithoutTheServerProfileTheFrameIsNotMade) {
  const TLoginUtilisateur& login = *DeBase()->Login();
  try {
    TModeleAdministrationUtilisateurs m(nullptr, login, &contexte, Editeurs);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Pas d'interface d'administration");
  }
  ASSERT_TRUE(bases->SupprimerProfilServeur(bases->ProfilServeurParDefaut()));
  try {
    TModeleAdministrationUtilisateurs m(DeBase(), login, &contexte, Editeurs);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Pas de profil serveur par défaut");
  }
}

}  // namespace brevanor::test
