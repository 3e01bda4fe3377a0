// The forecast structure window built through its registration, entered offscreen over bases
// built through the orders and painted: by MEF the subject total in the first light colour,
// red numbers above the level's classes, the totals line on the title colour, the weighting
// columns hidden; by forecast class the grouping buttons and a headcount credited nothing in
// grey; in consultation the buttons disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "forecast/windows/DialoguesStructurePRV.h"
#include "forecast/windows/FicheCalculNombreStructures.h"
#include "forecast/windows/FicheStructurePRV.h"
#include "forecast/windows/models/NombreStructures.h"
#include "forecast/windows/models/EssaiStructures.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "model/settings/ReglagesBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor::test {
namespace {

class FicheStructurePRVTest : public EssaiStructures {
 protected:
  void SetUp() override {
    EssaiStructures::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    EnregistrerFicheStructurePRV([this] { return static_cast<TNetBase*>(Base); });
  }
  void TearDown() override {
    Fiche.reset();
    RetirerFicheCalculNombreStructures();
    RetirerFicheStructurePRV();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiStructures::TearDown();
  }
  void Ouvrir(IServicesStructurePrev* services) {
    Fiche = std::make_unique<TFicheStructurePRV>(Base, nullptr, services);
    Fiche->resize(1000, 400);
    TInfosDisposition d;
    d.NiveauLargeur = 6;
    Fiche->Placer(d, Fiche->size(), TRect{0, 0, 1000, 400});
    Fiche->Entrer();
    Fiche->show();
  }
  QRect Cellule(TBVSkinListe& l, const char* colonne, int ligne) {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    return QRect(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur())
        .translated(l.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)))
        .adjusted(1, 1, -1, -1);
  }
  static int Pixels(const QImage& image, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
  TJeuxCouleurs Jeu(TBVSkinListe& l) {
    TJeuxCouleurs jeu;
    TBVSkinListe::JeuxCouleursListe(l.ListeInterne(), jeu);
    return jeu.EstVide() ? JeuCouleursPredefini(3) : jeu;
  }
  struct Services : IServicesStructurePrev {
    bool ConsultationSeule() override { return Consultation; }
    void Information(const std::string& t) override { Messages.push_back(t); }
    bool Consultation = false;
    std::vector<std::string> Messages;
  } S;

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  std::unique_ptr<TFicheStructurePRV> Fiche;
};

TEST_F(FicheStructurePRVTest, ByMEFTheTotalHeadsItsRowsAndExcessNumbersAreRed) {
  const std::uint32_t m1 = MefNiveau("M1"), m2 = MefNiveau("M2");
  const std::uint32_t maths = Matiere("MATHS"), franc = Matiere("FRANC");
  const std::uint32_t r1 = RelationDe(m1, maths, 4 * Heure);
  RelationDe(m2, maths, 3 * Heure);
  RelationDe(m1, franc, 5 * Heure);
  Nombre(r1, "TOrdreModifierEffectifRelationMatiereMEF", 25);
  CreerStructures();
  Nombres(StructureDe(maths), 2, 0);
  ASSERT_NE(std::unique_ptr<QWidget>(ConstruireFiche("TFicheStructurePRV")), nullptr);  // registered with the displays
  Ouvrir(&S);
  TBVSkinListe& l = *Fiche->ListeEffectif;
  ASSERT_EQ(l.FixedRows(), 2);
  ASSERT_EQ(l.RowCount(), 2 + 4);  // FRANC alone, the MATHS total and its two rows
  EXPECT_FALSE(l.ColonneVisible("ColPonderation"));
  EXPECT_FALSE(Fiche->ListeTotaux->ColonneVisible("ColBesoinsPonderes"));
  EXPECT_TRUE(Fiche->BtnCalculNombreStructures->isVisible());
  EXPECT_FALSE(Fiche->BoutonRegrouper->isVisible());
  EXPECT_TRUE(S.Messages.empty());
  const QImage image = KitTest::Rendu(*Fiche, "structure-prv-mef");
  const TJeuxCouleurs jeu = Jeu(l);
  // The MATHS total (grid row 3) in the first light colour; its text bold black.
  const QRect total = Cellule(l, "ColMatiere", 3);
  const QColor legere = VersQColor(jeu.Legere);
  EXPECT_GT(Pixels(image, total, [&](QColor c) { return c == legere; }), total.width() * total.height() / 2);
  EXPECT_GT(Pixels(image, total, [](QColor c) { return c.lightness() < 60; }), 10);
  // M1's row (4h00, two classes, none in the level): the number and the needs in red.
  const int ligneM1 = 5;
  ASSERT_EQ(Fiche->Modele().Lignes().Ligne(ligneM1 - 1)->Source, StructureDe(maths));
  const auto rouge = [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
  EXPECT_GT(Pixels(image, Cellule(l, "ColNombreClasses", ligneM1), rouge), 5);
  EXPECT_GT(Pixels(image, Cellule(l, "ColBesoins", ligneM1), rouge), 5);
  EXPECT_EQ(Pixels(image, Cellule(l, "ColDureeClasse", ligneM1), rouge), 0);
  // A title without a group spans both title rows: no edge is drawn across it between them,
  // as it is between a group's title and its columns' titles.
  const auto traversee = [&](const char* colonne) {
    const QRect haut = Cellule(l, colonne, 0), bas = Cellule(l, colonne, 1);
    const QColor fond = image.pixelColor(haut.left() + 2, haut.top() + 2);
    return Pixels(image, QRect(haut.left() + 2, haut.bottom(), 8, bas.top() - haut.bottom() + 1),
                  [&](QColor c) { return c != fond; });
  };
  EXPECT_EQ(traversee("ColMatiere"), 0);
  EXPECT_GT(traversee("ColDureeClasse"), 0);
  // The totals line: white text on the title colour.
  TBVSkinListe& t = *Fiche->ListeTotaux;
  const QRect besoins = Cellule(t, "ColBesoins", 0);
  const QColor titre = VersQColor(jeu.Foncee);
  EXPECT_GT(Pixels(image, besoins, [&](QColor c) { return c == titre; }), besoins.width() * besoins.height() / 2);
  EXPECT_GT(Pixels(image, besoins, [](QColor c) { return c.lightness() > 220; }), 5);
}

TEST_F(FicheStructurePRVTest, ByClassGroupingButtonsAndGreyHeadcountsConsultationDisablesThem) {
  const std::uint32_t m1 = MefNiveau("M1", 24, 100);
  const std::uint32_t maths = Matiere("MATHS");
  const std::uint32_t r1 = RelationDe(m1, maths, 4 * Heure);
  Duree(r1, "TOrdreModifierDureeDedoubleeEtablissementRelationMatiereMEF", 1 * Heure);
  const std::uint32_t a = ClassePrev("A", {r1});
  EffectifService(ServiceClasse(a, maths), 25);
  ASSERT_TRUE(ReglageReussi(SetChamp<ChampModePrev1>(Contexte, Base->Infos(), true)));
  Ouvrir(&S);
  TBVSkinListe& l = *Fiche->ListeEffectif;
  ASSERT_EQ(l.RowCount(), 2 + 3);  // the total, the whole-class row and the split row
  EXPECT_TRUE(Fiche->BoutonRegrouper->isVisible());
  EXPECT_FALSE(Fiche->BoutonRegrouper->isEnabled());
  EXPECT_FALSE(Fiche->BtnCalculNombreStructures->isVisible());
  const QImage image = KitTest::Rendu(*Fiche, "structure-prv-classe");
  // The split row's headcount is credited nothing: grey digits, the whole-class row's black.
  const TJeuxCouleurs jeu = Jeu(l);
  const QColor gris = VersQColor(jeu.Moyen2);
  const int ligneSplit = Fiche->Modele().Lignes().Ligne(2)->GenreDuree == 1 ? 3 : 4;
  EXPECT_GT(Pixels(image, Cellule(l, "ColEffectif", ligneSplit), [&](QColor c) { return c == gris; }), 3);
  EXPECT_GT(Pixels(image, Cellule(l, "ColEffectif", 7 - ligneSplit), [](QColor c) { return c.lightness() < 40; }), 3);

  S.Consultation = true;
  Fiche->Rafraichir(false);
  EXPECT_FALSE(Fiche->PanelBtnCalculer->isEnabled());
}

// By MEF, on a detail row, the MEF detail and the discipline dialog open under the clicked row
// at the column's left edge (the rows scrolled away are counted in the position's own test).
TEST_F(FicheStructurePRVTest, ByMEFTheDetailAndDisciplineDialogsOpenAtTheClickedCell) {
  const std::uint32_t m1 = MefNiveau("M1"), m2 = MefNiveau("M2");
  const std::uint32_t maths = Matiere("MATHS"), franc = Matiere("FRANC");
  const std::uint32_t r1 = RelationDe(m1, maths, 4 * Heure);
  RelationDe(m2, maths, 3 * Heure);
  RelationDe(m1, franc, 5 * Heure);
  Nombre(r1, "TOrdreModifierEffectifRelationMatiereMEF", 25);
  CreerStructures();
  Nombres(StructureDe(maths), 2, 0);
  Ouvrir(nullptr);  // the kit's dialogs
  TBVSkinListe& l = *Fiche->ListeEffectif;
  TZoKStringList& interne = *l.ListeInterne();
  const int ligne = 5;  // M1's MATHS row, numbered
  ASSERT_EQ(Fiche->Modele().Lignes().Ligne(ligne - 1)->Source, StructureDe(maths));
  const int haut = interne.LigneHaut();
  ASSERT_EQ(haut, 2);
  for (const auto* contenu : {"detail", "disciplines"}) {
    const char* colonne = std::string(contenu) == "detail" ? "ColEffectif" : "ColDiscipline";
    QPoint vu(-1, -1);
    QTimer::singleShot(0, [&vu, contenu] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
        if (d == nullptr || !d->isVisible()) continue;
        bool detail = false, disciplines = false;
        for (QWidget* e : d->findChildren<QWidget*>()) {
          detail = detail || dynamic_cast<TFicheListeInfosMEFStructurePRV*>(e) != nullptr;
          disciplines = disciplines || dynamic_cast<TFicheDisciplinesStructurePRV*>(e) != nullptr;
        }
        if ((std::string(contenu) == "detail" ? detail : disciplines)) vu = d->pos();
        d->close();
      }
    });
    const int c = l.NumeroColonneAffichee(l.GetRangColonneNommee(colonne));
    ASSERT_TRUE(interne.EditerCelluleCourante(TListCoord{c - 1, ligne})) << contenu;
    // The rows shown above the clicked one, the two titles among them, each 19 pixels and
    // its line; the dialog's top is the clicked row's bottom edge.
    const int montrees = ligne + 2 - haut + 1;
    ASSERT_EQ(interne.DefaultRowHeight(), 19);
    EXPECT_EQ(vu, interne.mapToGlobal(QPoint(l.XColonneNommee(colonne), montrees * 20))) << contenu;
    EXPECT_EQ(interne.RectangleDeCellule(c - 1, ligne).Bottom + 1, montrees * 20) << contenu;
  }
}

// By MEF the calculation button opens the dialog: the box at the top (FRANC has a number, the
// other rows none), the explanation 18 pixels lower, the warning 10 pixels under it (INFO's
// groups have no size), the buttons 4 pixels under the panel at the right. Ticked and
// calculated, the empty rows get their numbers, the incalculable one is counted, the list
// shows the new numbers; opened again the box is still ticked, and "Annuler" writes nothing.
TEST_F(FicheStructurePRVTest, TheCalculationDialogLaysOutItsPartsAndWritesTheEmptyRows) {
  const std::uint32_t m1 = MefNiveau("M1");
  const std::uint32_t maths = Matiere("MATHS"), franc = Matiere("FRANC"), info = Matiere("INFO");
  for (const std::uint32_t m : {maths, franc, info}) {
    const std::uint32_t r = RelationDe(m1, m, m == info ? 0.0 : 3 * Heure);
    if (m == info) Duree(r, "TOrdreModifierDureeReduiteEtablissementRelationMatiereMEF", 2 * Heure);
    Nombre(r, "TOrdreModifierEffectifRelationMatiereMEF", 25);
  }
  CreerStructures();
  const std::uint32_t sMaths = StructureDe(maths), sFranc = StructureDe(franc);
  Nombres(sFranc, 3, 0);
  InstallerFicheCalculNombreStructures();
  Ouvrir(&S);
  ASSERT_TRUE(Fiche->BtnCalculNombreStructures->isEnabled());

  bool vu = false;
  const auto dialogue = [&](const std::function<void(TFicheCalculNombreStructures&)>& faire) {
    QTimer::singleShot(0, [&vu, faire] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TFicheCalculNombreStructures*>(w); d != nullptr && d->isVisible()) {
          vu = true;
          faire(*d);
          if (d->isVisible()) d->BtnAnnulerClick();
        }
    });
  };
  const auto cliquer = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
  dialogue([&](TFicheCalculNombreStructures& d) {
    EXPECT_EQ(d.ClientWidth(), 400);
    const QRect panneau = d.PanelAffichage->geometry();
    EXPECT_EQ(panneau, QRect(10, 4, 380, panneau.height()));
    ASSERT_TRUE(d.CBUniquementLignesVides->isVisible());
    ASSERT_TRUE(d.LabelErreur->isVisible());
    EXPECT_FALSE(d.CBUniquementLignesVides->Checked());
    const QRect explication = d.LabelExplication->geometry(), erreur = d.LabelErreur->geometry();
    EXPECT_EQ(explication.top(), d.CBUniquementLignesVides->geometry().top() + 18);
    EXPECT_EQ(erreur.top(), explication.bottom() + 1 + 10);
    EXPECT_EQ(panneau.height(), erreur.bottom() + 1 + 10);
    const QRect calculer = d.BtnCalculer->geometry(), annuler = d.BtnAnnuler->geometry();
    EXPECT_EQ(calculer.right() + 1, 400 - 4);
    EXPECT_EQ(annuler.right() + 1, calculer.left() - 4);
    EXPECT_EQ(calculer.top(), panneau.bottom() + 1 + 4);
    EXPECT_EQ(d.ClientHeight(), calculer.bottom() + 1 + 4);
    // Painted: text in the box's line and in the warning, nothing in the gap between the
    // explanation and the warning.
    const QImage image = KitTest::Rendu(d, "calcul-nombre-structures");
    const auto dans = [&d](QWidget* w, const QRect& r) { return QRect(w->mapTo(&d, r.topLeft()), r.size()); };
    const auto sombre = [](QColor c) { return c.lightness() < 90; };
    EXPECT_GT(Pixels(image, dans(d.CBUniquementLignesVides, d.CBUniquementLignesVides->rect()), sombre), 20);
    EXPECT_GT(Pixels(image, dans(d.LabelErreur, d.LabelErreur->rect()), sombre), 20);
    const QRect ecart = dans(d.PanelAffichage, QRect(explication.left(), explication.bottom() + 2, explication.width(), 7));
    EXPECT_EQ(Pixels(image, ecart, sombre), 0);
    cliquer(d.CBUniquementLignesVides);
    EXPECT_TRUE(d.CBUniquementLignesVides->Checked());
    cliquer(d.BtnCalculer);
    EXPECT_FALSE(d.isVisible());
  });
  cliquer(Fiche->BtnCalculNombreStructures);
  EXPECT_TRUE(vu);
  TypeStructurePRV lue;
  ASSERT_TRUE(TStructurePRV::Lire(Base, sMaths, lue));
  EXPECT_EQ(lue.NombreClasses, 2);
  ASSERT_TRUE(TStructurePRV::Lire(Base, sFranc, lue));
  EXPECT_EQ(lue.NombreClasses, 3);
  EXPECT_EQ(S.Messages, std::vector<std::string>{MessageLignesIncalculables(1)});
  bool montre = false;
  for (std::size_t n = 1; n <= Fiche->Modele().Lignes().NombreLignesVisibles(); ++n)
    if (Fiche->Modele().Lignes().Ligne(n)->Source == sMaths) montre = Fiche->Modele().Style(n, ColSNombreClasses).Texte == "2";
  EXPECT_TRUE(montre);

  vu = false;
  Nombres(sMaths, 0, 0);
  Fiche->Rafraichir(true);
  dialogue([&](TFicheCalculNombreStructures& d) {
    EXPECT_TRUE(d.CBUniquementLignesVides->Checked());
    cliquer(d.BtnAnnuler);
  });
  cliquer(Fiche->BtnCalculNombreStructures);
  EXPECT_TRUE(vu);
  ASSERT_TRUE(TStructurePRV::Lire(Base, sMaths, lue));
  EXPECT_EQ(lue.NombreClasses, 0);
}

}  // namespace
}  // namespace brevanor::test
