// The teaching-team display offscreen on a school built through the product's orders: the
// message without a selection; a class's team painted (one row per teacher, the main teacher's
// tick and bold name, the one who teaches nothing in grey, the hours right-aligned), the main
// teachers named above the list; a click on a tick names the teacher and refreshes the class
// list; a class part's team has the part's hours title and no tick to click.
#include "ui/sheets/members/FicheAffEquipe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>

#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/sheets/members/models/EquipeEssai.h"

namespace brevanor::test {
namespace {

// Stands in for the display's context and for its main-teacher logic at once: LogiqueProfPrincipal
// returns this same object. Tests set the selection and modes before opening the window, then read
// the counters and Messages. The refresh methods only count their calls, so nothing here reloads
// the window.
class TContexteEquipeEssai : public IContexteAffEquipe, public IProfPrincipalEquipe {
 public:
  // Borrowed from the school fixture, which sets it in SetUp; it is not freed here.
  TNetBase* BaseEssai = nullptr;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Selection;
  bool Parties = false, Consultation = false;
  int RafraichissementsClasses = 0, Rafraichissements = 0;
  std::vector<std::string> Messages;
  std::uint32_t Depositionnes = 0;

  std::uint32_t NombreElementsSelectionnes(std::uint8_t) override { return static_cast<std::uint32_t>(Selection.size()); }
  // Elements count from 0. With one selected class, element 0 fills genre and numero; element 1
  // returns false and leaves both untouched.
  bool RessourceElementAffichage(std::uint8_t, std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    if (element >= Selection.size()) return false;
    genre = Selection[element].first;
    numero = Selection[element].second;
    return true;
  }
  TNetBase* Base() override { return BaseEssai; }
  std::uint8_t GenreAffichage() override { return 3; }
  bool AfficherParties() override { return Parties; }
  bool GestionProfPrincipal() override { return true; }
  bool GestionCivilite() override { return true; }
  bool ModeConsultation() override { return Consultation; }
  // Every genre other than GenreClasse is looked up as a class part, so a selection must hold only
  // these two kinds.
  std::string LibelleRessource(std::uint8_t genre, std::uint32_t numero) override {
    return genre == GenreClasse ? TAccesClasses::GetNom(BaseEssai, numero)
                                : TAccesPartiesDeClasse::GetNomFormate(BaseEssai, numero, 0);
  }
  IProfPrincipalEquipe& LogiqueProfPrincipal() override { return *this; }
  bool OngletClassesCourant() override { return true; }
  void ActualiserListeClasses() override { ++RafraichissementsClasses; }
  void ActualiserAffichages() override { ++Rafraichissements; }
  void Informer(const std::string& texte) override { Messages.push_back(texte); }
  // Runs the order at once and returns its result, so a click on a tick really changes the base.
  // Depositionnes is added to the caller's count, not assigned over it.
  bool NommerAvecConseils(std::uint32_t, std::uint32_t, std::uint32_t& d, const std::function<bool()>& ordre) override {
    d += Depositionnes;
    return ordre();
  }
  void ProposerRetraitConseils(std::uint32_t, std::uint32_t) override {}
};

// Green must exceed both red and blue by more than 40. A pixel (0,128,0) passes, while white,
// black and any grey fail, so text and background are not taken for a tick.
bool faetVert(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }

class FicheAffEquipeTest : public KitTest, public TEcoleEquipe {
 protected:
  // A fatal assertion inside PreparerEcoleEquipe only leaves that function, hence the explicit
  // check before base is used.
  void SetUp() override {
    KitTest::SetUp();
    PreparerEcoleEquipe();
    if (HasFatalFailure()) return;
    Appli.BaseEssai = base;
  }
  // The window goes first because it was built on Appli. Its deferred deletions are then delivered
  // by hand, before the kit is torn down, since no event loop runs here to do it.
  void TearDown() override {
    Fenetre.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KitTest::TearDown();
  }
  // Appli must be filled in before this call. The skin is set and the size fixed before the window
  // is entered, so that the painted cells can be measured.
  void Ouvrir() {
    Fenetre = std::make_unique<TFicheAffEquipe>(Appli);
    Fenetre->Disposition = CalculerDisposition(900, 560, false);
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    Fenetre->ListeEquipePedagos->SetBVSkinData(&Skin);
    Fenetre->resize(400, 320);
    Fenetre->show();
    Fenetre->Entrer();
  }
  QRect Cellule(const char* colonne, int ligne) const {
    TBVSkinListe* l = Fenetre->ListeEquipePedagos;
    // Named ranks count from 1 and grid columns from 0. The cell's rectangle is relative to the
    // inner list, so it is mapped to the window, whose image the tests sample.
    const int c = l->GetRangColonneNommee(colonne) - 1;
    const QRect r = VersQRect(l->RectangleDeCellule(c, ligne));
    return QRect(l->ListeInterne()->mapTo(Fenetre.get(), r.topLeft()), r.size());
  }
  // Leaves out the cell's outermost pixels, where grid lines could be counted as ink.
  // QRect::right() is left + width - 1, so a cell at 0 of width 20 is read from x = 1 to 18.
  static int Encre(const QImage& image, const QRect& r, bool (*test)(QRgb)) {
    int n = 0;
    for (int x = r.left() + 1; x < r.right(); ++x)
      for (int y = r.top() + 1; y < r.bottom(); ++y) n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
  }
  // The list row of a teacher's line.
  int Rangee(std::uint32_t professeur) {
    auto& e = const_cast<TInfosAffichageListeEquipePedagogique&>(*Fenetre->Equipe());
    for (int n = 1; n <= e.NombreLignes(); ++n)
      if (e.AllerALigne(n) && e.ProfesseurLigne() == professeur) return n + Fenetre->ListeEquipePedagos->FixedRows() - 1;
    return -1;
  }

  TContexteEquipeEssai Appli;
  TBVbsSkinData Skin;
  // Declared after Appli and Skin so that it is destroyed before them.
  std::unique_ptr<TFicheAffEquipe> Fenetre;
};

TEST_F(FicheAffEquipeTest, SansSelectionLeMessage) {
  Ouvrir();
  EXPECT_FALSE(Fenetre->PanelMessageEquipe->isHidden());
  EXPECT_TRUE(Fenetre->PanelFenetreEquipe->isHidden());
  EXPECT_EQ(Fenetre->Equipe(), nullptr);
  EXPECT_EQ(Fenetre->LabelMessage->Caption().toStdString(), TraduireOuCle("FicAffEquipePedagogiqueMessageEquipe"));
}

TEST_F(FicheAffEquipeTest, LEquipeDUneClassePeinteEtLaCocheNommeLeSecond) {
  const std::uint32_t c1 = Classe(1);
  (void)Cours(Prof(1), 2, {{GenreClasse, c1}});
  (void)Cours(Prof(2), 1, {{GenrePartieDeClasse, Partie(1, 'a')}});
  (void)Cours(Prof(3), 1, {{GenreClasse, c1}});
  ASSERT_TRUE(NommerPP(c1, Prof(1), false));
  ASSERT_TRUE(NommerPP(c1, Prof(6), true));  // teaches the class nothing
  Appli.Selection = {{GenreClasse, c1}};
  Ouvrir();
  ASSERT_FALSE(Fenetre->PanelFenetreEquipe->isHidden());
  EXPECT_TRUE(Fenetre->PanelMessageEquipe->isHidden());
  ASSERT_NE(Fenetre->Equipe(), nullptr);
  TBVSkinListe& l = *Fenetre->ListeEquipePedagos;
  // Prof(1) and Prof(3) come in through class courses, Prof(2) through a course of part a alone,
  // and Prof(6) only as a main teacher.
  ASSERT_EQ(l.RowCount() - l.FixedRows(), 4);
  EXPECT_EQ(l.ColCount(), 4);
  EXPECT_TRUE(Fenetre->TitreListeEquipe->Caption().contains(QString::fromStdString(TAccesClasses::GetNom(base, c1))));
  EXPECT_EQ(Fenetre->LabelTitreProfesseurPrincipal->Caption().toStdString(),
            TraduireOuCle("FicAffEquipePedagogiqueCaptionLabelTitrePluriel"));
  EXPECT_TRUE(Fenetre->LabelProfesseurPrincipal->Caption().contains(
      QString::fromStdString(TAccesProfesseurs::GetNom(base, Prof(1)))));
  EXPECT_FALSE(Fenetre->LabelProfesseurPrincipal2->isHidden());
  // This label is for Prof(6), who has no course, hence the same grey as in the list.
  EXPECT_EQ(Fenetre->LabelProfesseurPrincipal2->CouleurPolice(), (TColor{0x808080}));
  EXPECT_EQ(Fenetre->LabelProfesseurPrincipal->CouleurPolice(), (TColor{0x000080}));

  const QImage image = KitTest::Rendu(*Fenetre, "equipe-pedagogique");
  const int r1 = Rangee(Prof(1)), r3 = Rangee(Prof(3)), r6 = Rangee(Prof(6));
  ASSERT_GT(r1, 0);
  // The ticks of both main teachers, none for the others.
  EXPECT_GT(Encre(image, Cellule("PP", r1), &faetVert), 10);
  EXPECT_GT(Encre(image, Cellule("PP", r6), &faetVert), 10);
  EXPECT_EQ(Encre(image, Cellule("PP", r3), &faetVert), 0);
  // The main teacher's name in bold: more ink than a plain name of the same length.
  const auto sombre = [](QRgb p) { return qGray(p) < 96; };
  EXPECT_GT(Encre(image, Cellule("Nom", r1), sombre), Encre(image, Cellule("Nom", r3), sombre));
  // The one who teaches nothing in grey: no dark ink, grey ink.
  const auto gris = [](QRgb p) { return qGray(p) > 100 && qGray(p) < 160 && qRed(p) == qBlue(p); };
  // The two tests cannot overlap: dark is below 96 and grey lies between 100 and 160. The grey
  // 0x808080 has a level of 128.
  EXPECT_EQ(Encre(image, Cellule("Nom", r6), sombre), 0);
  EXPECT_GT(Encre(image, Cellule("Nom", r6), gris), 10);
  // The hours right-aligned: their ink ends near the cell's right edge.
  const QRect h = Cellule("Heures", r1);
  // Starting at the left edge makes a cell without ink fail the check below, which accepts a last
  // dark column from 6 pixels before the right edge up to the edge.
  int droite = h.left();
  for (int x = h.left(); x < h.right(); ++x)
    for (int y = h.top() + 1; y < h.bottom(); ++y)
      if (sombre(image.pixel(x, y))) droite = std::max(droite, x);
  EXPECT_NEAR(droite, h.right() - 3, 3);

  // A click on Prof(3)'s tick: the second main teacher replaced, the class list refreshed.
  Fenetre->CliquerColonnePP(r3);
  // Read back from the base: Prof(3) takes the second place from Prof(6).
  EXPECT_EQ(LireClasse(c1).ProfPrincipal2, Prof(3));
  EXPECT_EQ(Appli.RafraichissementsClasses, 1);
  EXPECT_EQ(Appli.Rafraichissements, 1);
  // Reloaded by hand because the context only counted the refresh request. Prof(6), now with
  // neither a course nor a nomination, leaves the team.
  Fenetre->Actualiser(0);
  EXPECT_FALSE(Fenetre->Equipe()->Contient(Prof(6)));
  (void)KitTest::Rendu(*Fenetre, "equipe-pedagogique-apres-clic");
}

TEST_F(FicheAffEquipeTest, UnePartieSesHeuresEtPasDeCoche) {
  (void)Cours(Prof(2), 1, {{GenrePartieDeClasse, Partie(1, 'a')}});
  Appli.Parties = true;
  Appli.Selection = {{GenrePartieDeClasse, Partie(1, 'a')}};
  // Kept to show that the click leaves the main teacher of the part's class as it was.
  const std::uint32_t avant = LireClasse(Classe(1)).ProfPrincipal;
  Ouvrir();
  ASSERT_NE(Fenetre->Equipe(), nullptr);
  EXPECT_TRUE(Fenetre->Equipe()->CoursPropresSeulement());
  // Only Prof(2) has a course with this part.
  ASSERT_EQ(Fenetre->Equipe()->NombreLignes(), 1);
  Fenetre->CliquerColonnePP(1);
  EXPECT_EQ(LireClasse(Classe(1)).ProfPrincipal, avant);
  EXPECT_EQ(Appli.RafraichissementsClasses, 0);
  // The counter is never reset, so this single refresh covers the opening and the click together.
  EXPECT_EQ(Appli.Rafraichissements, 1);
  (void)KitTest::Rendu(*Fenetre, "equipe-pedagogique-partie");
}

}  // namespace
}  // namespace brevanor::test
