// The course list form, built through the program's registration on a school built through
// the product's orders and painted offscreen: the counters and cells at their computed points;
// its selection published at once or under the waiting window, its co-teaching feature, its
// entries in consultation, its second sort level, the possible-places reason held in its box,
// and the export and STSWEB boxes on the kit clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/reference/OutilDuree.h"
#include "model/courses/DureeCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/Images.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/OutilsListeCours.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/LibellesColonnes.h"
#include "ui/sheets/FicheListeCours.h"

namespace brevanor::test {
namespace {

class FicheListeCoursFormeTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Kit->SetHorlogeManuelle(true);
    InstallerApplicationKit(&application);
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(60, 3, 4, 3, 2);
    d.Groupes = 0;
    d.GroupesDeSalles = 0;
    d.PourcentPeres = 0;
    d.PourcentQuinzaines = 0;
    d.ProfesseursIndisponibles = 0;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    fiches.Base = base;
    fiches.AfficherCoursFils = false;
    for (const std::uint32_t c : ecole.Cours) EcrireCoursEssai(base, c, [](TypeCours& x) { x.EstExtrait = 1; });
    RecalculerDansDomaineDesCours(contexte, 0);
    // The program's catalogue with its captions.
    colonnes.Cours = &reglages;
    DemarrerContexteListes(listes);
    TraduireColonnes(listes.Catalogue, colonnes);
    CatalogueColonnesListes() = listes.Catalogue.Catalogue.get();
    TLigneCatalogueColonne l;
    ASSERT_TRUE(TrouverColonne(*CatalogueColonnesListes(), 4, ListeCours, "ColCoursCoEns", l));
    services.GroupeSansComposition = 4;
    ServicesListeCours() = {};
    ServicesListeCours().Reglages = [this] { return reglages; };
    ServicesListeCours().IndicateursExport = [this](std::uint32_t) { return indicateurs; };
    ServicesListeCours().RaisonsSTSWEB = [this](std::uint32_t) { return raisonsSTS; };
    EnregistrerFichesListes([this] { return &listes; }, services);
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    CrochetPatience2 = [this](const QString& message, const std::function<void()>& travail) {
      Patiences.push_back(message.toStdString());
      travail();
    };
  }
  void TearDown() override {
    fiche.reset();
    hote.reset();
    CrochetPatience2 = nullptr;
    RetirerFichesListes();
    ServicesListeCours() = {};
    CatalogueColonnesListes() = nullptr;
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  // The form as the program builds it, its catalogue's availability following the features.
  void Ouvrir() {
    fiche.reset();
    TraduireColonnes(listes.Catalogue, colonnes);
    for (const char* id : {"ColCoursCoEns", "ColCoursStatusExportMorVane", "ColCoursStatusExportSTSWEB"}) {
      TLigneCatalogueColonne l;
      std::uint32_t n = 0;
      if (TrouverColonneCatalogue(listes.Catalogue, 4, ListeCours, id, l, n)) {
        l.Options |= OptionColonneAffichee;
        CatalogueColonnesListes()->Ecrire(n, l);
      }
    }
    hote = std::make_unique<QWidget>();
    hote->resize(1700, 330);
    fiche.reset(dynamic_cast<TFicheListeCours*>(ConstruireFiche("TFicheListeCours")));
    ASSERT_NE(fiche, nullptr);
    Liste().SetBVSkinData(&skin);
    fiche->Installer(hote.get(), 2);
    fiche->Forme.PanneauFenetre->setGeometry(0, 0, 1700, 330);
    fiche->Forme.Disposer();
    Liste().ListeInterne()->SetDefaultRowHeight(18);
    fiche->Actualiser(0);
    gestion = fiche->findChild<TGestionListeCours*>();
    ASSERT_NE(gestion, nullptr);
    hote->show();
  }
  TBVSkinListe& Liste() { return *fiche->Controle; }
  // The grid column of a shown column; a data cell in the inner list's coordinates.
  int Grille(const char* colonne) {
    for (int p = 1; p <= Liste().NombreColonnesNommees(); ++p)
      if (Liste().GetNomColonneAffichee(p) == colonne) return p - 1;
    ADD_FAILURE() << colonne << " not shown";
    return 0;
  }
  QRect CelluleListe(const char* colonne, int ligne) { return VersQRect(Liste().RectangleDeCellule(Grille(colonne), ligne)); }
  QRect Cellule(const char* colonne, int ligne) {
    return CelluleListe(colonne, ligne).translated(Liste().ListeInterne()->mapTo(hote.get(), QPoint(0, 0)));
  }
  TListCoord Coord(const char* colonne, int ligne) { return {Grille(colonne), ligne}; }
  void Presser(const char* colonne, int ligne) {
    const QPoint p = CelluleListe(colonne, ligne).center();
    Liste().OnMouseDown(nullptr, Qt::LeftButton, {}, p.x(), p.y());
  }
  void Relacher() { Liste().OnMouseUp(nullptr, Qt::LeftButton, {}, 0, 0); }
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r) {
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < 110) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
    return {g, d};
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBase* base = nullptr;
  essai::TEcoleConstruite ecole;
  TApplicationEssai application;
  TContexteFichesCours fiches;
  TContexteListes listes;
  struct TServicesColonnesEssai : IServicesColonnes {
    TReglagesColonnes Reglages() override {
      TReglagesColonnes r;
      r.GestionCoEnseignement = Cours->GestionCoEnseignement;
      r.GestionMorvane = Cours->GestionMorvane;
      return r;
    }
    const TReglagesListeCours* Cours = nullptr;
    void ActualiserListeCourante() override {}
    std::uint8_t GenreAffichageCourant() override { return 7; }
    void ActualiserAffichageCourant() override {}
    void AssertionDeveloppeur(std::string_view) override {}
  } colonnes;
  TServicesFichesListes services;
  TBVbsSkinData skin;
  TReglagesListeCours reglages;
  std::uint16_t indicateurs = 0, raisonsSTS = 0;
  std::vector<std::string> Patiences;
  std::unique_ptr<QWidget> hote;
  std::unique_ptr<TFicheListeCours> fiche;
  TGestionListeCours* gestion = nullptr;
};

TEST_F(FicheListeCoursFormeTest, OuverteParLaRegistrationPeinteAuxPointsCalcules) {
  Ouvrir();
  const int lignes = fiche->NombreLignesCours();
  ASSERT_EQ(lignes, 60);
  EXPECT_EQ(fiche->Forme.PanneauTitre->Caption(), QString::fromUtf8("Liste des cours"));
  const QString compteur = QStringLiteral("60 / 60");
  EXPECT_EQ(fiche->Forme.LibelleExtraction->Caption(), compteur);
  EXPECT_EQ(fiche->Forme.LibelleSelection->Caption(), "0");
  Liste().SelectionnerLigne(2);
  Liste().SelectionnerLigne(3);
  Liste().SurSelection(nullptr);
  EXPECT_EQ(fiche->Forme.LibelleSelection->Caption(), "2");
  EXPECT_EQ(fiche->Contexte()->CoursSelectionnes.GetNombreElements(), 2);

  const QImage image = KitTest::Rendu(*hote, "fiche-liste-cours");
  // Every visible teacher and subject cell of an unselected row holds its text from the left
  // margin; the counters are drawn right-aligned in their label.
  for (int ligne = 4; ligne <= 8; ++ligne)
    for (const char* col : {"ColCoursProf", "ColCoursMatiere", "ColCoursClasse"}) {
      const QRect r = Cellule(col, ligne).adjusted(1, 1, -1, -1);
      const auto [g, d] = Etendue(image, r);
      EXPECT_LT(g, d) << col << " " << ligne;
      EXPECT_LE(g, r.left() + 6) << col << " " << ligne;
    }
  const QLabel& extraction = *fiche->Forme.LibelleExtraction;
  const QRect zone(extraction.mapTo(hote.get(), QPoint(0, 0)), extraction.size());
  const auto [g, d] = Etendue(image, zone);
  EXPECT_NEAR(d, zone.right() + 1, 4);
  EXPECT_NEAR(d - g, QFontMetrics(extraction.font()).horizontalAdvance(compteur), 3);

  // The title row shows the captions of the form's work group in the catalogue, centred in
  // its cell (the teacher's title through its own painter, the head count's through the
  // common one), never the column identifiers.
  QFont gras = Liste().ListeInterne()->font();
  gras.setBold(true);
  const QFontMetrics mesure(gras);
  // The long title when it fits the cell (less 10 pixels for the common painter), else the
  // short one.
  for (const auto& [col, reserve] : {std::pair<const char*, int>{"ColCoursProf", 0}, {"ColCoursEffectif", 10},
                                     {"ColCoursSalle", 0}}) {
    TLigneCatalogueColonne l;
    ASSERT_TRUE(TrouverColonne(*CatalogueColonnesListes(), 4, ListeCours, col, l)) << col;
    const QRect cellule = Cellule(col, 0);
    const QRect r = cellule.adjusted(1, 1, -1, -1);
    const QString titre = QString::fromStdString(
        mesure.horizontalAdvance(QString::fromStdString(l.TitreLong)) <= cellule.width() - reserve ? l.TitreLong
                                                                                                   : l.TitreCourt);
    ASSERT_FALSE(titre.isEmpty()) << col;
    ASSERT_NE(titre.toStdString(), col);
    const QColor fond(image.pixel(r.left() + 1, r.top() + 1));
    int tg = r.right() + 1, td = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (std::abs(QColor(image.pixel(x, y)).lightness() - fond.lightness()) > 60) {
          tg = std::min(tg, x);
          td = std::max(td, x + 1);
        }
    EXPECT_NEAR(td - tg, mesure.horizontalAdvance(titre), 3) << col << " " << titre.toStdString();
    EXPECT_NEAR((tg + td) / 2, r.center().x(), 3) << col;
  }
}

// The in-domain flags are working fields a newly opened base has not computed: the list
// computes them when it defines its columns, so the extracted courses of the displayed weeks
// are its rows.
TEST_F(FicheListeCoursFormeTest, LesCoursDUneBaseOuverteSontDansLeDomaineALaDefinitionDesColonnes) {
  for (const std::uint32_t c : ecole.Cours) EcrireCoursEssai(base, c, [](TypeCours& x) { x.DansDomaine = 0; });
  Ouvrir();
  EXPECT_EQ(fiche->NombreLignesCours(), 60);
}

TEST_F(FicheListeCoursFormeTest, CinquanteLignesPublieesToutDeSuiteCinquanteEtUneSousPatience) {
  Ouvrir();
  for (int l = 1; l <= 50; ++l) Liste().SelectionnerLigne(l);
  Liste().SurSelection(nullptr);
  EXPECT_TRUE(Patiences.empty());
  EXPECT_EQ(SelectionsParGenre()[7].Selection.Nombre(), 50u);
  Liste().SelectionnerLigne(51);
  Liste().SurSelection(nullptr);
  ASSERT_EQ(Patiences.size(), 1u);
  EXPECT_EQ(Patiences[0], TraduireOuCle("FicListeCoursSelectionEnCours"));
  EXPECT_EQ(SelectionsParGenre()[7].Selection.Nombre(), 51u);
  EXPECT_EQ(fiche->Forme.LibelleSelection->Caption(), "51");
}

TEST_F(FicheListeCoursFormeTest, SansSynchronisationLesCoursMarquesSontPublies) {
  Ouvrir();
  TypeInfosListe& infos = SelectionsParGenre()[7];
  Liste().SelectionnerLigne(1);
  Liste().SurSelection(nullptr);
  ASSERT_EQ(infos.SelectionReference.Nombre(), 1u);
  const std::uint32_t premier = infos.SelectionReference.Elements()[0];
  // Not synchronised, a publication with other rows selected puts the marked course back.
  Liste().SelectionnerLigne(4);
  Liste().SelectionnerLigne(5);
  EtatAffichages().MarquageSelection = false;
  Liste().SurSelection(nullptr);
  EtatAffichages().MarquageSelection = true;
  ASSERT_EQ(Liste().NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Liste().LigneSelectionnee(1), 1u);
  EXPECT_EQ(fiche->Contexte()->CoursSelectionnes.GetNombreElements(), 1);
  EXPECT_EQ(infos.Selection.Elements()[0], premier);
  EXPECT_EQ(fiche->Forme.LibelleSelection->Caption(), "1");
}

TEST_F(FicheListeCoursFormeTest, CoEnseignementAbsentSansLaFonctionnalite) {
  Ouvrir();
  EXPECT_LT(Liste().NumeroColonne("ColCoursCoEns"), 1);
  EXPECT_FALSE(gestion->BoutonCoEnseignement->isVisible());
  TLigneCatalogueColonne l;
  ASSERT_TRUE(TrouverColonne(*CatalogueColonnesListes(), 4, ListeCours, "ColCoursCoEns", l));
  EXPECT_EQ(l.Options & OptionColonneAffichable, 0);
  reglages.GestionCoEnseignement = true;
  Ouvrir();
  ASSERT_NE(Liste().NumeroColonne("ColCoursCoEns"), 0);
  ASSERT_TRUE(TrouverColonne(*CatalogueColonnesListes(), 4, ListeCours, "ColCoursCoEns", l));
  EXPECT_NE(l.Options & OptionColonneAffichable, 0);
  ASSERT_TRUE(gestion->BoutonCoEnseignement->isVisible());
  // Over the column's title cell, 3 pixels from its left edge.
  const QRect titre = CelluleListe("ColCoursCoEns", 0);
  EXPECT_EQ(gestion->BoutonCoEnseignement->x(), titre.left() + 3);
}

TEST_F(FicheListeCoursFormeTest, ConsultationSeuleLaRepartitionAccepteLaSaisie) {
  application.Consultation = true;
  Ouvrir();
  EXPECT_TRUE(Liste().SurRequeteModification(nullptr, Coord("ColCoursRepartition", 1)));
  EXPECT_FALSE(Liste().SurRequeteModification(nullptr, Coord("ColCoursProf", 1)));
  EXPECT_FALSE(Liste().SurRequeteModification(nullptr, Coord("ColCoursDuree", 1)));
  Liste().SelectionnerLigne(1);
  EXPECT_FALSE(Liste().SurRequeteSuppression(nullptr, Coord("ColCoursProf", 1)));
  application.Consultation = false;
  EXPECT_TRUE(Liste().SurRequeteModification(nullptr, Coord("ColCoursProf", 1)));
  EXPECT_TRUE(Liste().SurRequeteSuppression(nullptr, Coord("ColCoursProf", 1)));
}

TEST_F(FicheListeCoursFormeTest, TriSurLeProfesseurTrieEnsuiteSurLaClasse) {
  Ouvrir();
  // No level-2 criterion of its own: the teacher first, then the class.
  fiche->Forme.CritereTri = ColCoursProf;
  fiche->Forme.AppliquerCatalogueColonnes();
  EXPECT_EQ(Liste().GetColonneTri(1), "ColCoursProf");
  EXPECT_EQ(Liste().GetColonneTri(2), "ColCoursClasse");
  fiche->Forme.CritereTri = ColCoursMatiere;
  fiche->Forme.AppliquerCatalogueColonnes();
  EXPECT_EQ(Liste().GetColonneTri(1), "ColCoursMatiere");
  EXPECT_EQ(Liste().GetColonneTri(2), "ColCoursProf");
  // The user's sort on the teacher and the subject keeps the subject second.
  Liste().SetColonneTri(1, "ColCoursProf");
  Liste().SetColonneTri(2, "ColCoursMatiere");
  Liste().SurTrierColonnes(nullptr, {});
  EXPECT_EQ(fiche->Forme.CritereTri, ColCoursProf);
  EXPECT_EQ(Liste().GetColonneTri(2), "ColCoursMatiere");
}

TEST_F(FicheListeCoursFormeTest, RaisonDesPlacesPossiblesMontreeSansSuppression) {
  Ouvrir();
  const std::uint32_t cours = fiche->CoursDeLigne(2);
  EcrireCoursEssai(base, cours, [](TypeCours& c) { c.RaisonEchec = 3; });
  fiche->Actualiser(0);
  const int ligne = fiche->LigneDeCours(cours);
  Liste().SelectionnerLigne(ligne);
  // The press shows the reason; no deletion drag may start from the cell.
  EXPECT_FALSE(Liste().SurRequeteSuppression(nullptr, Coord("ColCoursNbPlacesPossibles", ligne)));
  Presser("ColCoursNbPlacesPossibles", ligne);
  ASSERT_FALSE(gestion->BoiteRaison.isNull());
  EXPECT_TRUE(gestion->BoiteRaison->isVisible());
  EXPECT_EQ(gestion->BoiteRaison->text().toStdString(), TraduireOuCle("FicListeCoursAucunePlageLibre"));
  EXPECT_EQ(gestion->BoiteRaison->height(), 30);
  EXPECT_EQ(Liste().ZoKOptions() & AvecSuppression, 0);
  Relacher();
  EXPECT_TRUE(gestion->BoiteRaison.isNull());
  EXPECT_NE(Liste().ZoKOptions() & AvecSuppression, 0);
  EXPECT_EQ(fiche->NombreLignesCours(), 60);
  // Another cell of the row still offers deletion.
  EXPECT_TRUE(Liste().SurRequeteSuppression(nullptr, Coord("ColCoursProf", ligne)));
}

TEST_F(FicheListeCoursFormeTest, BoitesExportEtSTSWEBSurLHorlogeDuKit) {
  reglages.GestionMorvane = true;
  // The STSWEB column is offered only for an establishment built from STSWEB with the export on.
  reglages.ExportSTSWEB = reglages.ConstruiteDepuisSTSWEB = true;
  Ouvrir();
  const std::uint32_t cours = fiche->CoursDeLigne(1);
  EcrireCoursEssai(base, cours, [](TypeCours& c) { c.StatusExportMorVane = 1; });
  indicateurs = 0x40 | 0x100;
  // Released before the 10 ms timer: no box.
  Presser("ColCoursStatusExportMorVane", 1);
  Relacher();
  Kit->AvancerHorloge(20);
  EXPECT_TRUE(gestion->BoiteExport.isNull());
  // Held: the box opens at the timer, stays until the release.
  Presser("ColCoursStatusExportMorVane", 1);
  EXPECT_EQ(Liste().ZoKOptions() & AvecSuppression, 0);
  Kit->AvancerHorloge(10);
  ASSERT_FALSE(gestion->BoiteExport.isNull());
  {
    // The kit's check-box message box, not modal, on top: the title, the problems in their
    // order, 300 wide; painted with its texts.
    TBVSkinBoiteDeDialogueNCheckBox& b = *gestion->BoiteExport;
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(b.isModal());
    EXPECT_TRUE(b.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(b.NCheckBox->GetTitreMessage().toStdString(), TraduireOuCle("FicListeCoursCoursNonExporteMORVANE"));
    const QStringList lignes = b.NCheckBox->GetMessage().split(QLatin1Char('\n'));
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0].toStdString(), TraduireOuCle("FicListeCoursIlNeContientAucunEleve"));
    EXPECT_EQ(b.NCheckBox->GetLargeur(), 300);
    const QImage image = KitTest::Rendu(b, "liste-cours-boite-export");
    int sombres = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) sombres += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
    EXPECT_GT(sombres, 20) << "the texts painted";
  }
  EXPECT_FALSE(Liste().SurRequeteModification(nullptr, Coord("ColCoursProf", 1)));
  Relacher();
  EXPECT_FALSE(gestion->BoiteExport && gestion->BoiteExport->isVisible());
  EXPECT_NE(Liste().ZoKOptions() & AvecSuppression, 0);

  // STSWEB: reason 3 gives the not-exportable box 500 ms after the press; moving off closes it.
  raisonsSTS = 1u << 3;
  Presser("ColCoursStatusExportSTSWEB", 1);
  EXPECT_EQ(gestion->StatutSTS.Statut, 2);
  Kit->AvancerHorloge(499);
  EXPECT_TRUE(gestion->BoiteSTS.isNull());
  Kit->AvancerHorloge(1);
  ASSERT_FALSE(gestion->BoiteSTS.isNull());
  EXPECT_EQ(gestion->BoiteSTS->NCheckBox->GetTitreMessage().toStdString(), TraduireOuCle("FicListeCoursSTSNonExportable"));
  EXPECT_EQ(gestion->BoiteSTS->NCheckBox->GetLargeur(), 320);
  EXPECT_FALSE(gestion->BoiteSTS->isModal());
  const QPoint ailleurs = CelluleListe("ColCoursProf", 2).center();
  Liste().OnMouseMove(nullptr, {}, ailleurs.x(), ailleurs.y());
  EXPECT_TRUE(gestion->BoiteSTS.isNull());

  // Detail bits without a problem: the skinned box titled, without its close button, holding
  // the export detail frame and sized to it.
  QPointer<QWidget> cadre;
  ServicesListeCours().CadreDetailExport = [&cadre](std::uint32_t) {
    cadre = new QWidget;
    cadre->resize(200, 80);
    return cadre.data();
  };
  indicateurs = 0x400;
  Presser("ColCoursStatusExportMorVane", 1);
  Kit->AvancerHorloge(10);
  ASSERT_FALSE(gestion->BoiteExport.isNull());
  ASSERT_FALSE(cadre.isNull());
  EXPECT_EQ(gestion->BoiteExport->Caption().toStdString(), TraduireOuCle("FicListeCoursDetaildesCours"));
  EXPECT_FALSE(gestion->BoiteExport->BoutonFermerTitre());
  EXPECT_FALSE(gestion->BoiteExport->isModal());
  EXPECT_TRUE(gestion->BoiteExport->isAncestorOf(cadre));
  EXPECT_TRUE(cadre->isVisible());
  EXPECT_EQ(gestion->BoiteExport->ClientWidth(), 200);
  (void)KitTest::Rendu(*gestion->BoiteExport, "liste-cours-boite-detail");
  Relacher();
  EXPECT_TRUE(gestion->BoiteExport.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(cadre.isNull()) << "the frame goes with its box";
}

// The sort levels' captions and the key button's hint; the continued entry of the label column
// on to the next course without a label, the teacher column's default answer; the hand over a
// possible-places reason, none over a teacher.
TEST_F(FicheListeCoursFormeTest, LegendesSaisieContinueeEtCurseurMain) {
  Ouvrir();
  EXPECT_EQ(Liste().GetLibelleTri(1), TraduireOuCle("FiccoursTri1"));
  EXPECT_EQ(Liste().GetLibelleTri(2), TraduireOuCle("FiccoursTri2"));
  // Rows 2 to 4 get a label: from row 1 the entry goes on at row 5.
  for (int l = 1; l <= 5; ++l)
    EcrireCoursEssai(base, fiche->CoursDeLigne(l), [l](TypeCours& c) { c.LibelleCours = l >= 2 && l <= 4 ? 1 : 0; });
  TListCoord suivant{9, 9};
  Liste().SurContinuerEdition(nullptr, Coord("ColLibelleCours", 1), TypeToucheDeValidation{}, suivant);
  EXPECT_EQ(suivant.X, 0);
  EXPECT_EQ(suivant.Y, 4);
  TListCoord defaut{9, 9}, attendu{9, 9};
  Liste().SurContinuerEdition(nullptr, Coord("ColCoursProf", 1), TypeToucheDeValidation{}, defaut);
  Liste().ListeInterne()->ContinuerEdition(Coord("ColCoursProf", 1), TypeToucheDeValidation{}, attendu);
  EXPECT_EQ(defaut.X, attendu.X);
  EXPECT_EQ(defaut.Y, attendu.Y);

  const std::uint32_t cours = fiche->CoursDeLigne(2);
  EcrireCoursEssai(base, cours, [](TypeCours& c) { c.RaisonEchec = 3; });
  const QPoint raison = CelluleListe("ColCoursNbPlacesPossibles", 2).center();
  Liste().OnMouseMove(nullptr, {}, raison.x(), raison.y());
  EXPECT_EQ(Liste().ListeInterne()->cursor().shape(), Qt::PointingHandCursor);
  const QPoint prof = CelluleListe("ColCoursProf", 2).center();
  Liste().OnMouseMove(nullptr, {}, prof.x(), prof.y());
  EXPECT_NE(Liste().ListeInterne()->cursor().shape(), Qt::PointingHandCursor);

  // Hints: the teachers of the row's course, no extra width for a course that is not a child;
  // no hint on the state column.
  std::string nom;
  int supplement = -1;
  const QString bulle = Liste().SurAccederHint(nullptr, Grille("ColCoursProf") + 1, 2, nom, supplement);
  EXPECT_EQ(nom, "ColCoursProf");
  EXPECT_EQ(supplement, 0);
  EXPECT_EQ(bulle.toStdString(), TSourceColonnesCoursBase(base).TexteProfesseurs(cours));
  EXPECT_FALSE(bulle.isEmpty());
  EXPECT_TRUE(Liste().SurAccederHint(nullptr, Grille("ColCoursEtat") + 1, 2, nom, supplement).isEmpty());
}

// The course list's widening table, which the form's placing applies with the installation's
// flag 128: the spare width of the list to the teacher, subject, class and room columns by
// weights 2, 1, 2, 2. Leaving hides the window panel and gives it back to the form, the courses
// still listed.
TEST_F(FicheListeCoursFormeTest, ElargissementDesColonnesEtSortie) {
  Ouvrir();
  EXPECT_EQ(fiche->Forme.OptionsInstallation & 128, 0);
  fiche->Installer(hote.get(), 2 | 128);
  EXPECT_NE(fiche->Forme.OptionsInstallation & 128, 0);
  ASSERT_EQ(fiche->Forme.Elargissement, &gestion->Elargissement);
  const char* noms[] = {"ColCoursProf", "ColCoursMatiere", "ColCoursClasse", "ColCoursSalle"};
  const auto largeurs = [&] {
    std::vector<int> l;
    for (const char* n : noms) l.push_back(Liste().GetLargeurColonneNommee(n));
    return l;
  };
  const std::vector<int> avant = largeurs();
  EXPECT_EQ(fiche->Forme.Elargissement->Repartir(&Liste(), 700), 700);
  const std::vector<int> apres = largeurs();
  const int matiere = apres[1] - avant[1];
  EXPECT_NEAR(matiere, 100, 2);
  EXPECT_NEAR(apres[0] - avant[0], 2 * matiere, 2);
  EXPECT_NEAR(apres[2] - avant[2], 2 * matiere, 2);
  EXPECT_NEAR(apres[3] - avant[3], 2 * matiere, 2);

  fiche->Detacher();
  EXPECT_TRUE(fiche->Forme.PanneauFenetre->isHidden());
  EXPECT_EQ(fiche->Forme.PanneauFenetre->parentWidget(), fiche.get());
  EXPECT_EQ(fiche->NombreLignesCours(), 60) << "the course contents are not emptied";
}

// The counters on the courses tab: with one period the durations follow the counts, each label
// sized to its text and drawn whole; off the tab they hide.
TEST_F(FicheListeCoursFormeTest, CompteursAvecDureesSurLOngletDesCours) {
  TEtatEnteteCours etat;
  etat.OngletCours = true;
  ServicesListeCours().EtatEntete = [&etat] { return etat; };
  Ouvrir();
  Liste().SelectionnerLigne(1);
  Liste().SurSelection(nullptr);
  const QString extraction = fiche->Forme.LibelleExtraction->Caption();
  EXPECT_TRUE(extraction.startsWith(QStringLiteral("60 / 60  ("))) << extraction.toStdString();
  EXPECT_TRUE(extraction.endsWith(QStringLiteral(")")));
  // The totals at the base's step length: the extracted courses' steps, not nothing.
  std::string total;
  TOutilDuree::FormaterDuree(contexte, TCalculDureeCours::De(base).DureeTousCours(), total);
  EXPECT_NE(TCalculDureeCours::De(base).DureeTousCours().Valeur(), 0.0);
  EXPECT_TRUE(extraction.endsWith(QString::fromStdString(" / " + total + ")"))) << extraction.toStdString();
  EXPECT_TRUE(fiche->Forme.LibelleSelection->Caption().startsWith(QStringLiteral("1 / ")));
  const QImage image = KitTest::Rendu(*hote, "fiche-liste-cours-durees");
  const QLabel& l = *fiche->Forme.LibelleExtraction;
  const QRect zone(l.mapTo(hote.get(), QPoint(0, 0)), l.size());
  const auto [g, d] = Etendue(image, zone);
  EXPECT_NEAR(d - g, QFontMetrics(l.font()).horizontalAdvance(extraction), 3) << "whole in its label";
  EXPECT_LE(fiche->Forme.LibelleExtraction->geometry().right(), fiche->Forme.LibelleSelection->x());
  // Several periods, the first chosen: the counts only.
  etat.NombrePeriodes = 2;
  fiche->Forme.Compter();
  EXPECT_EQ(fiche->Forme.LibelleExtraction->Caption(), QStringLiteral("60 / 60"));
  etat.OngletCours = false;
  fiche->Forme.Compter();
  EXPECT_TRUE(fiche->Forme.LibelleExtraction->isHidden());
}

}  // namespace
}  // namespace brevanor::test
