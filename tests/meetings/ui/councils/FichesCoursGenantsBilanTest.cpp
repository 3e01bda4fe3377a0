// The hindering courses display, its quick priority dialog and the lost hours display, opened
// offscreen over a product base built through the orders and painted: the courses listed once
// with the priority mark in its column, the dialog's choices by the selected count, a big
// selection change under the waiting window; the lost hours' totals painted bold with their
// time, the fold and the rows given to the print.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/FicheAffichageBilanSession.h"
#include "meetings/ui/councils/FicheAffichageCoursGenantSession.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/councils/CoursGenantsSession.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor::test {
namespace {

class FichesCoursGenantsBilanTest : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    Kit = std::make_unique<TContexteKit>();
    // A picture asked by a name the program lacks is traced.
    Kit->Tracer = [this](const std::string& t) { Traces.push_back(t); };
    InstallerApplicationKit(&Application);
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.Matieres = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    Matiere = Ecole.Matieres[0], Professeur = Ecole.Professeurs[0];
    // A session of eight steps a day from the grid day's start, Monday to Wednesday.
    TResultatParCode* r = nullptr;
    const TValeursSessionConseil v{.DateDebut = Lundi, .DateFin = Lundi + 2, .PlaceRelativeAZoZ = 0, .PlacesParSequence = 2,
                                   .DureeParJour = 8, .JoursDansSession = 3, .PlacesDansSession = 24};
    ASSERT_TRUE(CreerSessionConseil(Base, "Hiver", v, &r, 0, &S)) << (r != nullptr ? r->Message() : "");
    delete r;
    ContexteSessionsConseil(Base).SessionConseilCourante = S;
  }
  void TearDown() override {
    Genants.reset();
    Bilan.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiSessionsConseil::TearDown();
  }
  std::uint32_t ConseilDuProfesseur(std::uint32_t place, std::uint32_t duree) {
    const std::uint32_t k = Conseil(S, place, EC_Pose, duree);
    TTransactionCoursEtRelationPourConseil relations(Base);
    EXPECT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, k), GenreProfesseur, Professeur, true), 0u);
    return k;
  }
  std::uint32_t CoursPlace(std::uint32_t place, std::uint32_t duree, std::vector<std::uint32_t> classes) {
    const std::uint32_t professeur[] = {Professeur};
    const std::uint32_t cours = CreerUnCoursSimple(*TEmploiDuTemps::Instance(Contexte, Base->GetNumero()), 1,
                                                   FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(), duree,
                                                   Matiere, 0, GenreProfesseur, professeur);
    TTransactionCoursEtRelationPourConseil relations(Base);
    for (const std::uint32_t c : classes) EXPECT_NE(relations.CreerRelation(cours, GenreClasse, c, false), 0u);
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, cours, c));
    c.Etat = EC_Pose, c.Place = place;
    for (std::int32_t w = 1; w <= 52; ++w) c.DomaineCours.Inclure(w);
    EXPECT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), cours, &c));
    return cours;
  }
  QRect Cellule(QWidget& hote, TBVSkinListe& l, const char* colonne, int ligne) {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    const QRect r(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur());
    return r.translated(l.ListeInterne()->mapTo(&hote, QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }
  static int Sombres(const QImage& image, const QRect& r, int seuil = 110) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < seuil;
    return n;
  }

  std::unique_ptr<TContexteKit> Kit;
  std::vector<std::string> Traces;
  TApplicationEssai Application;
  TBVbsSkinData Skin;
  essai::TEcoleConstruite Ecole;
  std::uint32_t S = 0;
  std::unique_ptr<TFicheAffichageCoursGenantSession> Genants;
  std::unique_ptr<TFicheAffichageBilanSession> Bilan;
};

TEST_F(FichesCoursGenantsBilanTest, HinderingCoursesShowTheirPriorityAndTheQuickDialogFollowsTheSelection) {
  (void)ConseilDuProfesseur(1, 2);
  (void)ConseilDuProfesseur(3, 1);
  const std::uint32_t prioritaire = CoursPlace(1, 1, {}), autre = CoursPlace(2, 1, {});
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerCoursGenantSession(Base, S, prioritaire, true, &r));
  delete r;
  ASSERT_TRUE(CreerCoursGenantSession(Base, S, autre, false, &r));
  delete r;
  Genants = std::make_unique<TFicheAffichageCoursGenantSession>(Base, &Services);
  Genants->ListeCoursSession->SetBVSkinData(&Skin);
  Genants->resize(620, 360);
  Genants->PanelFenetreCoursSession->setGeometry(0, 0, 620, 360);
  Genants->Entrer();
  Genants->show();
  TBVSkinListe& l = *Genants->ListeCoursSession;
  ASSERT_EQ(l.FixedRows(), 2);
  // Each column's header has its own hint.
  for (const char* nom : {"1", "2", "3", "4", "5", "6"})
    EXPECT_EQ(l.HintTitre(nom).toStdString(), TraduireOuCle(std::string("FicAffCoursGenantSessionHint") + nom)) << nom;
  // Sorted on "3": the priority course first, listed once although it hinders both councils.
  l.SetColonneTri(1, "3");
  Genants->Trier();
  ASSERT_EQ(Genants->CoursDeLigne(2), prioritaire);
  std::uint32_t fois = 0;
  for (int i = 2; i < l.RowCount(); ++i) fois += Genants->CoursDeLigne(i) == prioritaire;
  EXPECT_EQ(fois, 1u);
  const int ligneAutre = 2 + static_cast<int>(Genants->Lignes().Ligne(autre)) - 1;
  const QImage image = KitTest::Rendu(*Genants, "cours-genants-session");
  // The priority mark in its column's cell, none for the other course.
  EXPECT_GT(Sombres(image, Cellule(*Genants, l, "3", 2), 180), 0);
  EXPECT_EQ(Sombres(image, Cellule(*Genants, l, "3", ligneAutre), 180), 0);
  EXPECT_GT(Sombres(image, Cellule(*Genants, l, "4", 2)), 0);
  EXPECT_GT(Sombres(image, Cellule(*Genants, l, "5", 2)), 0);
  // The pencil over the priority column is the program's picture, found and drawn.
  for (const std::string& t : Traces) EXPECT_EQ(t.rfind("Image introuvable", 0), std::string::npos) << t;
  EXPECT_GT(Sombres(image, Cellule(*Genants, l, "3", 1), 180), 0);

  // The pencil with no row selected: both selection choices read "…0Selection" and are off.
  std::vector<std::string> vus;
  bool actifs = true;
  const auto repondre = [&] {
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      auto* f = d != nullptr ? dynamic_cast<TFicheChoixAffectationPrioriteCours*>(d->Cadre()) : nullptr;
      ASSERT_NE(f, nullptr);
      vus = {f->BtnAffecterAuxCoursSelectionnes->Caption().toStdString(), f->BtnEnleverAuxCoursSelectionnes->Caption().toStdString()};
      actifs = f->BtnAffecterAuxCoursSelectionnes->isEnabled() || f->BtnEnleverAuxCoursSelectionnes->isEnabled();
      EXPECT_TRUE(f->BtnAffecterATousLesCours->Checked());
      (void)KitTest::Rendu(*d, "saisie-rapide-priorites");
      // "Rendre tous les cours non prioritaires", validated.
      f->BtnEnleverATousLesCours->SetChecked(true);
      d->Bouton(BVBOK)->Cliquer();
    });
  };
  repondre();
  // The pencil: a press on the priority column's second fixed row.
  const TRect crayon = l.RectangleDeCellule(0, 1);
  ASSERT_TRUE(l.OnMouseDown);
  l.OnMouseDown(&l, Qt::LeftButton, {}, l.XColonneNommee("3") + l.GetLargeurColonneNommee("3") / 2,
                crayon.Top + crayon.Hauteur() / 2);
  EXPECT_EQ(vus, (std::vector<std::string>{TraduireOuCle("FicChoixAffectationPrioriteCoursAffecter0Selection"),
                                           TraduireOuCle("FicChoixAffectationPrioriteCoursEnlever0Selection")}));
  EXPECT_FALSE(actifs);
  EXPECT_FALSE(PrioriteCoursGenantSession(Base, S, prioritaire));
  l.SelectionnerLigne(1);
  repondre();
  Genants->BoutonModifierPrioritesClick();
  EXPECT_EQ(vus[0], TraduireOuCle("FicChoixAffectationPrioriteCoursAffecter1Selection"));
  EXPECT_TRUE(actifs);
}

TEST_F(FichesCoursGenantsBilanTest, SixtyMoreRowsSelectedAtOnceWaitFiftyDoNot) {
  Genants = std::make_unique<TFicheAffichageCoursGenantSession>(Base, &Services);
  int attentes = 0;
  std::vector<std::size_t> tailles;
  Genants->ExecuterAvecPatience = [&](const std::string& t, const std::function<void()>& travail) {
    EXPECT_EQ(t, TraduireOuCle("FicAffCoursGenantSessionSelectionEnCours"));
    ++attentes;
    travail();
  };
  Genants->SelectionnerCours = [&](const std::vector<std::uint32_t>& c) { tailles.push_back(c.size()); };
  // Seventy listed courses.
  (void)ConseilDuProfesseur(0, 8);
  for (std::uint32_t i = 0; i < 70; ++i) (void)CoursPlace(i % 8, 1, {});
  Genants->Entrer();
  TBVSkinListe& l = *Genants->ListeCoursSession;
  ASSERT_GE(l.RowCount() - l.FixedRows(), 70);
  const auto selectionner = [&](int n) {
    l.ViderSelection();
    for (int i = 1; i <= n; ++i) l.SelectionnerLigne(i);
    Genants->SelectionChangee();
  };
  selectionner(50);
  EXPECT_EQ(attentes, 0);
  selectionner(0);
  selectionner(60);
  EXPECT_EQ(attentes, 1);
  EXPECT_EQ(tailles.back(), 60u);
}

TEST_F(FichesCoursGenantsBilanTest, LostHoursPaintTheTotalsFoldToThemAndGoToThePrint) {
  const std::uint32_t k = ConseilDuProfesseur(1, 2);
  (void)k;
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1];
  (void)CoursPlace(0, 2, {c1, c2});
  (void)CoursPlace(0, 4, {c1});
  Bilan = std::make_unique<TFicheAffichageBilanSession>(Base, &Services);
  Bilan->ListeBilanSession->SetBVSkinData(&Skin);
  Bilan->resize(520, 300);
  Bilan->PanelAffichageBilanSession->setGeometry(0, 0, 520, 300);
  Bilan->Entrer();
  Bilan->show();
  TBVSkinListe& l = *Bilan->ListeBilanSession;
  TBilanSession& b = Bilan->Bilan();
  // Each column's header has its own hint (there is no column "5").
  for (const char* nom : {"1", "2", "3", "4", "6", "7"})
    EXPECT_EQ(l.HintTitre(nom).toStdString(), TraduireOuCle(std::string("FicAffBilanSessionHint") + nom)) << nom;
  EXPECT_TRUE(l.HintTitre("5").isEmpty());
  // Two class totals and three details.
  ASSERT_EQ(b.NombreLignesBilan(), 5u);
  ASSERT_EQ(l.RowCount(), 1 + 5);
  ASSERT_TRUE(b.Ligne(1)->EstTotal());
  const QImage image = KitTest::Rendu(*Bilan, "heures-perdues-session");
  // The total's time lost is written in its cell; an empty day cell on a total row.
  EXPECT_GT(Sombres(image, Cellule(*Bilan, l, "4", 1)), 0);
  EXPECT_EQ(Sombres(image, Cellule(*Bilan, l, "2", 1)), 0);
  EXPECT_GT(Sombres(image, Cellule(*Bilan, l, "2", 2)), 0);
  // The print reads the same rows and texts.
  const TBilanSessionConseilsImp imp(Base, S, &b);
  EXPECT_EQ(imp.NombreLignesBilanSession(), 5);
  EXPECT_EQ(imp.LigneBilanSession(2).NonAssure, b.TextePerteBilan(2));
  EXPECT_EQ(imp.LigneBilanSession(2).Cours, b.Ligne(2)->Cours);
  EXPECT_EQ(imp.NomSession(), "Hiver");
  const TBilanSessionConseilsImp propre(Base, S);
  EXPECT_EQ(propre.NombreLignesBilanSession(), 5);
  // Folded: only the totals, and the print follows the display.
  Bilan->BtnDeploiementClick();
  EXPECT_EQ(b.NombreLignesBilan(), 2u);
  EXPECT_EQ(l.RowCount(), 1 + 2);
  EXPECT_FALSE(l.EstDeployee());
  EXPECT_EQ(imp.NombreLignesBilanSession(), 2);
  Bilan->BtnDeploiementClick();
  EXPECT_EQ(l.RowCount(), 1 + 5);
  // No current session: the message instead of the list.
  ContexteSessionsConseil(Base).SessionConseilCourante = 0;
  Bilan->Actualiser(0);
  EXPECT_TRUE(Bilan->ListeBilanSession->isHidden());
  EXPECT_FALSE(Bilan->PanelMessageAffichageBilanSession->isHidden());
}

}  // namespace
}  // namespace brevanor::test
