// The poles list built through its registration on a school built through the product's
// orders, installed offscreen with the long title and painted: the poles' labels and
// coordinators at their cells' computed places, the empty-label pole never among them; the
// selection making the pole current, the sort by coordinator keeping it selected, the
// coordinator's choice (none from the creation row), the deletion asked once, consultation.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/sheets/members/ChoixCoordinateur.h"
#include "ui/sheets/members/FicheListePoles.h"
#include "ui/sheets/members/models/PolesBase.h"
#include "ui/sheets/members/models/PolesEssai.h"
#include "model/forecast/PolesDisciplinaires.h"
#include "model/orders/ProceduresGenres.h"
#include "platform/Collation.h"

namespace brevanor::test {
namespace {

class FicheListePolesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 1, 4, 1, 1), ecole)) << ecole.Erreur;
    Profs = ecole.Professeurs;
    std::sort(Profs.begin(), Profs.end(), [this](std::uint32_t a, std::uint32_t b) {
      return RangRessource(base, 0, a) < RangRessource(base, 0, b);
    });
    Sciences = poles.Ajouter("Sciences");
    Lettres = poles.Ajouter("Lettres", Profs[3]);
    Arts = poles.Ajouter("Arts");
    Langues = poles.Ajouter("Langues", Profs[0]);
    InstallerServicesPoles(&poles);
    CritereTriPoles() = TriPolesLibelle;
    EnregistrerFicheListePoles([this] { return static_cast<TNetBase*>(base); });
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  void TearDown() override {
    fiche.reset();
    hote.reset();
    RetirerFicheListePoles();
    ServicesListePoles().ChoisirCoordinateur = &ChoisirCoordinateurPole;
    InstallerServicesPoles(nullptr);
    CritereTriPoles() = TriPolesLibelle;
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  void Ouvrir() {
    hote = std::make_unique<QWidget>();
    hote->resize(260, 200);
    fiche.reset(dynamic_cast<TFicheListePoleDisciplinaire*>(ConstruireFiche("TFicheListePoleDisciplinaire")));
    ASSERT_NE(fiche, nullptr);
    fiche->Liste()->SetBVSkinData(&skin);
    fiche->Installer(hote.get(), 2);
    fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    fiche->Liste()->SetLargeurColonneNommee("ColPoleLibelle", 110);
    fiche->Liste()->SetLargeurColonneNommee("ColPoleCoordinateur", 110);
    hote->show();
  }
  TBVSkinListe& Liste() { return *fiche->Liste(); }
  QRect Cellule(int colonne, int ligne) {
    return VersQRect(Liste().RectangleDeCellule(colonne, ligne)).translated(Liste().ListeInterne()->mapTo(hote.get(), QPoint(0, 0)));
  }
  // The dark pixels' horizontal extent inside a rectangle (none: the right edge and the left).
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r, int seuil = 110) {
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < seuil) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
    return {g, d};
  }
  // The data rows' labels in grid order.
  std::vector<std::string> Lignes() {
    std::vector<std::string> r;
    for (const TLignePole& l : fiche->Contenu().Lignes()) r.push_back(l.Pole.Libelle);
    return r;
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::uint32_t> Profs;
  TApplicationEssai application;
  TPolesEssai poles;
  std::uint32_t Sciences = 0, Lettres = 0, Arts = 0, Langues = 0;
  TBVbsSkinData skin;
  std::unique_ptr<QWidget> hote;
  std::unique_ptr<TFicheListePoleDisciplinaire> fiche;
};

// Over the base's own poles (the default ones and one with a coordinator, made by their
// orders) the list shows them in name order, without the empty-named pole, the coordinator's
// name painted in its cell.
TEST_F(FicheListePolesTest, TheBasesOwnPolesAreListedWithTheirCoordinator) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPolesDisciplinairesParDefaut(base, &r));
  ASSERT_TRUE(CreerPoleDisciplinaire(base, "Langues", &r));
  const std::uint32_t langues = NumeroCourantGenre(GenrePoleDisciplinaire, base);
  ASSERT_TRUE(ModifierCoordinateurPoleDisciplinaire(base, langues, Profs[0], &r));
  TPolesDeBase reels([this] { return static_cast<TNetBase*>(base); });
  InstallerServicesPoles(&reels);
  Ouvrir();
  std::vector<std::string> attendus{TraduireOuCle("WinPoleDisciplinaireArtistique"),
                                    TraduireOuCle("WinPoleDisciplinaireScientifique"),
                                    TraduireOuCle("WinPoleDisciplinaireLitteraire"), "Langues"};
  std::sort(attendus.begin(), attendus.end(),
            [](const std::string& a, const std::string& b) { return platform::ComparerTexteLocale(a, b) < 0; });
  ASSERT_EQ(Lignes(), attendus);
  const QImage image = KitTest::Rendu(*hote, "liste-poles-base");
  const QFontMetrics m(Liste().ListeInterne()->font());
  const int ligne = fiche->Contenu().RangDePole(langues) + 1;
  const auto [gc, dc] = Etendue(image, Cellule(1, ligne).adjusted(1, 1, -1, -1));
  EXPECT_NEAR(dc - gc, m.horizontalAdvance(QString::fromStdString(TAccesProfesseurs::GetNom(base, Profs[0]))), 3);
  const auto [gv, dv] = Etendue(image, Cellule(1, ligne == 2 ? 3 : 2).adjusted(1, 1, -1, -1));
  EXPECT_GE(gv, dv);  // a default pole has no coordinator
  fiche.reset();
  InstallerServicesPoles(&poles);
}

TEST_F(FicheListePolesTest, PaintedLabelsAndCoordinatorsAtTheirCellsWithoutTheEmptyPole) {
  Ouvrir();
  EXPECT_EQ(fiche->PanelTitrePoleDisciplinaire->Caption(),
            QString::fromStdString(TraduireOuCle("FicListePoleDisciplinaireCoordinateurPoleDisciplinaire")));
  EXPECT_EQ(fiche->PanelFenetrePoleDisciplinaire->parentWidget(), hote.get());
  // Four poles and the empty one: four rows under the title row and the creation row.
  ASSERT_EQ(Liste().FixedRows(), 2);
  ASSERT_EQ(Liste().RowCount(), 2 + 4);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Arts", "Langues", "Lettres", "Sciences"}));
  EXPECT_EQ(Liste().ZoKOptions() & AvecMultiSelec, 0);

  const QImage image = KitTest::Rendu(*hote, "liste-poles");
  const QFontMetrics m(Liste().ListeInterne()->font());
  const int libelle = 0, coordinateur = 1;  // grid columns in display order
  for (int k = 1; k <= 4; ++k) {
    const TLignePole& l = fiche->Contenu().Lignes()[static_cast<std::size_t>(k - 1)];
    const QRect r = Cellule(libelle, k + 1).adjusted(1, 1, -1, -1);
    const auto [g, d] = Etendue(image, r);
    EXPECT_NEAR(g, r.left() + 2, 2) << l.Pole.Libelle;
    EXPECT_NEAR(d - g, m.horizontalAdvance(QString::fromStdString(l.Pole.Libelle)), 3) << l.Pole.Libelle;
    const QRect c = Cellule(coordinateur, k + 1).adjusted(1, 1, -1, -1);
    const auto [gc, dc] = Etendue(image, c);
    if (l.Pole.Coordinateur == 0) {
      EXPECT_GE(gc, dc) << "coordinateur peint pour " << l.Pole.Libelle;
    } else {
      const QString nom = QString::fromStdString(TAccesProfesseurs::GetNom(base, l.Pole.Coordinateur));
      EXPECT_NEAR(dc - gc, m.horizontalAdvance(nom), 3) << nom.toStdString();
    }
  }
  // The creation row's long caption centred across the row; the titles centred in their cells.
  const QRect creation = Cellule(libelle, 1).united(Cellule(coordinateur, 1)).adjusted(1, 1, -1, -1);
  const auto [gn, dn] = Etendue(image, creation);
  ASSERT_LT(gn, dn);
  EXPECT_NEAR((gn + dn) / 2.0, creation.center().x(), 3);
  for (const int colonne : {libelle, coordinateur}) {
    const QRect t = Cellule(colonne, 0).adjusted(1, 1, -1, -1);
    const auto [gt, dt] = Etendue(image, t, 150);  // the titles' colour is lighter
    ASSERT_LT(gt + 10, dt) << colonne;
    EXPECT_NEAR((gt + dt) / 2.0, t.center().x(), 3) << colonne;
    QFont gras = Liste().ListeInterne()->font();
    gras.setBold(true);
    if (gras.pointSize() > 0) gras.setPointSize(gras.pointSize() - 2);
    else gras.setPixelSize(gras.pixelSize() - 2);
    const QString titre = QString::fromStdString(
        TraduireOuCle(colonne == libelle ? "FicListePoleDisciplinairePole" : "FicListePoleDisciplinaireCoordinateur"));
    EXPECT_NEAR(dt - gt, QFontMetrics(gras).horizontalAdvance(titre), 4) << titre.toStdString();
  }
}

TEST_F(FicheListePolesTest, SelectionMakesThePoleCurrentAndTheCoordinatorSortKeepsIt) {
  Ouvrir();
  Liste().SelectionnerLigne(3);  // Lettres, the third row: the kit keeps a selection as ranks below the fixed rows
  fiche->Selection();
  EXPECT_EQ(poles.Courant, Lettres);
  EXPECT_EQ(fiche->InfoFantome(), QStringLiteral("Lettres"));
  Liste().SetColonneTri(1, "ColPoleCoordinateur");
  fiche->TrierColonnes();
  EXPECT_EQ(CritereTriPoles(), TriPolesCoordinateur);
  // The poles without coordinator first (identifier order), then by the teachers' name order.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Sciences", "Arts", "Langues", "Lettres"}));
  ASSERT_EQ(Liste().NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Liste().LigneSelectionnee(1), 4u);  // Lettres is now the fourth row
  // Nothing selected: no current pole.
  Liste().ViderSelection();
  fiche->Selection();
  EXPECT_EQ(poles.Courant, 0u);
}

TEST_F(FicheListePolesTest, CoordinatorCellChoosesAndTheCreationRowOpensNothing) {
  Ouvrir();
  int appels = 0;
  std::vector<TLigneChoixCoordinateur> vues;
  std::optional<std::optional<std::uint32_t>> reponse = std::optional<std::uint32_t>(Profs[1]);
  ServicesListePoles().ChoisirCoordinateur = [&](const std::vector<TLigneChoixCoordinateur>& lignes, const TRect&) {
    ++appels;
    vues = lignes;
    return reponse;
  };
  poles.Courant = Arts;
  bool continuer = true;
  fiche->EditerCoordinateur(1, continuer);  // the creation row
  EXPECT_EQ(appels, 0);
  EXPECT_FALSE(continuer);
  fiche->Actualiser(0);
  fiche->EditerCoordinateur(2, continuer);
  ASSERT_EQ(appels, 1);
  EXPECT_EQ(vues.size(), LignesChoixCoordinateur(base, 0).size());
  EXPECT_EQ(poles.CoordinateurPole(Arts), Profs[1]);
  EXPECT_EQ(poles.ProfesseursPole(Arts), std::vector<std::uint32_t>{Profs[1]});
  // The refreshed list shows the coordinator; Arts moves under the coordinator order too.
  const int rang = fiche->Contenu().RangDePole(Arts);
  ASSERT_NE(rang, 0);
  EXPECT_EQ(fiche->Contenu().LigneDeRang(rang)->Pole.Coordinateur, Profs[1]);
  // Cancelled: nothing changes; nothing ticked: the coordinator is removed.
  reponse = std::nullopt;
  fiche->EditerCoordinateur(2, continuer);
  EXPECT_EQ(poles.CoordinateurPole(Arts), Profs[1]);
  reponse = std::optional<std::uint32_t>();
  fiche->EditerCoordinateur(2, continuer);
  EXPECT_EQ(poles.CoordinateurPole(Arts), 0u);
  // A refused membership is shown, and the list still refreshed.
  TEnregistreurMessages messages;
  poles.Refuse = "Relation";
  reponse = std::optional<std::uint32_t>(Profs[2]);
  fiche->EditerCoordinateur(2, continuer);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "refus Relation");
}

TEST_F(FicheListePolesTest, DeletionAsksOnceAndDeletesTheCurrentPoleAndConsultationRefusesAll) {
  Ouvrir();
  poles.Courant = Langues;
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes};
    fiche->Suppression();
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_NE(messages.Messages[0].Texte.find("Langues"), std::string::npos);
  }
  EXPECT_EQ(poles.Pole(Langues), nullptr);
  EXPECT_EQ(poles.Liste.size(), 4u);
  EXPECT_EQ(poles.Courant, 0u);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Arts", "Lettres", "Sciences"}));
  EXPECT_EQ(Liste().RowCount(), 2 + 3);
  // Consultation: no request granted, no question, nothing deleted.
  application.Consultation = true;
  poles.Courant = Arts;
  TEnregistreurMessages messages;
  fiche->Suppression();
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_NE(poles.Pole(Arts), nullptr);
  EXPECT_FALSE(fiche->RequeteEdition());
  EXPECT_FALSE(Liste().SurRequeteCreation(nullptr, {1, 1}));
  EXPECT_FALSE(Liste().SurRequeteModification(nullptr, {1, 2}));
}

// Types into the in-place text editor from its own loop, once it has opened.
void TaperDansEditeur(TContexteKit& kit, const QString& texte, int tours = 500) {
  Ensuite([&kit, texte, tours] {
    auto* e = dynamic_cast<QLineEdit*>(kit.EditeurTexte);
    if (e != nullptr && e->isVisible()) {
      e->setText(texte);
      QTest::keyClick(e, Qt::Key_Return);
      return;
    }
    if (tours > 0) return TaperDansEditeur(kit, texte, tours - 1);
    ADD_FAILURE() << "the editor did not open";
    TerminerSaisieEnCours(true);
  });
}

TEST_F(FicheListePolesTest, TheLabelEditorCreatesRenamesAndRefusesATakenLabel) {
  Ouvrir();
  QApplication::processEvents();
  TEnregistreurMessages messages;
  bool continuer = false;
  int sortie = -1;
  // On the creation row: trimmed, created, current and listed.
  TaperDansEditeur(*Kit, QStringLiteral("  Musique  "));
  fiche->EditerLibelle(1, continuer, sortie);
  ASSERT_EQ(poles.NomPole(poles.Courant), "Musique");
  EXPECT_TRUE(continuer);
  EXPECT_EQ(sortie, 1);
  EXPECT_NE(fiche->Contenu().RangDePole(poles.Courant), 0);
  EXPECT_TRUE(messages.Messages.empty());
  // A label another pole holds: refused with the message, the entry stops.
  TaperDansEditeur(*Kit, QStringLiteral("Arts"));
  fiche->EditerLibelle(1, continuer, sortie);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("FicRessoProfesseurDejaDansListe"));
  EXPECT_FALSE(continuer);
  EXPECT_EQ(sortie, 0);
  EXPECT_EQ(poles.Liste.size(), 6u);
  // On a pole's row: renamed.
  const int rang = fiche->Contenu().RangDePole(Sciences);
  TaperDansEditeur(*Kit, QStringLiteral("Physique"));
  fiche->EditerLibelle(rang + 1, continuer, sortie);
  EXPECT_EQ(poles.NomPole(Sciences), "Physique");
  EXPECT_EQ(messages.Messages.size(), 1u);
}

TEST_F(FicheListePolesTest, TheChoiceDialogTicksTheCoordinatorAndAClickTicksItsRowAlone) {
  const std::unique_ptr<TFicheChoixCoordinateur> d(TFicheChoixCoordinateur::Creer(LignesChoixCoordinateur(base, Profs[1])));
  d->ListeSelection->SetBVSkinData(&skin);
  d->ListeSelection->ListeInterne()->SetDefaultRowHeight(18);
  d->show();
  EXPECT_EQ(d->Coche(), Profs[1]);
  ASSERT_EQ(d->ListeSelection->RowCount(), 1 + static_cast<int>(d->Lignes.size()));
  int ligneCoche = 0;
  for (std::size_t i = 0; i < d->Lignes.size(); ++i)
    if (d->Lignes[i].Professeur == Profs[1]) ligneCoche = static_cast<int>(i) + 1;
  ASSERT_GT(ligneCoche, 1);
  const auto coche = [&](const QImage& image, int ligne) {
    TBVSkinListe& l = *d->ListeSelection;
    const QRect r = VersQRect(l.RectangleDeCellule(0, ligne)).translated(l.ListeInterne()->mapTo(d.get(), QPoint(0, 0)));
    // The green tick in the 20-pixel box at the cell's left.
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.left() + 19; ++x) {
        const QColor c(image.pixel(x, y));
        if (c.green() > 100 && c.green() > c.red() + 40 && c.green() > c.blue() + 40) return true;
      }
    return false;
  };
  QImage image = KitTest::Rendu(*d, "choix-coordinateur-pole");
  EXPECT_TRUE(coche(image, ligneCoche));
  EXPECT_FALSE(coche(image, 1));
  d->ClicLigne(1);  // "Aucun"
  EXPECT_EQ(d->Coche(), TAccesProfesseurs::NumeroVide(base));
  image = KitTest::Rendu(*d, "choix-coordinateur-pole-aucun");
  EXPECT_TRUE(coche(image, 1));
  EXPECT_FALSE(coche(image, ligneCoche));
}

}  // namespace
}  // namespace brevanor::test
