// The teacher columns' painters on a kit list over a school built through the orders,
// offscreen: each cell's text found at the computed place of its column and alignment.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <cmath>
#include <map>
#include <tuple>
#include <memory>

#include "kernel/Traduire.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/orders/PositionGardee.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "model/courses/Professeurs.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/timetable/relations/Publications.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/ColonnesProfesseursPeintres.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/OutilsPeintresListes.h"

namespace brevanor::test {
namespace {

class TServicesPeintresEssai : public IServicesColonnesProfesseurs, public IPeintresColonnesProfesseurs {
 public:
  std::map<std::uint32_t, std::int32_t> Rencontres;
  std::int32_t PlacesSession() override { return 100; }
  std::int32_t RencontresSession(std::uint32_t p) override { return Rencontres[p]; }
  std::int32_t NombreConseils(std::uint32_t p, std::uint8_t genre) override { return p == Conseils ? 3 - 2 * genre : 0; }
  std::uint32_t Conseils = 0;
  std::map<std::uint32_t, std::int32_t> Taux;
  std::int32_t TauxOccupation(std::uint32_t p) override { return Taux[p]; }
  std::uint32_t Gras = 0;
  bool NomEnGras(std::uint32_t p) override { return p == Gras; }
  std::uint32_t HeuresDifferentes = 0;
  bool HeuresP1Differentes(std::uint32_t p) override { return p == HeuresDifferentes; }
};

// The horizontal extent (left, right excluded) of the dark pixels of a band of the image.
std::pair<int, int> etendueSombre(const QImage& image, int gauche0, int droite0, int haut, int bas) {
  int gauche = droite0, droite = gauche0;
  for (int y = haut; y < bas; ++y)
    for (int x = gauche0; x < droite0; ++x)
      if (qGray(image.pixel(x, y)) < 100) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x + 1);
      }
  return {gauche, droite};
}

class PeintresColonnesProfesseurs : public BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    kit = std::make_unique<TContexteKit>();
  }
  void TearDown() override { kit.reset(); }
  std::unique_ptr<TContexteKit> kit;
};

TEST_F(PeintresColonnesProfesseurs, CellTextsAtTheirColumnsAndAlignment) {
  ASSERT_TRUE(CreerProfesseur(Base, "LEGRAND", "Paul", true));
  std::vector<std::uint32_t> profs = Ecole.Professeurs;
  profs.push_back(TAccesProfesseurs::NumeroCourant(Base));
  TServicesPeintresEssai services;
  services.Taux = {{profs[0], 85}, {profs[1], 100000}, {profs[2], 7}};
  services.Gras = profs[2];
  TLigneColonnesProfesseurs ligne;
  ligne.Base = Base;
  ligne.Services = &services;
  ligne.Sources = SourceProfesseursLectureSeule;
  TPeintresColonnesProfesseurs peintres;
  peintres.Ligne = &ligne;
  peintres.Services = &services;
  peintres.ProfesseurDeLigne = [&](int rang) { return rang >= 1 && rang <= 3 ? profs[rang - 1] : 0u; };

  struct TColonne {
    std::int32_t numero;
    int largeur;
  };
  const std::vector<TColonne> colonnes{{2, 130}, {3, 90}, {53, 80}, {49, 200}};
  constexpr int hauteur = 20;
  TZoKStringList liste;
  for (const TColonne& c : colonnes)
    liste.AjouterColonne(ColonnesProfesseurs[static_cast<std::size_t>(c.numero)], c.largeur, {}, {}, peintres.PeintreCellule(c.numero));
  liste.SetFixedCols(0);
  liste.SetRowCount(4);
  liste.SetDefaultRowHeight(hauteur);
  int total = 0;
  for (const TColonne& c : colonnes) total += c.largeur;
  liste.resize(total + 20, 4 * hauteur + 20);
  liste.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
  const QImage image = KitTest::Rendu(liste, "liste-professeurs-colonnes");

  QFont gras = liste.font();
  gras.setBold(true);
  for (int rang = 1; rang <= 3; ++rang) {
    ligne.Professeur = profs[rang - 1];
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
      const TColonne& c = colonnes[i];
      const TRect cellule = liste.RectangleDeCellule(static_cast<int>(i), rang);
      const std::string texte = TexteColonneProfesseur(ligne, c.numero);
      const QFontMetrics m(rang == 3 && (c.numero == 2 || c.numero == 3) ? gras : liste.font());
      const int largeur = m.horizontalAdvance(QString::fromStdString(texte));
      const auto [g, d] = etendueSombre(image, cellule.Left + 2, cellule.Right - 2, cellule.Top + 3, cellule.Bottom - 3);
      if (texte.empty()) {
        EXPECT_GE(g, d) << rang << " " << c.numero;  // nothing drawn
        continue;
      }
      EXPECT_NEAR(d - g, largeur, 4) << rang << " " << c.numero << " " << texte;
      if (c.numero == 53)
        EXPECT_NEAR(d, cellule.Right - 3, 3) << rang << " " << texte;  // right-aligned, margin 3
      else
        EXPECT_NEAR(g, cellule.Left + 4, 2) << rang << " " << c.numero << " " << texte;  // left, margin 3
    }
  }
  ligne.Professeur = profs[1];
  EXPECT_EQ(TexteColonneProfesseur(ligne, 53), "XXX");
  ligne.Professeur = profs[2];
  EXPECT_EQ(TexteColonneProfesseur(ligne, 49).find("LEGRAND Paul") != std::string::npos, true);
}

// On a list with a skin's background: an editable cell stays white, a read-only one takes the
// background; the substitute's check mark centred; the meeting rate red above 100; the
// council counts, the second in brackets, blue.
TEST_F(PeintresColonnesProfesseurs, BackgroundCheckMarkRateAndCouncils) {
  const std::vector<std::uint32_t> profs = Ecole.Professeurs;
  ASSERT_TRUE(ModifierRemplacantPotentielProfesseurNumero(Base, profs[0], true));
  TServicesPeintresEssai services;
  services.Rencontres = {{profs[0], 101}, {profs[1], 50}};
  services.Conseils = profs[0];
  services.HeuresDifferentes = profs[0];
  TLigneColonnesProfesseurs ligne;
  ligne.Base = Base;
  ligne.Services = &services;
  TPeintresColonnesProfesseurs peintres;
  peintres.Ligne = &ligne;
  peintres.ProfesseurDeLigne = [&](int rang) { return rang >= 1 && rang <= 2 ? profs[rang - 1] : 0u; };
  peintres.Services = &services;
  const std::vector<std::int32_t> colonnes{2, 9, 32, 55, 29, 33};
  TBVSkinListe liste;
  for (std::int32_t c : colonnes)
    liste.AjouterColonne(ColonnesProfesseurs[static_cast<std::size_t>(c)], 80, {}, {}, peintres.PeintreCellule(c));
  TZoKStringList& interne = *liste.ListeInterne();
  interne.SetFixedCols(0);
  interne.SetRowCount(3);
  interne.SetDefaultRowHeight(20);
  liste.resize(6 * 80 + 30, 90);
  liste.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
  const QImage image = KitTest::Rendu(interne, "liste-professeurs-colonnes-fond");
  const TColor fond = TBVSkinListe::CouleurFondSkinListe(&interne);
  ASSERT_NE(fond, 0xFFFFFFu);
  const auto cellule = [&](std::size_t i, int rang) { return interne.RectangleDeCellule(static_cast<int>(i), rang); };
  const auto pixel = [&](const TRect& r, int dx, int dy) { return QColor(image.pixel(r.Left + dx, r.Top + dy)); };
  // Row 2 (not a substitute, no council): backgrounds near the right edge of each cell.
  EXPECT_EQ(pixel(cellule(0, 2), 70, 10), QColor(Qt::white));          // the name: editable
  EXPECT_EQ(pixel(cellule(1, 2), 70, 10), VersQColor(fond));           // the occupation: read-only
  EXPECT_EQ(pixel(cellule(3, 2), 5, 10), VersQColor(fond));            // the rate's own painter
  EXPECT_EQ(pixel(cellule(4, 2), 70, 10), VersQColor(fond));           // the councils' own painter
  // The check mark: green pixels around the centre of row 1's cell only.
  const auto verts = [&](const TRect& r) {
    int n = 0;
    for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
      for (int x = r.Left + (r.Largeur() - 16) / 2; x < r.Left + (r.Largeur() + 16) / 2; ++x) {
        const QColor c(image.pixel(x, y));
        if (c.green() > 120 && c.red() < 120 && c.blue() < 120) ++n;
      }
    return n;
  };
  EXPECT_GT(verts(cellule(2, 1)), 5);
  EXPECT_EQ(verts(cellule(2, 2)), 0);
  // The meeting rate: red text above 100, dark otherwise; right-aligned.
  const auto encre = [&](const TRect& r, bool rouge) {
    int n = 0, droite = 0;
    for (int y = r.Top + 3; y < r.Bottom - 3; ++y)
      for (int x = r.Left + 2; x < r.Right - 1; ++x) {
        const QColor c(image.pixel(x, y));
        const bool estRouge = c.red() > 150 && c.green() < 100 && c.blue() < 100;
        const bool estSombre = qGray(c.rgb()) < 100;
        if (rouge ? estRouge : estSombre) {
          ++n;
          droite = std::max(droite, x + 1);
        }
      }
    return std::make_pair(n, droite);
  };
  EXPECT_GT(encre(cellule(3, 1), true).first, 5);
  EXPECT_NEAR(encre(cellule(3, 1), true).second, cellule(3, 1).Right - 3, 3);
  EXPECT_EQ(encre(cellule(3, 2), true).first, 0);
  EXPECT_GT(encre(cellule(3, 2), false).first, 5);
  // The councils: "3" in the left half, "( 1 )" in blue in the right half; row 2 empty.
  const TRect c1 = cellule(4, 1);
  int bleus = 0, sombresGauche = 0;
  for (int y = c1.Top + 3; y < c1.Bottom - 3; ++y)
    for (int x = c1.Left + 2; x < c1.Right - 1; ++x) {
      const QColor c(image.pixel(x, y));
      if (c.blue() > 150 && c.red() < 100 && c.green() < 100 && x >= c1.Left + c1.Largeur() / 2) ++bleus;
      if (qGray(c.rgb()) < 100 && x < c1.Left + c1.Largeur() / 2) ++sombresGauche;
    }
  EXPECT_GT(bleus, 5);
  EXPECT_GT(sombresGauche, 3);
  EXPECT_EQ(encre(cellule(4, 2), false).first, 0);
  // The first period's hours: red when the weeks' counts differ, else dark.
  EXPECT_GT(encre(cellule(5, 1), true).first, 3);
  EXPECT_EQ(encre(cellule(5, 2), true).first, 0);
  EXPECT_GT(encre(cellule(5, 2), false).first, 3);
}

// The first period's hours read in the base: red when, in some week shown, the teacher's placed
// courses last other than his declared hours; weeks not shown and unplaced courses do not count.
TEST_F(PeintresColonnesProfesseurs, TheFirstPeriodsHoursAreComparedWithEachWeekShown) {
  using TDH = TypeDomaineHebdomadaire;
  const std::uint32_t prof = Ecole.Professeurs[0], matiere = Ecole.Matieres[0];
  const std::uint32_t pasHeure = GrilleDeBase(Base).PasParHeure;
  ASSERT_GT(pasHeure, 0u);
  const auto declarer = [&](std::uint32_t heures) {
    const TPositionGardee position(TAccesProfesseurs::Table(Base));
    TAccesProfesseurs::Table(Base)->AllerA(prof);
    ASSERT_TRUE(ModifierNombreHeuresP1Professeur(Base, heures));
  };
  const auto placer = [&](std::uint32_t cours, std::uint32_t place, const TDH& semaines) {
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, cours, place, PS_SemaineAB, semaines, 0, 3)));
  };
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
  struct TMoteurLibere {
    TContexteApplication& Contexte;
    ~TMoteurLibere() { LibererMoteurBase(Contexte, 0); }
  } libere{Contexte};
  TPeintresColonnesProfesseursBase deLaBase(Base);
  TDomaineAffiche& affiche = DomaineAffiche(Contexte, 0);
  // An hour's course and a two hours' course, placed every week: three hours a week.
  const std::uint32_t une = CreerCoursContenu(matiere, {prof}, {}, pasHeure);
  const std::uint32_t deux = CreerCoursContenu(matiere, {prof}, {}, 2 * pasHeure);
  declarer(3);
  EXPECT_TRUE(deLaBase.HeuresP1Differentes(prof)) << "nothing placed yet";
  placer(une, 0, TDH::AnneeEntiere());
  placer(deux, 4 * pasHeure, TDH::AnneeEntiere());
  EXPECT_FALSE(deLaBase.HeuresP1Differentes(prof));
  declarer(2);
  EXPECT_TRUE(deLaBase.HeuresP1Differentes(prof));
  declarer(3);
  // The two hours' course taken off weeks 10 to 12: a week of one hour, shown or not.
  ASSERT_FALSE(DeposerUnCours(*Edt, deux, TDH::Intervalle(10, 12), 0));
  EXPECT_TRUE(deLaBase.HeuresP1Differentes(prof));
  affiche.Domaine = TDH::Intervalle(1, 9) | TDH::Intervalle(13, 52);
  EXPECT_FALSE(deLaBase.HeuresP1Differentes(prof));
  affiche.Domaine = TDH::Intervalle(11, 11);
  EXPECT_TRUE(deLaBase.HeuresP1Differentes(prof));
  // Another teacher, without courses or declared hours, agrees with his weeks.
  EXPECT_FALSE(deLaBase.HeuresP1Differentes(Ecole.Professeurs[1]));
  affiche.Domaine = TDH::Intervalle(1, 9) | TDH::Intervalle(13, 52);

  // A list given no services paints with the base's: the cell red for the first teacher only
  // once a week differs.
  TLigneColonnesProfesseurs ligne;
  ligne.Base = Base;
  TPeintresColonnesProfesseurs peintres;
  peintres.Ligne = &ligne;
  peintres.ProfesseurDeLigne = [&](int rang) { return rang >= 1 && rang <= 2 ? Ecole.Professeurs[rang - 1] : 0u; };
  TBVSkinListe liste;
  liste.AjouterColonne(ColonnesProfesseurs[33], 80, {}, {}, peintres.PeintreCellule(33));
  TZoKStringList& interne = *liste.ListeInterne();
  interne.SetFixedCols(0);
  interne.SetRowCount(3);
  interne.SetDefaultRowHeight(20);
  liste.resize(110, 90);
  liste.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
  const auto rouges = [&](const QImage& image, int rang) {
    const TRect r = interne.RectangleDeCellule(0, rang);
    int n = 0;
    for (int y = r.Top + 3; y < r.Bottom - 3; ++y)
      for (int x = r.Left + 2; x < r.Right - 1; ++x) {
        const QColor c(image.pixel(x, y));
        n += c.red() > 150 && c.green() < 100 && c.blue() < 100;
      }
    return n;
  };
  const QImage egales = KitTest::Rendu(interne, "liste-professeurs-heures-p1-egales");
  EXPECT_EQ(rouges(egales, 1), 0);
  ASSERT_FALSE(DeposerUnCours(*Edt, une, TDH::Intervalle(20, 20), 0));
  interne.update();
  const QImage differentes = KitTest::Rendu(interne, "liste-professeurs-heures-p1-differentes");
  EXPECT_GT(rouges(differentes, 1), 3);
  EXPECT_EQ(rouges(differentes, 2), 0);
}

// The header: the discipline's long caption centred (the short one in a narrow cell); the
// family column's pencil at 2 to 17 pixels, then the family's name, or the translated
// "WinAffFamilleFamille" without a family.
TEST_F(PeintresColonnesProfesseurs, HeaderCaptionsAndFamilyPencil) {
  TContextePeintresEssai contexte;
  for (const auto& [id, court, long_] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"ColProfDisci", "Disc.", "Discipline du professeur"}, {"ColProfFamille", "Fam.", "Famille"},
           {"ColProfCns", "Cns", "Conseils"}}) {
    TLigneCatalogueColonne l;
    l.Genre = 4;
    l.NumeroListe = ListeProfesseurs;
    l.Identifiant = id;
    l.TitreCourt = court;
    l.TitreLong = long_;
    ASSERT_TRUE(contexte.Memoire.Ajouter(l));
  }
  for (const std::string famille : {"", "Sciences"}) {
    for (int largeur : {220, 70}) {
      TTitresColonnesProfesseurs titres;
      titres.Contexte = &contexte;
      titres.NomFamille = famille;
      TZoKStringList liste;
      liste.AjouterColonne("ColProfDisci", largeur, {}, {}, {}, {}, titres.PeintreTitre());
      liste.AjouterColonne("ColProfFamille", 150, {}, {}, {}, {}, titres.PeintreTitre());
      liste.AjouterColonne("ColProfCns", 150, {}, {}, {}, {}, titres.PeintreTitre());
      liste.SetFixedCols(0);
      liste.SetRowCount(2);
      liste.SetDefaultRowHeight(20);
      liste.resize(largeur + 300 + 20, 60);
      liste.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
      const QImage image = KitTest::Rendu(liste, "liste-professeurs-titres");
      QFont gras = liste.font();
      gras.setBold(true);
      const QFontMetrics m(gras);
      const TRect disc = liste.RectangleDeCellule(0, 0), fam = liste.RectangleDeCellule(1, 0);
      const std::string attendu = largeur == 220 ? "Discipline du professeur" : "Disc.";
      const auto [g, d] = etendueSombre(image, disc.Left + 2, disc.Right - 2, disc.Top + 3, disc.Bottom - 3);
      EXPECT_NEAR(d - g, m.horizontalAdvance(QString::fromStdString(attendu)), 4) << largeur;
      EXPECT_NEAR((g + d) / 2, (disc.Left + disc.Right) / 2, 3) << largeur;
      // The pencil: coloured pixels between 2 and 18 pixels from the left.
      int colores = 0;
      for (int y = fam.Top; y < fam.Bottom; ++y)
        for (int x = fam.Left + 2; x < fam.Left + 18; ++x)
          if (qAlpha(image.pixel(x, y)) == 255 && qRed(image.pixel(x, y)) > 150 && qBlue(image.pixel(x, y)) < 100)
            ++colores;
      EXPECT_GT(colores, 8);
      const std::string nom = famille.empty() ? TraduireOuCle("WinAffFamilleFamille") : famille;
      const auto [gf, df] = etendueSombre(image, fam.Left + 19, fam.Right - 2, fam.Top + 3, fam.Bottom - 3);
      EXPECT_NEAR(df - gf, m.horizontalAdvance(QString::fromStdString(nom)), 4) << famille;
      EXPECT_NEAR(gf, fam.Left + 17 + 4, 2) << famille;
      // The council column: its short caption after the pencil, then, 15 pixels after it, the
      // chosen period in a white box (all periods: "FicRessoTous"), in a smaller font.
      const TRect cns = liste.RectangleDeCellule(2, 0);
      const int apres = cns.Left + 17 + 3 + m.horizontalAdvance("Cns");
      const auto [gc, dc] = etendueSombre(image, cns.Left + 19, apres + 5, cns.Top + 3, cns.Bottom - 3);
      EXPECT_NEAR(dc - gc, m.horizontalAdvance("Cns"), 4);
      EXPECT_EQ(QColor(image.pixel(apres + 15 + 5, cns.Top + 4)), QColor(Qt::white));
      QFont petite = gras;
      if (gras.pointSizeF() > 0)
        petite.setPointSizeF(gras.pointSizeF() - 2);
      else
        petite.setPixelSize(gras.pixelSize() - 2);
      const std::string tous = TraduireOuCle("FicRessoTous");
      const auto [gt, dt] = etendueSombre(image, apres + 15, cns.Right - 2, cns.Top + 3, cns.Bottom - 3);
      EXPECT_NEAR(dt - gt, QFontMetrics(petite).horizontalAdvance(QString::fromStdString(tous)), 4);
    }
  }
}

// The publication column: the red printer centred in the cell of a teacher whose timetable
// was never printed, a plain background for one printed since its last change.
TEST_F(PeintresColonnesProfesseurs, ThePublicationColumnMarksTheTimetablesNotPrinted) {
  const std::vector<std::uint32_t> profs = Ecole.Professeurs;
  ASSERT_TRUE(CreerPublication(Base, GenreExProfesseur, profs[1], PublicationImpression, 0,
                               TypeDomaineHebdomadaire::AnneeEntiere(), HUGE_VAL, nullptr));
  TLigneColonnesProfesseurs ligne;
  ligne.Base = Base;
  TPeintresColonnesProfesseurs peintres;
  peintres.Ligne = &ligne;
  peintres.ProfesseurDeLigne = [&](int rang) { return rang >= 1 && rang <= 2 ? profs[rang - 1] : 0u; };
  TBVSkinListe liste;
  liste.AjouterColonne(ColonnesProfesseurs[56], 60, {}, {}, peintres.PeintreCellule(56));
  TZoKStringList& interne = *liste.ListeInterne();
  interne.SetFixedCols(0);
  interne.SetRowCount(3);
  interne.SetDefaultRowHeight(20);
  liste.resize(100, 90);
  liste.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
  const QImage image = KitTest::Rendu(interne, "liste-professeurs-publication");
  const auto rouges = [&](int rang, int& gauche, int& droite) {
    const TRect r = interne.RectangleDeCellule(0, rang);
    int n = 0;
    gauche = r.Right, droite = r.Left;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (const QColor c(image.pixel(x, y)); c.red() > 150 && c.green() < 90 && c.blue() < 90) {
          ++n;
          gauche = std::min(gauche, x);
          droite = std::max(droite, x + 1);
        }
    return n;
  };
  int gauche = 0, droite = 0;
  EXPECT_GT(rouges(1, gauche, droite), 10);
  const TRect r1 = interne.RectangleDeCellule(0, 1);
  EXPECT_NEAR((gauche + droite) / 2, (r1.Left + r1.Right) / 2, 2) << "centred";
  EXPECT_EQ(rouges(2, gauche, droite), 0);
  const TRect r2 = interne.RectangleDeCellule(0, 2);
  EXPECT_EQ(QColor(image.pixel(r2.Left + 3, r2.Top + 10)), VersQColor(TBVSkinListe::CouleurFondSkinListe(&interne)));
}

}  // namespace
}  // namespace brevanor::test
