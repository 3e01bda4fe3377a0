// The people lists' session chooser: above the list under the title, its combos side by side
// or stacked with option 4, and a session chosen there refills the list with its people.
#include <gtest/gtest.h>

#include "model/forecast/LiensPrevision.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/orders/Genres.h"
#include "model/people/Responsables.h"
#include "ui/resources/ListeResponsables.h"

#include <QImage>
#include <QTest>
#include <memory>

#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"
#include "meetings/ui/meetings/FicheListesPersonnesRencontre.h"
#include "meetings/ui/meetings/EssaiFenetresRencontres.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

class ListesPersonnesRencontreFicheTest : public EssaiFenetresRencontres {
 protected:
  // A real double click in the middle of a list's cell, found from its column's place.
  static void DoubleClic(TBVSkinListe& l, const char* colonne, int ligne) {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    QTest::mouseDClick(l.ListeInterne(), Qt::LeftButton, {},
                       QPoint(l.XColonneNommee(colonne) + l.GetLargeurColonneNommee(colonne) / 2,
                              (rangee.Top + rangee.Bottom) / 2));
  }
};

TEST_F(ListesPersonnesRencontreFicheTest, TheSessionChosenAboveTheListGivesItsPeople) {
  const std::uint32_t a = Session("Automne"), b = Session("Printemps");
  const std::uint32_t p1 = Ecole.Professeurs[0], p2 = Ecole.Professeurs[1];
  (void)Rencontre(a, Ecole.Eleves[0], p1);
  (void)Rencontre(b, Ecole.Eleves[1], p2);
  ChoisirSessionRencontre(Base, a);
  QWidget hote;
  hote.resize(320, 420);
  TFicheListePersonnesRencontre professeurs(Base, GenreProfesseursRencontre, &Services);
  professeurs.Installer(&hote, 0);
  hote.show();
  ASSERT_NE(professeurs.ChoixSession, nullptr);
  EXPECT_EQ(professeurs.Personnes(), std::vector<std::uint32_t>{p1});
  // Under the title, above the list, the combos side by side.
  const QRect choix = professeurs.PanelChoixSession->geometry();
  EXPECT_GE(choix.top(), professeurs.PanelTitre->geometry().bottom());
  EXPECT_LE(choix.bottom(), professeurs.ListePersonnes->geometry().top());
  EXPECT_EQ(professeurs.ChoixSession->ComboSession->y(), professeurs.ChoixSession->ComboClasse->y());
  (void)KitTest::Rendu(hote, "professeurs-rencontres-session");
  // Choosing the second session there: the list shows its teacher.
  TBVbsSkinComboBox& combo = *professeurs.ChoixSession->ComboSession;
  int item = -1;
  for (int k = 0; k < combo.count(); ++k)
    if (combo.itemText(k).startsWith(QStringLiteral("Printemps"))) item = k;
  ASSERT_GE(item, 0) << combo.itemText(0).toStdString();
  ASSERT_TRUE(professeurs.ChoixSession->Modele().ChoisirSession(item));
  EXPECT_EQ(SessionRencontreCourante(Base), b);
  professeurs.Actualiser(0);
  EXPECT_EQ(professeurs.Personnes(), std::vector<std::uint32_t>{p2});
  // Option 4: the chooser twice as high, its combos stacked.
  professeurs.Detacher();
  professeurs.Installer(&hote, 4);
  EXPECT_EQ(professeurs.PanelChoixSession->height(), 2 * choix.height());
  EXPECT_GT(professeurs.ChoixSession->ComboClasse->y(), professeurs.ChoixSession->ComboSession->y());
  EXPECT_LE(professeurs.PanelChoixSession->geometry().bottom(), professeurs.ListePersonnes->geometry().top());
  // The list's font follows the display's size.
  for (const int taille : {6, 9}) {
    TRect rectangle{0, 0, 320, 420};
    professeurs.Placer(TInfosDisposition{4, 4, 3, 19, taille}, rectangle);
    EXPECT_EQ(professeurs.ListePersonnes->ListeInterne()->font().pointSize(), taille);
  }
}

TEST_F(ListesPersonnesRencontreFicheTest, AGuardiansCellIsEditedByTheGuardianListsRuleOutsideConsultation) {
  const std::uint32_t s = Session("Automne");
  // The school's classes in the session: their students' guardians are listed.
  for (const std::uint32_t c : Ecole.Classes) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerLien(GenreRelationClasseSessionRencontre, Base, c, s, 0, &r, 0));
    delete r;
  }
  ChoisirSessionRencontre(Base, s);
  QWidget hote;
  hote.resize(320, 420);
  TFicheListePersonnesRencontre responsables(Base, GenreResponsablesRencontre, &Services);
  responsables.Installer(&hote, 0);
  hote.show();
  ASSERT_FALSE(responsables.Personnes().empty()) << "the session's students have guardians";
  // The typed text the editor gives back.
  struct TSaisie : IServicesListeResponsables {
    std::string Texte;
    int Editions = 0;
    bool EditerTexte(std::int32_t, const std::string&, std::uint32_t, std::string& t) override {
      ++Editions;
      t = Texte;
      return true;
    }
  };
  auto possede = std::make_unique<TSaisie>();
  TSaisie& saisie = *possede;
  responsables.ServicesResponsables = std::move(possede);
  TBVSkinListe& l = *responsables.ListePersonnes;
  // A cell's column is the grid's: the shown column at that position from 1.
  const auto x = [&](const char* nom) {
    for (int c = 0; c < l.ColCount(); ++c)
      if (l.GetNomColonneAffichee(c + 1) == nom) return c;
    return -1;
  };
  ASSERT_GE(x("ColResponsableNom"), 0);
  const std::uint32_t g = responsables.Personnes()[0];
  const auto nom = [&] {
    TypeResponsable r;
    return TAccesResponsables::LireArticle(Base, g, r) ? LireTexteCourt(&r.Nom) : std::string();
  };
  saisie.Texte = "Nouveaunom";
  EXPECT_FALSE(l.SurRequeteModification(&l, TListCoord{x("ColResponsableNom"), 1})) << "the list's own edit is not done";
  EXPECT_EQ(saisie.Editions, 1);
  EXPECT_EQ(nom(), "Nouveaunom");
  EXPECT_EQ(TextePersonneRencontre(Base, s, g, "ColResponsableNom"), "Nouveaunom");
  // In consultation no editor opens and nothing changes.
  Services.Consulte = true;
  saisie.Texte = "Autre";
  EXPECT_FALSE(l.SurRequeteModification(&l, TListCoord{x("ColResponsableNom"), 1}));
  EXPECT_EQ(saisie.Editions, 1);
  EXPECT_EQ(nom(), "Nouveaunom");
}

// A double click edits the column under the pointer: on a teacher's occupation nothing, on
// his room the room chosen; on a guardian's first name or name that very field.
TEST_F(ListesPersonnesRencontreFicheTest, ADoubleClickEditsTheColumnUnderThePointer) {
  const std::uint32_t s = Session("Automne");
  const std::uint32_t p = Ecole.Professeurs[0];
  (void)Rencontre(s, Ecole.Eleves[0], p);
  ChoisirSessionRencontre(Base, s);
  struct : TServicesRencontresEssai {
    std::uint32_t Salle = 0;
    bool ChoisirSalleRencontre(std::uint32_t& x) override { return x = Salle, x != 0; }
  } services;
  services.Salle = Ecole.Salles[1];
  QWidget hote;
  hote.resize(420, 420);
  {
    TFicheListePersonnesRencontre professeurs(Base, GenreProfesseursRencontre, &services);
    professeurs.Installer(&hote, 0);
    hote.show();
    ASSERT_EQ(professeurs.Personnes(), std::vector<std::uint32_t>{p});
    TBVSkinListe& l = *professeurs.ListePersonnes;
    const std::uint32_t aucune = TRelationSessionRencontreProfSalle::SalleDuProfesseur(Base, p, s);
    DoubleClic(l, "ColProfTOPRencontre", 1);
    EXPECT_EQ(TRelationSessionRencontreProfSalle::SalleDuProfesseur(Base, p, s), aucune) << "the occupation is no room";
    DoubleClic(l, "ColProfSalleRencontre", 1);
    EXPECT_EQ(TRelationSessionRencontreProfSalle::SalleDuProfesseur(Base, p, s), Ecole.Salles[1]);
    professeurs.Detacher();
  }
  // The school's classes in the session: their students' guardians are listed.
  for (const std::uint32_t c : Ecole.Classes) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerLien(GenreRelationClasseSessionRencontre, Base, c, s, 0, &r, 0));
    delete r;
  }
  TFicheListePersonnesRencontre responsables(Base, GenreResponsablesRencontre, &services);
  responsables.Installer(&hote, 0);
  ASSERT_FALSE(responsables.Personnes().empty());
  struct TSaisie : IServicesListeResponsables {
    std::vector<std::int32_t> Colonnes;
    bool EditerTexte(std::int32_t colonne, const std::string&, std::uint32_t, std::string& t) override {
      Colonnes.push_back(colonne);
      t = colonne == ColonneResponsableNom ? "Lenom" : "Leprenom";
      return true;
    }
  };
  auto possede = std::make_unique<TSaisie>();
  TSaisie& saisie = *possede;
  responsables.ServicesResponsables = std::move(possede);
  TBVSkinListe& l = *responsables.ListePersonnes;
  struct TCas {
    const char* Colonne;
    std::int32_t Editee;
    const char* Texte;
  };
  const TCas cas[] = {{"ColResponsablePrenom", ColonneResponsablePrenom, "Leprenom"},
                      {"ColResponsableNom", ColonneResponsableNom, "Lenom"}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Colonne);
    const std::uint32_t g = responsables.Personnes()[0];
    saisie.Colonnes.clear();
    DoubleClic(l, c.Colonne, 1);
    EXPECT_EQ(saisie.Colonnes, std::vector<std::int32_t>{c.Editee});
    EXPECT_EQ(TextePersonneRencontre(Base, s, g, c.Colonne), c.Texte);
  }
  responsables.Detacher();
}

}  // namespace
}  // namespace brevanor::test
