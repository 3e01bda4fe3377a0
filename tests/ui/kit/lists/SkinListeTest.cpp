#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <map>

#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

using SkinListeKit = KitTest;

TEST(SkinListeGeometrie, LayoutOfTheParts) {
  struct Cas {
    bool bande, v, h;
    TRect liste;
  };
  const Cas cas[] = {
      {false, false, false, {1, 1, 1 + 318, 1 + 198}},
      {true, true, true, {1, 15, 1 + 302, 15 + 168}},
      {false, true, false, {1, 1, 1 + 302, 1 + 198}},
      {false, false, true, {1, 1, 1 + 318, 1 + 182}},
  };
  for (const Cas& c : cas) EXPECT_EQ(DisposerSkinListe(320, 200, c.bande, c.v, c.h).Liste, c.liste) << c.bande << c.v << c.h;
  const TDispositionSkinListe d = DisposerSkinListe(320, 200, true, true, true);
  EXPECT_EQ(d.Bande, (TRect{1, 1, 319, 14}));
  EXPECT_EQ(d.BarreV, (TRect{303, 14, 320, 14 + 200 - 17 - 14}));
  EXPECT_EQ(d.BarreH, (TRect{0, 183, 303, 200}));
}

TEST(SkinListeGeometrie, NeededSizes) {
  EXPECT_EQ(HauteurNecessaireListe({24}, 1, false, 13, true, false), 42);
  EXPECT_EQ(HauteurNecessaireListe({24}, 1, false, 13, false, false), 26);
  EXPECT_EQ(HauteurNecessaireListe({24}, 1, false, 13, true, true), 46);
  EXPECT_EQ(HauteurNecessaireListe({24, 20, 20}, 1, true, 13, true, false), 1 + 64 + 2 + 14 + 17);
  EXPECT_EQ(LargeurNecessaireListe({64, 64}, 1, true, false), 1 + 128 + 1 + 17);
  EXPECT_EQ(LargeurNecessaireListe({0, 0, 0}, 1, false, true), 1 + 2 + 1 + 4);
}

TEST_F(SkinListeKit, NewSkinnedListPlacesItsParts) {
  TBVSkinListe s;
  EXPECT_EQ(s.size(), QSize(320, 120));
  TZoKStringList* l = s.ListeInterne();
  EXPECT_EQ(l->geometry(), QRect(1, 1, 320 - 18, 120 - 18));
  EXPECT_EQ(s.GetCoinsArrondis(), Coin(akBasDroit));
  EXPECT_TRUE(l->EstSkinne);
  EXPECT_EQ(l->FixedColor(), JeuCouleursPredefini(3).Light);
  EXPECT_EQ(l->CouleurLignes(), JeuCouleursPredefini(3).Moyen1);
  EXPECT_EQ(l->CreateBitmap(), cbNone);
  s.SetNombreTris(1);
  EXPECT_EQ(l->geometry(), QRect(1, 15, 320 - 18, 120 - 32));
  for (TScrollStyle st : {ssNone, ssHorizontal, ssVertical, ssBoth}) {
    s.SetScrollBars(st);
    EXPECT_EQ(s.ScrollBars(), st);
  }
  s.SetScrollBars(ssNone);
  EXPECT_EQ(s.GetCoinsArrondis(), 0);
  s.SetNombreTris(0);
  EXPECT_EQ(l->geometry(), QRect(1, 1, 318, 118));
  // An empty list needs 1 + 24 + 17 pixels.
  s.SetScrollBars(ssBoth);
  s.SetRowCount(1);
  EXPECT_EQ(s.HauteurNecessaire(), 42);
  s.SetBorderStyle(bsSingle);
  EXPECT_EQ(s.HauteurNecessaire(), 46);
}

TEST_F(SkinListeKit, RowColoursByLevel) {
  TBVbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleursPredefini(5));
  QWidget fenetre;
  auto* s = new TBVSkinListe(&fenetre);
  TZoKStringList* l = s->ListeInterne();
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(l, jeu);
  EXPECT_EQ(jeu.Light, JeuCouleursPredefini(0).Light);  // no skin data: the grey set
  s->SetBVSkinData(&donnees);
  const TJeuxCouleurs& j = donnees.SkinJeuxCouleurs();
  EXPECT_EQ(TBVSkinListe::CouleurFondLigneSkin(l, 3, 3), j.Light);
  EXPECT_EQ(TBVSkinListe::CouleurFondLigneSkin(l, 2, 3), j.Claire);
  EXPECT_EQ(TBVSkinListe::CouleurFondLigneSkin(l, 1, 3), j.Moyen2);
  EXPECT_EQ(TBVSkinListe::CouleurFondLigneSkin(l, 1, 6), 0xFFFFFFu);
  s->NombreNiveaux = 2;
  EXPECT_EQ(TBVSkinListe::CouleurFondLigneSkin(l, 1), j.Claire);
  TZoKStringList seule;
  EXPECT_EQ(TBVSkinListe::CouleurFondLigneSkin(&seule, 1, 1), 0xFFFFFFu);
  EXPECT_EQ(TBVSkinListe::CouleurFondSkinListe(l), j.Legere);
  // The skin recolours the inner list.
  EXPECT_EQ(l->FixedColor(), j.Light);
  EXPECT_EQ(l->CouleurTexteFixe(), j.Foncee);
  EXPECT_EQ(TBVSkinListe::SkinListeParente(l), s);
}

// A skinned list of 10 data rows with one column, shown.
struct SkinListeDeDix {
  QWidget fenetre;
  TBVSkinListe* s = new TBVSkinListe(&fenetre);
  TZoKStringList* l = s->ListeInterne();
  SkinListeDeDix() {
    fenetre.resize(400, 400);
    s->setGeometry(0, 0, 300, 200);
    s->AjouterColonne("Nom", 100);
    s->AjouterColonne("Prénom", 100);
    s->SetFixedCols(0);
    s->SetRowCount(11);
    fenetre.show();
  }
  QPoint Centre(int donnee) const {
    const TRect r = l->RectangleDeCellule(0, donnee);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
};

// F2 or Enter on the current cell opens its edit as a double click on it does: the column's
// edit routine runs on that cell; with a modifier, or on a list without modification, nothing
// opens.
TEST_F(SkinListeKit, F2OrEnterOpensTheCurrentCellsEdit) {
  QWidget fenetre;
  fenetre.resize(400, 400);
  auto* s = new TBVSkinListe(&fenetre);
  s->setGeometry(0, 0, 300, 200);
  std::vector<std::pair<int, int>> editees;
  const TRappelEdition rappel = [&](TZoKCustomList*, int c, int r, bool& continuer, TypeToucheDeValidation&) {
    editees.emplace_back(c, r);
    continuer = false;
  };
  s->AjouterColonne("Nom", 100, "Nom", rappel);
  s->AjouterColonne("Prénom", 100, "Prénom", rappel);
  s->SetFixedCols(0);
  s->SetRowCount(6);
  TZoKStringList* l = s->ListeInterne();
  l->Editable = true;
  fenetre.show();
  // Without modification the keys open nothing.
  QTest::keyClick(l, Qt::Key_F2);
  EXPECT_TRUE(editees.empty());
  s->SetZoKOptions(AvecModification);
  // The current cell of a new list: the first data row's first cell.
  QTest::keyClick(l, Qt::Key_F2);
  ASSERT_EQ(editees.size(), 1u);
  EXPECT_EQ(editees[0], (std::pair{0, 1}));
  // Enter too; with a modifier, nothing.
  QTest::keyClick(l, Qt::Key_Enter, Qt::ShiftModifier);
  QTest::keyClick(l, Qt::Key_F2, Qt::ControlModifier);
  EXPECT_EQ(editees.size(), 1u);
  QTest::keyClick(l, Qt::Key_Return);
  ASSERT_EQ(editees.size(), 2u);
  EXPECT_EQ(editees[1], (std::pair{0, 1}));
}

// A list without row selection keeps a current cell the click and the arrows move, so that F2
// edits the chosen cell; no row becomes selected. A list with row selection keeps its arrows:
// Left and Right move nothing there.
TEST_F(SkinListeKit, WithoutRowSelectionTheClickAndArrowsMoveTheCurrentCell) {
  for (const bool sansSelection : {true, false}) {
    SCOPED_TRACE(sansSelection);
    QWidget fenetre;
    fenetre.resize(400, 400);
    auto* s = new TBVSkinListe(&fenetre);
    s->setGeometry(0, 0, 350, 200);
    std::vector<std::pair<int, int>> editees;
    const TRappelEdition rappel = [&](TZoKCustomList*, int c, int r, bool& continuer, TypeToucheDeValidation&) {
      editees.emplace_back(c, r);
      continuer = false;
    };
    for (const char* nom : {"A", "B", "C"}) s->AjouterColonne(nom, 100, nom, rappel);
    s->SetFixedCols(0);
    s->SetRowCount(6);
    TZoKStringList* l = s->ListeInterne();
    s->SetZoKOptions(static_cast<TZoKOptions>(AvecModification | (sansSelection ? SansSelection : 0)));
    fenetre.show();
    const TRect r = l->RectangleDeCellule(1, 3);
    const QPoint p{(r.Left + r.Right) / 2 + 2, (r.Top + r.Bottom) / 2 + 2};  // the list's border
    QTest::mouseClick(l, Qt::LeftButton, {}, p);
    if (sansSelection) {
      EXPECT_EQ(l->Courante(), (TListCoord{1, 3}));
      EXPECT_EQ(l->NombreLignesSelectionnees(), 0);
    }
    const TListCoord avant = l->Courante();
    QTest::keyClick(l, Qt::Key_Right);
    QTest::keyClick(l, Qt::Key_Right);  // the last column stays current
    QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_F2);
    ASSERT_EQ(editees.size(), 1u);
    if (sansSelection) {
      EXPECT_EQ(editees[0], (std::pair{2, 4}));
      QTest::keyClick(l, Qt::Key_Left);
      QTest::keyClick(l, Qt::Key_Up);
      QTest::keyClick(l, Qt::Key_Up);
      QTest::keyClick(l, Qt::Key_Return);
      ASSERT_EQ(editees.size(), 2u);
      EXPECT_EQ(editees[1], (std::pair{1, 2}));
    } else {
      EXPECT_EQ(editees[0].first, avant.X);
    }
  }
}

TEST_F(SkinListeKit, EventsArriveWithTheSkinnedListAsSender) {
  SkinListeDeDix d;
  std::vector<QWidget*> emetteurs;
  d.s->SurSelection = [&](QWidget* w) { emetteurs.push_back(w); };
  d.s->SurRequeteSelection = [&](QWidget* w, TListCoord) {
    emetteurs.push_back(w);
    return true;
  };
  d.s->CliquerLigne(3);
  ASSERT_EQ(emetteurs.size(), 2u);
  EXPECT_EQ(emetteurs[0], d.s);
  EXPECT_EQ(emetteurs[1], d.s);
  EXPECT_EQ(d.s->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(d.s->LigneSelectionnee(1), 3u);
  d.s->CliquerLignes({2, 5});
  EXPECT_EQ(d.s->NombreLignesSelectionnees(), 3);  // with Ctrl: added to the selection
  // A row scrolled out of view is not clicked.
  d.s->ViderSelection();
  d.s->SetLigneHaut(6);
  d.s->CliquerLigne(2);
  EXPECT_EQ(d.s->NombreLignesSelectionnees(), 0);
  // Unset events answer their defaults: the parser -1, the creation's end true.
  d.s->SetLigneHaut(1);
  EXPECT_EQ(d.l->SurParseur(d.l, "a"), -1);
  EXPECT_TRUE(d.l->SurTerminerCreation(d.l));
  TListCoord o{9, 9};
  d.l->SurContinuerEdition(d.l, {0, 1}, tvFlecheBas, o);
  EXPECT_EQ(o, (TListCoord{0, 1}));
  QWidget* editeur = nullptr;
  d.s->SurTerminerEdition = [&](QWidget* w) { editeur = w; };
  d.l->SurTerminerEdition(d.l);
  EXPECT_EQ(editeur, d.l);  // the editing procedures keep the inner list as Sender
}

TEST_F(SkinListeKit, InformationLabelsCountRows) {
  SkinListeDeDix d;
  d.s->SelectionnerLigne(2);
  d.s->SelectionnerLigne(4);
  KitTest::Rendu(*d.s, "skin-liste");
  QApplication::processEvents();
  d.l->repaint();
  EXPECT_EQ(d.s->LibelleExtraction.Libelle->text(), "10");
  EXPECT_EQ(d.s->LibelleSelection.Libelle->text(), "2");
}

TEST_F(SkinListeKit, MenuOnlyOnASelectedRow) {
  SkinListeDeDix d;
  QMenu menu;
  menu.addAction("Supprimer");
  d.s->PopupMenu = &menu;
  auto demander = [&](QPoint p, QContextMenuEvent::Reason r) {
    QContextMenuEvent e(r, p, d.l->mapToGlobal(p));
    QApplication::sendEvent(d.l, &e);
    const bool ouvert = menu.isVisible();
    const QPoint ou = menu.pos();
    menu.hide();
    return std::pair{ouvert, ou};
  };
  EXPECT_FALSE(demander(d.Centre(2), QContextMenuEvent::Mouse).first);
  d.s->SelectionnerLigne(2);
  EXPECT_TRUE(demander(d.Centre(2), QContextMenuEvent::Mouse).first);
  const auto [ouvert, ou] = demander({5, 5}, QContextMenuEvent::Keyboard);
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(ou, d.s->mapToGlobal(QPoint(0, 0)));
}

TEST_F(SkinListeKit, CellHints) {
  SkinListeDeDix d;
  d.l->ShowHint = true;
  int demandes = 0;
  QString texte = "court";
  d.s->SurAccederHint = [&](QWidget*, int, int, std::string& nom, int&) {
    ++demandes;
    nom = "Nom";
    return texte;
  };
  auto bouger = [&](QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, d.l->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(d.l, &e);
  };
  bouger(d.Centre(1));
  EXPECT_EQ(demandes, 1);
  EXPECT_TRUE(Kit->TexteBulle.isEmpty());  // the text fits in its column
  texte = "Un texte bien trop long pour tenir dans la colonne";
  bouger(d.Centre(2));
  EXPECT_EQ(Kit->TexteBulle, texte);
  EXPECT_EQ(d.s->DerniereCelluleHint(), (TListCoord{1, 2}));
  bouger(d.Centre(2) + QPoint(1, 0));
  EXPECT_EQ(demandes, 2);  // the same cell: not asked again
  d.s->ActualiserHint = true;
  bouger(d.Centre(2));
  EXPECT_EQ(demandes, 3);
  texte = "court";
  d.s->SurAutoriserHint = [](QWidget*, int, const std::string&) { return true; };
  bouger(d.Centre(3));
  EXPECT_EQ(Kit->TexteBulle, "court");
}

// A header shows its column's header hint whole, however short, without asking the cell
// handler; a header without one shows nothing; a body cell names its column to the handler.
TEST_F(SkinListeKit, HeaderHintsAndTheColumnNamedToTheCellHandler) {
  SkinListeDeDix d;
  d.l->ShowHint = true;
  std::vector<std::string> noms;
  d.s->SurAccederHint = [&](QWidget*, int, int, std::string& nom, int&) {
    noms.push_back(nom);
    return QStringLiteral("Un texte bien trop long pour tenir dans la colonne");
  };
  d.s->SetHintTitre("Prénom", "Ps");
  auto bouger = [&](int colonne, int ligne) {
    const TRect r = d.l->RectangleDeCellule(colonne, ligne);
    const QPoint p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    QMouseEvent e(QEvent::MouseMove, p, d.l->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(d.l, &e);
  };
  bouger(1, 0);
  EXPECT_EQ(Kit->TexteBulle, "Ps");
  EXPECT_EQ(d.s->DerniereCelluleHint(), (TListCoord{2, 0}));
  bouger(0, 0);
  EXPECT_TRUE(Kit->TexteBulle.isEmpty());
  EXPECT_TRUE(noms.empty());
  bouger(1, 3);
  EXPECT_EQ(noms, (std::vector<std::string>{"Prénom"}));
  d.s->SetHintTitre("Prénom", "");
  bouger(1, 0);
  EXPECT_TRUE(Kit->TexteBulle.isEmpty());
}

// The columns holding text of the creation row (bold text in the creation font colour).
std::pair<int, int> EncreCreation(const QImage& i, int y0, int y1) {
  int gauche = i.width(), droite = -1;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < i.width(); ++x)
      if (i.pixelColor(x, y) == QColor(Qt::black)) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
  return {gauche, droite};
}

TEST_F(SkinListeKit, CreationRowShowsTheLongLabelWhenItFits) {
  QWidget fenetre;
  auto* s = new TBVSkinListe(&fenetre);
  s->setGeometry(0, 0, 420, 100);
  s->AjouterColonne("Nom", 200);
  s->AjouterColonne("Prénom", 200);
  s->SetFixedCols(0);
  s->SetZoKOptions(AvecCreation);
  TZoKStringList* l = s->ListeInterne();
  l->LibelleCreationLong = "Créer un nouveau professeur";
  l->LibelleCreationCourt = "Créer";
  fenetre.show();
  const auto [g1, d1] = EncreCreation(KitTest::Rendu(*l, "creation-long"), 0, 24);
  ASSERT_GE(d1, 0);
  EXPECT_LE(std::abs((g1 + d1) - (l->width() - 1)), 6);  // centred
  s->setGeometry(0, 0, 80, 100);
  const auto [g2, d2] = EncreCreation(KitTest::Rendu(*l, "creation-court"), 0, 24);
  ASSERT_GE(d2, 0);
  EXPECT_LT(d2 - g2, (d1 - g1) / 2);  // the short label
  // A plain list draws the left indicator in its first column.
  QWidget f2;
  auto* p = new TZoKStringList(&f2);
  p->SetBorderStyle(bsNone);
  p->AjouterColonne("Nom", 100);
  p->SetFixedCols(0);
  p->SetZoKOptions(AvecCreation);
  f2.show();
  const QImage i = KitTest::Rendu(*p, "creation-indicateur");
  EXPECT_EQ(i.pixelColor(1 + 3, (24 - 12) / 2 + 6), QColor(Qt::black));
  EXPECT_EQ(DepuisQColor(i.pixelColor(1, 1)), 0xFFFF80u);  // silver is transparent over the creation colour
}

// The rows holding ink of the creation label, from its first to its last.
int HauteurEncreCreation(const QImage& i, int y0, int y1) {
  int haut = y1, bas = -1;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < i.width(); ++x)
      if (i.pixelColor(x, y) == QColor(Qt::black)) {
        haut = std::min(haut, y);
        bas = std::max(bas, y);
      }
  return bas < 0 ? 0 : bas - haut + 1;
}

TEST_F(SkinListeKit, ACreationLabelTakesItsOwnFontSizeAndLeavesTheOtherListsAlone) {
  QWidget fenetre;
  auto creer = [&fenetre](int y) {
    auto* s = new TBVSkinListe(&fenetre);
    s->setGeometry(0, y, 420, 100);
    s->AjouterColonne("Nom", 400);
    s->SetFixedCols(0);
    s->SetFixedRows(1);
    s->SetZoKOptions(AvecCreation);
    TZoKStringList* l = s->ListeInterne();
    l->SetDefaultRowHeight(30);
    l->LibelleCreationLong = "Créer une nouvelle session";
    return s;
  };
  TBVSkinListe* reglee = creer(0);
  TBVSkinListe* autre = creer(110);
  fenetre.show();
  EXPECT_EQ(reglee->TaillePoliceCreation(), 0);  // the list's own size until set
  const QImage autreAvant = KitTest::Rendu(*autre->ListeInterne(), "creation-autre-avant");
  const int propre = HauteurEncreCreation(KitTest::Rendu(*reglee->ListeInterne(), "creation-taille-liste"), 0, 30);
  reglee->SetTaillePoliceCreation(7);
  const int petite = HauteurEncreCreation(KitTest::Rendu(*reglee->ListeInterne(), "creation-taille-7"), 0, 30);
  reglee->SetTaillePoliceCreation(10);
  const int grande = HauteurEncreCreation(KitTest::Rendu(*reglee->ListeInterne(), "creation-taille-10"), 0, 30);
  ASSERT_GT(petite, 0);
  EXPECT_GT(grande, petite + 1);
  // The other list's creation row is the same, pixel for pixel.
  EXPECT_EQ(KitTest::Rendu(*autre->ListeInterne(), "creation-autre-apres"), autreAvant);
  // Back to 0 (a negative size too): the list's own size again.
  reglee->SetTaillePoliceCreation(-3);
  EXPECT_EQ(reglee->TaillePoliceCreation(), 0);
  EXPECT_EQ(HauteurEncreCreation(KitTest::Rendu(*reglee->ListeInterne(), "creation-taille-liste-2"), 0, 30), propre);
}

TEST_F(SkinListeKit, TopRowPulledBackAfterRowsAreRemoved) {
  SkinListeDeDix d;
  d.s->SetRowCount(41);
  d.s->SetLigneHaut(d.l->HautGaucheMax().Y);
  const int haut = d.s->GetLigneHaut();
  EXPECT_GT(haut, 20);
  d.s->SetRowCount(31);
  d.s->RamenerCoinHautGauche();
  EXPECT_EQ(d.s->GetLigneHaut(), haut - 10);
  const TInfosDessin i = d.s->CalculerInfosDessin();
  EXPECT_EQ(i.DerniereLigneVisible, 30);
}

TEST_F(SkinListeKit, EnabledAndDragModeAreTheInnerList) {
  SkinListeDeDix d;
  EXPECT_TRUE(d.s->Enabled());
  d.s->SetEnabled(false);
  EXPECT_FALSE(d.l->isEnabled());
  EXPECT_FALSE(d.s->Enabled());
  EXPECT_TRUE(d.s->isEnabled());  // the panel, its strip and bars stay enabled
  d.s->SetEnabled(true);
  EXPECT_TRUE(d.l->isEnabled());
  EXPECT_EQ(d.s->DragMode(), dmManual);
  d.s->SetDragMode(dmAutomatic);
  EXPECT_EQ(d.l->DragMode(), dmAutomatic);
  EXPECT_EQ(d.s->DragMode(), dmAutomatic);
}

TEST_F(SkinListeKit, InvalidateRepaintsTheInnerList) {
  SkinListeDeDix d;
  QApplication::processEvents();
  int peintures = 0;
  d.s->SurAfficherInfos = [&](QWidget*) { ++peintures; };
  QApplication::processEvents();
  peintures = 0;
  d.s->Invalidate();
  QApplication::processEvents();
  EXPECT_GE(peintures, 1);
}

// Pixels of the sort cursor's picture: (4, 3) is drawn in Moyen1, (0, 2) in Foncee.
TColor PixelCurseur(const TCurseurTri* c, int x, int y) { return DepuisQColor(c->Image().pixelColor(x, y)); }

TEST_F(SkinListeKit, SortCursorsAndMenuAreMadeOnFirstUseAndFollowTheSkin) {
  SkinListeDeDix d;
  const TJeuxCouleurs olive = JeuCouleursPredefini(3), rose = JeuCouleursPredefini(5), autre = JeuCouleursPredefini(6);
  EXPECT_EQ(d.s->CurseurTriExistant(1), nullptr);
  EXPECT_EQ(d.s->CurseurTri(0), nullptr);
  EXPECT_EQ(d.s->CurseurTri(3), nullptr);
  EXPECT_EQ(d.s->MenuTri(), nullptr);
  d.s->SetNombreTris(1);
  TCurseurTri* c1 = d.s->CurseurTri(1);
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(d.s->CurseurTri(1), c1);
  EXPECT_EQ(d.s->CurseurTriExistant(1), c1);
  EXPECT_EQ(c1->parentWidget(), d.s->BandeTri());
  EXPECT_EQ(c1->geometry().top(), 1);
  EXPECT_EQ(c1->height(), 13 - 2);
  d.s->BandeTri()->resize(d.s->BandeTri()->width(), 20);
  EXPECT_EQ(c1->height(), 18);  // follows the strip
  // Without skin the picture keeps the colour set "Olive"; the menu takes it too.
  EXPECT_EQ(PixelCurseur(c1, 4, 3), olive.Moyen1);
  EXPECT_EQ(PixelCurseur(c1, 0, 2), olive.Foncee);
  TBVPopupMenu* menu = d.s->CreerMenuTri();
  EXPECT_EQ(d.s->CreerMenuTri(), menu);
  EXPECT_EQ(menu->Color, olive.Moyen1);
  EXPECT_EQ(menu->SelectedColor, olive.Foncee);
  // A skin recolours the existing cursor and menu; a cursor made later is recoloured on load.
  TBVbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(rose);
  d.s->SetBVSkinData(&donnees);
  EXPECT_EQ(PixelCurseur(c1, 4, 3), rose.Moyen1);
  EXPECT_EQ(PixelCurseur(c1, 0, 2), rose.Foncee);
  EXPECT_EQ(menu->Color, rose.Moyen1);
  EXPECT_EQ(menu->BarColor, rose.Moyen1);
  EXPECT_EQ(menu->SelectedColor, rose.Foncee);
  EXPECT_EQ(menu->SelectedBorderColor, rose.Moyen1);
  TCurseurTri* c2 = d.s->CurseurTri(2);
  EXPECT_EQ(PixelCurseur(c2, 4, 3), rose.Moyen1);
  // A second skin starts again from the picture as loaded, not from the first skin's colours.
  TBVbsSkinData autres;
  autres.SetSkinJeuxCouleurs(autre);
  d.s->SetBVSkinData(&autres);
  EXPECT_EQ(PixelCurseur(c1, 4, 3), autre.Moyen1);
  EXPECT_EQ(PixelCurseur(c2, 0, 2), autre.Foncee);
  EXPECT_EQ(menu->SelectedColor, autre.Foncee);
  d.s->Invalidate();  // cursors present: nothing more to check than that it holds
}

TEST_F(SkinListeKit, RecolorerImageNeedsSkinData) {
  QWidget fenetre;
  auto* s = new TBVSkinListe(&fenetre);
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixelColor(0, 0, VersQColor(JeuCouleursPredefini(3).Claire));
  image.setPixelColor(1, 0, VersQColor(JeuCouleursPredefini(3).Sombre));
  const QImage avant = image;
  s->RecolorerImage(image);
  EXPECT_EQ(image, avant);
  TBVbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleursPredefini(5));
  s->SetBVSkinData(&donnees);
  s->RecolorerImage(image);
  EXPECT_EQ(DepuisQColor(image.pixelColor(0, 0)), JeuCouleursPredefini(5).Claire);
  EXPECT_EQ(DepuisQColor(image.pixelColor(1, 0)), JeuCouleursPredefini(5).Sombre);
}

// Sends Qt's drag events carrying a kit drag of a control, as Qt's drag loop does.
struct GlisserEssai {
  TDonneesGlisser donnees;
  explicit GlisserEssai(QWidget* source) : donnees(source) {}
  bool Entrer(QWidget* w, QPoint p) {
    QDragEnterEvent e(p, Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
  }
  bool Bouger(QWidget* w, QPoint p) {
    QDragMoveEvent e(p, Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
  }
  void Quitter(QWidget* w) {
    QDragLeaveEvent e;
    QApplication::sendEvent(w, &e);
  }
  bool Deposer(QWidget* w, QPoint p) {
    QDropEvent e(QPointF(p), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
  }
};

// What a control's drag events saw: "over <state> <source> x,y", "drop <source> x,y", "end <target> x,y".
struct JournalGlisser {
  std::vector<std::string> lignes;
  std::map<const QWidget*, std::string> noms;
  bool accepter = true;
  std::string Nom(const QWidget* w) const {
    auto i = noms.find(w);
    return !w ? "nil" : i == noms.end() ? "?" : i->second;
  }
  void Ecouter(TGlisserControle& g, const QWidget* moi) {
    g.OnDragOver = [this, moi](QWidget* sender, QWidget* source, int x, int y, TDragState etat, bool& accepte) {
      EXPECT_EQ(sender, moi);
      lignes.push_back("over " + std::to_string(etat) + " " + Nom(source) + " " + std::to_string(x) + "," + std::to_string(y));
      accepte = accepter;
    };
    g.OnDragDrop = [this, moi](QWidget* sender, QWidget* source, int x, int y) {
      EXPECT_EQ(sender, moi);
      lignes.push_back("drop " + Nom(source) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    g.OnEndDrag = [this, moi](QWidget* sender, QWidget* cible, int x, int y) {
      EXPECT_EQ(sender, moi);
      lignes.push_back("end " + Nom(cible) + " " + std::to_string(x) + "," + std::to_string(y));
    };
  }
};

// Puts a drag loop of the test's own for the time of a test.
struct CrochetGlisserEssai {
  explicit CrochetGlisserEssai(TCrochetExecuterGlisser c) { CrochetExecuterGlisser = std::move(c); }
  ~CrochetGlisserEssai() { CrochetExecuterGlisser = nullptr; }
};

TEST_F(SkinListeKit, DragsOntoTheInnerListReachTheSkinnedList) {
  SkinListeDeDix d;
  QWidget autre;
  JournalGlisser j;
  j.noms = {{d.s, "skin"}, {d.l, "inner"}, {&autre, "other"}};
  j.Ecouter(*d.s, d.s);
  // Points of the inner list (at 1, 1 without the strip) become the skinned list's.
  GlisserEssai g(&autre);
  EXPECT_TRUE(g.Entrer(d.l, {10, 20}));
  EXPECT_TRUE(g.Bouger(d.l, {12, 22}));
  EXPECT_TRUE(g.Deposer(d.l, {12, 22}));
  EXPECT_EQ(j.lignes, (std::vector<std::string>{"over 0 other 11,21", "over 2 other 13,23", "drop other 13,23"}));
  // With the strip the inner list is at (1, 15); a source inside the list is the list itself.
  j.lignes.clear();
  d.s->SetNombreTris(1);
  GlisserEssai interne(d.l);
  EXPECT_TRUE(interne.Entrer(d.l, {10, 20}));
  interne.Quitter(d.l);
  EXPECT_EQ(j.lignes, (std::vector<std::string>{"over 0 skin 11,35", "over 1 skin 11,35"}));
  // A refusal is the inner list's: the drag is ignored and a drop delivers nothing.
  j.lignes.clear();
  j.accepter = false;
  EXPECT_FALSE(g.Entrer(d.l, {10, 20}));
  EXPECT_FALSE(g.Deposer(d.l, {10, 20}));
  EXPECT_EQ(j.lignes, (std::vector<std::string>{"over 0 other 11,35"}));
  // Without OnDragOver nothing is accepted; data that is not a kit drag is ignored unseen.
  j.lignes.clear();
  d.s->OnDragOver = nullptr;
  EXPECT_FALSE(g.Entrer(d.l, {10, 20}));
  j.Ecouter(*d.s, d.s);
  j.accepter = true;
  QMimeData texte;
  texte.setText("x");
  QDragEnterEvent etranger(QPoint(10, 20), Qt::MoveAction, &texte, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(d.l, &etranger);
  EXPECT_FALSE(etranger.isAccepted());
  EXPECT_TRUE(j.lignes.empty());
}

TEST_F(SkinListeKit, AutomaticDragOfTheInnerListIsADragOfTheSkinnedList) {
  SkinListeDeDix d;
  auto* cible = new TZoKStringList(&d.fenetre);
  cible->setGeometry(310, 0, 80, 80);
  JournalGlisser j;
  j.noms = {{d.s, "skin"}, {d.l, "inner"}, {cible, "target"}};
  j.Ecouter(*d.s, d.s);
  JournalGlisser jc;
  jc.noms = j.noms;
  jc.Ecouter(*cible, cible);
  QWidget* deposeSur = cible;
  int drags = 0;
  CrochetGlisserEssai crochet([&](QDrag& drag) -> QWidget* {
    ++drags;
    QWidget* source = TDonneesGlisser::SourceDe(drag.mimeData());
    EXPECT_EQ(source, d.s);
    GlisserEssai g(source);
    if (!g.Entrer(deposeSur, {5, 6}) || !g.Deposer(deposeSur, {5, 6})) return nullptr;
    return deposeSur;
  });
  // Manual: a press selects as usual and drags nothing.
  QTest::mouseClick(d.l, Qt::LeftButton, Qt::NoModifier, d.Centre(2));
  EXPECT_EQ(drags, 0);
  EXPECT_EQ(d.s->NombreLignesSelectionnees(), 1);
  d.s->ViderSelection();
  // Automatic: the press drags the list; the target sees the skinned list as the source.
  d.s->SetDragMode(dmAutomatic);
  QTest::mousePress(d.l, Qt::LeftButton, Qt::NoModifier, d.Centre(2));
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(d.s->NombreLignesSelectionnees(), 0);
  // (the target keeps its 2-pixel border: its client points are 2 less)
  EXPECT_EQ(jc.lignes, (std::vector<std::string>{"over 0 skin 3,4", "drop skin 3,4"}));
  ASSERT_EQ(j.lignes.size(), 1u);
  EXPECT_EQ(j.lignes[0].substr(0, 11), "end target ");
  // Dropped on its own inner list: the target is the skinned list; dropped nowhere: nil.
  j.lignes.clear();
  deposeSur = d.l;
  QTest::mousePress(d.l, Qt::LeftButton, Qt::NoModifier, d.Centre(3));
  ASSERT_EQ(j.lignes.size(), 3u);
  EXPECT_EQ(j.lignes[0], "over 0 skin 6,7");
  EXPECT_EQ(j.lignes[1], "drop skin 6,7");
  EXPECT_EQ(j.lignes[2].substr(0, 9), "end skin ");
  j.lignes.clear();
  jc.lignes.clear();
  jc.accepter = false;
  deposeSur = cible;
  QTest::mousePress(d.l, Qt::LeftButton, Qt::NoModifier, d.Centre(3));
  EXPECT_EQ(jc.lignes, (std::vector<std::string>{"over 0 skin 3,4"}));
  EXPECT_EQ(j.lignes, (std::vector<std::string>{"end nil 0,0"}));
}

TEST_F(SkinListeKit, DragPointsOfABorderedListAreClientPoints) {
  QWidget fenetre;
  auto* l = new TZoKStringList(&fenetre);
  l->SetBorderStyle(bsSingle);
  JournalGlisser j;
  j.noms = {{&fenetre, "window"}};
  j.Ecouter(*l, l);
  GlisserEssai g(&fenetre);
  EXPECT_TRUE(g.Entrer(l, {12, 22}));
  EXPECT_TRUE(g.Deposer(l, {14, 24}));
  EXPECT_EQ(j.lignes, (std::vector<std::string>{"over 0 window 10,20", "drop window 12,22"}));
}

// Rows dragged out of a skinned list carry the text its owner gives for the pressed cell, asked
// with the skinned list as the sender; the ghost is as wide as the text, not as the column.
TEST_F(SkinListeKit, ADraggedRowsGhostShowsTheOwnersTextForThePressedCell) {
  SkinListeDeDix d;
  d.s->SetZoKOptions(AvecSuppression);
  QWidget* emetteur = nullptr;
  int rangee = -1;
  const QString texte = QStringLiteral("DUPONT - M. MARTIN - Mme MARTIN");
  d.s->SurAccederInfoFantome = [&](QWidget* w, int, int r) {
    emetteur = w;
    rangee = r;
    return texte;
  };
  const auto souris = [&](QEvent::Type t, QPoint q) {
    const Qt::MouseButtons tenus = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, q, d.l->mapToGlobal(q), Qt::LeftButton, tenus, {});
    QApplication::sendEvent(d.l, &e);
  };
  const QPoint p = d.Centre(3);
  souris(QEvent::MouseButtonPress, p);
  souris(QEvent::MouseMove, p + QPoint(0, 10));
  ASSERT_NE(Kit->FantomeCourant, nullptr);
  EXPECT_EQ(Kit->FantomeCourant->Texte, texte);
  EXPECT_EQ(emetteur, d.s);
  EXPECT_EQ(rangee, 3);
  EXPECT_GT(Kit->FantomeCourant->width(), Kit->FantomeCourant->fontMetrics().horizontalAdvance(texte));
  souris(QEvent::MouseButtonRelease, p);
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
  // Without the owner's text the ghost holds blanks.
  d.s->SurAccederInfoFantome = nullptr;
  souris(QEvent::MouseButtonPress, p);
  souris(QEvent::MouseMove, p + QPoint(0, 10));
  ASSERT_NE(Kit->FantomeCourant, nullptr);
  EXPECT_EQ(Kit->FantomeCourant->Texte, QString(12, QLatin1Char(' ')));
  souris(QEvent::MouseButtonRelease, p);
}

}  // namespace
}  // namespace brevanor
