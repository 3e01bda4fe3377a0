// The MEF list window built through its registration on a product base whose MEF are made by
// the orders, installed offscreen and painted: each MEF's label at its cell's left, the
// headcount per class at its cell's right ("-" for none), the creation row's invitation; in
// consultation no creation row.
#include <gtest/gtest.h>

#include <set>

#include <QFontMetrics>
#include <QImage>
#include <memory>
#include <utility>
#include <vector>

#include "forecast/windows/FicheListeMEF.h"
#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/BarresListe.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/resources/EditeurColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ColonnesBidonsEssai.h"
#include "ui/resources/models/LibellesColonnes.h"
#include "ui/sheets/members/FichesListesMembres.h"
#include "ui/sheets/members/models/ListeMatieresForme.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::test {
namespace {

class FicheListeMEFTest : public EssaiPrevision {
 protected:
  void SetUp() override {
    EssaiPrevision::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    EnregistrerFicheListeMEF([this] { return static_cast<TNetBase*>(Base); });
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  void TearDown() override {
    Fiche.reset();
    Hote.reset();
    LibererTableListeMEF();
    RetirerFicheListeMEF();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiPrevision::TearDown();
  }
  void Ouvrir(std::uint8_t groupe = TypeGroupePREV) {
    Fiche.reset();
    Hote = std::make_unique<QWidget>();
    Hote->resize(640, 200);
    Fiche.reset(dynamic_cast<TFicheListeMEF*>(ConstruireFiche("TFicheListeMEF")));
    ASSERT_NE(Fiche, nullptr);
    Fiche->GroupeSansComposition = groupe;
    Fiche->Liste()->SetBVSkinData(&Skin);
    Fiche->Installer(Hote.get(), 0);
    Fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    Hote->show();
  }
  TBVSkinListe& Liste() { return *Fiche->Liste(); }
  QRect Cellule(const char* colonne, int ligne) {
    const TRect rangee = Liste().RectangleDeCellule(0, ligne);
    const QRect r(Liste().XColonneNommee(colonne), rangee.Top, Liste().GetLargeurColonneNommee(colonne),
                  rangee.Hauteur());
    return r.translated(Liste().ListeInterne()->mapTo(Hote.get(), QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }
  // The dark pixels' horizontal extent inside a rectangle (none: right edge, then left).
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

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  TBVbsSkinData Skin;
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFicheListeMEF> Fiche;
};

TEST_F(FicheListeMEFTest, LabelsLeftAndHeadcountsPerClassRightInTheirCells) {
  const std::uint32_t b = Mef("M2", "Premiere generale"), a = Mef("M1", "Seconde");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(a));
  ASSERT_TRUE(ModifierEffectifParClasseMEF(Base, 0, &r)) << Texte(r);
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(b));
  ASSERT_TRUE(ModifierEffectifParClasseMEF(Base, 28, &r)) << Texte(r);
  Ouvrir();
  ASSERT_EQ(Liste().FixedRows(), 2);
  ASSERT_EQ(Liste().RowCount(), 2 + 2);
  // Sorted on the label: the first general, then the second.
  EXPECT_EQ(Fiche->MEFDeLigne(2), b);
  EXPECT_EQ(Fiche->MEFDeLigne(3), a);
  const QImage image = KitTest::Rendu(*Hote, "liste-mef");
  const QFontMetrics m(Liste().ListeInterne()->font());
  const QRect libelle = Cellule("ColLibelleMEF", 2);
  const auto [gl, dl] = Etendue(image, libelle);
  EXPECT_NEAR(dl - gl, m.horizontalAdvance("Premiere generale"), 3);
  EXPECT_LT(gl - libelle.left(), 8);
  const QRect tiret = Cellule("ColEffectifMEFParClasse", 3), nombre = Cellule("ColEffectifMEFParClasse", 2);
  const auto [gt, dt] = Etendue(image, tiret);
  const auto [gn, dn] = Etendue(image, nombre);
  EXPECT_NEAR(dt - gt, m.horizontalAdvance("-"), 2);
  EXPECT_NEAR(dn - gn, m.horizontalAdvance("28"), 3);
  EXPECT_LT(tiret.right() - dt, 8);  // right-aligned
  // The creation row shows its invitation in bold, across the row.
  QRect creation = Cellule("ColLibelleMEF", 1);
  creation.setRight(Cellule("ColCode2MEF", 1).right());
  const auto [gc, dc] = Etendue(image, creation);
  QFont gras = Liste().ListeInterne()->font();
  gras.setBold(true);
  EXPECT_NEAR(dc - gc, QFontMetrics(gras).horizontalAdvance(QString::fromStdString("< " + TraduireOuCle("FicListeMEFNouveauLong") + " >")), 4);
  // The hints: the full label, the level's label, nothing on the other columns or the creation row.
  std::string nom = "ColLibelleMEF";
  int supplement = 0;
  EXPECT_EQ(Liste().SurAccederHint(&Liste(), 0, 2, nom, supplement).toStdString(), "Premiere generale");
  nom = "ColNiveauMEF";
  EXPECT_EQ(Liste().SurAccederHint(&Liste(), 0, 2, nom, supplement).toStdString(),
            Fiche->Modele().TexteCellule(b, ColMEFNiveau));
  nom = "ColCode1MEF";
  EXPECT_TRUE(Liste().SurAccederHint(&Liste(), 0, 2, nom, supplement).isEmpty());
  nom = "ColLibelleMEF";
  EXPECT_TRUE(Liste().SurAccederHint(&Liste(), 0, 1, nom, supplement).isEmpty());
  // Each header hints its column.
  EXPECT_TRUE(Liste().ListeInterne()->ShowHint);
  EXPECT_EQ(Liste().HintTitre("ColLibelleMEF").toStdString(), "Libellé de la formation");
  EXPECT_EQ(Liste().HintTitre("ColCode2MEF").toStdString(), "Second code de la formation");
}

// The row picked in the list is the MEF the detail shows, and the detail's MEF come back selected.
TEST_F(FicheListeMEFTest, TheSelectedRowIsTheDetailsMEF) {
  const std::uint32_t b = Mef("M2", "Premiere generale"), a = Mef("M1", "Seconde");
  Ouvrir();
  Liste().ViderSelection();
  Liste().SelectionnerLigne(1);  // the first row below the fixed ones
  Fiche->Selection();
  EXPECT_EQ(SessionPrevision(Base).MEFsDuDetail, std::set<std::uint32_t>{b});
  Liste().ViderSelection();
  Liste().SelectionnerLigne(2);
  Fiche->Selection();
  EXPECT_EQ(SessionPrevision(Base).MEFsDuDetail, std::set<std::uint32_t>{a});
  Fiche->Actualiser(0);
  ASSERT_EQ(Liste().NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Liste().LigneSelectionnee(1), 2u);
}

// The key button, hinted, opens the customisation of the MEF columns; closing it builds the
// columns again.
TEST_F(FicheListeMEFTest, TheKeyButtonOpensTheColumnCustomisation) {
  (void)Mef("M1", "Seconde");
  Ouvrir();
  ASSERT_TRUE(Liste().AvecBoutonCle());
  auto* v = dynamic_cast<TBVAscenseurVListe*>(Liste().AscenseurV());
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->BoutonCle, nullptr);
  EXPECT_EQ(v->BoutonCle->toolTip().toStdString(), TraduireOuCle("FicListeMEFHintPersonnaliser"));
  bool ouverte = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TFicheEditionDesListes*>(w);
    ASSERT_NE(d, nullptr);
    ouverte = true;
    d->BtnAnnuler->Cliquer();
  });
  Liste().OnBoutonCleClick(nullptr);
  EXPECT_TRUE(ouverte);
  EXPECT_TRUE(Liste().ColonneVisible("ColLibelleMEF"));
}

// Two MEF selected and deleted with the list's delete request, one given to a class: one
// question for both, the notice for the kept one (OK only), the other leaves the painted list,
// the one kept stays selected and is the detail's MEF.
TEST_F(FicheListeMEFTest, DeletingTwoSelectedMEFKeepsTheOneWithAClassSelected) {
  const std::uint32_t b = Mef("M2", "Premiere generale"), a = Mef("M1", "Seconde");
  Lier(Classe("2A"), a);
  std::vector<std::pair<std::string, std::uint8_t>> boites;
  DialoguesDonnees(Contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                   const std::string&) {
    boites.emplace_back(texte, boutons);
    return 6;
  };
  Ouvrir();
  ASSERT_NE(Liste().ZoKOptions() & AvecSuppression, 0);
  Liste().ViderSelection();
  Liste().SelectionnerLigne(1);
  Liste().SelectionnerLigne(2);
  Fiche->Selection();
  ASSERT_TRUE(Liste().SurSuppression);
  Liste().SurSuppression(&Liste());
  DialoguesDonnees(Contexte).AfficherMessage = nullptr;
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[0].first, TraduireOuCle("FicListeMEFQuestionSupprimer") + " " + TraduireOuCle("FicListeMEFCesMEF"));
  EXPECT_EQ(boites[1].first.rfind(TraduireOuCle("FicListeMEFImpossibleClassePlusieurs") + " Seconde ", 0), 0u);
  EXPECT_EQ(boites[1].second, BoutonsMessageOk);
  EXPECT_TRUE(TMEF::Existe(Base, a));
  EXPECT_FALSE(TMEF::Existe(Base, b));
  ASSERT_EQ(Liste().RowCount(), 2 + 1);
  EXPECT_EQ(Fiche->MEFDeLigne(2), a);
  ASSERT_EQ(Liste().NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Liste().LigneSelectionnee(1), 1u);
  EXPECT_EQ(SessionPrevision(Base).MEFsDuDetail, std::set<std::uint32_t>{a});
  const QImage image = KitTest::Rendu(*Hote, "liste-mef-suppression");
  const QFontMetrics m(Liste().ListeInterne()->font());
  // The kept row is drawn selected: its label light on the highlight.
  const QRect garde = Cellule("ColLibelleMEF", 2);
  int g = garde.right() + 1, d = garde.left();
  for (int y = garde.top(); y <= garde.bottom(); ++y)
    for (int x = garde.left(); x <= garde.right(); ++x)
      if (qGray(image.pixel(x, y)) > 200) g = std::min(g, x), d = std::max(d, x + 1);
  EXPECT_NEAR(d - g, m.horizontalAdvance("Seconde"), 3);
  EXPECT_LT(qGray(image.pixel(garde.right() - 2, garde.center().y())), 140);
  // Below the remaining row nothing is painted.
  const QRect vide = Cellule("ColLibelleMEF", 3);
  const auto [gv, dv] = Etendue(image, vide);
  EXPECT_GE(gv, dv);
}

// The list takes its columns from the column catalogue: a column hidden in the column editor is
// gone from the painted list, a width changed in the header comes back when the list is built
// again, the label and the first code are always shown; outside work groups 1 and 2 the list
// is not edited.
TEST_F(FicheListeMEFTest, TheColumnCatalogueArrangesTheListAndKeepsItsChanges) {
  essai::TServicesColonnesNeutres reglages;
  TContexteCatalogue catalogue;
  TraduireColonnes(catalogue, reglages);
  CatalogueColonnesListes() = catalogue.Catalogue.get();
  (void)Mef("M1", "Seconde", "G2");
  Ouvrir();
  const std::uint8_t effectif = NumeroColonneMEF("ColEffectifMEF");
  EXPECT_EQ(Liste().GetLargeurColonneNommee("ColEffectifMEF"), LargeursParDefaut(TTableColonnes::MEF, effectif)[0]);
  ASSERT_TRUE(Liste().ColonneVisible("ColCode2MEF"));
  const QRect code2 = Cellule("ColCode2MEF", 2);
  QImage image = KitTest::Rendu(*Hote, "liste-mef-catalogue");
  const auto [g0, d0] = Etendue(image, code2);
  EXPECT_LT(g0, d0) << "the second code is painted";
  // The editor takes the second code out of the shown columns.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* editeur = dynamic_cast<TFicheEditionDesListes*>(w);
    ASSERT_NE(editeur, nullptr);
    TBVSkinTransfert& transfert = *editeur->ZoKSelectionColonnes;
    const TypeTableauIndices& d = transfert.ElementsDestination();
    std::uint32_t rang = 0;
    for (std::uint32_t i = 1; i <= d.Nombre(); ++i)
      if (catalogue.Catalogue->Lire(editeur->LigneDElement(d.Element(i))).Identifiant == "ColCode2MEF") rang = i;
    ASSERT_NE(rang, 0u);
    transfert.ListeDestination()->CliquerLigne(static_cast<int>(rang));
    transfert.PasserVersOrigine();
    editeur->BtnFermerClick();
  });
  Fiche->PersonnaliserListe();
  EXPECT_FALSE(Liste().ColonneVisible("ColCode2MEF"));
  image = KitTest::Rendu(*Hote, "liste-mef-catalogue-edite");
  const auto [g1, d1] = Etendue(image, code2);
  EXPECT_GE(g1, d1) << "nothing is painted where the second code was";
  // A width changed in the header is written to the catalogue and read again.
  TZoKStringList& interne = *Liste().ListeInterne();
  int grille = -1;
  for (int c = 0; c < interne.ColCount(); ++c)
    if (Liste().GetNomColonneAffichee(c + 1) == "ColEffectifMEF") grille = c;
  ASSERT_GE(grille, 0);
  const int largeur = Liste().GetLargeurColonneNommee("ColEffectifMEF") + 30;
  interne.SetLargeurColonne(grille, largeur);
  ASSERT_EQ(Liste().GetLargeurColonneNommee("ColEffectifMEF"), largeur);
  Ouvrir();
  EXPECT_EQ(Liste().GetLargeurColonneNommee("ColEffectifMEF"), largeur);
  EXPECT_FALSE(Liste().ColonneVisible("ColCode2MEF"));
  EXPECT_TRUE(Liste().ColonneVisible("ColLibelleMEF"));
  EXPECT_TRUE(Liste().ColonneVisible("ColCode1MEF"));
  TLigneCatalogueColonne ligne;
  std::uint32_t numero = 0;
  ASSERT_TRUE(TrouverColonneCatalogue(catalogue, TypeGroupePREV, 12, "ColCode1MEF", ligne, numero));
  EXPECT_EQ(ligne.Options & 0x07, OptionColonneAffichable | OptionColonneAffichee | OptionColonneTriable);
  // In the third forecast work group the list is read only: no creation row, no deletion.
  Ouvrir(TypeGroupePREP);
  EXPECT_EQ(Liste().FixedRows(), 1);
  EXPECT_EQ(Liste().ZoKOptions() & (AvecCreation | AvecSuppression | AvecModification), 0);
  Fiche.reset();
  CatalogueColonnesListes() = nullptr;
}

TEST_F(FicheListeMEFTest, ConsultationDrawsNoCreationRow) {
  const std::uint32_t m = Mef("M1", "Seconde");
  Application.Consultation = true;
  Ouvrir();
  EXPECT_EQ(Liste().FixedRows(), 1);
  EXPECT_EQ(Liste().RowCount(), 1 + 1);
  EXPECT_EQ(Fiche->MEFDeLigne(1), m);
  (void)KitTest::Rendu(*Hote, "liste-mef-consultation");
}

TEST_F(FicheListeMEFTest, TheConfigurationButtonSetsTheMaximumPupilsPerStructure) {
  const std::uint32_t defaut = EffectifClasseDefautBase(Base);
  const std::uint32_t suit = Mef("M1", "Seconde"), propre = Mef("M2", "Premiere generale");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(suit));
  ASSERT_TRUE(ModifierEffectifParClasseMEF(Base, defaut, &r)) << Texte(r);
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(propre));
  ASSERT_TRUE(ModifierEffectifParClasseMEF(Base, 28, &r)) << Texte(r);
  int dialogues = 0;
  std::uint32_t nouveau = 0;
  ServicesListesMembres().SaisirElevesParStructure = [&](std::uint32_t& classe, std::uint32_t&) {
    ++dialogues;
    EXPECT_EQ(classe, EffectifClasseDefautBase(Base));
    if (nouveau != 0) classe = nouveau;
    return true;
  };
  Ouvrir();
  TBVSkinPanelTitre& titre = *Fiche->PanelTitreMEF;
  // The title panel shows the list's label, and its long title where the display asks for it.
  EXPECT_EQ(titre.Caption().toStdString(), TraduireOuCle("FicListeMEFLabelMEF"));
  Fiche->Installer(Hote.get(), 2);
  EXPECT_EQ(titre.Caption().toStdString(), TraduireOuCle("FicListeMEFTitreLong"));
  ASSERT_TRUE(titre.BoutonConfiguration());
  (void)KitTest::Rendu(*Hote, "liste-mef-configuration");
  EXPECT_TRUE(titre.BoutonConfigurationControle()->isVisible());
  EXPECT_TRUE(titre.BoutonConfigurationEnabled());
  EXPECT_EQ(HintBoutonTitre(titre.BoutonConfigurationControle()),
            QString::fromStdString(TraduireOuCle("FicListeMEFHintBtnConfiguration")));
  // Validated unchanged: nothing written.
  titre.OnConfigurationClick();
  EXPECT_EQ(dialogues, 1);
  EXPECT_EQ(EffectifClasseDefautBase(Base), defaut);
  // A new whole-class maximum: the MEF that carried the former one follows, the other keeps its own.
  nouveau = defaut + 4;
  titre.OnConfigurationClick();
  EXPECT_EQ(EffectifClasseDefautBase(Base), defaut + 4);
  TypeMEF m;
  ASSERT_TRUE(TMEF::LireArticle(Base, suit, m));
  EXPECT_EQ(m.EffectifParClasse, defaut + 4);
  ASSERT_TRUE(TMEF::LireArticle(Base, propre, m));
  EXPECT_EQ(m.EffectifParClasse, 28u);
  ServicesListesMembres().SaisirElevesParStructure = nullptr;
  // In consultation the list has no configuration button.
  Application.Consultation = true;
  Ouvrir();
  EXPECT_FALSE(Fiche->PanelTitreMEF->BoutonConfiguration());
}

}  // namespace
}  // namespace brevanor::test
