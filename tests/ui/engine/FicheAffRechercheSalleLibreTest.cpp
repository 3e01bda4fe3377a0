// The free-room search display opened headless over a placement base of two days of ten
// steps with rooms and a subject made through the product's orders, the search module faked
// (it fills the two result tables): the captions and widths, the grid as painted for a weekly
// and a fortnightly search (counts, half-cell colours, the red chosen block), the room list
// rows, the action button enabled by a click in the list, a refused search.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <array>
#include <cstdlib>
#include <vector>

#include "app/application/PreferencesUtilisateur.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/search/OutilsStrategies.h"
#include "model/orders/ResultatParCode.h"
#include "model/courses/Classes.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/reference/Sites.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/Skin.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/engine/FicheAffRechercheSalleLibre.h"
#include "ui/engine/FicheAffRechercheSalleLibreProgramme.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TApplicationSalleLibreEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

// The program's answers over the base, the active period's closing scripted.
class TProgrammeSalleLibreEssai : public TApplicationRechercheSalleLibreProgramme {
 public:
  using TApplicationRechercheSalleLibreProgramme::TApplicationRechercheSalleLibreProgramme;
  bool PeriodeCloturee() override { return Cloturee; }
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  bool Cloturee = false;
  std::uint8_t Genre = 0;
};

// The grid's hours: the day starts at 8:00, steps of 30 minutes.
class THeuresSalleLibreEssai : public IServicesClasses {
 public:
  std::uint32_t EtablissementPrincipal() override { return 0; }
  std::uint32_t HeuresEcourteesParDefaut() override { return 0; }
  std::uint32_t ProfesseurVide() override { return 0; }
  std::string TexteHeurePlace(std::uint32_t bord, std::uint32_t pas) override {
    const std::uint32_t minutes = 8 * 60 + (pas + bord) * 30;
    const std::string m = std::to_string(minutes % 60);
    return std::to_string(minutes / 60) + ":" + (m.size() == 1 ? "0" + m : m);
  }
};

// The search module: its tables filled from the script at each search, its calls noted.
class TRechercheSallesLibresEssai : public IRechercheSallesLibres {
 public:
  using TTable = std::vector<std::vector<std::uint32_t>>;
  explicit TRechercheSallesLibresEssai(std::size_t places) : Tables{TTable(places), TTable(places)}, Resultat(Tables) {}
  TEtatRechercheLibre& Etat() override { return EtatModule; }
  bool RechercherSallesLibres(std::uint32_t duree, std::uint8_t periode) override {
    Recherches.push_back({duree, periode});
    Tables = Resultat;
    for (const TTable& t : Tables)
      for (const auto& l : t)
        if (!l.empty()) return true;
    return false;
  }
  const std::vector<std::uint32_t>& SallesLibres(std::uint8_t table, std::uint32_t place) override {
    return Tables.at(table - 1).at(place);
  }
  void ViderSallesLibres() override {
    for (TTable& t : Tables)
      for (auto& l : t) l.clear();
  }
  std::uint32_t CreerCoursSurSalles(std::uint32_t matiere, std::uint32_t duree, std::uint8_t periode, std::uint32_t,
                                    const std::vector<std::uint32_t>& salles, const TypeDomaineHebdomadaire&) override {
    Creation = {matiere, duree, periode};
    SallesCreation = salles;
    return 500;
  }
  bool PlacerCoursSurSalles(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                            const TypeDomaineHebdomadaire&, std::uint8_t, const std::vector<std::uint32_t>&) override {
    Placement = {cours, place, periode};
    return true;
  }
  TEtatRechercheLibre EtatModule;
  std::array<TTable, 2> Tables, Resultat;
  std::vector<std::array<std::uint32_t, 2>> Recherches;
  std::vector<std::uint32_t> Creation, SallesCreation, Placement;
};

class FicheAffRechercheSalleLibreTest : public CalculEssai {
 protected:
  void SetUp() override {
    CalculEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&ApplicationKit);
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
    // Three rooms through the room orders, with their capacities.
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerSitesParDefaut(base, &r));
    ASSERT_TRUE(CreerSallesParDefaut(base, &r));
    for (const auto& [nom, capacite] : {std::pair{"B12", 30u}, {"Labo", 24u}, {"Gymnase", 0u}}) {
      ASSERT_TRUE(CreerSalle(base, nom, &r)) << nom;
      Salles.push_back(TAccesSalles::Courante(base));
      if (capacite != 0) {
        ASSERT_TRUE(ModifierCapaciteSalle(base, capacite, &r));
      }
    }
    // A second subject after the base's own, and a course.
    ASSERT_TRUE(CreerMatiere(TMatiere::Table(base), "MATHS", "Mathématiques", &r));
    maths = TMatiere::NumeroDeLibelleEtCode(base, "Mathématiques", "MATHS");
    ASSERT_NE(maths, 0u);
    ASSERT_TRUE(CoursCalcul(2, {{GenreProfesseur, prof}}) != 0);
    InstallerServicesClasses(contexte, 0, &Heures);
    Skin.ChargerSkin();
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    Programme = std::make_unique<TProgrammeSalleLibreEssai>(Application, contexte, 0);
    Recherche = std::make_unique<TRechercheSallesLibresEssai>(20);
  }
  void TearDown() override {
    Fiche.reset();
    Programme.reset();
    InstallerServicesClasses(contexte, 0, nullptr);
    InstallerApplicationKit(nullptr);
    Kit.reset();
    CalculEssai::TearDown();
  }
  // The display made, laid out at a width level (its needed width) and entered.
  TFicheAffRechercheSalleLibre& Ouvrir(std::uint8_t niveau = 4) {
    Fiche.reset();
    Fiche = std::make_unique<TFicheAffRechercheSalleLibre>(contexte, *Programme, *Recherche);
    TInfosDisposition d;
    d.NiveauLargeur = niveau;
    QSize taille(0, 600);
    Fiche->GetTailleNecessaire(d, taille);
    Fiche->resize(taille.width(), 600);
    Fiche->Placer(d, taille, {0, 0, taille.width(), 600});
    Fiche->PanelSalleLibre->SetBVSkinData(&Skin);
    Fiche->Entrer();
    Fiche->show();
    return *Fiche;
  }
  static QString Texte(const char* cle) { return QString::fromStdString(TexteModele(cle)); }
  static QString Compte(const char* cle, int n) { return Texte(cle) + " (" + QString::number(n) + ")"; }
  static int PixelsDe(const QImage& image, const QRect& zone, QRgb couleur) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
    return n;
  }
  // A half of a cell of the grid in the window's pixels.
  QRect Demi(int colonne, int ligne, std::uint8_t demi) const {
    const TRect r = Fiche->RectangleDemi(colonne, ligne, demi);
    const QPoint o = Fiche->GrilleSalles->Surface()->mapTo(Fiche.get(), QPoint(r.Left, r.Top));
    return QRect(o, QSize(r.Right - r.Left, r.Bottom - r.Top));
  }
  // A point of a half-cell out of its number's way (its lower quarter), in the window.
  QPoint Fond(int colonne, int ligne, std::uint8_t demi) const {
    const QRect r = Demi(colonne, ligne, demi);
    return {r.left() + 2, r.bottom() - 1};
  }
  QRgb Couleur(const QImage& image, int colonne, int ligne, std::uint8_t demi) const {
    return image.pixel(Fond(colonne, ligne, demi)) & 0xFFFFFF;
  }
  void Presser(int colonne, int ligne, std::uint8_t demi) {
    const TRect r = Fiche->RectangleDemi(colonne, ligne, demi);
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    Fiche->GrilleSalles->SourisBas(Qt::LeftButton, {Qt::LeftButton, {}, false}, x, y);
    Fiche->GrilleSalles->SourisHaut(Qt::LeftButton, {Qt::NoButton, {}, false}, x, y);
  }
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  // Cell (column, row) of the room list, in the window.
  QRect CelluleListe(int colonne, int ligne) const {
    TZoKStringList* l = Fiche->RechercheListeSalles->ListeInterne();
    const TRect r = l->RectangleDeCellule(colonne, ligne);
    const QPoint o = l->mapTo(Fiche.get(), QPoint(r.Left, r.Top));
    return QRect(o, QSize(r.Right - r.Left, r.Bottom - r.Top));
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationSalleLibreEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  std::unique_ptr<TProgrammeSalleLibreEssai> Programme;
  std::unique_ptr<TRechercheSallesLibresEssai> Recherche;
  std::unique_ptr<TFicheAffRechercheSalleLibre> Fiche;
  std::vector<std::uint32_t> Salles;
  std::uint32_t maths = 0;
  TBVbsSkinData Skin;
  THeuresSalleLibreEssai Heures;
};

constexpr QRgb salleLibreBlanc = 0xFFFFFF, salleLibreRouge = 0xFF0000, salleLibreGrisCouvert = 0xE3E3E3;

}  // namespace

// The controls named and captioned from the translation keys; the widths by font size index.
TEST_F(FicheAffRechercheSalleLibreTest, LibellesNomsEtLargeurs) {
  TFicheAffRechercheSalleLibre& f = Ouvrir();
  EXPECT_EQ(TFicheAffRechercheSalleLibre::Fenetre(), &f);
  EXPECT_EQ(f.ControlePrincipal(), f.PanelSalleLibre);
  EXPECT_TRUE(f.PanelSalleLibre->isVisible());
  for (const char* nom : {"PanelSalleLibre", "PanelTitreSalleLibre", "GrilleSalles", "TitreGrille",
                          "RechercheListeSalles", "TitreListeSalles", "GroupeRechercheSalle", "SallesExtraites",
                          "SallesSelectionnees", "ToutesLesSalles", "BtnSallesExtraites", "PanelPeriode",
                          "PanelHebdomadaire", "PanelQuinzaine", "PanelDuree", "LabelDuree", "SaisieDuree",
                          "PanelCapacite", "LabelEffectif", "Effectif", "Rechercher", "PanelMatiereCours", "Label1",
                          "MatiereDuCours", "PanelInfos", "CaptionInfos", "PlacerCreerLeCours"})
    EXPECT_NE(f.findChild<QWidget*>(nom), nullptr) << nom;
  EXPECT_EQ(f.Rechercher->Caption(), Texte("FicAffRechercheSalleLibreRechercher"));
  EXPECT_EQ(f.PlacerCreerLeCours->Caption(), Texte("FicAffRechercheSalleLibreCreerLeCours"));
  EXPECT_EQ(f.LabelEffectif->Caption(), Texte("FicAffRechercheSalleLibreCapacite"));
  EXPECT_EQ(f.LabelDuree->Caption(), Texte("FicAffRechercheSalleLibreDuree"));
  EXPECT_EQ(f.PanelHebdomadaire->Caption(), Texte("FicAffRechercheSalleLibreHebdomadaire"));
  EXPECT_EQ(f.PanelQuinzaine->Caption(), Texte("FicAffRechercheSalleLibreParQuinzaine"));
  EXPECT_EQ(f.GroupeRechercheSalle->Caption(), QString::fromUtf8("Salles sur lesquelles la recherche est réalisée"));
  EXPECT_EQ(f.Label1->Caption(), Texte("FicAffRechercheSalleLibreMatiereDuCours"));
  EXPECT_EQ(f.TitreListeSalles->Caption(), Texte("FicAffRechercheSalleLibreSalles"));
  EXPECT_EQ(f.TitreGrille->Caption(), QString::fromUtf8("Choix de la place et de la matière"));
  EXPECT_EQ(f.BtnSallesExtraites->Caption(), Texte("FicAffRechercheSalleLibreVoir"));
  EXPECT_EQ(f.PanelTitreSalleLibre->Caption(), Texte("FicAffRechercheSalleLibreRechercheLibres") + " - " +
                                                 Texte("FicAffRechercheSalleLibreTitreCours"));
  // The radio buttons count the rooms: none selected or extracted, three but the no-room one.
  EXPECT_EQ(f.SallesSelectionnees->Caption(), Compte("FicAffRechercheSalleLibreSallesSelectionnees", 0));
  EXPECT_EQ(f.SallesExtraites->Caption(), Compte("FicAffRechercheSalleLibreSallesExtraites", 0));
  EXPECT_EQ(f.ToutesLesSalles->Caption(), Compte("FicAffRechercheSalleLibreToutesLesSalles", 3));
  EXPECT_TRUE(f.ToutesLesSalles->Checked());
  EXPECT_FALSE(f.BtnSallesExtraites->isVisible());
  // Creation mode: one-hour weekly durations of the base's steps, its subject listed.
  EXPECT_TRUE(f.PanelHebdomadaire->Checked());
  ASSERT_EQ(f.SaisieDuree->count(), 10);
  EXPECT_EQ(f.SaisieDuree->currentIndex(), 1);
  // The subjects from the second of the label order on.
  EXPECT_EQ(f.MatiereDuCours->count(), static_cast<int>(TMatiere::NombreArticles(base)) - 1);
  EXPECT_EQ(f.MatiereDuCours->currentText(), QString::fromUtf8("Mathématiques"));
  EXPECT_TRUE(f.Rechercher->isEnabled());
  EXPECT_FALSE(f.PlacerCreerLeCours->isEnabled());
  EXPECT_FALSE(f.GrilleSalles->isEnabled());
  EXPECT_EQ(f.GrilleSalles->ColCount(), 2);
  EXPECT_EQ(f.GrilleSalles->RowCount(), 10);
  // The days over the columns, the hours on the bars between steps, the day's end last.
  EXPECT_EQ(f.GrilleSalles->TitreColonnes(), (QStringList{"lundi", "mardi"}));
  EXPECT_EQ(f.GrilleSalles->TitreLignes(),
            (QStringList{"8:00", "", "9:00", "", "10:00", "", "11:00", "", "12:00", "", "13:00"}));

  struct Cas {
    std::uint8_t Niveau;
    int Taille, Droite;
  } const cas[] = {{1, 345, 140}, {2, 465, 150}, {3, 565, 155}, {4, 675, 185},
                   {5, 800, 215}, {6, 945, 225}, {7, 1140, 235}};
  for (const Cas& c : cas) {
    TInfosDisposition d;
    d.NiveauLargeur = c.Niveau;
    QSize taille(10, 20);
    f.GetTailleNecessaire(d, taille);
    EXPECT_EQ(taille, QSize(c.Taille, 20)) << int(c.Niveau);
    f.Placer(d, taille, {0, 0, c.Taille, 600});
    EXPECT_EQ(f.PanelDroite->width(), c.Droite) << int(c.Niveau);
    EXPECT_EQ(f.GroupeRechercheSalle->width(), f.PanelGroupBox->width() - 6);
    EXPECT_GE(f.RechercheListeSalles->GetLargeurColonneNommee("1"), 50);
  }
}

// A weekly search: one number a cell, white where rooms are free, light grey within the span
// of a start, the grid's colour elsewhere; a press makes the red block and lists the rooms; a
// click in the list enables the creation, which hands the rooms and the place on.
TEST_F(FicheAffRechercheSalleLibreTest, RechercheHebdomadairePeinteEtPlacement) {
  TFicheAffRechercheSalleLibre& f = Ouvrir();
  Recherche->Resultat[0][0] = {Salles[0], Salles[1], Salles[2]};
  Recherche->Resultat[0][4] = {Salles[1]};
  Recherche->Resultat[1][0] = {Salles[0]};  // week B: not shown with the weekly rhythm
  f.Rechercher->OnClick(f.Rechercher);
  ASSERT_EQ(Recherche->Recherches.size(), 1u);
  EXPECT_EQ(Recherche->Recherches[0], (std::array<std::uint32_t, 2>{2, 2})) << "one hour, every week";
  EXPECT_TRUE(f.GrilleSalles->isEnabled());
  EXPECT_FALSE(f.PanelInfos->isVisible());

  QImage image = KitTest::Rendu(f, "FicheAffRechercheSalleLibreAvant");
  const QRgb propre = VersQColor(f.GrilleSalles->GrilleColor()).rgb() & 0xFFFFFF;
  EXPECT_EQ(Couleur(image, 0, 0, 1), salleLibreBlanc);
  EXPECT_EQ(Couleur(image, 0, 1, 1), salleLibreGrisCouvert) << "inside the span of the start above";
  EXPECT_EQ(Couleur(image, 0, 4, 1), salleLibreBlanc);
  EXPECT_EQ(Couleur(image, 0, 5, 1), salleLibreGrisCouvert);
  EXPECT_EQ(Couleur(image, 0, 6, 1), propre);
  EXPECT_EQ(Couleur(image, 1, 0, 1), propre);
  EXPECT_GT(PixelsSombres(image, Demi(0, 0, 1)), 3) << "the count 3 is written";
  EXPECT_EQ(PixelsSombres(image, Demi(0, 1, 1)), 0) << "no count without free rooms";

  // The press on the first start: the block of two steps in red, its count in bold white.
  Presser(0, 0, 1);
  EXPECT_FALSE(f.PlacerCreerLeCours->isEnabled());
  ASSERT_EQ(f.RechercheListeSalles->RowCount(), 3);
  image = KitTest::Rendu(f, "FicheAffRechercheSalleLibrePresse");
  EXPECT_EQ(Couleur(image, 0, 0, 1), salleLibreRouge);
  EXPECT_EQ(Couleur(image, 0, 1, 1), salleLibreRouge);
  EXPECT_EQ(Couleur(image, 0, 4, 1), salleLibreBlanc);
  EXPECT_GT(PixelsDe(image, Demi(0, 0, 1), salleLibreBlanc), 3) << "the count in white on red";
  // The rows: the names, the capacities (none for the gymnasium).
  for (int n = 0; n < 3; ++n) EXPECT_GT(PixelsSombres(image, CelluleListe(0, n)), 10) << n;
  EXPECT_GT(PixelsSombres(image, CelluleListe(1, 0)), 5) << "30 seats";
  EXPECT_GT(PixelsSombres(image, CelluleListe(1, 1)), 5) << "24 seats";
  EXPECT_EQ(PixelsSombres(image, CelluleListe(1, 2)), 0) << "no capacity given";

  // A click on a room enables the creation; it gets the room and places the new course there.
  f.RechercheListeSalles->CliquerLigne(2);
  EXPECT_TRUE(f.PlacerCreerLeCours->isEnabled());
  image = KitTest::Rendu(f, "FicheAffRechercheSalleLibre");
  f.PlacerCreerLeCours->OnClick(f.PlacerCreerLeCours);
  EXPECT_EQ(Recherche->SallesCreation, std::vector<std::uint32_t>{Salles[1]});
  EXPECT_EQ(Recherche->Creation, (std::vector<std::uint32_t>{maths, 2, 2})) << "the subject listed first";
  EXPECT_EQ(Recherche->Placement, (std::vector<std::uint32_t>{500, 0, 2}));
  // The room is marked extracted in the base: the next refresh counts it.
  EXPECT_TRUE(TAccesSalles::EstExtraite(base, Salles[1], false));
  f.Actualiser(0);
  EXPECT_EQ(f.SallesExtraites->Caption(), Compte("FicAffRechercheSalleLibreSallesExtraites", 1));
  // A new choice of duration resets the result: the grid and the action button disabled.
  f.SaisieDuree->setCurrentIndex(0);
  EXPECT_FALSE(f.GrilleSalles->isEnabled());
  EXPECT_FALSE(f.PlacerCreerLeCours->isEnabled());
  EXPECT_EQ(f.Modele().LignesListe, 0);
}

// A fortnightly search: two numbers a cell, week A on the left, week B on the right; a press
// on the right half chooses week B.
TEST_F(FicheAffRechercheSalleLibreTest, RechercheParQuinzaineDeuxMoities) {
  TFicheAffRechercheSalleLibre& f = Ouvrir();
  f.PanelQuinzaine->Click();
  ASSERT_FALSE(f.Modele().Hebdomadaire());
  Recherche->Resultat[0][2] = {Salles[0]};
  Recherche->Resultat[1][2] = {Salles[0], Salles[1]};
  Recherche->Resultat[1][12] = {Salles[2]};
  f.Rechercher->OnClick(f.Rechercher);
  EXPECT_EQ(Recherche->Recherches.back()[1], 0u);
  QImage image = KitTest::Rendu(f, "FicheAffRechercheSalleLibreQuinzaine");
  const QRgb propre = VersQColor(f.GrilleSalles->GrilleColor()).rgb() & 0xFFFFFF;
  EXPECT_EQ(Couleur(image, 0, 2, 1), salleLibreBlanc);
  EXPECT_EQ(Couleur(image, 0, 2, 2), salleLibreBlanc);
  EXPECT_GT(PixelsSombres(image, Demi(0, 2, 1)), 3);
  EXPECT_GT(PixelsSombres(image, Demi(0, 2, 2)), 3);
  EXPECT_EQ(Couleur(image, 1, 2, 1), propre) << "day 2, week A: nothing";
  EXPECT_EQ(Couleur(image, 1, 2, 2), salleLibreBlanc) << "day 2, week B: the gymnasium";
  EXPECT_EQ(PixelsSombres(image, Demi(1, 2, 1)), 0);
  EXPECT_LT(Demi(0, 2, 1).right(), Demi(0, 2, 2).left()) << "the halves side by side";

  Presser(0, 2, 2);
  EXPECT_EQ(f.Modele().QuinzaineChoisie, 2);
  EXPECT_EQ(f.RechercheListeSalles->RowCount(), 2);
  image = KitTest::Rendu(f, "FicheAffRechercheSalleLibreQuinzaineB");
  EXPECT_EQ(Couleur(image, 0, 2, 2), salleLibreRouge);
  EXPECT_EQ(Couleur(image, 0, 3, 2), salleLibreRouge);
  EXPECT_EQ(Couleur(image, 0, 2, 1), salleLibreBlanc) << "week A is not the chosen half";
  // A start whose block would leave the day gives no place and no room.
  Presser(1, 9, 2);
  EXPECT_EQ(f.Modele().LignesListe, 0);
  image = KitTest::Rendu(f, "FicheAffRechercheSalleLibreHorsJournee");
  EXPECT_EQ(PixelsSombres(image, CelluleListe(0, 0)), 0) << "no room listed";
}

// A refused search (the active period closed) shows the information panel with its text and
// disables the search; a search that finds nothing says so.
TEST_F(FicheAffRechercheSalleLibreTest, RechercheRefuseeEtRienTrouve) {
  Programme->Cloturee = true;
  TFicheAffRechercheSalleLibre& f = Ouvrir();
  EXPECT_TRUE(f.PanelInfos->isVisible());
  EXPECT_EQ(f.CaptionInfos->Caption(), Texte("FicAffRechercheSalleLibrePeriodeCloturee"));
  EXPECT_FALSE(f.Rechercher->isEnabled());
  const QImage image = KitTest::Rendu(f, "FicheAffRechercheSalleLibreRefus");
  EXPECT_GT(PixelsSombres(image, Zone(f.CaptionInfos)), 20) << "the refusal is painted";

  Programme->Cloturee = false;
  f.Actualiser(0);
  EXPECT_TRUE(f.Rechercher->isEnabled());
  EXPECT_FALSE(f.PanelInfos->isVisible());
  f.Rechercher->OnClick(f.Rechercher);
  EXPECT_TRUE(f.PanelInfos->isVisible());
  EXPECT_EQ(f.CaptionInfos->Caption(), Texte("WinLibreAucunePlaceTrouvee"));
  f.Sortir();
  EXPECT_FALSE(Recherche->EtatModule.RechercheLibreActive);
}

// With the course list current and no course on the card: the creation settings hidden, the
// extracted rooms in the place of the selected ones with their button beside them, the search
// refused with the reason shown.
TEST_F(FicheAffRechercheSalleLibreTest, ListeDesCoursSansCoursSurLaFiche) {
  Programme->Genre = 7;
  TFicheAffRechercheSalleLibre& f = Ouvrir();
  EXPECT_EQ(f.PanelTitreSalleLibre->Caption(), Texte("FicAffRechercheSalleLibreRechercheLibres") + " - " +
                                                   Texte("FicAffRechercheSalleLibreTitreRessource"));
  EXPECT_EQ(f.PlacerCreerLeCours->Caption(), Texte("FicAffRechercheSalleLibrePlacerLeCours"));
  for (QWidget* w : {static_cast<QWidget*>(f.PanelDuree), static_cast<QWidget*>(f.PanelPeriode),
                     static_cast<QWidget*>(f.PanelMatiereCours), static_cast<QWidget*>(f.SallesSelectionnees)})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  ASSERT_TRUE(f.BtnSallesExtraites->isVisible());
  const QRect extraites = f.SallesExtraites->geometry(), voir = f.BtnSallesExtraites->geometry();
  EXPECT_EQ(extraites.left(), f.SallesSelectionnees->geometry().left());
  EXPECT_EQ(voir.left(), extraites.right() + 1 + 5);
  EXPECT_LE(std::abs(voir.center().y() - extraites.center().y()), 1);
  EXPECT_GE(f.ToutesLesSalles->geometry().left(), extraites.left() + f.GroupeRechercheSalle->width() / 3);
  EXPECT_GT(f.ToutesLesSalles->geometry().left(), voir.right());
  EXPECT_FALSE(f.Rechercher->isEnabled());
  EXPECT_TRUE(f.PanelInfos->isVisible());
  EXPECT_EQ(f.CaptionInfos->Caption(), Texte("FicAffRechercheSalleLibreSelectionnerUnCours"));
  const QImage image = KitTest::Rendu(f, "FicheAffRechercheSalleLibreListeCours");
  EXPECT_GT(PixelsSombres(image, Zone(f.BtnSallesExtraites)), 10) << "the button's caption is painted";
}

// The placement preferences the search follows are the user's settings of its base.
TEST_F(FicheAffRechercheSalleLibreTest, LesPreferencesDePlacementSontCellesDeLaBase) {
  EXPECT_TRUE(Programme->DeplacementCoursVerrouillesPermis());  // no settings kept: the defaults
  EXPECT_EQ(Programme->EtatCoursPosesALaMain(), 3);
  auto parametres = std::make_unique<TParametresUtilisateurPreferences>();
  TPreferencesUtilisateur& p = parametres->Preferences(0);
  p.PermettreDeplacementCoursVerrouilles = 0;
  p.EtatCoursPosesALaMain = 1;
  parametres->Preferences(1).EtatCoursPosesALaMain = 2;  // another base's
  Application.DefinirParametresUtilisateur(std::move(parametres));
  EXPECT_FALSE(Programme->DeplacementCoursVerrouillesPermis());
  EXPECT_EQ(Programme->EtatCoursPosesALaMain(), 1);
  Application.DefinirParametresUtilisateur(nullptr);
}
