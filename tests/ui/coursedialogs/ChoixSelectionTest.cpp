// The selection dialog's class-part picker on a school built through the product's orders,
// offscreen: the partition heading and the parts of the current class, the student's part
// ticked, the part it excludes in italics and not tickable, ticks cycled by clicks and read
// after validation; "Nouveau" giving the list its new rows; the course-period chooser's clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/courses/Eleves.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/Partitions.h"
#include "ui/coursedialogs/ChoixSelection.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Parametres.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/engine/OutilsFenetresMoteur.h"

namespace brevanor {

namespace {

// Pixels of the check mark's green in a zone.
int PixelsVerts(const QImage& image, const QRect& zone) {
  int n = 0;
  const QRect r = zone.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += c.green() > 100 && c.red() < 100 && c.blue() < 100;
    }
  return n;
}

class TApplicationNouveauComptee : public IApplicationNouveau {
 public:
  TNetBase* Base = nullptr;
  std::uint32_t Sites = 0;
  std::vector<std::string> Pages;
  void ModifierParametre(std::string_view groupe, std::string_view page) override {
    Pages.push_back(std::string(groupe) + "/" + std::string(page));
    Sites = 4;  // the page created a site
    TResultatParCode* r = nullptr;
    if (page == "POND") EXPECT_TRUE(CreerPonderation(Base, 7, 3, false, &r));  // a weighting
  }
  std::uint32_t NombreElements(std::string_view table) override { return table == "SITE" ? Sites : 0; }
};

// An open parameters window, as the kit sees it.
class TFenetreParametresOuverte : public QWidget, public IFenetreParametres {
 public:
  TFenetreParametresOuverte() : Gestion(this) {}
  void AfficherPage(TObjetAffichage*, QWidget*) override {}
  void RafraichirPage() override {}
  bool Restreint() override { return false; }
  void SetRestreint(bool) override {}
  TGroupesDeTravail* GroupesDeTravail() override { return nullptr; }
  void SetGroupesDeTravail(TGroupesDeTravail*) override {}
  TBVSkinFrame* Cadre() override { return nullptr; }
  TObjetAffichage* OngletCourant() override { return nullptr; }
  TInterfaceurDeFiche* Interfaceur() override { return Gestion.Interfaceur.get(); }
  QWidget* Fenetre() override { return this; }
  std::uint8_t Modifications() override { return 0; }
  void SetModifications(std::uint8_t) override {}
  void JeuxCouleurs(TJeuxCouleurs&) override {}
  void SetJeuxCouleurs(const TJeuxCouleurs&) override {}
  TGestionFenetreParametres Gestion;
};

// The list editor: notes the caption key and how the dialog stood meanwhile.
class TEditeurListeEssai : public IEditeurListeReference {
 public:
  QWidget* Dialogue = nullptr;
  std::vector<std::string> Cles;
  bool DialogueCache = false;
  bool Editer(const std::string& cle, std::uint32_t& numero) override {
    Cles.push_back(cle);
    DialogueCache = Dialogue->windowOpacity() == 0 && !Dialogue->isEnabled();
    numero = 0;
    return true;
  }
};

class ChoixSelectionTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(12, 4, 6, 3, 5), ecole))
        << ecole.Erreur;
    Source = std::make_unique<TSourceSelectionBase>(base);
    Fiche.reset(TFicheSelection::Creer(Session, *Source));
    ASSERT_TRUE(Session.Remplissages);
    Session.Remplissages->Base = base;
  }
  void TearDown() override {
    Fiche.reset();
    Source.reset();
    KitTest::TearDown();
  }
  // The zone of a list row's cell inside the dialog, less a margin.
  QRect ZoneLigne(int ligne, int gauche, int largeur) {
    TZoKCustomList* l = Fiche->ListeSelection->ListeInterne();
    const TRect c = l->RectangleDeCellule(0, ligne);
    return {l->mapTo(Fiche.get(), QPoint(c.Left + gauche, c.Top + 2)), QSize(largeur, c.Hauteur() - 4)};
  }
  bool Cochee(const QImage& image, int ligne) { return PixelsVerts(image, ZoneLigne(ligne, 0, 20)) > 3; }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TSourceSelectionBase> Source;
  TSessionSelection Session;
  std::unique_ptr<TFicheSelection> Fiche;
};

}  // namespace

TEST_F(ChoixSelectionTest, LesPartiesDeLaClasseCocheesEtExclusives) {
  const std::uint32_t classe = ecole.Classes[0];
  const std::vector<std::uint32_t> partitions = TPartition::PartitionsDeClasse(base, classe);
  ASSERT_EQ(partitions.size(), 1u);
  const std::vector<std::uint32_t> parties = TPartition::PartiesDePartition(base, partitions[0]);
  ASSERT_EQ(parties.size(), 2u);
  // A group of both parts: they cannot hold the same student.
  TypeGroupe g;
  essai::detail::ecoleOrdresZero(g);
  TAccesGroupes::InitialiserArticle(base, g);
  EcrireTexteCourt(&g.Nom, 16, "DEUX");
  const std::uint32_t groupe = essai::detail::ecoleOrdresCreer(base, "GROUPE", "TOrdreCreerGroupeSurModele", g, ecole);
  ASSERT_NE(groupe, 0u) << ecole.Erreur;
  for (const std::uint32_t p : parties) {
    TypeRelationGroupeComposante r;
    essai::detail::ecoleOrdresZero(r);
    r.Groupe = groupe;
    r.Composante = p;
    r.GenreComposante = 3;
    ASSERT_NE(essai::detail::ecoleOrdresCreer(base, "RELATIONGROUPECOMPOSANTE",
                                              "TOrdreCreerRelationGroupeComposanteSurModele", r, ecole),
              0u)
        << ecole.Erreur;
  }
  TResultatParCode* resultat = nullptr;
  ASSERT_TRUE(TEleve::CreerSurModele(base, TEleve::Vierge(base), &resultat));
  const std::uint32_t eleve = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
  ASSERT_TRUE(AffecterEleveARessource(base, parties[0], eleve, 3, false));
  TDonneesRemplissages& d = *Session.Remplissages;
  d.ClasseCourante = classe;
  d.EleveCourant = eleve;
  d.AffichageEleves = true;

  QWidget controle;
  controle.setGeometry(100, 100, 80, 20);
  bool premier = false, apresDecoche = false, apresCoche = false;
  Ensuite([&] {
    ASSERT_EQ(Fiche->ListeSelection->RowCount(), 3);
    EXPECT_TRUE(Fiche->Caption().startsWith(QString::fromStdString(TraduireOuCle("WinConstPartiesDeClasse")) + " "));
    // The partition heading on grey; the student's part ticked; the other part excluded.
    QImage image = KitTest::Rendu(*Fiche, "ChoixPartiesDeClasse");
    const QRect entete = ZoneLigne(0, 150, 30);
    EXPECT_EQ(image.pixelColor(entete.center()), QColor(0x80, 0x80, 0x80));
    EXPECT_GT(PixelsSombres(image, ZoneLigne(1, 22, 60), 128), 8);
    premier = Cochee(image, 1) && !Cochee(image, 2);
    ASSERT_TRUE(Session.Liste.AllerALigne(3));
    EXPECT_EQ(Session.Liste.Courante()->Selectionnable, 0);
    // The excluded part does not tick; unticking the first makes it tickable.
    Fiche->ListeSelection->CliquerLigne(3);
    Fiche->ListeSelection->CliquerLigne(2);
    EXPECT_EQ(Fiche->ListeSelection->NombreLignesSelectionnees(), 0);
    image = KitTest::Rendu(*Fiche, "ChoixPartiesDeClasseDecochee");
    apresDecoche = !Cochee(image, 1) && !Cochee(image, 2);
    Fiche->ListeSelection->CliquerLigne(3);
    image = KitTest::Rendu(*Fiche, "ChoixPartiesDeClasseAutre");
    apresCoche = !Cochee(image, 1) && Cochee(image, 2);
    ASSERT_TRUE(Session.Liste.AllerALigne(2));
    EXPECT_EQ(Session.Liste.Courante()->Selectionnable, 0);
    EXPECT_TRUE(Fiche->BoutonValider->isEnabled());
    Fiche->BoutonValider->Cliquer();
  });
  EXPECT_TRUE(Fiche->ChoisirPartiesDeClasse(&controle));
  EXPECT_TRUE(premier);
  EXPECT_TRUE(apresDecoche);
  EXPECT_TRUE(apresCoche);
  EXPECT_EQ(PartiesCocheesSelection(Session.Liste), std::vector<std::uint32_t>{parties[1]});
  // The former columns are back.
  EXPECT_EQ(Fiche->ListeSelection->ColCount(), 1);
}

TEST_F(ChoixSelectionTest, NouveauDonneSesNouvellesLignesALaListe) {
  auto application = std::make_shared<TApplicationNouveauComptee>();
  Session.Nouveau = application;
  Fiche->Preparer(SelectionLibre, 3, false, false, true);
  Fiche->ListeSelection->SetRowCount(3);
  TZoKCustomList& liste = *Fiche->ListeSelection->ListeInterne();
  liste.DeplacerCourante(0, 2, true);
  Fiche->BoutonNouveauClick();
  EXPECT_EQ(application->Pages, std::vector<std::string>{"GEN/SITE"});
  EXPECT_EQ(Fiche->ListeSelection->RowCount(), 5);  // the four sites and the empty one
  // Row 2 is current, the list not scrolled: its first row (the empty one) still shows.
  EXPECT_EQ(liste.Courante().Y, 1 + liste.FixedRows());
  EXPECT_EQ(Fiche->ListeSelection->GetLigneHaut(), liste.FixedRows());
  // The button runs it; a list without entry opens nothing and keeps its rows.
  Fiche->Preparer(SelectionLibre, 7, false, false, true);
  Fiche->ListeSelection->SetRowCount(2);
  Fiche->BoutonNouveau->Cliquer();
  EXPECT_EQ(application->Pages.size(), 1u);
  EXPECT_EQ(Fiche->ListeSelection->RowCount(), 2);
  // The weightings: the table is built again with the new one.
  application->Base = base;
  Session.Etat.Options[SelectionPonderations][OptionPonderationsNonConformes] = 1;
  Fiche->Preparer(SelectionPonderations, 6, false, false, true);
  const std::uint32_t avant = Fiche->NombreElementsSelectionnes();
  Fiche->BoutonNouveauClick();
  EXPECT_EQ(application->Pages.back(), "GEN/POND");
  EXPECT_EQ(Fiche->NombreElementsSelectionnes(), avant + 1);
  EXPECT_EQ(Fiche->ListeSelection->RowCount(), static_cast<int>(avant + 1));
}

TEST_F(ChoixSelectionTest, FenetreDeParametresOuverteNouveauNOuvreQueLesTypesDEtablissement) {
  TEditeurListeEssai editeur;
  editeur.Dialogue = Fiche.get();
  Session.Nouveau = std::make_shared<TApplicationNouveauQt>(base, &editeur);
  TFenetreParametresOuverte parametres;
  ASSERT_TRUE(Session.Nouveau->FenetreParametresOuverte());
  // Alternations: nothing opens, the rows stay.
  Fiche->Preparer(SelectionLibre, 1, false, false, true);
  Fiche->ListeSelection->SetRowCount(3);
  Fiche->BoutonNouveauClick();
  EXPECT_TRUE(editeur.Cles.empty());
  EXPECT_EQ(Fiche->ListeSelection->RowCount(), 3);
  // The establishment kinds: their editor opens, the dialog hidden meanwhile, and the list
  // takes the kinds' count.
  Fiche->Preparer(SelectionLibre, 15, false, false, true);
  Fiche->show();
  Fiche->BoutonNouveauClick();
  EXPECT_EQ(editeur.Cles, std::vector<std::string>{"FicLstEditionTypesEtablissement"});
  EXPECT_TRUE(editeur.DialogueCache);
  EXPECT_EQ(Fiche->windowOpacity(), 1.0);
  EXPECT_TRUE(Fiche->isEnabled());
  TNetGenre* genres = TableDuGenre(base, "GENREETABLISSEMENT");
  ASSERT_NE(genres, nullptr);
  EXPECT_EQ(Fiche->ListeSelection->RowCount(), static_cast<int>(TypeQo::NombreArticles(genres->Curseur())));
  Fiche->hide();
}

TEST_F(ChoixSelectionTest, LeChoixDesPeriodesCycleLaPeriodeCliquee) {
  TEtatPeriodesCours etat;
  etat.AnneeScolaire = TSemainesPeriode::AnneeEntiere();
  etat.Calendriers[0].Affiche = true;
  etat.Calendriers[0].Periodes = {{TSemainesPeriode::Intervalle(1, 12), false}};
  auto choix = std::make_shared<TChoixPeriodesSelection>();
  choix->Etat = &etat;
  choix->EtatSemaines = [](int, const TSemainesPeriode&) { return std::uint8_t{0}; };
  choix->SemainesValides = [&etat] { return !etat.Calendriers[0].ADonner.EstVide(); };
  Fiche->Preparer(SelectionLibre, 0, false, false, false);
  InstallerChoixPeriodesCours(*Fiche, choix);
  EXPECT_EQ(Fiche->Caption(), QString::fromStdString(TraduireOuCle("WinCoursPeriodes")));
  ASSERT_EQ(Fiche->ListeSelection->RowCount(), 2);
  Fiche->ListeSelection->CliquerLigne(2);
  EXPECT_EQ(etat.Calendriers[0].ADonner, TSemainesPeriode::Intervalle(1, 12));
  EXPECT_TRUE(Fiche->BoutonValider->isEnabled());
  EXPECT_EQ(Fiche->ListeSelection->NombreLignesSelectionnees(), 0);
  Fiche->ListeSelection->CliquerLigne(2);
  EXPECT_TRUE(etat.Calendriers[0].ADonner.EstVide());
  EXPECT_FALSE(Fiche->BoutonValider->isEnabled());
  // A modification request changes nothing but the button.
  Fiche->AjouterEnleverPeriodeAuCours(Fiche->ListeSelection, true, 1, 0);
  EXPECT_TRUE(etat.Calendriers[0].ADonner.EstVide());
}

}  // namespace brevanor
