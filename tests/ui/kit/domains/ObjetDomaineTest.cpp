/*
 * Drives a group of week selectors and its shared button bar through mouse clicks, button clicks
 * and setters, then compares the weeks left in each selector as text such as "[1..13,20..21]". The
 * preset buttons act on the current selector, so they have no effect until one is chosen by index
 * or by a press on its weeks. In OdNormal a change opens a pending edit, which disables the other
 * windows until it is validated or cancelled, or the group is hidden or freed. Several tests log
 * the group's events as strings in one vector, so a single comparison checks their order, number
 * and arguments.
 */
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/domains/ObjetDomaine.h"

namespace brevanor {
namespace {

using TDomaine = TypeDomaineHebdomadaire;

class ObjetDomaineKit : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // With the manual clock, time moves when a test calls AvancerHorloge, so each blink step can
    // be checked without waiting. The base SetUp runs first because Kit is used here.
    Kit->SetHorlogeManuelle(true);
  }
};

// Both bounds are included: Semaines(7, 7) is week 7 alone.
TDomaine Semaines(int premiere, int derniere) { return TDomaine::Intervalle(premiere, derniere); }
// Consecutive weeks are joined as "a..b" and a lone week stands by itself, so weeks 3, 4, 5, 45
// and 46 give "[3..5,45..46]".
std::string Texte(const TDomaine& d) { return TMethodesDomaine::EnTexte(d, 52); }

// A click in the middle of week n of a selector's week row.
void CliquerSemaine(TCustomDomaine* d, int n) {
  // Weeks count from 1 and the cells start 1 pixel in. With cells 10 pixels wide, week 5 is
  // clicked at x = 1 + 4 * 10 + 5 = 46. The width is read at each call, so the selector must have
  // its final size by then.
  TCustomPanelDomaine* rangee = d->RangeeSemaines();
  const int l = rangee->LargeurCellule();
  QTest::mouseClick(rangee, Qt::LeftButton, {}, QPoint(1 + (n - 1) * l + l / 2, rangee->height() / 2));
}

// A group of three selectors of 52 weeks, shown.
void Preparer(TObjetDomaine& g, TypeOptionDomaine option) {
  // Leaves no selector current. The group has to be shown for the pending edit tests, since a
  // change made while it is hidden opens none.
  g.SetNombreDomaines(3);
  g.SetOptionDomaine(option);
  g.resize(640, 130);
  g.show();
}

TEST_F(ObjetDomaineKit, WithoutButtonsOneSelectorFillsTheGroupAndItsEventsComeFromTheGroup) {
  TObjetDomaine g;
  g.SetOptionDomaine(OdSansBouton);
  g.SetNombreDomaines(1);
  g.SetNombreDomaines(0);  // ignored
  g.resize(400, 40);
  g.show();
  ASSERT_EQ(g.NombreDomaines(), 1);
  TCustomDomaine* d = g.GetDomaine(1);
  EXPECT_EQ(d->mapTo(&g, QPoint(0, 0)), QPoint(1, 1));
  // From the origin (1, 1), a size of 397 by 38 leaves 2 pixels free on the right and 1 at the
  // bottom.
  EXPECT_EQ(d->size(), QSize(400 - 3, 40 - 2));
  EXPECT_TRUE(g.ZoneBoutons()->isHidden());

  std::vector<std::string> recus;
  // Each entry starts with "groupe" when the sender is the group itself, which proves that the
  // group passes itself on in place of the inner widget that raised the event.
  auto noter = [&](QWidget* s, const std::string& quoi) { recus.push_back((s == &g ? "groupe " : "autre ") + quoi); };
  g.SurPreModificationDomaine = [&](QWidget* s, int n) { noter(s, "pre " + std::to_string(n)); };
  g.SurPostModificationDomaine = [&](QWidget* s, int n) { noter(s, "post " + std::to_string(n)); };
  g.SurSaisieValeurHorsInterval = [&](QWidget* s, int n) { noter(s, "hors " + std::to_string(n)); };
  g.SurCelluleMouseMove = [&](QWidget* s, int c) { noter(s, "survol " + std::to_string(c)); };
  g.SurModificationLibelle = [&](QWidget* s) { noter(s, "libelle"); };
  CliquerSemaine(d, 5);
  EXPECT_EQ(Texte(d->DomaineSelection()), "[5]");
  EXPECT_FALSE(g.EditionEnAttente());  // no pending edit without buttons
  // The selector's own event members are called directly, standing in for the mouse and the
  // keyboard. They can be called because the group has filled them with its relays.
  d->SurCelluleMouseMove(d, 7);
  // The selector passes no number here; the group adds it, hence "hors 1" in the log.
  d->SurSaisieValeurHorsInterval(d);
  d->SetLibelle("Absence");
  d->SurModificationLibelle(d);
  EXPECT_EQ(recus, (std::vector<std::string>{"groupe pre 1", "groupe post 1", "groupe survol 7", "groupe hors 1",
                                             "groupe libelle"}));
  EXPECT_EQ(g.LibelleDomaines(), QStringList{"Absence"});

  // The ghost text and the colours: the group's events, else an empty text and selector 1's colours.
  EXPECT_EQ(d->SurAccederInfoFantome(d, 3), QString());
  d->SetCouleurInerte(0x00C0C0);
  d->SetCouleurSelection(0x800000);
  EXPECT_EQ(d->SurCouleurCelluleInerte(d->RangeeSemaines(), 3), 0x00C0C0u);
  EXPECT_EQ(d->SurCouleurCelluleActive(d->RangeeSemaines(), 3), 0x800000u);
  // Records who the handler is given. The colour query is raised with the week row as sender, yet
  // the handler must receive the group.
  QWidget* emetteur = nullptr;
  g.SurAccederInfoFantome = [&](QWidget* s, int c) { emetteur = s; return QString("semaine %1").arg(c); };
  g.SurCouleurCelluleActive = [&](QWidget* s, int c) { emetteur = s; return TColor(0x10 + c); };
  EXPECT_EQ(d->SurAccederInfoFantome(d, 3), "semaine 3");
  EXPECT_EQ(emetteur, &g);
  // Reset so that the next check cannot pass on the sender kept from the ghost text call.
  emetteur = nullptr;
  EXPECT_EQ(d->SurCouleurCelluleActive(d->RangeeSemaines(), 4), 0x14u);
  EXPECT_EQ(emetteur, &g);
}

TEST_F(ObjetDomaineKit, OnlyAnEnabledSelectorWithActiveWeeksBecomesCurrent) {
  TObjetDomaine g;
  Preparer(g, OdNormal);
  // Counts the enabled buttons over all tags: the main buttons come first, the "+" row starts at 6
  // and the "-" row at 12.
  auto boutonsActifs = [&] {
    int n = 0;
    for (int tag = 0; tag < objetdomaine::NombreBoutons; ++tag) n += g.Bouton(tag)->isEnabled();
    return n;
  };
  EXPECT_EQ(g.ItemIndexDomaines(), -1);
  EXPECT_EQ(boutonsActifs(), 0);
  g.GetDomaine(2)->setEnabled(false);
  g.SetItemIndexDomaines(2);
  EXPECT_EQ(g.ItemIndexDomaines(), -1);
  EXPECT_FALSE(g.GetDomaine(2)->Courant());
  EXPECT_EQ(boutonsActifs(), 0);
  // A press on a disabled selector makes nothing current either.
  CliquerSemaine(g.GetDomaine(2), 3);
  EXPECT_EQ(g.ItemIndexDomaines(), -1);
  EXPECT_FALSE(g.EditionEnAttente());

  // An empty active domain makes the selector ineligible although it is still enabled. Opening its
  // value box is enough to lift that, as the next steps show.
  g.GetDomaine(3)->SetDomaineActif({});
  g.SetItemIndexDomaines(3);
  EXPECT_EQ(g.ItemIndexDomaines(), -1);
  g.GetDomaine(3)->SetEditionValeur(true);  // its value box takes input
  g.SetItemIndexDomaines(3);
  EXPECT_EQ(g.ItemIndexDomaines(), 3);

  g.SetItemIndexDomaines(1);
  EXPECT_EQ(g.ItemIndexDomaines(), 1);
  EXPECT_TRUE(g.GetDomaine(1)->Courant());
  EXPECT_FALSE(g.GetDomaine(3)->Courant());
  EXPECT_EQ(boutonsActifs(), objetdomaine::NombreBoutons - 2);  // R's "+" and "-" never
  EXPECT_FALSE(g.Bouton(6 + BoutonR)->isEnabled());
  // Index 0 matches no selector, as they count from 1: it clears the choice, which then reads as
  // -1.
  g.SetItemIndexDomaines(0);
  EXPECT_EQ(g.ItemIndexDomaines(), -1);
  EXPECT_FALSE(g.GetDomaine(1)->Courant());
  EXPECT_EQ(boutonsActifs(), 0);
}

TEST_F(ObjetDomaineKit, MinusOnTheSecondQuarterKeepsSelectedInertWeeks) {
  TObjetDomaine g;
  Preparer(g, OdEdition);
  TCustomDomaine* d = g.GetDomaine(1);
  // Weeks 20 and 21 become inert. They lie inside both the selection and the second quarter, so
  // the buttons must step around them.
  d->SetDomaineActif(Semaines(1, 52) - Semaines(20, 21));
  d->SetDomaineSelection(Semaines(10, 30));
  d->SetDomaineHachure(Semaines(15, 16) | Semaines(45, 45));
  std::vector<std::string> recus;
  g.SurPreModificationDomaine = [&](QWidget*, int n) { recus.push_back("pre " + std::to_string(n)); };
  g.SurClickBoutonDomaine = [&](QWidget* s, TypeBoutonDomaine b) {
    recus.push_back(s == &g ? "bouton " + std::to_string(b) : "?");
  };
  g.SurPostModificationDomaine = [&](QWidget*, int n) { recus.push_back("post " + std::to_string(n)); };
  g.Bouton(12 + BoutonP2)->Click();  // no current selector: nothing
  EXPECT_TRUE(recus.empty());
  g.SetItemIndexDomaines(1);
  QTest::mouseClick(g.Bouton(12 + BoutonP2), Qt::LeftButton);
  // P2 covers weeks 14 to 26. From 10..30 it removes 14..19 and 22..26, while the inert 20 and 21
  // stay selected.
  EXPECT_EQ(Texte(d->DomaineSelection()), "[10..13,20..21,27..30]");
  // The hatching follows the removal: 15 and 16 are in the quarter and go, 45 is outside and
  // stays.
  EXPECT_EQ(Texte(d->DomaineHachure()), "[45]");
  // The button event falls between the two modification events. It reports 3, without the offset
  // of 12 that places the button in the "-" row.
  EXPECT_EQ(recus, (std::vector<std::string>{"pre 1", "bouton 3", "post 1"}));
  EXPECT_FALSE(g.EditionEnAttente());  // OdEdition has no pending edit
  // Again: nothing left to remove, nothing happens.
  recus.clear();
  g.Bouton(12 + BoutonP2)->Click();
  EXPECT_TRUE(recus.empty());
  // "+" P4 adds its active weeks; the main P1 button sets the quarter.
  g.Bouton(6 + BoutonP4)->Click();
  EXPECT_EQ(Texte(d->DomaineSelection()), "[10..13,20..21,27..30,40..52]");
  g.Bouton(BoutonP1)->Click();
  // A main button replaces the active weeks instead of adding to them: 27..30 and 40..52 go and
  // 1..13 come in. The inert 20 and 21 survive here too.
  EXPECT_EQ(Texte(d->DomaineSelection()), "[1..13,20..21]");
}

TEST_F(ObjetDomaineKit, CancelAfterAPresetGivesBackTheSelectionAndTheOtherWindows) {
  QWidget autre;
  autre.show();
  TObjetDomaine g;
  Preparer(g, OdNormal);
  TCustomDomaine* d = g.GetDomaine(1);
  d->SetDomaineActif(Semaines(1, 40));
  d->SetDomaineSelection(Semaines(3, 5) | Semaines(45, 46));  // 45 and 46 inert
  g.GetDomaine(2)->SetDomaineSelection(Semaines(7, 7));
  std::vector<std::string> recus;
  g.SurPreModificationDomaine = [&](QWidget*, int) { recus.push_back("pre"); };
  // Logs the selection as it stands when the event is raised, which shows on which side of the
  // restoration the event falls.
  g.SurPreAnnulationDomaine = [&](QWidget*) { recus.push_back("pre annulation " + Texte(d->DomaineSelection())); };
  g.SurPostAnnulationDomaine = [&](QWidget*) { recus.push_back("post annulation"); };
  g.SetItemIndexDomaines(1);
  g.Bouton(BoutonP1)->Click();
  // The preset replaces 3..5 by the whole first quarter, and the selected inert weeks 45 and 46
  // are left alone.
  EXPECT_EQ(Texte(d->DomaineSelection()), "[1..13,45..46]");
  EXPECT_TRUE(g.EditionEnAttente());
  EXPECT_FALSE(autre.isEnabled());
  EXPECT_TRUE(g.isEnabled());
  // The captions blink on the kit timer: green, then yellow.
  const auto couleur = [](QWidget* w) { return DepuisQColor(w->palette().color(QPalette::WindowText)); };
  // Opening the edit does not colour the captions at once; the first change comes one full
  // interval later.
  EXPECT_EQ(couleur(g.BoutonValider()), objetdomaine::CouleurLibelleNormal);
  Kit->AvancerHorloge(objetdomaine::IntervalleClignotement);
  EXPECT_EQ(couleur(g.BoutonValider()), objetdomaine::CouleurLibelleVert);
  EXPECT_EQ(couleur(g.BoutonAnnuler()), objetdomaine::CouleurLibelleVert);
  Kit->AvancerHorloge(objetdomaine::IntervalleClignotement);
  EXPECT_EQ(couleur(g.BoutonValider()), objetdomaine::CouleurLibelleJaune);
  // A second preset and a press on selector 2 belong to the same edit.
  g.Bouton(BoutonT)->Click();
  CliquerSemaine(g.GetDomaine(2), 9);
  EXPECT_EQ(Texte(g.GetDomaine(2)->DomaineSelection()), "[7,9]");
  EXPECT_EQ(recus, std::vector<std::string>{"pre"});  // the press's; presets announce nothing in OdNormal

  // A refused cancel changes nothing.
  bool accepter = false;
  // The handler's result decides: false refuses the cancel and leaves the edit pending.
  g.SurClickAnnuler = [&](QWidget* s) { return s == &g && accepter; };
  g.BoutonAnnuler()->Click();
  EXPECT_TRUE(g.EditionEnAttente());
  accepter = true;
  QTest::mouseClick(g.BoutonAnnuler(), Qt::LeftButton);
  // Both selectors return to their state before the first preset, not before the last change: the
  // edit keeps one starting point for the whole group.
  EXPECT_EQ(Texte(d->DomaineSelection()), "[3..5,45..46]");
  EXPECT_EQ(Texte(g.GetDomaine(2)->DomaineSelection()), "[7]");
  // The "pre annulation" entry already shows 3..5 and 45..46, so the selections are restored
  // before that event is raised.
  EXPECT_EQ(recus, (std::vector<std::string>{"pre", "pre annulation [3..5,45..46]", "post annulation"}));
  EXPECT_FALSE(g.EditionEnAttente());
  EXPECT_TRUE(autre.isEnabled());
  EXPECT_FALSE(g.MinuterieClignotement()->GetEnabled());
  EXPECT_EQ(couleur(g.BoutonValider()), objetdomaine::CouleurLibelleNormal);
  // Ending the edit by a cancel also leaves no selector current.
  EXPECT_EQ(g.ItemIndexDomaines(), -1);
}

TEST_F(ObjetDomaineKit, ValidateKeepsTheChangeAndAPressMakesItsSelectorCurrent) {
  QWidget autre;
  autre.show();
  TObjetDomaine g;
  Preparer(g, OdNormal);
  std::vector<std::string> recus;
  g.SurClickValider = [&](QWidget*) { recus.push_back("valider"); return true; };
  g.SurPreValidationDomaine = [&](QWidget*) { recus.push_back("pre validation"); };
  g.SurPostValidationDomaine = [&](QWidget*) { recus.push_back("post validation"); };
  // No index is set beforehand: the press alone makes selector 2 current, changes its week and
  // opens the edit.
  CliquerSemaine(g.GetDomaine(2), 4);
  EXPECT_EQ(g.ItemIndexDomaines(), 2);
  EXPECT_TRUE(g.EditionEnAttente());
  EXPECT_FALSE(autre.isEnabled());
  QTest::mouseClick(g.BoutonValider(), Qt::LeftButton);
  // SurClickValider is asked first and its true lets the validation go on, so the two validation
  // events follow it.
  EXPECT_EQ(recus, (std::vector<std::string>{"valider", "pre validation", "post validation"}));
  EXPECT_EQ(Texte(g.GetDomaine(2)->DomaineSelection()), "[4]");
  EXPECT_FALSE(g.EditionEnAttente());
  EXPECT_TRUE(autre.isEnabled());
  // Cancel without a pending edit restores nothing.
  g.Annuler();
  EXPECT_EQ(Texte(g.GetDomaine(2)->DomaineSelection()), "[4]");
}

TEST_F(ObjetDomaineKit, TheOtherWindowsComeBackWhenTheGroupIsHiddenOrFreed) {
  enum class Fin { GroupeCache, FenetreCachee, GroupeLibere, FenetreLiberee };
  // Each way of ending starts from a fresh window and group with an edit pending. Without the
  // release, the other window would stay disabled with no group left to validate or cancel.
  for (Fin fin : {Fin::GroupeCache, Fin::FenetreCachee, Fin::GroupeLibere, Fin::FenetreLiberee}) {
    SCOPED_TRACE(static_cast<int>(fin));
    QWidget autre;
    autre.show();
    auto fenetre = std::make_unique<QWidget>();
    // The window owns the group as its Qt parent. Deleting the group alone detaches it from the
    // window, and freeing the window deletes it, so neither case deletes it twice.
    auto* g = new TObjetDomaine(fenetre.get());
    g->SetNombreDomaines(2);
    g->setGeometry(0, 0, 640, 100);
    fenetre->show();
    g->SetItemIndexDomaines(1);
    g->Bouton(BoutonP4)->Click();
    ASSERT_TRUE(g->EditionEnAttente());
    ASSERT_FALSE(autre.isEnabled());
    switch (fin) {
      case Fin::GroupeCache: g->hide(); break;
      case Fin::FenetreCachee: fenetre->hide(); break;
      case Fin::GroupeLibere: delete g; g = nullptr; break;
      case Fin::FenetreLiberee: fenetre.reset(); g = nullptr; break;
    }
    EXPECT_TRUE(autre.isEnabled());
    // Null in the two cases where the group was destroyed; what follows applies to a group that is
    // merely hidden.
    if (g) {
      EXPECT_FALSE(g->EditionEnAttente());
      EXPECT_FALSE(g->MinuterieClignotement()->GetEnabled());
      // While hidden, a change opens no pending edit.
      g->SetItemIndexDomaines(1);
      g->Bouton(BoutonP1)->Click();
      EXPECT_EQ(Texte(g->GetDomaine(1)->DomaineSelection()), "[1..13]");
      EXPECT_FALSE(g->EditionEnAttente());
      EXPECT_TRUE(autre.isEnabled());
    }
  }
}

TEST_F(ObjetDomaineKit, CopyPutsSelectorTwoOnTheActiveWeeksOfSelectorOne) {
  TObjetDomaine g;
  g.SetOrientationBoutons(ObDroite);
  g.SetAvecCopie(true);
  Preparer(g, OdEdition);
  ASSERT_TRUE(g.BoutonCopie()->isVisible());
  TCustomDomaine* premier = g.GetDomaine(1);
  premier->SetDomaineActif(Semaines(1, 10));
  premier->SetDomaineSelection(Semaines(8, 8) | Semaines(20, 20));
  g.GetDomaine(2)->SetDomaineSelection(Semaines(1, 5) | Semaines(30, 30));
  g.SetItemIndexDomaines(2);
  // The information button shows once its event is set.
  int infos = 0;
  g.SurClickInfoDomaine = [&](QWidget* s) { infos += s == &g; };
  // Assigning the event does not lay the group out again, so the layout is requested before the
  // button is expected to be visible.
  g.Disposer();
  ASSERT_TRUE(g.BoutonInfo()->isVisible());
  QTest::mouseClick(g.BoutonInfo(), Qt::LeftButton);
  EXPECT_EQ(infos, 1);
  int annonces = 0;
  // The copy must announce selector 1, which it changes, and not the current selector 2. One event
  // before and one after make 2.
  g.SurPreModificationDomaine = [&](QWidget*, int n) { annonces += n == 1; };
  g.SurPostModificationDomaine = [&](QWidget*, int n) { annonces += n == 1; };
  QTest::mouseClick(g.BoutonCopie(), Qt::LeftButton);
  // Within selector 1's active weeks 1..10 the selection becomes that of selector 2: 1..5 come in
  // and 8 goes. Outside them nothing moves: 20 stays and 30 is not taken over.
  EXPECT_EQ(Texte(premier->DomaineSelection()), "[1..5,20]");
  EXPECT_EQ(annonces, 2);
  EXPECT_EQ(g.ItemIndexDomaines(), 2);
  g.BoutonCopie()->Click();  // equal already
  EXPECT_EQ(annonces, 2);
}

TEST_F(ObjetDomaineKit, DefinitionShowsPicturesEditableLabelsAndSpacesWeeks) {
  TObjetDomaine g;
  Preparer(g, OdDefinition);
  EXPECT_TRUE(g.GetDomaine(2)->LibelleEditable());
  EXPECT_TRUE(g.Bouton(BoutonT)->Caption().isEmpty());
  EXPECT_EQ(g.Bouton(BoutonP2)->Glyph().size(), QSize(16, 16));
  EXPECT_TRUE(g.Bouton(6 + BoutonT)->isHidden());
  TCustomDomaine* d = g.GetDomaine(1);
  d->SetDomaineSelection(Semaines(1, 10));
  g.SetItemIndexDomaines(1);
  g.Bouton(BoutonP2)->Click();
  // In this option the button thins out the existing selection instead of choosing a quarter:
  // 1..10 keeps every other week.
  EXPECT_EQ(Texte(d->DomaineSelection()), "[1,3,5,7,9]");
  // Changing the option on a visible group must undo the definition look: labels locked again,
  // captions back on the buttons.
  g.SetOptionDomaine(OdNormal);
  EXPECT_FALSE(g.GetDomaine(2)->LibelleEditable());
  EXPECT_EQ(g.Bouton(BoutonP2)->Caption(), "Période 3");
  EXPECT_EQ(g.Bouton(6 + BoutonR)->Caption(), "!");
  EXPECT_EQ(g.Bouton(12 + BoutonP3)->Caption(), "-");
}

TEST_F(ObjetDomaineKit, CalendarChooserListsTheCalendars) {
  TObjetDomaine g;
  Preparer(g, OdNormal);
  std::vector<std::string> recus;
  g.SurChangeCalendrier = [&](QWidget*, int i) { recus.push_back("calendrier " + std::to_string(i)); };
  g.SurClickEditer = [&](QWidget*) { recus.push_back("editer"); };
  g.SurClickBoutonCalendrier2 = [&](QWidget*) { recus.push_back("points"); };
  g.SetNombreCalendriers(3);
  ASSERT_EQ(g.ComboCalendriers()->count(), 3);
  // Without a drawing event, an item's text is its position counted from 1, while the indexes
  // count from 0.
  EXPECT_EQ(g.ComboCalendriers()->itemText(2), "3");
  EXPECT_EQ(g.ItemIndexCalendriers(), -1);
  g.SetItemIndexCalendriers(2);
  g.SetNombreCalendriers(2);  // the choice lies beyond: 0
  EXPECT_EQ(g.ItemIndexCalendriers(), 0);
  // Stands in for a choice by the user. The log ends with a single "calendrier 1", so the index
  // and count setters above raise no change event.
  emit g.ComboCalendriers()->activated(1);
  EXPECT_EQ(g.ItemIndexCalendriers(), 1);
  QTest::mouseClick(g.LibelleCalendrier(), Qt::LeftButton);
  g.BoutonCalendrier2()->Click();
  // Items: the owner's drawing, else the item filled and its text 2 pixels in.
  QImage image(40, 16, QImage::Format_ARGB32);
  // A colour the item does not use, so any area left unpainted would show.
  image.fill(Qt::magenta);
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 40, 16);
  const QModelIndex index = g.ComboCalendriers()->model()->index(1, 0);
  {
    // The inner block ends the painter before the pixels are read and before another painter opens
    // on the same image.
    QPainter p(&image);
    g.ComboCalendriers()->itemDelegate()->paint(&p, option, index);
  }
  // This point lies well to the right of the one-digit text, so it shows the item's background.
  EXPECT_EQ(DepuisQColor(image.pixelColor(30, 8)), CouleurRVB(clWindow));
  int sombres = 0;
  for (int x = 2; x < 12; ++x)
    for (int y = 0; y < 16; ++y) sombres += qGray(image.pixel(x, y)) < 96;
  EXPECT_GT(sombres, 3);
  int dessine = -1;
  // Index and width are added into one number, so 1 + 40 checks both at once.
  g.SurDrawItemCalendrier = [&](QWidget*, QPainter&, int i, const TRect& r, bool) { dessine = i + r.Largeur(); };
  {
    QPainter p(&image);
    g.ComboCalendriers()->itemDelegate()->paint(&p, option, index);
  }
  EXPECT_EQ(dessine, 1 + 40);
  g.SetNombreCalendriers(0);
  // With no calendars there is no valid index, so the choice goes back to -1 rather than to 0; the
  // list itself stays visible.
  EXPECT_EQ(g.ItemIndexCalendriers(), -1);
  EXPECT_EQ(recus, (std::vector<std::string>{"calendrier 1", "editer", "points"}));
  EXPECT_TRUE(g.ComboCalendriers()->isVisible());
}

TEST_F(ObjetDomaineKit, ThreeSelectorsUnderTheirButtonBar) {
  TObjetDomaine g;
  g.SetAfficherTotal(true);
  g.SetLibelleDomaines({"Trimestres", "Semestres", "Année"});
  g.SetPremierJour(QString::fromStdString(periodes::TexteDateCourte(platform::EncoderDate(2025, 9, 1))));
  Preparer(g, OdNormal);
  g.resize(900, 130);
  const TColor bleu = 0xC08040, blanc = 0xFFFFFF;
  for (int j = 1; j <= 3; ++j) {
    g.GetDomaine(j)->SetCouleurSelection(bleu);
    g.GetDomaine(j)->SetCouleurNonSelection(blanc);
  }
  // The selections differ so that a mix-up of rows shows: week 5 is blue in selector 1 and white
  // in selector 2, and week 20 is the reverse.
  g.GetDomaine(1)->SetDomaineSelection(Semaines(1, 13));
  g.GetDomaine(2)->SetDomaineSelection(Semaines(14, 26));
  g.GetDomaine(3)->SetDomaineSelection(Semaines(1, 52));
  g.SetItemIndexDomaines(2);
  const QImage image = Rendu(g, "ObjetDomaineTroisSelecteurs");
  // Each selector's week cells: selected ones in blue, the others white.
  const auto centreSemaine = [&](int j, int n) {
    // Same cell arithmetic as CliquerSemaine, but mapped to the group, because the picture covers
    // the whole group.
    TCustomPanelDomaine* r = g.GetDomaine(j)->RangeeSemaines();
    const int l = r->LargeurCellule();
    return r->mapTo(&g, QPoint(1 + (n - 1) * l + l / 2, r->height() / 2));
  };
  const auto pixel = [&](QPoint p) { return DepuisQColor(image.pixelColor(p)); };
  EXPECT_EQ(pixel(centreSemaine(1, 5)), bleu);
  EXPECT_EQ(pixel(centreSemaine(1, 20)), blanc);
  EXPECT_EQ(pixel(centreSemaine(2, 5)), blanc);
  EXPECT_EQ(pixel(centreSemaine(2, 20)), bleu);
  EXPECT_EQ(pixel(centreSemaine(3, 52)), bleu);
  // Selector 1 is the lowest; the button bar lies above selector 3.
  EXPECT_GT(g.GetDomaine(1)->mapTo(&g, QPoint(0, 0)).y(), g.GetDomaine(2)->mapTo(&g, QPoint(0, 0)).y());
  EXPECT_LE(g.ZoneBoutons()->geometry().bottom(), g.GetDomaine(3)->mapTo(&g, QPoint(0, 0)).y());
  // The main buttons' captions are drawn: dark pixels inside each.
  for (int k = 0; k < objetdomaine::NombreBoutonsPrincipaux; ++k) {
    TZokSpeedButton* b = g.Bouton(k);
    // Taking 2 pixels off each side keeps the button's edge out of the count of dark pixels.
    const QRect r(b->mapTo(&g, QPoint(2, 2)), b->size() - QSize(4, 4));
    int sombres = 0;
    for (int y = r.top(); y < r.top() + r.height(); ++y)
      for (int x = r.left(); x < r.left() + r.width(); ++x) sombres += qGray(image.pixel(x, y)) < 96;
    EXPECT_GT(sombres, 5) << k;
  }
}

}  // namespace
}  // namespace brevanor
