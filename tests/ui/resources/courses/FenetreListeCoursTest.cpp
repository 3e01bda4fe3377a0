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
#include "model/establishment/LibellesCours.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/courses/models/ListeCoursTextes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Ressources.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/OutilsListeCours.h"

namespace brevanor::test {

namespace {

// Whether the opaque pixels of the picture are in the image with its top-left corner at (x, y).
bool fenetreImageEn(const QImage& image, const QImage& motif, int x, int y) {
  // Counts the pixels really compared. Without it an empty or fully transparent picture would be
  // found everywhere, since no pixel could contradict it.
  int opaques = 0;
  for (int j = 0; j < motif.height(); ++j)
    for (int i = 0; i < motif.width(); ++i) {
      const QRgb m = motif.pixel(i, j);
      // Partly transparent pixels are blended with the background when painted, so their final
      // colour cannot be predicted from the picture alone.
      if (qAlpha(m) < 255) continue;
      ++opaques;
      // The mask drops the alpha byte, which may differ between the rendered image and the picture
      // for the same visible colour. The caller must keep the picture's rectangle inside the
      // image, as pixel() needs valid coordinates.
      if ((image.pixel(x + i, y + j) & 0xFFFFFF) != (m & 0xFFFFFF)) return false;
    }
  return opaques > 0;
}

// The horizontal extent (left, right excluded) of the dark pixels of a rectangle.
std::pair<int, int> fenetreEtendueSombre(const QImage& image, const QRect& r) {
  // The bounds start crossed, so a rectangle without dark pixels gives left greater than right.
  // For columns 10 to 19 that is {20, 10}, a width of -10; dark pixels at 12 and 15 give {12, 16},
  // a width of 4.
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

// Builds a small school in a folder of its own, installs the engine, and offers the form that the
// tests paint and probe. Peindre makes the form and its columns on demand, and Cellule turns a
// column number and a row into a rectangle of the painted image. Tests change the courses in the
// base first and then paint, because the list is refreshed by Peindre.
class FenetreListeCoursEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test name keep tests that run at the same time out of each
    // other's folder.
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
    // The kinds of records that no test here reads are set to zero, while 40 percent of father
    // courses gives the fathers and children that the tests take with front().
    d.Groupes = 0;
    d.Salles = 2;
    d.GroupesDeSalles = 0;
    d.PourcentPeres = 40;
    d.PourcentQuinzaines = 0;
    d.ProfesseursIndisponibles = 0;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    // front() on an empty list is undefined, so the school is refused here if it has no child
    // course.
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
    // Runs after the extraction flags have been written to the courses, not before.
    RecalculerDansDomaineDesCours(Contexte, 0);
  }
  void TearDown() override {
    // The form holds a raw pointer to Fiches, so it goes first. The kit, created before both, goes
    // last of the three, and the engine is released once no form is left.
    Fiche.reset();
    Fiches.reset();
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
  }
  // The form with every column, laid out and painted.
  QImage Peindre(const char* nom) {
    // A test may have made the form already, in order to set something on it before the first
    // painting; that form is then kept.
    if (!Fiche) Fiche = std::make_unique<TFicheListeCoursEssai>(Base, Fiches.get());
    // The columns are registered and the sizes set once, when the source is created. A test that
    // replaces the form after a first painting must reset Source as well, or the new form gets no
    // columns.
    if (!Source) {
      Source = std::make_unique<TSourceColonnesCoursBase>(Base);
      Fiche->EnregistrerColonnes(*Source, TOptionsColonnesCours{true, true, true, true});
      Fiche->resize(1500, 260);
      Fiche->Controle->setGeometry(0, 0, 1500, 260);
      Fiche->Controle->ListeInterne()->SetDefaultRowHeight(18);
    }
    // Repeated at each call, so that courses edited since the last painting are read again.
    Fiche->Actualiser(0);
    return KitTest::Rendu(*Fiche, nom);
  }
  // A data cell in the form's coordinates (the column by number).
  QRect Cellule(std::uint8_t colonne, int ligne) {
    TBVSkinListe& l = *Fiche->Controle;
    int rang = 0;
    for (const std::uint8_t c : OrdreEnregistrementColonnesCours) {
      // The list wants the rank of the column, which is its position in the registration order and
      // not its number. This holds as long as the columns stay in the order in which they were
      // registered.
      if (c == colonne) break;
      ++rang;
    }
    // Row 0 is the title row, so courses start at row 1.
    const QRect r = VersQRect(l.RectangleDeCellule(rang, ligne));
    // The rectangle is relative to the inner list, whereas the image shows the whole form; without
    // this shift the probes would read the wrong pixels.
    return r.translated(l.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)));
  }
  // Gives the simple course of rank k, counted from 0 in the order of creation, or 0 when there
  // are not that many.
  std::uint32_t CoursSimple(std::size_t k) const {
    std::vector<std::uint32_t> simples;
    for (const std::uint32_t c : Ecole.Cours)
      if (TCours::GetParente(Base, c) == PC_CoursSimple) simples.push_back(c);
    return k < simples.size() ? simples[k] : 0;
  }

  // The folder goes after the base's context.
  struct TDossier : std::filesystem::path {
    using std::filesystem::path::operator=;
    // The base's files are inside the folder, so this member is declared before the context:
    // members are destroyed in reverse order. The error_code form of remove_all reports a failed
    // removal in e and does not throw from a destructor.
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
  // Declared before the form, which was given a reference to it, so that it is destroyed after the
  // form.
  std::unique_ptr<TSourceColonnesCoursBase> Source;
  std::unique_ptr<TFicheListeCoursEssai> Fiche;
};

TEST_F(FenetreListeCoursEssai, CellsShowThePlaceTheFailureTheChildsFrameAndTheExportStatus) {
  const std::uint32_t place = CoursSimple(0), echec = CoursSimple(1), exporte = CoursSimple(2);
  // Checking the third course is enough: if rank 2 exists, ranks 0 and 1 do too.
  ASSERT_NE(exporte, 0u);
  const TypeRefusPlacement refus =
      PlacerCours(*Edt, place, 3, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(refus));
  // A course at the place equal to the places of the week shows as not placed.
  EcrireCoursEssai(Base, echec, [&](TypeCours& c) {
    c.Place = TCours::NonPlace(Base);
    c.RaisonEchec = 9;
  });
  // This course serves three checks: a failure reason other than 9, an export status, and the
  // selected row.
  EcrireCoursEssai(Base, exporte, [](TypeCours& c) {
    c.RaisonEchec = 4;
    c.StatusExportMorVane = 2;
  });
  Fiches->AfficherCoursFils = false;
  Fiche.reset();
  (void)Peindre("ListeCours");
  // The first painting gave the list its rows, which the lookup of the course's row needs. The
  // second one is made to show the selection.
  Fiche->Controle->SelectionnerLigne(Fiche->LigneDeCours(exporte));
  QImage image = Peindre("ListeCours");
  const int lPlace = Fiche->LigneDeCours(place), lEchec = Fiche->LigneDeCours(echec), lExporte = Fiche->LigneDeCours(exporte);
  // A found course is below the title row, hence strictly greater than 0.
  ASSERT_GT(lPlace, 0);
  ASSERT_GT(lEchec, 0);
  ASSERT_GT(lExporte, 0);

  // Day and time: "FicCoursNonPlace" from the left margin; a placed course its day, not that text.
  const QFontMetrics mesure(Fiche->Controle->ListeInterne()->font());
  const QRect jourEchec = Cellule(ColCoursJourHeure, lEchec);
  // One pixel is taken off on each side so that the cell's border is not measured as text.
  const auto [g, dr] = fenetreEtendueSombre(image, jourEchec.adjusted(1, 1, -1, -1));
  // The expected width is capped by the room left after the 3-pixel margin, in case the translated
  // text is wider than the cell.
  const int largeurNonPlace =
      std::min(mesure.horizontalAdvance(QString::fromStdString(TraduireOuCle("FicCoursNonPlace"))), jourEchec.width() - 3);
  EXPECT_NEAR(g, jourEchec.left() + 3, 2);
  EXPECT_NEAR(dr - g, largeurNonPlace, 4);
  const QRect jourPlace = Cellule(ColCoursJourHeure, lPlace);
  const auto [gp, dp] = fenetreEtendueSombre(image, jourPlace.adjusted(1, 1, -1, -1));
  EXPECT_LT(gp, dp);  // some text
  // The texts are compared by their widths alone, so the placed course's text must differ from the
  // other by more than the measuring error.
  EXPECT_GT(std::abs((dp - gp) - largeurNonPlace), 2);

  // Possible places: the red information picture for reason 9, the green one for another.
  const QImage rouge = ImageParNom("i+Rouge"), vert = ImageParNom("i+Vert");
  // The top-left corner of a centred picture, with integer division: a picture 16 pixels wide in a
  // cell of 42 starts 13 pixels from the left.
  const auto centre = [](const QRect& r, const QImage& i) {
    return QPoint(r.left() + (r.width() - i.width()) / 2, r.top() + (r.height() - i.height()) / 2);
  };
  const QRect placesEchec = Cellule(ColCoursNbPlacesPossibles, lEchec);
  const QRect placesAutre = Cellule(ColCoursNbPlacesPossibles, lExporte);
  EXPECT_TRUE(fenetreImageEn(image, rouge, centre(placesEchec, rouge).x(), centre(placesEchec, rouge).y()));
  EXPECT_TRUE(fenetreImageEn(image, vert, centre(placesAutre, vert).x(), centre(placesAutre, vert).y()));
  // Shows that the two pictures can be told apart; otherwise the red check could pass on a green
  // one.
  EXPECT_FALSE(fenetreImageEn(image, vert, centre(placesEchec, vert).x(), centre(placesEchec, vert).y()));

  // Export status 2: the red cross 2 pixels from the left edge, whatever the indicators.
  const QImage croix = ImageParNom("CocheCroixRouge");
  const QRect statut = Cellule(ColCoursStatusExportMorVane, lExporte);
  EXPECT_TRUE(fenetreImageEn(image, croix, statut.left() + 2, statut.top() + (statut.height() - croix.height()) / 2));
  const QRect statutPlace = Cellule(ColCoursStatusExportMorVane, lPlace);
  // The placed course has no such status, so the cross must be missing at the very same offset.
  EXPECT_FALSE(
      fenetreImageEn(image, croix, statutPlace.left() + 2, statutPlace.top() + (statutPlace.height() - croix.height()) / 2));

  // Texts in the state colour (a course not placed in blue) on the skin background, except on a
  // selected row, which keeps the list's selection colours.
  const auto bleu = [&](const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c(image.pixel(x, y));
        // Thresholds and not an exact colour, because smoothed letters contain mixed shades. One
        // clearly blue pixel is enough.
        if (c.blue() > 150 && c.red() < 100 && c.green() < 100) return true;
      }
    return false;
  };
  const QRect profEchec = Cellule(ColCoursProf, lEchec), profPlace = Cellule(ColCoursProf, lPlace);
  const QRect profSelection = Cellule(ColCoursProf, lExporte);
  EXPECT_TRUE(bleu(profEchec));
  EXPECT_FALSE(bleu(profPlace));  // placed: black
  const QRgb fondSkin = VersQColor(TBVSkinListe::CouleurFondSkinListe(Fiche->Controle->ListeInterne())).rgb();
  // The background is read near the bottom right corner, which the text is expected to leave free.
  EXPECT_EQ(image.pixel(profEchec.right() - 1, profEchec.bottom() - 1) & 0xFFFFFF, fondSkin & 0xFFFFFF);
  EXPECT_EQ(image.pixel(profPlace.right() - 1, profPlace.bottom() - 1) & 0xFFFFFF, fondSkin & 0xFFFFFF);
  EXPECT_NE(image.pixel(profSelection.right() - 1, profSelection.bottom() - 1) & 0xFFFFFF, fondSkin & 0xFFFFFF);

  // The colour cell: a simple course's subject colour fills it; a child's keeps a 5-pixel frame.
  const QRect couleur = Cellule(ColCoursCouleur, lPlace);
  const QRgb matiere = VersQColor(Source->CouleurMatiere(place)).rgb();
  // Read 1 pixel from the edge, well inside the 5 pixels where a child's cell would still show its
  // frame.
  EXPECT_EQ(image.pixel(couleur.left() + 1, couleur.center().y()) & 0xFFFFFF, matiere & 0xFFFFFF);

  // Toggles the display of children from false to true. The image and the rows must both be taken
  // again afterwards, as the inserted children move the rows.
  Fiche->BasculerCoursFils();
  ASSERT_TRUE(Fiches->AfficherCoursFils);
  image = Peindre("ListeCoursFils");
  const std::uint32_t fils = Ecole.Fils.front();
  const int lFils = Fiche->LigneDeCours(fils);
  ASSERT_GT(lFils, 0);
  const QRect cf = Cellule(ColCoursCouleur, lFils);
  const QRgb couleurFils = VersQColor(Source->CouleurMatiere(fils)).rgb() & 0xFFFFFF;
  const QRgb fond = image.pixel(cf.left() + 2, cf.center().y()) & 0xFFFFFF;
  // If the frame and the subject had the same colour, the boundary checks below would prove
  // nothing.
  EXPECT_NE(fond, couleurFils);
  EXPECT_EQ(image.pixel(cf.left() + 4, cf.center().y()) & 0xFFFFFF, fond);
  EXPECT_EQ(image.pixel(cf.left() + 5, cf.center().y()) & 0xFFFFFF, couleurFils);
  EXPECT_EQ(image.pixel(cf.center().x(), cf.top() + 4) & 0xFFFFFF, fond);
  EXPECT_EQ(image.pixel(cf.center().x(), cf.top() + 5) & 0xFFFFFF, couleurFils);
  // QRect's right() is the last pixel column of the cell.
  EXPECT_EQ(image.pixel(cf.right() - 5, cf.center().y()) & 0xFFFFFF, couleurFils);
  // In a cell 40 pixels wide starting at 100, right() is 139: pixel 134 is the last one of the
  // colour, and pixels 135 to 139 are the 5 of the frame.
  EXPECT_EQ(image.pixel(cf.right() - 4, cf.center().y()) & 0xFFFFFF, fond);
}

TEST_F(FenetreListeCoursEssai, ChoosersShowTheDurationsAndTheLabelsInTheirNameOrder) {
  // Created in the reverse of their name order and with mixed case, so a list left in creation
  // order would fail.
  ASSERT_TRUE(CreerLibelleCours(Base, "zeta", nullptr));
  ASSERT_TRUE(CreerLibelleCours(Base, "Alpha", nullptr));
  const std::vector<std::string> noms = NomsLibellesCoursParNom(Base);
  ASSERT_EQ(noms.size(), NombreLibellesCours(Base));
  for (std::size_t i = 1; i < noms.size(); ++i) {
    std::string a = noms[i - 1], b = noms[i];
    // The comparison ignores case. The cast to unsigned char is needed because tolower is
    // undefined for negative values, which a plain char may hold for accented letters.
    for (char& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_LE(a, b);
  }
  // Choices are counted from 1, as 0 and negative values mean no label. With 3 names, 1 to 3 give
  // a name and 4 gives an empty text.
  EXPECT_EQ(TexteChoixLibelleCours(noms, 0), TraduireOuCle("FicCoursAucun"));
  EXPECT_EQ(TexteChoixLibelleCours(noms, -1), TraduireOuCle("FicCoursAucun"));
  EXPECT_EQ(TexteChoixLibelleCours(noms, 1), noms.front());
  EXPECT_EQ(TexteChoixLibelleCours(noms, static_cast<int>(noms.size()) + 1), "");
  EXPECT_NE(std::find(noms.begin(), noms.end(), "Alpha"), noms.end());

  // The duration chooser: row r shows r + 1 steps, centred.
  TZoKStringList liste;
  liste.AjouterColonne("Duree", 120, {}, {}, [&](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) {
    DessinerChoixDureeCours(l, Base, r, rect);
  });
  // Without fixed rows, row 0 is a data row, so the rows drawn are 0 to 2 for 1 to 3 steps.
  liste.SetFixedCols(0);
  liste.SetFixedRows(0);
  liste.SetRowCount(3);
  liste.SetDefaultRowHeight(20);
  // Three rows of 20 and a column of 120 fit in 140 by 70, so no cell is cut off or scrolled away.
  liste.resize(140, 70);
  const QImage image = KitTest::Rendu(liste, "ChoixDureeCours");
  for (int r = 0; r < 3; ++r) {
    std::string texte;
    TOutilDuree::FormaterNombreDePas(Contexte, r + 1, texte);
    const QRect cellule = VersQRect(liste.RectangleDeCellule(0, r));
    const auto [g, d] = fenetreEtendueSombre(image, cellule.adjusted(2, 2, -2, -2));
    EXPECT_NEAR(d - g, QFontMetrics(liste.font()).horizontalAdvance(QString::fromStdString(texte)), 3) << r;
    // The middle of the text is compared with the middle of the cell; 3 pixels absorb the integer
    // division and the blank edges of the letters.
    EXPECT_NEAR((g + d) / 2, cellule.center().x(), 3) << r;
  }
}

TEST_F(FenetreListeCoursEssai, TitlesLongOrShortByTheCellWidthAndThePalettePicture) {
  TCatalogueColonnesMemoire catalogue;
  const auto ajouter = [&](const char* identifiant, const char* court, const char* long_) {
    TLigneCatalogueColonne l;
    l.Genre = 0;
    l.NumeroListe = ListeCours;
    l.Identifiant = identifiant;
    l.TitreCourt = court;
    l.TitreLong = long_;
    ASSERT_TRUE(catalogue.Ajouter(l));
  };
  ajouter("ColCoursProf", "Pr", "Profs");                    // fits 92 pixels
  ajouter("ColCoursDuree", "D", "Duree des seances");        // wider than 42 - 10
  // Made here and not by Peindre, so that the catalogue is in place before the titles are first
  // painted.
  Fiche = std::make_unique<TFicheListeCoursEssai>(Base, Fiches.get());
  Fiche->Peintres.Catalogue = &catalogue;
  (void)Peindre("ListeCoursTitres");
  const QImage image = Peindre("ListeCoursTitres");
  QFont gras = Fiche->Controle->ListeInterne()->font();
  // The titles are painted in bold; measuring with the plain font would give widths that are too
  // small.
  gras.setBold(true);
  const QFontMetrics mesure(gras);
  for (const auto& [colonne, titre] : {std::pair<std::uint8_t, const char*>{ColCoursProf, "Profs"}, {ColCoursDuree, "D"}}) {
    // The extent of the pixels that differ from the title cell's background.
    const QRect r = Cellule(colonne, 0).adjusted(1, 1, -1, -1);
    // The background is sampled at the left edge, where a centred title leaves room.
    const QColor fond(image.pixel(r.left() + 1, r.center().y()));
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor p(image.pixel(x, y));
        // Only a strong difference in lightness counts as text, so slight shading of the title
        // cell does not widen the extent.
        if (std::abs(p.lightness() - fond.lightness()) > 60) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
      }
    EXPECT_NEAR(d - g, mesure.horizontalAdvance(titre), 3) << titre;
    EXPECT_NEAR((g + d) / 2, r.center().x(), 3) << titre;
  }
  const QImage palette = ImageParNom("PaletteDesCouleurs");
  const QRect c = Cellule(ColCoursCouleur, 0);
  EXPECT_TRUE(fenetreImageEn(image, palette, c.left() + (c.width() - palette.width()) / 2,
                             c.top() + (c.height() - palette.height()) / 2));
}

TEST_F(FenetreListeCoursEssai, PicturesOfTheFixedInterClassStateAndDistributionCells) {
  const std::uint32_t place = CoursSimple(0), interclasse = CoursSimple(1);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(
      PlacerCours(*Edt, place, 3, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3)));
  // The two courses get opposite values, so each picture is checked both on a course that must
  // show it and, for the inter-class, on one that must not.
  EcrireCoursEssai(Base, interclasse, [](TypeCours& c) {
    c.AvecInterClasse = 1;
    c.Fractionnable = 1;
  });
  EcrireCoursEssai(Base, place, [](TypeCours& c) { c.Fractionnable = 0; });
  // The child is taken from this very father, because its anchor depends on the father's record.
  const std::uint32_t pere = Ecole.Peres.front(), fils = TCours::GetCoursFils(Base, pere).front();
  EcrireCoursEssai(Base, pere, [](TypeCours& c) {
    c.InfosCours = 0;
    c.CoursFilsVolatiles = 0;
  });
  Fiches->AfficherCoursFils = false;
  Fiche = std::make_unique<TFicheListeCoursEssai>(Base, Fiches.get());
  // Turns the children on before the first painting, so their rows exist when they are looked up.
  Fiche->BasculerCoursFils();
  (void)Peindre("ListeCoursImages");
  // Wide enough for the child's two pictures side by side.
  Fiche->Controle->SetLargeurColonneNommee("ColCoursRepartition", 60);
  // Painted a second time because the width can be set only once the first painting has registered
  // the columns.
  const QImage image = Peindre("ListeCoursImages");
  const auto centree = [&](std::uint8_t colonne, std::uint32_t cours, const char* nom) {
    const QImage i = ImageParNom(nom);
    // The row is looked up at each call, so the helper stays right wherever the course stands in
    // the list.
    const QRect r = Cellule(colonne, Fiche->LigneDeCours(cours));
    return fenetreImageEn(image, i, r.left() + (r.width() - i.width()) / 2, r.top() + (r.height() - i.height()) / 2);
  };
  EXPECT_TRUE(centree(ColCoursFractionnable, place, "CoursFixe"));
  EXPECT_TRUE(centree(ColCoursFractionnable, interclasse, "CoursVariable"));
  EXPECT_TRUE(centree(ColCoursInterclasse, interclasse, "CocheCroixRouge"));
  EXPECT_FALSE(centree(ColCoursInterclasse, place, "CocheCroixRouge"));
  EXPECT_TRUE(centree(ColCoursEtat, place, "EtatPlace"));
  EXPECT_TRUE(centree(ColCoursEtat, interclasse, "EtatNonPlace"));
  EXPECT_FALSE(centree(ColCoursEtat, fils, "EtatNonPlace"));  // no state picture for a child course

  // Distribution: 3 pixels from the right edge and 1 below the top; a child's anchor 3 pixels
  // from the left edge while its father's children are not volatile.
  const auto aDroite = [&](std::uint32_t cours, const char* nom) {
    const QImage i = ImageParNom(nom);
    const QRect r = Cellule(ColCoursRepartition, Fiche->LigneDeCours(cours));
    // right() is the last pixel inside, so 1 is added to get the edge. For a cell from 100 to 159
    // and a picture 16 wide, the picture starts at 141 and ends at 156, which leaves 3 pixels.
    return fenetreImageEn(image, i, r.right() + 1 - 3 - i.width(), r.top() + 1);
  };
  EXPECT_TRUE(aDroite(pere, "CoursPerso"));
  EXPECT_TRUE(aDroite(fils, "CoursPersoFils"));
  const QImage ancre = ImageParNom("AncrePourGrille");
  const QRect rf = Cellule(ColCoursRepartition, Fiche->LigneDeCours(fils));
  EXPECT_TRUE(fenetreImageEn(image, ancre, rf.left() + 3, rf.top() + (rf.height() - ancre.height()) / 2));
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(FenetreListeCoursEssai, TheMarksOfTheAlternationAndWeightingCellsReadTheRelationsAndTheChildren) {
  // The source is questioned directly, without a form: these marks are answers of the source, so
  // no painting is needed.
  TSourceColonnesCoursBase source(Base);
  const std::uint32_t simple = CoursSimple(0);
  const std::uint32_t pere = Ecole.Peres.front(), fils = TCours::GetCoursFils(Base, pere).front();
  // Both marks are absent before the edits, so the later answers can come only from the records
  // changed in between. The same source object is asked again, which also shows that it does not
  // keep its first answer.
  ASSERT_FALSE(source.RessourceAutresSemaines(simple));
  ASSERT_FALSE(source.PonderationDifferente(pere));
  // The course's weeks narrowed below its resources': marked.
  EcrireCoursEssai(Base, simple, [](TypeCours& c) { c.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 20); });
  EXPECT_TRUE(source.RessourceAutresSemaines(simple));
  // A child of another weighting marks its father.
  TypeCours lu;
  ASSERT_TRUE(TCours::Lire(Base, pere, lu));
  // Taken from the father's own record: adding 1 gives the child a different weighting whatever
  // the school was built with.
  const std::uint32_t ponderation = lu.Ponderation;
  EcrireCoursEssai(Base, fils, [&](TypeCours& c) { c.Ponderation = ponderation + 1; });
  EXPECT_TRUE(source.PonderationDifferente(pere));
  // A simple course has no children to differ from it, so it stays unmarked.
  EXPECT_FALSE(source.PonderationDifferente(simple));
}

}  // namespace brevanor::test
