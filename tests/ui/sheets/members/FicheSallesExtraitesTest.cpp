// The extracted rooms window on a school built through the product's orders (a room group of
// two rooms and three plain rooms), opened offscreen and painted: the extracted rooms listed,
// the buttons' states, the three extractions through their buttons, a room of a group never
// marked itself, and the room genre's list display given back when the window is freed.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/people/Salles.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/BarresListe.h"
#include "ui/kit/lists/SkinListe.h"
#include "kernel/Traduire.h"
#include "ui/kit/controls/Titres.h"
#include "ui/sheets/members/FicheListeSalles.h"
#include "ui/sheets/members/FichesMembres.h"

namespace brevanor::test {
namespace {

class FicheSallesExtraitesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 1, 5);
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.GroupesDeSalles.size(), 1u);
    ASSERT_EQ(ecole.Salles.size(), 5u);
    InscrireConversionsListeSalles(base);
    ASSERT_TRUE(SetExtraitTousGenre(base, 4, false));
    ASSERT_TRUE(SetExtraitSalle(base, ecole.Salles[2], true));
    services.GroupeSansComposition = 4;
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    Selection().Initialiser();
    // The titles of the room columns in the data work group, as the program's catalogue has them.
    const char* titres[] = {"FicListeSalleHintNom", "FicListeSalleHintSite", "FicListeSalleHintCapacite",
                            "FicListeSalleHintNbSalles", "FicListeSalleHintOccupation", "FicListeSalleHintInfos",
                            "FicListeRessourceHintPublicationImp"};
    const int largeurs[] = {92, 92, 42, 42, 42, 42, 42};
    for (int i = 0; i < 7; ++i) {
      TLigneCatalogueColonne c;
      c.Genre = 4;
      c.NumeroListe = 14;
      c.Identifiant = IdentifiantsColonnesSalles[static_cast<std::size_t>(i + 1)];
      c.NumeroColonne = i + 1;
      c.Options = 0x07;
      c.Largeurs.fill(largeurs[i]);
      c.TitreCourt = c.TitreLong = i < 2 ? std::string(TraduireOuCle(titres[i])).substr(0, 12) : std::string(IdentifiantsColonnesSalles[static_cast<std::size_t>(i + 1)]).substr(8, 3);
      ASSERT_TRUE(catalogue.Ajouter(c));
    }
    CatalogueColonnesListes() = &catalogue;
  }
  void TearDown() override {
    fenetre.reset();
    AfficherSallesDesGroupes() = false;
    CatalogueColonnesListes() = nullptr;
    SelectionsParGenre()[EntreeSelectionsSalles].ListeCourante.reset();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  TypeTableauIndices& Selection() { return SelectionsParGenre()[EntreeSelectionsSalles].Selection; }
  void Selectionner(std::initializer_list<std::uint32_t> salles) {
    Selection().Initialiser();
    for (std::uint32_t s : salles) (void)Selection().Ajouter(s);
    fenetre->MettreAJourBoutons();
  }
  void Ouvrir() {
    fenetre.reset(TFormSalleExtraite::Creer(base, services));
    fenetre->ListeSalles->Liste()->SetBVSkinData(&skin);
    fenetre->ListeSalles->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    fenetre->show();
    fenetre->ActualiserFenetre();
  }
  bool Extraite(std::uint32_t salle) { return TAccesSalles::EstExtraite(base, salle, false); }
  std::vector<std::uint32_t> SallesListees() {
    std::vector<std::uint32_t> r;
    TContenuListe& c = fenetre->ListeSalles->Contenu().Contenu;
    for (std::uint32_t p = 1; p <= c.NombreLignes(); ++p) r.push_back(c.RessourceALaPosition(p));
    return r;
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TApplicationEssai application;
  TServicesFichesListes services;
  TCatalogueColonnesMemoire catalogue;
  TBVbsSkinData skin;
  std::unique_ptr<TFormSalleExtraite> fenetre;
};

TEST_F(FicheSallesExtraitesTest, ListsTheExtractedRoomsPaintedWithTheButtonsStates) {
  Ouvrir();
  TBVSkinListe& l = *fenetre->ListeSalles->Liste();
  EXPECT_EQ(l.FixedRows(), 1);
  EXPECT_EQ(l.ZoKOptions() & (AvecCreation | AvecSuppression), 0);
  EXPECT_EQ(SallesListees(), std::vector<std::uint32_t>{ecole.Salles[2]});
  // Nothing selected, fewer rooms listed than exist.
  EXPECT_TRUE(fenetre->BtnToutExtraire->isEnabled());
  EXPECT_FALSE(fenetre->BtnExtraireSelec->isEnabled());
  EXPECT_FALSE(fenetre->BtnEnleverSelec->isEnabled());
  // Listed, extracted, room records less the no-room article.
  EXPECT_EQ(fenetre->ListeSalles->TexteCompteur(),
            QString("1 / 1 / %1").arg(TAccesSalles::Nombre(base) - 1));
  // The layout: the list 300 high, the buttons 10 pixels under it.
  EXPECT_EQ(fenetre->PanelListe->height(), 300);
  EXPECT_EQ(fenetre->PanelBoutons->y() - fenetre->PanelListe->y(), 310);

  const QImage image = KitTest::Rendu(*fenetre, "salles-extraites");
  const int colonne = l.GetRangColonneNommee("ColSalleNom") - 1;  // grid columns in display order
  const QRect r = VersQRect(l.RectangleDeCellule(colonne, 1))
                      .translated(l.ListeInterne()->mapTo(fenetre.get(), QPoint(0, 0)))
                      .adjusted(1, 1, -1, -1);
  int g = r.right() + 1, d = r.left();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < 110) g = std::min(g, x), d = std::max(d, x + 1);
  const QString nom = QString::fromStdString(TAccesSalles::GetNom(base, ecole.Salles[2]));
  EXPECT_NEAR(d - g, QFontMetrics(l.ListeInterne()->font()).horizontalAdvance(nom), 3) << nom.toStdString();
}

TEST_F(FicheSallesExtraitesTest, TheThreeButtonsExtractAndARoomOfAGroupIsNeverMarked) {
  Ouvrir();
  const std::vector<std::uint32_t>& s = ecole.Salles;
  const std::uint32_t groupe = ecole.GroupesDeSalles[0];
  // The selection: a plain room and a room of the group.
  Selectionner({s[3], s[0]});
  EXPECT_TRUE(fenetre->BtnExtraireSelec->isEnabled());
  EXPECT_TRUE(fenetre->BtnEnleverSelec->isEnabled());
  fenetre->BtnExtraireSelec->Cliquer();
  EXPECT_TRUE(Extraite(s[3]));
  EXPECT_FALSE(Extraite(s[2]));  // exactly the selected ones
  EXPECT_FALSE(Extraite(s[0]));  // in the group: never marked
  EXPECT_EQ(SallesListees(), std::vector<std::uint32_t>{s[3]});
  // Taken away: an extracted one leaves, one that was not stays out, the others stay.
  ASSERT_TRUE(SetExtraitSalle(base, s[4], true));
  Selectionner({s[3], s[2]});
  fenetre->BtnEnleverSelec->Cliquer();
  EXPECT_FALSE(Extraite(s[3]));
  EXPECT_FALSE(Extraite(s[2]));
  EXPECT_TRUE(Extraite(s[4]));
  // Every room: then every first-level room is listed and the button is disabled.
  Selectionner({});
  EXPECT_TRUE(fenetre->BtnToutExtraire->isEnabled());
  fenetre->BtnToutExtraire->Cliquer();
  for (std::size_t i = 2; i < s.size(); ++i) EXPECT_TRUE(Extraite(s[i])) << i;
  EXPECT_TRUE(Extraite(groupe));
  EXPECT_FALSE(Extraite(s[0]));
  EXPECT_FALSE(Extraite(s[1]));
  EXPECT_FALSE(fenetre->BtnToutExtraire->isEnabled());
  EXPECT_FALSE(fenetre->BtnExtraireSelec->isEnabled());
}

TEST_F(FicheSallesExtraitesTest, TheRoomListBuiltByItsRegistrationEditableByWorkGroup) {
  EnregistrerListesPolesEtSalles([this] { return static_cast<TNetBase*>(base); }, services);
  ASSERT_TRUE(SetExtraitTousGenre(base, 4, true));
  const auto ouvrir = [this](std::uint8_t groupe) {
    services.GroupeSansComposition = groupe;
    auto* f = dynamic_cast<TFicheListeSalles*>(ConstruireFiche("TFicheListeSalles"));
    EXPECT_NE(f, nullptr);
    return std::unique_ptr<TFicheListeSalles>(f);
  };
  QWidget hote;
  hote.resize(500, 300);
  {
    std::unique_ptr<TFicheListeSalles> f = ouvrir(4);
    f->Installer(&hote, 2);
    EXPECT_EQ(f->Forme.PanneauTitre->Caption(), QString::fromStdString(TraduireOuCle("FicListeSalleTitreLong")));
    // Listed (the group and the plain rooms), extracted, records less the no-room article.
    EXPECT_EQ(f->Forme.LibelleExtraction->Caption(),
              QString("4 / %1 / %2").arg(TAccesSalles::NombreSallesExtraites(base, true)).arg(TAccesSalles::Nombre(base) - 1));
    EXPECT_EQ(static_cast<TBVAscenseurVListe*>(f->Liste()->PanneauBarre(true))->BoutonDeploiement->toolTip(), QString::fromStdString(TraduireOuCle("FicListeSallesAfficherSallesDuGroupe")));
    TBVSkinListe& l = *f->Liste();
    ASSERT_EQ(l.NombreColonnesNommees(), 7);
    EXPECT_EQ(l.GetNomColonne(1), "ColSalleNom");
    EXPECT_EQ(l.GetNomColonne(7), "ColSallePublicationImp");
    EXPECT_EQ(l.FixedRows(), 2);
    EXPECT_NE(l.ZoKOptions() & AvecCreation, 0);
    // The group's row and the three plain rooms; the group's rooms with the deploy button.
    EXPECT_EQ(f->Contenu().Contenu.NombreLignes(), 4u);
    EXPECT_FALSE(l.EstDeployee());
    l.OnBoutonDeploiementClick(&l);
    EXPECT_TRUE(AfficherSallesDesGroupes());
    EXPECT_EQ(f->Contenu().Contenu.NombreLignes(), 6u);
    EXPECT_TRUE(l.EstDeployee());
    EXPECT_EQ(static_cast<TBVAscenseurVListe*>(l.PanneauBarre(true))->BoutonDeploiement->toolTip(), QString::fromStdString(TraduireOuCle("FicListeSallesMasquerSallesDuGroupe")));
    l.OnBoutonDeploiementClick(&l);
    EXPECT_EQ(f->Contenu().Contenu.NombreLignes(), 4u);
    // Installed again: the columns are not doubled.
    f->Detacher();
    f->Installer(&hote, 2);
    EXPECT_EQ(l.NombreColonnesNommees(), 7);
    f->Detacher();
  }
  {
    // Work group 2: read-only, no creation row.
    std::unique_ptr<TFicheListeSalles> f = ouvrir(2);
    f->Installer(&hote, 0);
    EXPECT_EQ(f->Liste()->FixedRows(), 1);
    EXPECT_EQ(f->Liste()->ZoKOptions() & (AvecCreation | AvecModification), 0);
    f->Detacher();
  }
  RetirerListesPolesEtSalles();
}

TEST_F(FicheSallesExtraitesTest, ClosingGivesTheRoomGenreItsFormerListDisplayBack) {
  TListeSalleExtraite autre(services, base);
  const std::shared_ptr<IAffichageListe> ancienne(&autre, [](IAffichageListe*) {});
  SelectionsParGenre()[EntreeSelectionsSalles].ListeCourante = ancienne;
  Ouvrir();
  EXPECT_EQ(SelectionsParGenre()[EntreeSelectionsSalles].ListeCourante.get(),
            static_cast<IAffichageListe*>(fenetre->ListeSalles.get()));
  fenetre.reset();
  EXPECT_EQ(SelectionsParGenre()[EntreeSelectionsSalles].ListeCourante, ancienne);
  SelectionsParGenre()[EntreeSelectionsSalles].ListeCourante.reset();
}

}  // namespace
}  // namespace brevanor::test
