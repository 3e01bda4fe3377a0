// The class parts and groups window of a student on a school built through the product's
// orders, hosted and painted offscreen: the name, the heading in white on grey, each part's
// marker in its partition's colour, the groups, the comments of the empty cases; a heading
// selected and the delete key remove nothing, a part selected asks and takes the student out;
// in consultation nothing is removed.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <memory>

#include "kernel/Traduire.h"
#include "model/people/RelationsRessourceEleve.h"
#include "ui/coursedialogs/models/EcoleRemplissage.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/sheets/students/PartiesGroupesEleve.h"

namespace brevanor {
namespace {

class TContextePartiesEssai : public IContextePartiesEleve {
 public:
  TNetBase* Base() override { return BaseEssai; }
  std::uint32_t EleveSelectionne() override { return Eleve; }
  bool Consultation() override { return ModeConsultation; }
  std::uint8_t TypeGroupe() override { return 1; }
  std::uint8_t GenreAffichage() override { return 4; }
  bool GrandesPolices() override { return false; }
  void ActualiserListeEleves() override { ++ListesActualisees; }
  TNetBase* BaseEssai = nullptr;
  std::uint32_t Eleve = 0;
  bool ModeConsultation = false;
  int ListesActualisees = 0;
};

class PartiesGroupesEleveFenetre : public KitTest, public essai::EcoleRemplissage {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    classe = Classe("3A");
    demi = Partition(classe, "Demi");
    langue = Partition(classe, "Langue");
    g1 = Partie(demi, "G1", 0, 0);
    anglais = Partie(langue, "Anglais", 0, 0);
    eleve = Eleve("MARTIN", classe);
    for (std::uint32_t p : {g1, anglais}) {
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(CreerRelationRessourceEleve(base, p, eleve, GenrePartieDeClasse, &r));
      brevanor::Liberer(r);
    }
    (void)Groupe("Sport", {{GenreClasse, classe}, {GenrePartieDeClasse, g1}});
    ctx.BaseEssai = base;
    ctx.Eleve = eleve;
    // The titles of the two columns in the catalogue of work group kind 1.
    for (const auto& [liste, id, titre] : {std::tuple{std::uint8_t{8}, "ColClasseNom", "Parties"},
                                           std::tuple{std::uint8_t{6}, "ColGroupeNom", "Groupes"}}) {
      TLigneCatalogueColonne l;
      l.Genre = 1;
      l.NumeroListe = liste;
      l.Identifiant = id;
      l.TitreCourt = l.TitreLong = titre;
      ASSERT_TRUE(catalogue.Ajouter(l));
    }
    CatalogueColonnesListes() = &catalogue;
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    hote = std::make_unique<TZoKPanel>();
    hote->resize(250, 400);
    hote->show();
  }
  void TearDown() override {
    fiche.reset();
    hote.reset();
    CatalogueColonnesListes() = nullptr;
    Liberer();
    KitTest::TearDown();
  }
  TFicheAffLstParties& Ouvrir() {
    fiche.reset();
    fiche = std::make_unique<TFicheAffLstParties>(ctx);
    fiche->Heberger(hote.get());
    for (TBVSkinListe* l : {fiche->ListePartie, fiche->ListeGroupe}) l->SetBVSkinData(&skin);
    TInfosDisposition d;
    fiche->Placer(d, hote->size(), TRect{0, 0, 250, 400});
    return *fiche;
  }
  // The centre of a grid row of a list, in the list's inner widget.
  static QPoint CentreLigne(TBVSkinListe& liste, int ligne) {
    const TRect r = liste.RectangleDeCellule(0, ligne);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  static QRgb Pixel(const QImage& image, QWidget& racine, TBVSkinListe& liste, int ligne, int dx, int dy) {
    const TRect r = liste.RectangleDeCellule(0, ligne);
    const QPoint o = liste.ListeInterne()->mapTo(&racine, QPoint(r.Left + dx, r.Top + dy));
    return image.pixel(o) & 0xFFFFFF;
  }
  static int Pixels(const QImage& image, QWidget& racine, TBVSkinListe& liste, int ligne, QRgb couleur) {
    const TRect r = liste.RectangleDeCellule(0, ligne);
    const QPoint o = liste.ListeInterne()->mapTo(&racine, QPoint(r.Left, r.Top));
    int n = 0;
    for (int y = o.y() + 1; y < o.y() + r.Hauteur() - 1; ++y)
      for (int x = o.x() + 1; x < o.x() + r.Largeur() - 1; ++x) n += (image.pixel(x, y) & 0xFFFFFF) == couleur;
    return n;
  }
  void Selectionner(TBVSkinListe& liste, int ligne) {
    QTest::mouseClick(liste.ListeInterne(), Qt::LeftButton, {}, CentreLigne(liste, ligne));
  }

  TContextePartiesEssai ctx;
  TCatalogueColonnesMemoire catalogue;
  TBVbsSkinData skin;
  std::unique_ptr<TZoKPanel> hote;
  std::unique_ptr<TFicheAffLstParties> fiche;
  std::uint32_t classe = 0, demi = 0, langue = 0, g1 = 0, anglais = 0, eleve = 0;
};

TEST_F(PartiesGroupesEleveFenetre, HeadingsPartsAndGroupsPainted) {
  TFicheAffLstParties& f = Ouvrir();
  EXPECT_EQ(f.PanelNomEleve->Caption().toStdString(), "MARTIN Prenom");
  ASSERT_FALSE(f.ListePartie->isHidden());
  ASSERT_FALSE(f.ListeGroupe->isHidden());
  EXPECT_TRUE(f.LabelCommentaire->isHidden());
  ASSERT_EQ(f.ListePartie->RowCount(), 5);  // title + two headings + two parts
  ASSERT_EQ(f.ListeGroupe->RowCount(), 2);
  // Laid out: the lists' panels one under the other, each half of what the titles leave.
  EXPECT_EQ(f.PanelListePartie->geometry(), VersQRect(DisposerPartiesEleve(250, 400, 20).ListePartie));
  const QImage image = Rendu(*hote, "PartiesGroupesEleve");
  // Headings in white on grey, parts not.
  for (int ligne : {1, 3}) {
    EXPECT_GT(Pixels(image, *hote, *f.ListePartie, ligne, 0x808080), 100) << ligne;
    EXPECT_GT(Pixels(image, *hote, *f.ListePartie, ligne, 0xFFFFFF), 0) << ligne;
  }
  EXPECT_EQ(Pixels(image, *hote, *f.ListePartie, 2, 0x808080), 0);
  // Each part's marker 10 pixels in and 5 down, fuchsia for the default partition colour,
  // lime otherwise (the colours the partitions' order gave them).
  for (int ligne : {2, 4}) {
    const TLignePartieEleve& l = f.Contenu.Parties[static_cast<std::size_t>(ligne - 1)];
    TypePartition p;
    ASSERT_TRUE(TPartition::LireArticle(base, l.Partition, p));
    const QRgb attendu = p.CouleurParties == 0xFFFF80 ? 0xFF00FF : 0x00FF00;
    EXPECT_EQ(Pixel(image, *hote, *f.ListePartie, ligne, 12, 8), attendu) << ligne;
    EXPECT_EQ(Pixel(image, *hote, *f.ListePartie, ligne, 8, 8) == attendu, false) << ligne;
  }
  // The titles from the catalogue (dark pixels in the title cells), the group's text drawn on
  // the skin's list background.
  for (TBVSkinListe* l : {f.ListePartie, f.ListeGroupe}) {
    const TRect r = l->RectangleDeCellule(0, 0);
    const QPoint o = l->ListeInterne()->mapTo(hote.get(), QPoint(r.Left, r.Top));
    int n = 0;
    for (int y = o.y() + 1; y < o.y() + r.Hauteur() - 1; ++y)
      for (int x = o.x() + 1; x < o.x() + r.Largeur() - 1; ++x) n += qGray(image.pixel(x, y)) < 150;
    EXPECT_GT(n, 0) << l->objectName().toStdString();
  }
  EXPECT_EQ(Pixel(image, *hote, *f.ListeGroupe, 1, 2, 2),
            VersQColor(TBVSkinListe::CouleurFondSkinListe(f.ListeGroupe->ListeInterne())).rgb() & 0xFFFFFF);
  int sombres = 0;
  {
    const TRect r = f.ListeGroupe->RectangleDeCellule(0, 1);
    const QPoint o = f.ListeGroupe->ListeInterne()->mapTo(hote.get(), QPoint(r.Left, r.Top));
    for (int y = o.y() + 1; y < o.y() + r.Hauteur() - 1; ++y)
      for (int x = o.x() + 1; x < o.x() + r.Largeur() - 1; ++x) sombres += qGray(image.pixel(x, y)) < 100;
  }
  EXPECT_GT(sombres, 0);
  // The groups list keeps no selection.
  Selectionner(*f.ListeGroupe, 1);
  EXPECT_EQ(f.ListeGroupe->NombreLignesSelectionnees(), 0);
}

TEST_F(PartiesGroupesEleveFenetre, DeleteOnHeadingRemovesNothingOnPartAsksAndRemoves) {
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  TFicheAffLstParties& f = Ouvrir();
  Selectionner(*f.ListePartie, 1);
  EXPECT_EQ(f.PartieSelectionnee, 0u);
  QTest::keyClick(f.ListePartie->ListeInterne(), Qt::Key_Delete);
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_EQ(TRelationRessourceEleve::PartiesDEleve(base, eleve).size(), 2u);
  // The first part row is the first partition's part.
  Selectionner(*f.ListePartie, 2);
  const std::uint32_t partie = f.PartieSelectionnee;
  ASSERT_NE(partie, 0u);
  EXPECT_EQ(partie, f.Contenu.Parties[1].Numero);
  QTest::keyClick(f.ListePartie->ListeInterne(), Qt::Key_Delete);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("WinEleveSupprimerEleveDeLaPartie"));
  EXPECT_EQ(TRelationRessourceEleve::Numero(base, GenrePartieDeClasse, partie, eleve), 0u);
  EXPECT_EQ(ctx.ListesActualisees, 1);
  EXPECT_EQ(f.ListePartie->RowCount(), 3);
  EXPECT_EQ(f.PartieSelectionnee, 0u);
}

TEST_F(PartiesGroupesEleveFenetre, NoAnswerAndConsultationKeepTheStudent) {
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo};
  TFicheAffLstParties& f = Ouvrir();
  Selectionner(*f.ListePartie, 2);
  QTest::keyClick(f.ListePartie->ListeInterne(), Qt::Key_Delete);
  EXPECT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(TRelationRessourceEleve::PartiesDEleve(base, eleve).size(), 2u);
  ctx.ModeConsultation = true;
  TFicheAffLstParties& g = Ouvrir();
  Selectionner(*g.ListePartie, 2);
  QTest::keyClick(g.ListePartie->ListeInterne(), Qt::Key_Delete);
  EXPECT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(TRelationRessourceEleve::PartiesDEleve(base, eleve).size(), 2u);
}

TEST_F(PartiesGroupesEleveFenetre, CommentsInPlaceOfEmptyLists) {
  ctx.Eleve = 0;
  TFicheAffLstParties& f = Ouvrir();
  EXPECT_EQ(f.PanelNomEleve->Caption().toStdString(), TraduireOuCle("FicAffLstPartiesSelectionnerEleve"));
  EXPECT_TRUE(f.PanelListePartie->isHidden());
  EXPECT_TRUE(f.LabelCommentaire->isHidden());
  // A student of a class without parts nor groups.
  ctx.Eleve = Eleve("DURAND", Classe("5C"));
  f.Actualiser(0);
  EXPECT_FALSE(f.PanelListePartie->isHidden());
  EXPECT_TRUE(f.ListePartie->isHidden());
  EXPECT_FALSE(f.LabelCommentairePartie->isHidden());
  EXPECT_EQ(f.LabelCommentairePartie->Caption().toStdString(), TraduireOuCle("FicAffLstPartiesPasDeParties"));
  EXPECT_TRUE(f.ListeGroupe->isHidden());
  EXPECT_EQ(f.LabelCommentaireGroupe->Caption().toStdString(), TraduireOuCle("FicAffLstPartiesPasDeGroupe"));
  // The comment centred in its list panel.
  const QRect c = f.LabelCommentairePartie->geometry();
  EXPECT_LE(std::abs(c.center().y() - f.PanelListePartie->height() / 2), 1);
  // Without a class: the general comment at half the height.
  ASSERT_TRUE(SupprimerClasseDEleve(base, ctx.Eleve, true, false));
  f.Actualiser(0);
  EXPECT_TRUE(f.PanelListePartie->isHidden());
  EXPECT_FALSE(f.LabelCommentaire->isHidden());
  EXPECT_EQ(f.LabelCommentaire->Caption().toStdString(), TraduireOuCle("FicAffLstPartiesEleveDansAucuneClasse"));
  EXPECT_EQ(f.LabelCommentaire->y(), 200);
}

}  // namespace
}  // namespace brevanor
