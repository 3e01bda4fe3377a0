// The teacher list window on a school built through the product's orders, painted offscreen:
// cell texts found at the cells' computed places, the sort column's change, the creation row's
// entries through the in-place editors, the selection's round trip, the next empty cell and the
// typed search.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/FicheListeProfesseurs.h"
#include "ui/resources/TrisListesKit.h"
#include "ui/resources/models/ReglagesListes.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/OutilsPeintresListes.h"

namespace brevanor::test {
namespace {

// The horizontal extent (left, right excluded) of the dark pixels inside a rectangle.
std::pair<int, int> flpEtendueSombre(const QImage& image, const QRect& r) {
  int gauche = r.right() + 1, droite = r.left();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < 110) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x + 1);
      }
  return {gauche, droite};
}

std::string flpMinuscules(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The columns the window shows, in order.
const std::vector<TColonneFicheListe> flpColonnes{
    {ColonneProfesseurNom, 120, {}}, {ColonneProfesseurPrenom, 90, {}}, {6, 60, {}}, {ColonneProfesseurQuotiteService, 70, {}},
    {35, 150, {}}};

class FicheListeProfesseursTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 5, 2, 3), ecole))
        << ecole.Erreur;
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = base;
    etat = std::make_unique<TListeProfesseursCourante>(base);
    ExtraireProfesseurs(etat->Genre, 0);
    for (const auto& [id, court, long_] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"ColProfNom", "Nom", "Nom"}, {"ColProfPrenom", "Prénom", "Prénom"}, {"ColProfAbreviation", "Abr.", "Abréviation"},
             {"ColProfApp", "Serv.", "Service"}, {"ColProfEmail", "Mél", "Adresse électronique"}}) {
      TLigneCatalogueColonne l;
      l.Genre = 4;
      l.NumeroListe = ListeProfesseurs;
      l.Identifiant = id;
      l.TitreCourt = court;
      l.TitreLong = long_;
      ASSERT_TRUE(titres.Memoire.Ajouter(l));
    }
    fiche = std::make_unique<TCustomFicheListeProfesseurs>(*etat);
    fiche->ContextePeintres = &titres;
    // The program's colour set, as the main window's skin gives it.
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    fiche->Liste()->SetBVSkinData(&skin);
    fiche->EnregistrerColonnes(flpColonnes);
    fiche->resize(540, 200);
    TRect zone{0, 0, 540, 200};
    fiche->Placer(TInfosDisposition{}, zone);
    fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    // The creation row's invitation, as the concrete forms give it.
    fiche->Liste()->ListeInterne()->LibelleCreationCourt = fiche->Liste()->ListeInterne()->LibelleCreationLong =
        QString::fromStdString(TraduireOuCle("WinConstNouveau"));
    // The generated teachers have no first name: one each, so that the column shows.
    const char* prenoms[] = {"Anne", "Bruno", "Claire", "David", "Emma", "Farid"};
    for (std::size_t i = 0; i < ecole.Professeurs.size(); ++i) Appliquer(ColonneProfesseurPrenom, ecole.Professeurs[i], prenoms[i % 6]);
    fiche->Remplir(0);
  }
  void TearDown() override {
    fiche.reset();
    etat.reset();
    fiches.reset();
    KitTest::TearDown();
  }
  // A cell in the window's coordinates (the column by its rank).
  QRect Cellule(int rang, int ligne) const {
    TBVSkinListe& l = *fiche->Liste();
    return VersQRect(l.RectangleDeCellule(rang, ligne)).translated(l.ListeInterne()->mapTo(fiche.get(), QPoint(0, 0)));
  }
  std::string Nom(std::uint32_t p) const { return TAccesProfesseurs::Texte(base, p, TexteProfesseur::Nom); }
  void Appliquer(std::int32_t colonne, std::uint32_t p, const std::string& valeur) {
    TLigneColonnesProfesseurs l = etat->Genre.LigneColonnes(p);
    l.ValeurSaisie = valeur;
    ASSERT_TRUE(DescriptionsColonnesProfesseurs[static_cast<std::size_t>(colonne)].Appliquer(l));
  }
  std::vector<std::uint32_t> Lignes() const {
    std::vector<std::uint32_t> r;
    for (std::uint32_t i = 0; i < fiche->NombreLignesProfesseurs(); ++i) r.push_back(fiche->ProfesseurDeLigne(2 + static_cast<int>(i)));
    return r;
  }
  // Every data cell's text is the column's text of the row's teacher, drawn at the left margin
  // (the service quota at the right margin) with its width.
  void VerifierCellules(const QImage& image) {
    const QFontMetrics m(fiche->Liste()->ListeInterne()->font());
    for (std::uint32_t i = 0; i < fiche->NombreLignesProfesseurs(); ++i) {
      const int ligne = 2 + static_cast<int>(i);
      TLigneColonnesProfesseurs l = etat->Genre.LigneColonnes(fiche->ProfesseurDeLigne(ligne));
      for (std::size_t rang = 0; rang < flpColonnes.size(); ++rang) {
        const std::int32_t colonne = flpColonnes[rang].Numero;
        const std::string texte = TexteColonneProfesseur(l, colonne);
        EXPECT_EQ(fiche->TexteCellule(static_cast<int>(rang), ligne), texte);
        const QRect r = Cellule(static_cast<int>(rang), ligne);
        const auto [g, d] = flpEtendueSombre(image, r.adjusted(1, 1, -1, -1));
        if (texte.empty()) {
          EXPECT_GE(g, d) << ligne << " " << colonne;
          continue;
        }
        const int largeur = std::min(m.horizontalAdvance(QString::fromStdString(texte)), r.width() - 6);
        EXPECT_NEAR(d - g, largeur, 4) << ligne << " " << colonne << " " << texte;
        if (colonne == ColonneProfesseurQuotiteService)
          EXPECT_NEAR(d, r.right() + 1 - 3, 3) << texte;
        else
          EXPECT_NEAR(g, r.left() + 3, 2) << ligne << " " << colonne << " " << texte;
      }
    }
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TContexteFichesCours> fiches;
  std::unique_ptr<TListeProfesseursCourante> etat;
  TContextePeintresEssai titres;
  TBVbsSkinData skin;
  std::unique_ptr<TCustomFicheListeProfesseurs> fiche;
};

TEST_F(FicheListeProfesseursTest, RowsInNameOrderWithTheirCellsPaintedAtTheirColumns) {
  ASSERT_EQ(fiche->NombreLignesProfesseurs(), ecole.Professeurs.size());
  EXPECT_EQ(fiche->Liste()->RowCount(), 2 + static_cast<int>(ecole.Professeurs.size()));
  const std::vector<std::uint32_t> lignes = Lignes();
  for (std::size_t i = 1; i < lignes.size(); ++i)
    EXPECT_LE(flpMinuscules(Nom(lignes[i - 1])), flpMinuscules(Nom(lignes[i])));
  Appliquer(35, lignes[0], "premier@ecole.fr");
  Appliquer(6, lignes[1], "ABC");
  const QImage image = KitTest::Rendu(*fiche, "liste-professeurs-fenetre");
  VerifierCellules(image);
  // The header row shows the catalogue's caption, centred.
  QFont gras = fiche->Liste()->ListeInterne()->font();
  gras.setBold(true);
  // The extent of the pixels that differ from the header cell's background.
  const QRect titre = Cellule(0, 0).adjusted(1, 1, -1, -1);
  const QColor fond(image.pixel(titre.left() + 1, titre.center().y()));
  int g = titre.right() + 1, d = titre.left();
  for (int y = titre.top(); y <= titre.bottom(); ++y)
    for (int x = titre.left(); x <= titre.right(); ++x)
      if (std::abs(QColor(image.pixel(x, y)).lightness() - fond.lightness()) > 60) {
        g = std::min(g, x);
        d = std::max(d, x + 1);
      }
  EXPECT_NEAR(d - g, QFontMetrics(gras).horizontalAdvance("Nom"), 3);
  EXPECT_NEAR((g + d) / 2, titre.center().x(), 3);
  // A column identifier that only begins like a teacher column gives no text.
  EXPECT_EQ(TexteCelluleListeProfesseurs(etat->Genre, etat->Contenu, "ColProfNo", 1), "");
  EXPECT_EQ(TexteCelluleListeProfesseurs(etat->Genre, etat->Contenu, "ColProfNom", 1), Nom(lignes[0]));
}

// Editable cells keep the list's white; a read-only list draws every cell on the skin's
// background, except on a selected row.
TEST_F(FicheListeProfesseursTest, AReadOnlyListShowsItsCellsOnTheSkinBackground) {
  const QRgb fondSkin = VersQColor(TBVSkinListe::CouleurFondSkinListe(fiche->Liste()->ListeInterne())).rgb() & 0xFFFFFF;
  ASSERT_NE(fondSkin, 0xFFFFFFu);
  const auto fond = [&](const QImage& image, int rang, int ligne) {
    const QRect r = Cellule(rang, ligne);
    return image.pixel(r.right() - 1, r.bottom() - 1) & 0xFFFFFF;
  };
  QImage image = KitTest::Rendu(*fiche, "liste-professeurs-modifiable");
  for (int rang = 0; rang < static_cast<int>(flpColonnes.size()); ++rang) EXPECT_EQ(fond(image, rang, 3), 0xFFFFFFu) << rang;
  fiche->Remplir(ListeLectureSeule);
  EXPECT_EQ(fiche->NombreLignesProfesseurs(), ecole.Professeurs.size());  // still the extracted teachers
  fiche->Liste()->SelectionnerLigne(1);
  image = KitTest::Rendu(*fiche, "liste-professeurs-lecture-seule");
  for (int rang = 0; rang < static_cast<int>(flpColonnes.size()); ++rang) {
    EXPECT_EQ(fond(image, rang, 3), fondSkin) << rang;
    EXPECT_NE(fond(image, rang, 2), fondSkin) << rang;  // the selected row
  }
}

TEST_F(FicheListeProfesseursTest, AChangeOfSortColumnReordersTheRows) {
  const std::vector<std::uint32_t> parNom = Lignes();
  ASSERT_GE(parNom.size(), 3u);
  // Abbreviations in the reverse name order, the last teacher without one.
  for (std::size_t i = 0; i + 1 < parNom.size(); ++i)
    Appliquer(6, parNom[i], std::string(1, static_cast<char>('Z' - i)));
  fiche->ChangerCritereTri(6);
  EXPECT_EQ(etat->Tri.CritereTri, 6);
  std::vector<std::uint32_t> attendu(parNom.rbegin() + 1, parNom.rend());
  attendu.push_back(parNom.back());  // an empty text sorts last
  EXPECT_EQ(Lignes(), attendu);
  const QImage image = KitTest::Rendu(*fiche, "liste-professeurs-tri");
  VerifierCellules(image);
  // The typed search reads the sort column's text: "Y" is the third row; past every text, the
  // number of rows.
  EXPECT_EQ(fiche->RechercherTexte("y"), 3);
  EXPECT_EQ(fiche->RechercherTexte("zz"), static_cast<int>(parNom.size()));
  fiche->ChangerCritereTri(ColonneTriNomProfesseurs);
  EXPECT_EQ(Lignes(), parNom);
}

// The teachers' sort runner hands the registered window the screen setting.
TEST_F(FicheListeProfesseursTest, TheTeacherRunnerSortsTheRegisteredWindow) {
  const std::vector<std::uint32_t> parNom = Lignes();
  ASSERT_GE(parNom.size(), 3u);
  for (std::size_t i = 0; i + 1 < parNom.size(); ++i)
    Appliquer(6, parNom[i], std::string(1, static_cast<char>('Z' - i)));
  TTrisListes tris;
  TReglagesListes reglages;
  InitialiserReglagesListes(reglages);
  EnregistrerTriListe(tris.Trieurs, *fiche);
  reglages.CritereTriProfesseurs = 6;
  TrierListeProfesseurs(tris, reglages, 0, false, false);
  EXPECT_EQ(etat->Tri.CritereTri, 6);
  EXPECT_EQ(Lignes().front(), parNom[parNom.size() - 2]);
  fiche.reset();
  reglages.CritereTriProfesseurs = ColonneTriNomProfesseurs;
  TrierListeProfesseurs(tris, reglages, 0, false, false);  // the window gone: nothing
  EXPECT_EQ(etat->Tri.CritereTri, 6);
}

// The list sorted on its absences column follows an absence entered through the orders at
// once while a teachers' display is current: the absent teacher's row comes first, painted
// with its name. With another display current the order waits for the next sort.
TEST_F(FicheListeProfesseursTest, AnAbsenceEnteredSortsTheTeacherListOnItsAbsencesAtOnce) {
  constexpr std::int32_t colonneAbsences = 28;
  (void)InitialiserRessourcesAMettreAJour(contexte, base->GetNumero(), [](std::uint8_t, std::uint32_t) {});
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, nullptr));
  const std::uint32_t motif = NumerosSelonIndex(TableMotifAbsence(base), 0).front();
  fiche->ChangerCritereTri(colonneAbsences);
  const std::vector<std::uint32_t> avant = Lignes();
  ASSERT_GE(avant.size(), 3u);
  const std::uint32_t absent = avant.back(), second = avant[avant.size() - 2];
  // The ink of a name cell, relative to the cell.
  const auto encre = [this](const QImage& image, int ligne) {
    const QRect r = Cellule(0, ligne).adjusted(1, 1, -1, -1);
    std::vector<std::pair<int, int>> points;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < 110) points.emplace_back(x - r.left(), y - r.top());
    return points;
  };
  const QImage avantImage = KitTest::Rendu(*fiche, "liste-professeurs-avant-absences");
  const auto nomAbsent = encre(avantImage, 1 + static_cast<int>(avant.size()));
  ASSERT_FALSE(nomAbsent.empty());
  ASSERT_NE(encre(avantImage, 2), nomAbsent);
  std::uint8_t genreCourant = 3;
  InstallerActualisationApresAbsences(contexte, [&genreCourant] { return genreCourant; });
  TypeDomaineHebdomadaire semaine;
  semaine.Inclure(3);
  // The class display current: the rows keep their order.
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, GA_AbsProfesseur, second, motif, false, semaine, 0, 0, nullptr));
  EXPECT_EQ(Lignes(), avant);
  // The teachers' display current: the last teacher, absent on two half-days, comes first and
  // the teacher absent on one half-day second.
  genreCourant = 2;
  const TGrilleSemaine grille = GrilleDeBase(base);
  ASSERT_LT(grille.DebutApresMidi, grille.PasParJour);
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, GA_AbsProfesseur, absent, motif, false, semaine, 0, grille.DebutApresMidi, nullptr));
  std::vector<std::uint32_t> attendu{absent, second};
  for (const std::uint32_t p : avant)
    if (p != absent && p != second) attendu.push_back(p);
  EXPECT_EQ(Lignes(), attendu);
  EXPECT_FALSE(etat->Tri.TriEnAttente);
  const QImage image = KitTest::Rendu(*fiche, "liste-professeurs-tri-absences");
  // The first row's name cell is painted as the absent teacher's last row was.
  EXPECT_EQ(encre(image, 2), nomAbsent);
  VerifierCellules(image);
  InstallerActualisationListesApresAbsences(contexte, nullptr);
  // None installed: the list is left as it is.
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, GA_AbsProfesseur, absent, 0, true, semaine, 0, grille.DebutApresMidi, nullptr));
  EXPECT_EQ(Lignes(), attendu);
}

TEST_F(FicheListeProfesseursTest, ANameAndAFirstNameTypedOnTheCreationRowPutTheNewTeacherFirst) {
  TEnregistreurMessages messages;
  const std::size_t avant = fiche->NombreLignesProfesseurs();
  TZoKStringList& l = *fiche->Liste()->ListeInterne();
  ASSERT_TRUE(EstLigneCreation(l, 1));
  const auto taper = [&](const char* texte) {
    QLineEdit* x = static_cast<QLineEdit*>(Kit->EditeurTexte);
    ASSERT_NE(x, nullptr);
    QTest::keyClicks(x, texte);
    QTest::keyClick(x, Qt::Key_Return);
  };
  Ensuite([&] {
    Ensuite([&] { taper("Zoe"); });
    taper("ZYGMUNT");
  });
  l.EditionCreation({0, 1});
  EXPECT_TRUE(messages.Messages.empty());
  ASSERT_EQ(fiche->NombreLignesProfesseurs(), avant + 1);
  const std::uint32_t nouveau = fiche->ProfesseurDeLigne(2);
  EXPECT_EQ(Nom(nouveau), "ZYGMUNT");
  EXPECT_EQ(TAccesProfesseurs::Texte(base, nouveau, TexteProfesseur::Prenom), "Zoe");
  EXPECT_TRUE(etat->Genre.EstExtrait(nouveau));
  const QImage image = KitTest::Rendu(*fiche, "liste-professeurs-creation");
  VerifierCellules(image);
  // The pending re-sort puts it at its name's place.
  EXPECT_TRUE(AppliquerTriProfesseursEnAttente({}));
  EXPECT_EQ(fiche->ProfesseurDeLigne(2 + static_cast<int>(avant)), nouveau);
  EXPECT_FALSE(TriProfesseursEnAttente());
}

TEST_F(FicheListeProfesseursTest, TheSelectionGoesThroughTheTeacherNumbers) {
  const std::vector<std::uint32_t> lignes = Lignes();
  TypeTableauIndices numeros;
  numeros.Initialiser();
  numeros.Ajouter(lignes[2]);
  numeros.Ajouter(lignes[0]);
  numeros.Ajouter(TAccesProfesseurs::NumeroVide(base));  // not listed: no row
  fiche->AppliquerSelection(numeros);
  TBVSkinListe& l = *fiche->Liste();
  ASSERT_EQ(l.NombreLignesSelectionnees(), 2);
  EXPECT_TRUE(l.ListeInterne()->LigneEstSelectionnee(1));
  EXPECT_TRUE(l.ListeInterne()->LigneEstSelectionnee(3));
  TypeTableauIndices lus;
  lus.Initialiser();
  fiche->LireSelection(lus);
  std::vector<std::uint32_t> attendu{lignes[0], lignes[2]};
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(std::vector<std::uint32_t>(lus.Elements(), lus.Elements() + lus.Nombre()), attendu);
  EXPECT_EQ(fiche->ProfesseursSelectionnes(), attendu);
  // Without multi-selection only the first selected row counts.
  l.SetZoKOptions(l.ZoKOptions() & ~AvecMultiSelec);
  fiche->LireSelection(lus);
  ASSERT_EQ(lus.Nombre(), 1u);
  EXPECT_EQ(lus.Elements()[0], lignes[0]);
  TComptesListe comptes;
  ASSERT_TRUE(fiche->Compter(comptes));
  EXPECT_EQ(comptes.Total, TAccesProfesseurs::Nombre(base) - 2);
  EXPECT_EQ(comptes.Lignes, lignes.size());
  EXPECT_EQ(comptes.Selectionnees, 2u);
  {
    // Hosted, it counts only in a teachers' display (display genre 2).
    struct TCompositionEssai : TCompositionAffichage {
      using TCompositionAffichage::TCompositionAffichage;
      void Montrer(TAffichageApp* a) { Affichage = a; }
    };
    TGroupesDeTravailApp groupes;
    TAffichageApp* liste = TAffichageApp::Creer(
        TOngletApp::Creer(TGroupeDeTravailApp::Creer(&groupes, "ZOK")->Onglets(), "PROF")->Affichages(), "LISTE");
    liste->Genre = 2;
    TCompositionEssai composition(&groupes);
    composition.Montrer(liste);
    fiche->SetComposition(&composition);
    TComptesListe hote;
    EXPECT_TRUE(fiche->Compter(hote));
    EXPECT_EQ(hote.Selectionnees, 2u);
    liste->Genre = 3;
    EXPECT_FALSE(fiche->Compter(hote)) << "a classes' display";
    fiche->SetComposition(nullptr);
    composition.Montrer(nullptr);
  }
  // A listed teacher is the displayed pair and becomes current; another is refused.
  std::uint32_t n = 9, n2 = 9;
  std::uint8_t g = 9, g2 = 9;
  EXPECT_TRUE(fiche->RessourceDElement(lignes[1], n, g, n2, g2));
  EXPECT_EQ(n, lignes[1]);
  EXPECT_EQ(n2, lignes[1]);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(TAccesProfesseurs::NumeroCourant(base), lignes[1]);
  EXPECT_FALSE(fiche->RessourceDElement(TAccesProfesseurs::NumeroVide(base), n, g, n2, g2));
  EXPECT_EQ(n, 0u);
  // The displayed elements are the rows' teachers; all of them, the teachers but the two special.
  TypeTableauIndices elements;
  elements.Initialiser();
  EXPECT_EQ(fiche->ElementsAffiches(elements), static_cast<int>(lignes.size()));
  EXPECT_EQ(fiche->TousLesElements(elements), static_cast<int>(TAccesProfesseurs::Nombre(base) - 2));
}

TEST_F(FicheListeProfesseursTest, AnEntryContinuesToTheNextEmptyCellOfItsColumn) {
  const std::vector<std::uint32_t> lignes = Lignes();
  ASSERT_GE(lignes.size(), 4u);
  Appliquer(6, lignes[0], "A");
  Appliquer(6, lignes[1], "B");
  Appliquer(6, lignes[3], "D");
  TListCoord offset{9, 9};
  // From the first row, the third (the first empty one below) is 2 rows down.
  fiche->ProchaineCelluleVide({2, 2}, tvRetour, offset);
  EXPECT_EQ(offset.X, 0);
  EXPECT_EQ(offset.Y, 2);
  // From the fourth row, none below is empty but the fifth: 1 row down.
  fiche->ProchaineCelluleVide({2, 5}, tvRetour, offset);
  EXPECT_EQ(offset.Y, 1);
  // On the name column no cell is empty: past the last row.
  fiche->ProchaineCelluleVide({0, 2}, tvRetour, offset);
  EXPECT_EQ(offset.Y, static_cast<int>(lignes.size()));
  // On the creation row, the list's default answer.
  fiche->ProchaineCelluleVide({0, 1}, tvRetour, offset);
  EXPECT_EQ(offset.X, 1);
  EXPECT_EQ(offset.Y, 0);
  // The window answers the editing actions' services of the running context.
  EXPECT_EQ(fiches->EditionProfesseurs, fiche.get());
}

// A value typed in an empty cell: applied by the teacher's order, and the entry goes on in the
// next empty cell of the column (past the filled ones); on the sort column the re-sort is left
// pending (the rows stay where they are).
TEST_F(FicheListeProfesseursTest, ATypedValueGoesOnToTheNextEmptyCellAndLeavesTheReSortPending) {
  TEnregistreurMessages messages;
  const std::vector<std::uint32_t> lignes = Lignes();
  ASSERT_GE(lignes.size(), 4u);
  Appliquer(6, lignes[0], "M");
  Appliquer(6, lignes[2], "N");
  TZoKStringList& l = *fiche->Liste()->ListeInterne();
  // Types the text in the abbreviation cell of the row, then leaves the next editor with Escape;
  // the row where the next editor opened.
  const auto saisir = [&](int ligne, const char* texte) {
    int ouverte = -1;
    Ensuite([&] {
      Ensuite([&] {
        ouverte = l.Courante().Y;
        QTest::keyClick(static_cast<QLineEdit*>(Kit->EditeurTexte), Qt::Key_Escape);
      });
      QLineEdit* x = static_cast<QLineEdit*>(Kit->EditeurTexte);
      ASSERT_NE(x, nullptr);
      QTest::keyClicks(x, texte);
      QTest::keyClick(x, Qt::Key_Return);
    });
    l.EditionModification({2, ligne});
    return ouverte;
  };
  // Rows 3 (empty), 4 ("N"), 5 (empty): from row 3 the entry goes on at row 5.
  EXPECT_EQ(saisir(3, "AB"), 5);
  EXPECT_EQ(TAccesProfesseurs::Texte(base, lignes[1], TexteProfesseur::AbreviationNom), "AB");
  EXPECT_FALSE(etat->Tri.TriEnAttente);  // not the sort column
  EXPECT_TRUE(messages.Messages.empty());

  fiche->ChangerCritereTri(6);
  const std::vector<std::uint32_t> avant = Lignes();  // AB, M, N, then the empty ones
  ASSERT_EQ(avant[0], lignes[1]);
  const int vide = 5, suivante = 6;
  ASSERT_TRUE(fiche->TexteCellule(2, vide).empty());
  EXPECT_EQ(saisir(vide, "AA"), suivante);
  EXPECT_TRUE(etat->Tri.TriEnAttente);
  EXPECT_EQ(Lignes(), avant);
  EXPECT_TRUE(AppliquerTriProfesseursEnAttente({}));
  EXPECT_EQ(fiche->ProfesseurDeLigne(2), avant[static_cast<std::size_t>(vide - 2)]);  // "AA" sorts first
  EXPECT_TRUE(messages.Messages.empty());
}

}  // namespace
}  // namespace brevanor::test
