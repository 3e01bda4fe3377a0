// The users administration window, headless, over a school built through the orders with users
// made by the user orders: the codes, the stars of a password and the creation row read in the
// painted list at computed points; a code typed in place stored in upper case; a login that may
// only read sees neither the creation row nor the pictures that add a user.
#include <gtest/gtest.h>

#include <QApplication>

#include "admin/windows/FicheBaseUtilisateur.h"
#include "admin/users/EcoleUtilisateurs.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/Commun.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {

namespace {

// How many pixels of the rectangle are dark (text).
int Sombres(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
  return n;
}

}  // namespace

class FicheBaseUtilisateurEcole : public BasesUtilisateursEcole {
 protected:
  void SetUp() override {
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    BasesUtilisateursEcole::SetUp();
    (void)Utilisateur("CE", NiveauModification, 1);
    ASSERT_TRUE(DeBase()->ModifierMotDePasse("CE", "SECRET12", true));
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t) {
      Messages.push_back(texte);
      return 6;
    };
  }
  void TearDown() override {
    BasesUtilisateursEcole::TearDown();
    Kit.reset();
  }
  std::unique_ptr<TFicheBaseUtilisateur> Fiche() {
    std::unique_ptr<TFicheBaseUtilisateur> f(TFicheBaseUtilisateur::Creer(DeBase(), *DeBase()->Login(), &contexte));
    Scripter(*f);
    f->show();
    QApplication::processEvents();
    return f;
  }
  // The frame's code editor types the texts of the list in turn.
  void Scripter(TFicheBaseUtilisateur& f) {
    f.Cadre->EditeurTexte = [this](ColonneAdministration, int, int longueur, QString& texte) {
      EXPECT_EQ(longueur, 2);
      if (Tapes.empty()) return false;
      texte = QString::fromStdString(Tapes.front());
      Tapes.erase(Tapes.begin());
      return true;
    };
  }
  // The rectangle of a cell in the window's image.
  static QRect Cellule(TFicheBaseUtilisateur& f, ColonneAdministration colonne, std::int32_t position) {
    TBVSkinListe* l = f.Cadre->ListeProfilsUtilisateurs;
    const TRect r = l->RectangleDeCellule(f.Cadre->GrilleDeColonne(colonne), f.Cadre->RangeeDePosition(position));
    const QPoint origine = l->ListeInterne()->mapTo(&f, QPoint(0, 0));
    return QRect(origine + QPoint(r.Left, r.Top), QSize(r.Right - r.Left, r.Bottom - r.Top)).adjusted(1, 1, -1, -1);
  }
  std::int32_t Position(TFicheBaseUtilisateur& f, const std::string& code) {
    TypeLigneAdministration l;
    const TypeElementBaseUtilisateur e =
        DeBase()->LireElement(GenreElementUtilisateur::Utilisateur, DeBase()->UtilisateurDeCode(code));
    return f.Cadre->Modele().Infos.LigneDeElement(e, l) ? f.Cadre->Modele().Infos.PositionDeLigne(l) : 0;
  }
  std::int32_t PositionProfil(TFicheBaseUtilisateur& f, const std::string& nom) {
    TypeLigneAdministration l;
    const TypeElementBaseUtilisateur e = DeBase()->LireElement(GenreElementUtilisateur::Groupe, DeBase()->GroupeDeNom(nom));
    return f.Cadre->Modele().Infos.LigneDeElement(e, l) ? f.Cadre->Modele().Infos.PositionDeLigne(l) : 0;
  }

  std::unique_ptr<TContexteKit> Kit;
  std::vector<std::string> Tapes, Messages;
};

TEST_F(FicheBaseUtilisateurEcole, TheListShowsCodesStarsAndTheCreationRow) {
  auto f = Fiche();
  EXPECT_EQ(f->Caption(), "Administration des utilisateurs de la Base");
  ASSERT_NE(f->GroupeDeTravail, nullptr);
  EXPECT_EQ(f->GroupeDeTravail->Nom, "PRNCP");
  TOnglet* onglet = f->GroupeDeTravail->Onglets()->Chercher("ADMIN");
  ASSERT_NE(onglet, nullptr);
  ASSERT_NE(onglet->Affichages()->Chercher("ADMINLISTE"), nullptr);
  EXPECT_EQ(onglet->Affichages()->Chercher("ADMINLISTE")->Libelle, "Profils d'utilisation");
  // Another activation makes the frame again.
  f->ActiverAffichage();
  ASSERT_NE(f->Cadre, nullptr);
  Scripter(*f);
  QApplication::processEvents();
  TBVSkinListe* l = f->Cadre->ListeProfilsUtilisateurs;
  EXPECT_EQ(l->FixedRows(), 2);
  EXPECT_NE(l->ZoKOptions() & AvecCreation, 0);
  const std::int32_t pCE = Position(*f, "CE"), pSPR = Position(*f, std::string(CodeSuperviseur));
  ASSERT_GT(pCE, 0);
  ASSERT_GT(pSPR, 0);
  const QImage image = KitTest::Rendu(*f, "admin-administration-utilisateurs");
  // The codes and the stars of the password set; nothing for a user without password.
  EXPECT_GT(Sombres(image, Cellule(*f, ColonneAdministration::Code, pCE)), 10);
  EXPECT_GT(Sombres(image, Cellule(*f, ColonneAdministration::MotDePasse, pCE)), 5);
  EXPECT_EQ(Sombres(image, Cellule(*f, ColonneAdministration::MotDePasse, pSPR)), 0);
  // The profile's type written; its code cell shows the picture that adds a user.
  const std::int32_t pProfil = PositionProfil(*f, "Niveau 1");
  EXPECT_GT(Sombres(image, Cellule(*f, ColonneAdministration::Type, pProfil)), 10);
  const QRect ajout = Cellule(*f, ColonneAdministration::Code, pProfil);
  int couleur = 0;
  for (int y = ajout.top(); y <= ajout.bottom(); ++y)
    for (int x = ajout.left(); x <= ajout.right(); ++x) couleur += qGray(image.pixel(x, y)) < 230 ? 1 : 0;
  EXPECT_GT(couleur, 10);
  // The creation row, above the first profile, holds its caption.
  EXPECT_GT(Sombres(image, Cellule(*f, ColonneAdministration::Nom, 0)), 10);

  // A code typed in the profile's code cell makes the user "AB".
  f->Cadre->Modele().Selection(pProfil);
  Tapes = {"a", "ab"};
  f->Cadre->Modele().Editer(ColonneAdministration::Code, pProfil);
  f->Cadre->Rafraichir();
  EXPECT_EQ(Messages, (std::vector<std::string>{"Le code doit comporter 2 caractères !"}));
  EXPECT_NE(DeBase()->UtilisateurDeCode("AB"), 0u);
  QApplication::processEvents();
  const QImage apres = KitTest::Rendu(*f, "admin-administration-utilisateurs-ajout");
  EXPECT_GT(Sombres(apres, Cellule(*f, ColonneAdministration::Code, Position(*f, "AB"))), 10);
}

TEST_F(FicheBaseUtilisateurEcole, ALoginThatMayOnlyReadHasNoCreationRowNorAddPictures) {
  Connecter("CE", EtatIntermediaire);
  auto f = Fiche();
  TBVSkinListe* l = f->Cadre->ListeProfilsUtilisateurs;
  EXPECT_EQ(l->FixedRows(), 1);
  EXPECT_EQ(l->ZoKOptions() & (AvecCreation | AvecSuppression | AvecModification | AvecDeplacement), 0);
  const QImage image = KitTest::Rendu(*f, "admin-administration-utilisateurs-consultation");
  // The first row is the first usage profile, its code cell blank: no picture to add a user.
  TypeLigneAdministration premiere;
  ASSERT_TRUE(f->Cadre->Modele().Infos.LigneALaPosition(1, premiere));
  EXPECT_EQ(premiere.Element.Genre, GenreElementUtilisateur::Groupe);
  const QRect code = Cellule(*f, ColonneAdministration::Code, PositionProfil(*f, "Niveau 1"));
  int couleur = 0;
  for (int y = code.top(); y <= code.bottom(); ++y)
    for (int x = code.left(); x <= code.right(); ++x) couleur += qGray(image.pixel(x, y)) < 230 ? 1 : 0;
  EXPECT_EQ(couleur, 0);
  EXPECT_GT(Sombres(image, Cellule(*f, ColonneAdministration::Code, Position(*f, "CE"))), 10);
  EXPECT_GT(Sombres(image, Cellule(*f, ColonneAdministration::MotDePasse, Position(*f, "CE"))), 5);
}

TEST_F(FicheBaseUtilisateurEcole, WithoutAUserBaseTheWindowSaysSo) {
  EXPECT_FALSE(AfficherAdministrationUtilisateurs(nullptr, *DeBase()->Login(), &contexte));
  EXPECT_EQ(Messages, (std::vector<std::string>{"Pas d'interface d'administration"}));
}

}  // namespace brevanor::test
