// The links display offscreen on a school built through the product's orders: entering switches
// the class list's parts on; a class selected shows the message; a part's other parts painted
// with the link picture on a linked row only; a click creates a link, an impossible one tells
// why and changes nothing.
#include "ui/sheets/members/FicheAffLiens.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "kernel/Traduire.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/sheets/members/models/EquipeEssai.h"

namespace brevanor::test {
namespace {

class TContexteLiensEssai : public IContexteAffLiens {
 public:
  TNetBase* BaseEssai = nullptr;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Selection;
  bool Parties = false, Consultation = false;
  int Boutons = 0, Rafraichissements = 0;
  std::vector<std::string> Messages;

  std::uint32_t NombreElementsSelectionnes(std::uint8_t) override { return static_cast<std::uint32_t>(Selection.size()); }
  bool RessourceElementAffichage(std::uint8_t, std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    if (element >= Selection.size()) return false;
    genre = Selection[element].first;
    numero = Selection[element].second;
    return true;
  }
  TNetBase* Base() override { return BaseEssai; }
  std::uint8_t GenreAffichage() override { return 3; }
  bool ModeConsultation() override { return Consultation; }
  bool AfficherParties() override { return Parties; }
  void DefinirAfficherParties(bool v) override { Parties = v; }
  void MettreAJourBoutonComposantes() override { ++Boutons; }
  void ActualiserAffichages() override { ++Rafraichissements; }
  void Informer(const std::string& texte) override { Messages.push_back(texte); }
};

class FicheAffLiensTest : public KitTest, public TEcoleEquipe {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    PreparerEcoleEquipe();
    if (HasFatalFailure()) return;
    Appli.BaseEssai = base;
  }
  void TearDown() override {
    Fenetre.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KitTest::TearDown();
  }
  void Ouvrir() {
    Fenetre = std::make_unique<TFicheAffLiens>(Appli);
    Fenetre->Disposition = CalculerDisposition(900, 560, false);
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    Fenetre->ListeLiens->SetBVSkinData(&Skin);
    Fenetre->resize(320, 260);
    Fenetre->show();
    Fenetre->Entrer();
  }
  QRect Cellule(int colonne, int ligne) const {
    TBVSkinListe* l = Fenetre->ListeLiens;
    const QRect r = VersQRect(l->RectangleDeCellule(colonne, ligne));
    return QRect(l->ListeInterne()->mapTo(Fenetre.get(), r.topLeft()), r.size());
  }
  // The pixels of another colour than the cell's corner.
  static int Trace(const QImage& image, const QRect& r) {
    const QRgb fond = image.pixel(r.left() + 1, r.top() + 1);
    int n = 0;
    for (int x = r.left() + 1; x < r.right(); ++x)
      for (int y = r.top() + 1; y < r.bottom(); ++y) n += image.pixel(x, y) != fond ? 1 : 0;
    return n;
  }
  int Rangee(std::uint32_t partie) const {
    for (int n = 1; n <= Fenetre->Modele().NombreLignes(); ++n)
      if (Fenetre->Modele().PartieDeLigne(n) == partie) return n + Fenetre->ListeLiens->FixedRows() - 1;
    return -1;
  }

  TContexteLiensEssai Appli;
  TBVbsSkinData Skin;
  std::unique_ptr<TFicheAffLiens> Fenetre;
};

TEST_F(FicheAffLiensTest, EntrerAfficheLesPartiesUneClasseDonneLeMessage) {
  Appli.Selection = {{GenreClasse, Classe(1)}};
  Ouvrir();
  EXPECT_TRUE(Appli.Parties);
  EXPECT_EQ(Appli.Boutons, 1);
  EXPECT_EQ(Appli.Rafraichissements, 1);
  EXPECT_FALSE(Fenetre->PanelMessageLiens->isHidden());
  EXPECT_TRUE(Fenetre->PanelFenetreLiens->isHidden());
  EXPECT_EQ(Fenetre->PanelMessageLiens->Caption.toStdString(), TraduireOuCle("FicAffLiensSelectionnezUnePartie"));
  EXPECT_TRUE(Fenetre->PanelTitreLiens->Caption().endsWith(QString::fromStdString(TraduireOuCle("FicAffLiensPanelTitreLiens"))));
  // Entering again with the parts shown switches nothing.
  Fenetre->Entrer();
  EXPECT_EQ(Appli.Boutons, 1);
}

TEST_F(FicheAffLiensTest, LesAutresPartiesPeintesLeLienCreeParUnClic) {
  const std::uint32_t a = Partie(1, 'a');
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(LierLesParties(base, a, C1d, false, false, &r, 0));
  Liberer(r);
  (void)Groupe("GL", {{GenrePartieDeClasse, a}, {GenrePartieDeClasse, Partie(1, 'b')}});
  Appli.Parties = true;
  Appli.Selection = {{GenrePartieDeClasse, a}};
  Ouvrir();
  ASSERT_FALSE(Fenetre->PanelFenetreLiens->isHidden());
  TBVSkinListe& l = *Fenetre->ListeLiens;
  ASSERT_EQ(l.RowCount() - l.FixedRows(), 3);
  const int rb = Rangee(Partie(1, 'b')), rc = Rangee(C1c), rd = Rangee(C1d);
  QImage image = KitTest::Rendu(*Fenetre, "liens-parties");
  EXPECT_GT(Trace(image, Cellule(1, rd)), 20);
  EXPECT_EQ(Trace(image, Cellule(1, rc)), 0);
  // Both part columns name their parts.
  EXPECT_GT(Trace(image, Cellule(0, rc)), 20);
  EXPECT_GT(Trace(image, Cellule(2, rc)), 20);
  // The name starts past the partition marker (5 pixels, 10 into the cell): between the marker's
  // end and the name only the cell's colour.
  for (const int colonne : {0, 2}) {
    const QRect c = Cellule(colonne, rc);
    EXPECT_EQ(Trace(image, QRect(c.left() + 15, c.top(), 3, c.height())), 0) << colonne;
    EXPECT_GT(Trace(image, QRect(c.left() + 17, c.top(), c.width() - 17, c.height())), 20) << colonne;
  }

  Fenetre->ListeLiensSurRequeteEdition(rc);
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, C1c));
  EXPECT_TRUE(Appli.Messages.empty());
  image = KitTest::Rendu(*Fenetre, "liens-parties-apres-clic");
  EXPECT_GT(Trace(image, Cellule(1, Rangee(C1c))), 20);
  // Parts of one group: refused with its message.
  Fenetre->ListeLiensSurRequeteEdition(rb);
  EXPECT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, Partie(1, 'b')));
  EXPECT_EQ(Appli.Messages, (std::vector<std::string>{TraduireOuCle("FicAffLiensLienImpossible2")}));
  // In consultation a click changes nothing and no request is accepted.
  Appli.Consultation = true;
  Fenetre->ListeLiensSurRequeteEdition(Rangee(C1c));
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, C1c));
  EXPECT_FALSE(l.SurRequeteModification(&l, TListCoord{1, Rangee(C1c)}));
}

}  // namespace
}  // namespace brevanor::test
