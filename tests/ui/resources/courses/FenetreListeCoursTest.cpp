// The test form's course list on a school built by the product's orders, painted offscreen:
// cell texts and pictures read at the cells' computed points.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFontMetrics>
#include <QImage>
#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Ressources.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/OutilsListeCours.h"

namespace brevanor::test {

namespace {

// Whether the opaque pixels of the picture are in the image with its top-left corner at (x, y).
bool fenetreImageEn(const QImage& image, const QImage& motif, int x, int y) {
  int opaques = 0;
  for (int j = 0; j < motif.height(); ++j)
    for (int i = 0; i < motif.width(); ++i) {
      const QRgb m = motif.pixel(i, j);
      if (qAlpha(m) < 255) continue;
      ++opaques;
      if ((image.pixel(x + i, y + j) & 0xFFFFFF) != (m & 0xFFFFFF)) return false;
    }
  return opaques > 0;
}

// The horizontal extent (left, right excluded) of the dark pixels of a rectangle.
std::pair<int, int> fenetreEtendueSombre(const QImage& image, const QRect& r) {
  int gauche = r.right() + 1, droite = r.left();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < 110) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x + 1);
      }
  return {gauche, droite};
}

}  // namespace

class FenetreListeCoursEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-listecours-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "liste.ZOK");
    essai::TDescriptionEcole d;
    d.NombreCours = 6;
    d.Matieres = 3;
    d.Professeurs = 4;
    d.Classes = 2;
    d.Groupes = 0;
    d.Salles = 2;
    d.GroupesDeSalles = 0;
    d.PourcentPeres = 40;
    d.PourcentQuinzaines = 0;
    d.ProfesseursIndisponibles = 0;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_FALSE(Ecole.Fils.empty());
    Edt = TEmploiDuTemps::Instance(Contexte, 0);
    ASSERT_NE(Edt, nullptr);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Kit = std::make_unique<TContexteKit>();
    Fiches = std::make_unique<TContexteFichesCours>();
    Fiches->Base = Base;
    Fiches->AfficherCoursFils = false;
    // Every course extracted (the extraction of the whole list), the children with their father.
    for (const std::uint32_t c : Ecole.Cours)
      EcrireCoursEssai(Base, c, [](TypeCours& x) { x.EstExtrait = x.Parente == PC_CoursFils ? 0 : 1; });
    RecalculerDansDomaineDesCours(Contexte, 0);
  }
  void TearDown() override {
    Fiche.reset();
    Fiches.reset();
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
  }
  // The form with every column, laid out and painted.
  QImage Peindre(const char* nom) {
    if (!Fiche) {
      Fiche = std::make_unique<TFicheListeCoursEssai>(Base, Fiches.get());
      Source = std::make_unique<TSourceColonnesCoursBase>(Base);
      Fiche->EnregistrerColonnes(*Source, TOptionsColonnesCours{true, true, true, true});
      Fiche->resize(1500, 260);
      Fiche->Controle->setGeometry(0, 0, 1500, 260);
      Fiche->Controle->ListeInterne()->SetDefaultRowHeight(18);
    }
    Fiche->Actualiser(0);
    return KitTest::Rendu(*Fiche, nom);
  }
  // A data cell in the form's coordinates (the column by number).
  QRect Cellule(std::uint8_t colonne, int ligne) {
    TBVSkinListe& l = *Fiche->Controle;
    int rang = 0;
    for (const std::uint8_t c : OrdreEnregistrementColonnesCours) {
      if (c == colonne) break;
      ++rang;
    }
    const QRect r = VersQRect(l.RectangleDeCellule(rang, ligne));
    return r.translated(l.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)));
  }
  std::uint32_t CoursSimple(std::size_t k) const {
    std::vector<std::uint32_t> simples;
    for (const std::uint32_t c : Ecole.Cours)
      if (TCours::GetParente(Base, c) == PC_CoursSimple) simples.push_back(c);
    return k < simples.size() ? simples[k] : 0;
  }

  // The folder goes after the base's context.
  struct TDossier : std::filesystem::path {
    using std::filesystem::path::operator=;
    ~TDossier() {
      std::error_code e;
      if (!empty()) std::filesystem::remove_all(*this, e);
    }
  } Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TEmploiDuTemps* Edt = nullptr;
  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TContexteFichesCours> Fiches;
  std::unique_ptr<TSourceColonnesCoursBase> Source;
  std::unique_ptr<TFicheListeCoursEssai> Fiche;
};

TEST_F(FenetreListeCoursEssai, CellsShowThePlaceTheFailureTheChildsFrameAndTheExportStatus) {
  const std::uint32_t place = CoursSimple(0), echec = CoursSimple(1), exporte = CoursSimple(2);
  ASSERT_NE(exporte, 0u);
  const TypeRefusPlacement refus =
      PlacerCours(*Edt, place, 3, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(refus));
  // A course at the place equal to the places of the week shows as not placed.
  EcrireCoursEssai(Base, echec, [&](TypeCours& c) {
    c.Place = TCours::NonPlace(Base);
    c.RaisonEchec = 9;
  });
  EcrireCoursEssai(Base, exporte, [](TypeCours& c) {
    c.RaisonEchec = 4;
    c.StatusExportMorVane = 2;
  });
  Fiches->AfficherCoursFils = false;
  Fiche.reset();
  QImage image = Peindre("ListeCours");
  const int lPlace = Fiche->LigneDeCours(place), lEchec = Fiche->LigneDeCours(echec), lExporte = Fiche->LigneDeCours(exporte);
  ASSERT_GT(lPlace, 0);
  ASSERT_GT(lEchec, 0);
  ASSERT_GT(lExporte, 0);

  // Day and time: "FicCoursNonPlace" from the left margin; a placed course its day, not that text.
  const QFontMetrics mesure(Fiche->Controle->ListeInterne()->font());
  const QRect jourEchec = Cellule(ColCoursJourHeure, lEchec);
  const auto [g, dr] = fenetreEtendueSombre(image, jourEchec.adjusted(1, 1, -1, -1));
  const int largeurNonPlace =
      std::min(mesure.horizontalAdvance(QString::fromStdString(TraduireOuCle("FicCoursNonPlace"))), jourEchec.width() - 3);
  EXPECT_NEAR(g, jourEchec.left() + 3, 2);
  EXPECT_NEAR(dr - g, largeurNonPlace, 4);
  const QRect jourPlace = Cellule(ColCoursJourHeure, lPlace);
  const auto [gp, dp] = fenetreEtendueSombre(image, jourPlace.adjusted(1, 1, -1, -1));
  EXPECT_LT(gp, dp);  // some text
  EXPECT_GT(std::abs((dp - gp) - largeurNonPlace), 2);

  // Possible places: the red information picture for reason 9, the green one for another.
  const QImage rouge = ImageParNom("i+Rouge"), vert = ImageParNom("i+Vert");
  const auto centre = [](const QRect& r, const QImage& i) {
    return QPoint(r.left() + (r.width() - i.width()) / 2, r.top() + (r.height() - i.height()) / 2);
  };
  const QRect placesEchec = Cellule(ColCoursNbPlacesPossibles, lEchec);
  const QRect placesAutre = Cellule(ColCoursNbPlacesPossibles, lExporte);
  EXPECT_TRUE(fenetreImageEn(image, rouge, centre(placesEchec, rouge).x(), centre(placesEchec, rouge).y()));
  EXPECT_TRUE(fenetreImageEn(image, vert, centre(placesAutre, vert).x(), centre(placesAutre, vert).y()));
  EXPECT_FALSE(fenetreImageEn(image, vert, centre(placesEchec, vert).x(), centre(placesEchec, vert).y()));

  // Export status 2: the red cross 2 pixels from the left edge, whatever the indicators.
  const QImage croix = ImageParNom("CocheCroixRouge");
  const QRect statut = Cellule(ColCoursStatusExportMorVane, lExporte);
  EXPECT_TRUE(fenetreImageEn(image, croix, statut.left() + 2, statut.top() + (statut.height() - croix.height()) / 2));
  const QRect statutPlace = Cellule(ColCoursStatusExportMorVane, lPlace);
  EXPECT_FALSE(
      fenetreImageEn(image, croix, statutPlace.left() + 2, statutPlace.top() + (statutPlace.height() - croix.height()) / 2));

  // The colour cell: a simple course's subject colour fills it; a child's keeps a 5-pixel frame.
  const QRect couleur = Cellule(ColCoursCouleur, lPlace);
  const QRgb matiere = VersQColor(Source->CouleurMatiere(place)).rgb();
  EXPECT_EQ(image.pixel(couleur.left() + 1, couleur.center().y()) & 0xFFFFFF, matiere & 0xFFFFFF);

  Fiche->BasculerCoursFils();
  ASSERT_TRUE(Fiches->AfficherCoursFils);
  image = Peindre("ListeCoursFils");
  const std::uint32_t fils = Ecole.Fils.front();
  const int lFils = Fiche->LigneDeCours(fils);
  ASSERT_GT(lFils, 0);
  const QRect cf = Cellule(ColCoursCouleur, lFils);
  const QRgb couleurFils = VersQColor(Source->CouleurMatiere(fils)).rgb() & 0xFFFFFF;
  const QRgb fond = image.pixel(cf.left() + 2, cf.center().y()) & 0xFFFFFF;
  EXPECT_NE(fond, couleurFils);
  EXPECT_EQ(image.pixel(cf.left() + 4, cf.center().y()) & 0xFFFFFF, fond);
  EXPECT_EQ(image.pixel(cf.left() + 5, cf.center().y()) & 0xFFFFFF, couleurFils);
  EXPECT_EQ(image.pixel(cf.center().x(), cf.top() + 4) & 0xFFFFFF, fond);
  EXPECT_EQ(image.pixel(cf.center().x(), cf.top() + 5) & 0xFFFFFF, couleurFils);
  // QRect's right() is the last pixel column of the cell.
  EXPECT_EQ(image.pixel(cf.right() - 5, cf.center().y()) & 0xFFFFFF, couleurFils);
  EXPECT_EQ(image.pixel(cf.right() - 4, cf.center().y()) & 0xFFFFFF, fond);
}

}  // namespace brevanor::test
