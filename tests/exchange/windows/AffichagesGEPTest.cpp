// The GEP work group's displays, headless, on a school built through the product's orders with
// GEP records made by their orders: the teacher, class and group displays read at computed
// points, the weeks of the services list edited in place, and the lists and displays as the
// program builds them by class name for the work group's tabs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <memory>

#include "exchange/windows/AffichagesGEP.h"
#include "exchange/windows/FichesGEP.h"
#include "exchange/windows/OutilsFenetresGEP.h"
#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/gep/SelecRessourcesGEP.h"
#include "model/administration/AlternancesGEP.h"
#include "model/administration/ConstantesGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/reference/Matieres.h"
#include "model/establishment/MEFStat4GEP.h"
#include "netbase/FichierReseau.h"
#include "core/objects/Modules.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/GenresAffichage.h"

namespace brevanor {
namespace {

class AffichagesGEPEssai : public essai::TFenetresGEPEssai {
 protected:
  // The leftmost column of the rectangle holding a dark pixel; -1 when none.
  static int PremiereEncre(const QImage& image, const QRect& r) {
    // Columns are walked outermost, so the first dark pixel met is the leftmost one; with the
    // loops swapped it would be the topmost. QRect's right and bottom are inclusive, hence the <=.
    // The rectangle must lie inside the image, since QImage::pixel has no valid result outside it.
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y)
        if (qGray(image.pixel(x, y)) < 110) return x;
    return -1;
  }
  static int Encre(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
    return n;
  }
  static QRect DansFiche(QWidget* fiche, TListePeinteGEP* liste, int colonne, int ligne) {
    // The cell is trimmed by one pixel on the left, top and right and by two at the bottom, so
    // marks on its edge do not count as ink: a cell of 100 by 20 is measured over 98 by 17.
    const QRect c = liste->Cellule(colonne, ligne).adjusted(1, 1, -1, -2);
    // The images are rendered from the whole window, so the cell is moved from the list's
    // coordinates to the window's. mapTo needs the window to be an ancestor of the list.
    return QRect(liste->mapTo(fiche, c.topLeft()), c.size());
  }
  // A GEP MEF offering the subjects given with their election modes, linked to the division.
  std::uint32_t MEF(const char* code, std::uint32_t division,
                    std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> offres) {
    TypeMEFGEP mef;
    EcrireTexteCourt(&mef.Code, 6, code);
    EXPECT_TRUE(CreerMEFGEPSurModele(base, mef));
    // The number is that of the table's current record, so it has to be read right after the
    // creation, before another MEF is made.
    const std::uint32_t m = NumeroCourantTable(TableMEFGEP(base));
    EXPECT_TRUE(CreerRelationDivisionMEFGEP(base, division, m, nullptr));
    // One relation is written per pair: a subject given twice with two modes gets two relations in
    // the same MEF.
    for (const auto& [matiere, modalite] : offres) EXPECT_TRUE(TRelationMatiereMEFGEP::Creer(base, matiere, m, modalite));
    return m;
  }
};

TEST_F(AffichagesGEPEssai, TheTeachersDisplayListsTheEstablishmentsGepTeachers) {
  (void)ProfesseurGEP("000000001", "MARTIN", "Luc");
  (void)ProfesseurGEP("000000002", "DURAND", "Anne");
  // The teachers exist before the display is built, and SetDonneesExportees comes before show, so
  // the rendering below holds both.
  TFicheAffListeProfesseurGEP f(base, Etablissement);
  f.SetDonneesExportees("Données exportées le 1 septembre");
  f.show();
  QApplication::processEvents();
  ASSERT_EQ(f.Liste->NombreLignes(), 2);
  EXPECT_EQ(f.Liste->Entete(0, 0), "Professeurs GEP");
  EXPECT_EQ(f.Liste->Entete(1, 1), "Prénom");
  EXPECT_EQ(f.Titre->Caption(), QString("Données de GEP"));
  EXPECT_EQ(f.DonneesExportees->Caption(), QString("Données exportées le 1 septembre"));
  const QImage image = KitTest::Rendu(f, "exchange-gep-aff-professeurs");
  for (int l = 0; l < 2; ++l)
    for (int c = 0; c < 2; ++c) EXPECT_GT(Encre(image, DansFiche(&f, f.Liste, c, l)), 0) << c << " " << l;
  // Cellule also computes a rectangle for a row past the last one; finding no ink there shows that
  // nothing is drawn below the two teachers.
  EXPECT_EQ(Encre(image, DansFiche(&f, f.Liste, 0, 2)), 0);  // no third row
  EXPECT_GE(f.LargeurNecessaire(), f.Liste->LargeurColonnes());
}

TEST_F(AffichagesGEPEssai, TheClassesDisplayShowsTheSubjectsOfTheChosenDivisionsMefs) {
  const std::uint32_t a = Division("3A");
  (void)Division("3A1", a);
  // Latin is offered by both MEFs and twice by the second, maths only by the first. These four
  // offers are the data behind the merged rows checked below.
  const std::uint32_t latin = MatiereGEP("LATIN", "Latin"), maths = MatiereGEP("MATH", "Maths");
  (void)MEF("3GEN", a, {{maths, 1}, {latin, 3}});
  (void)MEF("3LAT", a, {{latin, 1}, {latin, 5}});
  // With false as last argument the list has a single column; with true a second one holds the
  // codes of the division's MEFs, joined by commas.
  TFicheAffListeClasseGEP sansMEF(base, Etablissement, false);
  EXPECT_EQ(sansMEF.Liste->Largeurs.size(), 1u);
  TFicheAffListeClasseGEP f(base, Etablissement, true);
  f.resize(380, 360);
  f.show();
  QApplication::processEvents();
  ASSERT_EQ(f.Liste->NombreLignes(), 1);  // the part is no class
  EXPECT_EQ(f.Liste->Texte(1, 0), "3GEN, 3LAT");
  EXPECT_EQ(f.Detail->NombreLignes(), 0);
  // The detail is empty until a division is chosen. The click goes through a real mouse event,
  // which needs the cells laid out, hence the show and the event turn before it.
  QTest::mouseClick(f.Liste, Qt::LeftButton, {}, f.Liste->Cellule(0, 0).center());
  EXPECT_EQ(f.LigneChoisie(), 0);
  EXPECT_EQ(f.TitreDetail->Caption(), QString("3A - Matières proposées"));
  // Four offers give two rows, one per subject, in code order although maths was offered first.
  // Maths has only mode 1 and reads "S"; Latin gathers 1, 3 and 5 over both MEFs and reads "S, F,
  // X", with mode 1 in front even though 3GEN offers 3.
  ASSERT_EQ(f.Detail->NombreLignes(), 2);
  EXPECT_EQ(f.Detail->Texte(0, 0), "LATIN");
  EXPECT_EQ(f.Detail->Texte(2, 0), "S, F, X");
  EXPECT_EQ(f.Detail->Texte(1, 1), "Maths");
  EXPECT_EQ(f.Detail->Texte(2, 1), "S");
  EXPECT_EQ(f.Detail->Entete(2, 0), "Modalités");
  const QImage image = KitTest::Rendu(f, "exchange-gep-aff-classes");
  EXPECT_GT(Encre(image, DansFiche(&f, f.Detail, 2, 0)), 0);
  // The chosen division's row is drawn in the selection's colour, right of its text.
  const QRect choisie = f.Liste->Cellule(1, 0);
  // The sample is taken three pixels inside the cell's right edge at mid-height, where the short
  // MEF text does not reach, so it gives the background and not a glyph.
  EXPECT_EQ(image.pixel(f.Liste->mapTo(&f, QPoint(choisie.right() - 3, choisie.center().y()))),
            VersQColor(0xC08040).rgb());
  // A narrow modes column takes the short title.
  f.Detail->Largeurs[2] = 30;
  // The title is picked from the column's width at the time of the call, so changing the width is
  // enough, without a new layout.
  EXPECT_EQ(f.Detail->Entete(2, 0), "Mod.");
}

TEST_F(AffichagesGEPEssai, TheGroupsDisplayIndentsTheDivisionsUnderTheirBoldGroup) {
  // The group takes the whole of 3A but only the part 3B1 of 3B, which covers both ways a division
  // row can be written.
  const std::uint32_t a = Division("3A"), b = Division("3B");
  (void)GroupeGEP("LV2", {a, Division("3B1", b)});
  TFicheAffListeGroupeGEP f(base, Etablissement);
  f.show();
  QApplication::processEvents();
  // One row for the group, then one for each of its two members.
  ASSERT_EQ(f.Liste->NombreLignes(), 3);
  EXPECT_TRUE(f.Liste->Grasse(0));
  EXPECT_FALSE(f.Liste->Grasse(1));
  // The row of a part names the parent division and the pupils concerned, not the part's own name.
  EXPECT_EQ(f.Liste->Texte(2, 2), "      12 élèves de 3B");
  const QImage image = KitTest::Rendu(f, "exchange-gep-aff-groupes");
  const int groupe = PremiereEncre(image, DansFiche(&f, f.Liste, 0, 0));
  const int division = PremiereEncre(image, DansFiche(&f, f.Liste, 0, 1));
  // Both positions are checked before they are subtracted: a group row without ink would give -1,
  // and -1 against a division at 10 would pass as an indent of 11.
  ASSERT_GE(groupe, 0);
  ASSERT_GE(division, 0);
  // One pixel of tolerance is left because the two names start with different letters, whose first
  // dark column need not fall at the same distance from the text's origin.
  EXPECT_GE(division - groupe, TFicheAffListeGroupeGEP::RetraitDivision - 1);
  // Bold: the group's name holds more ink than a division's name of as many letters.
  EXPECT_GT(Encre(image, DansFiche(&f, f.Liste, 0, 0)), Encre(image, DansFiche(&f, f.Liste, 0, 1)));
}

// The weeks of the services list, edited in place.
class SemainesGEPEssai : public AffichagesGEPEssai {
 protected:
  // The constant and the alternation both start at 20, so a test can tell a change that reached
  // both from one that reached only one of them.
  void SetUp() override {
    AffichagesGEPEssai::SetUp();
    TypeConstanteGEP c;
    c.NombreSemainesAnnuelles = 20;
    ASSERT_TRUE(CreerConstanteGEPSurModele(base, c, nullptr));
    AlternanceH(20);
  }
  // The cast gives nil both when no editor is open and when the open one is not a line edit. The
  // pointer is asked for again at each use, as the editor lives only as long as the edit.
  QLineEdit* Editeur() const { return dynamic_cast<QLineEdit*>(Kit->EditeurNombre); }
  // Once the editor is open (asked again until it is), the action; then the loop is turned
  // until the edit is over.
  void SurEditeur(std::function<void(QLineEdit*)> action, int essais = 50) {
    // The action and the count are captured by copy, as they may be used after this call has
    // returned. The editor is looked for at most 51 times (50 down to 0); if it never opens the
    // action is dropped, its flag stays false and the expectations after Attendre fail instead of
    // the test hanging.
    Ensuite([this, action, essais] {
      if (QLineEdit* e = Editeur()) return action(e);
      if (essais > 0) SurEditeur(action, essais - 1);
    });
  }
  // The flag is taken by reference so that the action's change to it is seen between two turns; a
  // copy would always run the full 200.
  void Attendre(const bool& fini) {
    for (int i = 0; i < 200 && !fini; ++i) QCoreApplication::processEvents();
    // The action sets its flag as its last step, while events caused by the end of the edit may
    // still be waiting. Ten more turns let them run before the results are read.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
};

TEST_F(SemainesGEPEssai, TheNumberIsEditedInPlaceBoundedAndWrittenWithTheAlternation) {
  TFicheAffListeServiceGep f(base, Etablissement);
  f.show();
  QApplication::processEvents();
  ASSERT_TRUE(f.PanelNombreSemainesGEP->isEnabled());
  // 80 typed, Enter: 53 for the constant and the alternation "H".
  bool fini = false;
  // The action is queued before the click that opens the editor, so it is already waiting if the
  // click keeps control while the edit runs.
  SurEditeur([&](QLineEdit* e) {
    EXPECT_EQ(e->text(), QString("20"));
    e->setText("80");
    QTest::keyClick(e, Qt::Key_Return);
    fini = true;
  });
  QTest::mouseClick(f.PanelNbSemainesGEP, Qt::LeftButton);
  Attendre(fini);
  // The same bounded value is read in three places: the constant, the numerator of the alternation
  // and the caption. An update that missed one of them would fail here.
  EXPECT_EQ(gep::SemainesGEP(base), 53);
  EXPECT_EQ(NumerateurH(), 53u);
  EXPECT_EQ(f.PanelNbSemainesGEP->Caption(), QString("53"));
  // 0 typed, then a click on the panel's label ends the edit, validated: 1.
  fini = false;
  SurEditeur([&](QLineEdit* e) {
    e->setText("0");
    // The click lands outside the editor, so this covers leaving the field with the mouse, where
    // the first edit covered the Enter key.
    QTest::mouseClick(f.LabelSemainesGEP, Qt::LeftButton);
    fini = true;
  });
  QTest::mouseClick(f.PanelNbSemainesGEP, Qt::LeftButton);
  Attendre(fini);
  EXPECT_FALSE(SaisieOuverte());
  EXPECT_EQ(gep::SemainesGEP(base), 1);
  EXPECT_EQ(NumerateurH(), 1u);
  EXPECT_EQ(f.PanelNbSemainesGEP->Caption(), QString("1"));
  EXPECT_TRUE(f.LabelRougeSIDifferentAlternance->isVisible());
  (void)KitTest::Rendu(f, "exchange-gep-services-semaines");
}

TEST_F(SemainesGEPEssai, OnAReadOnlyBaseTheWeeksCannotBeChanged) {
  // The mode is changed only after SetUp has written the constant and the alternation, since
  // writes are refused from here on, and before the display is built, so that it finds the base
  // already read-only.
  base->DefinirModeOuverture(GOF_LectureSeule);
  TFicheAffListeServiceGep f(base, Etablissement);
  f.show();
  QApplication::processEvents();
  EXPECT_TRUE(f.PanelNombreSemainesGEP->isVisible());
  EXPECT_FALSE(f.PanelNombreSemainesGEP->isEnabled());
  // The handler is called directly because a disabled widget receives no mouse click; this checks
  // that it refuses by itself, without relying on the panel's state.
  f.PanelNbSemainesGEPClick();  // opens nothing
  EXPECT_EQ(Editeur(), nullptr);
  // A change sent anyway is refused by the order path, the alternation with it.
  EXPECT_FALSE(gep::ModifierSemainesGEP(base, 30));
  // Both values are still 20, so the refusal leaves no half-made change.
  EXPECT_EQ(gep::SemainesGEP(base), 20);
  EXPECT_EQ(NumerateurH(), 20u);
}

TEST_F(SemainesGEPEssai, TheServicesListFollowsTheEstablishmentChosenInItsCombo) {
  {
    TFicheAffListeServiceGep seul(base, Etablissement);
    // isHidden is used because this window is never shown: isVisible would be false whatever the
    // panel's own state.
    EXPECT_TRUE(seul.PanelEtablissement->isHidden());  // one establishment
  }
  const std::uint32_t second = SecondEtablissement();
  ASSERT_NE(second, 0u);
  TFicheAffListeServiceGep f(base, Etablissement);
  std::vector<std::uint32_t> annonces;
  // Each announcement is kept in a list, so the test sees how many were made as well as their
  // value.
  f.SurChangementEtablissement = [&](std::uint32_t e) { annonces.push_back(e); };
  f.show();
  QApplication::processEvents();
  ASSERT_FALSE(f.PanelEtablissement->isHidden());
  ASSERT_EQ(f.ComboEtablissement->count(), 2);
  EXPECT_EQ(f.ComboEtablissement->currentIndex(), 0);
  // The panel must end above the services list, so that the combo does not cover its first rows.
  EXPECT_LE(f.PanelEtablissement->geometry().bottom(), f.ListeServiceGEP->geometry().top());
  (void)KitTest::Rendu(f, "exchange-gep-services-etablissements");
  f.ComboEtablissementChange(0);  // the same: nothing
  EXPECT_TRUE(annonces.empty());
  f.ComboEtablissementChange(1);
  // Exactly one announcement, for the second establishment: the call with the current index 0
  // added nothing.
  EXPECT_EQ(annonces, (std::vector<std::uint32_t>{second}));
  EXPECT_EQ(f.ComboEtablissement->currentIndex(), 1);
}

// The program's side: the builders of the work group's tabs over a context the test plays.
class TContexteGEPEssai : public IContexteAffichagesGEP {
 public:
  TNetBase* Base() override { return BaseEssai; }
  std::uint32_t Etablissement() override { return EtablissementEssai; }
  // The choice is only noted. Etablissement() goes on giving EtablissementEssai, so a test that
  // wants the work group to move has to change that field itself.
  void ChoisirEtablissement(std::uint32_t e) override { Choisi = e; }
  void ActualiserAffichages() override { ++Actualisations; }
  bool GroupeGEPCourant() override { return Courant; }
  bool NommerGroupes() override { return Nommer; }
  void SetNommerGroupes(bool v) override { Nommer = v; }
  std::string NomAdministration() override { return "GEP"; }
  std::string DonneesExportees() override { return "Données du 1er septembre"; }
  // A feature is on only if its key is in the list, which starts empty; tests fill it before
  // building the displays that depend on it.
  bool Fonctionnalite(std::string_view cle) override {
    return std::find(Fonctionnalites.begin(), Fonctionnalites.end(), cle) != Fonctionnalites.end();
  }
  std::vector<std::string> Fonctionnalites;
  TNetBase* BaseEssai = nullptr;
  std::uint32_t EtablissementEssai = 0, Choisi = 0;
  int Actualisations = 0;
  bool Courant = true, Nommer = true;
};

// Plays the program side. SetUp fills the context and registers the classes over it, tests build
// windows by class name, and what they change in Contexte or read from its counters is how they
// drive and observe the work group.
class ProgrammeGEPEssai : public AffichagesGEPEssai {
 protected:
  void SetUp() override {
    AffichagesGEPEssai::SetUp();
    Contexte.BaseEssai = base;
    Contexte.EtablissementEssai = Etablissement;
    // The base and the establishment are set first, so that a builder does not find a context
    // without a base.
    EnregistrerAffichagesGEP(Contexte);
  }
  void TearDown() override {
    // The built window and its host go first, then the registration, then the base: nothing hosted
    // may remain once the context or the base it reads is gone.
    Fenetre.reset();
    Hote.reset();
    RetirerAffichagesGEP();
    AffichagesGEPEssai::TearDown();
  }
  // The display of that class built by name (Fiche) and hosted in a host of that size: its GEP
  // display (nil when it has none).
  template <class T>
  T* Heberger(const char* classe, int largeur, int hauteur) {
    Hote = std::make_unique<QWidget>();
    Hote->resize(largeur, hauteur);
    Fenetre.reset(ConstruireFiche(classe));
    Fiche = dynamic_cast<TFormAffichageZOK*>(Fenetre.get());
    // One test covers two cases, a name that builds nothing and a window of another type, as the
    // cast gives nil for both.
    if (Fiche == nullptr) return nullptr;
    Fiche->Heberger(Hote.get());
    // Heberger puts the GEP display in the host, so it is looked for there and not in the built
    // window. children() lists direct children only, and the first one of type T is returned.
    for (QObject* o : Hote->children())
      if (auto* t = dynamic_cast<T*>(o)) return t;
    return nullptr;
  }
  std::unique_ptr<QWidget> Fenetre, Hote;
  TFormAffichageZOK* Fiche = nullptr;
  TContexteGEPEssai Contexte;
};

TEST_F(ProgrammeGEPEssai, TheTabsListsAreBuiltByNameAndTheirLinksRefreshTheDisplays) {
  for (const char* classe : ClassesAffichagesGEP()) EXPECT_TRUE(ClasseFicheEnregistree(classe)) << classe;
  const std::uint32_t d = Division("3A");
  std::unique_ptr<QWidget> fenetre(ConstruireFiche("TFicheListeGEPClasses"));
  auto* liste = dynamic_cast<TFicheListeGEPAffichage*>(fenetre.get());
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(liste->Fiche(), nullptr);
  QWidget hote;
  hote.resize(600, 400);
  liste->Installer(&hote, 0);
  TRect zone{5, 5, 505, 395};
  liste->Placer(TInfosDisposition{}, zone);
  EXPECT_EQ(liste->Fiche()->parentWidget(), &hote);
  EXPECT_EQ(DepuisQRect(liste->Fiche()->geometry()).Right, 505);
  hote.show();
  TFicheListeCorrespondancesGEP& f = *liste->Fiche();
  // The row is found by its resource, so the test does not depend on the order of the list; -1
  // stops it at the next check.
  int ligne = -1;
  for (int l = 0; l < static_cast<int>(f.Modele().Lignes().size()); ++l)
    if (f.Modele().Lignes()[l].Ressource == ecole.Classes[0]) ligne = l;
  ASSERT_GE(ligne, 0);
  // This stands in for the selection window: it checks the kind of resource asked for, writes the
  // choice through the reference and returns true as if the user had validated.
  f.Fenetre = [&](gep::TSelecRessourcesGEP& source, std::uint32_t& choix) {
    EXPECT_EQ(source.GenreSelec(), gep::TGenreSelecGEP::Classe);
    choix = d;
    return true;
  };
  f.SelectionnerLigne(ligne);
  ASSERT_TRUE(f.BtnCorrespondance->isEnabled());
  f.BtnCorrespondance->Cliquer();
  TypeClasse classe;
  // The class is read again from the base, which shows that the link was written and not merely
  // displayed.
  ASSERT_TRUE(TAccesClasses::LireArticle(base, ecole.Classes[0], classe));
  EXPECT_EQ(classe.DivisionGEP, d);
  EXPECT_EQ(Contexte.Actualisations, 1);
  // The list sorted on its GEP column puts the linked class first, as the link marks it.
  f.Modele().Trier(2);
  // This link is made directly in the base, past the list, so it causes no refresh: the counter
  // goes from 1 to 2 only through the choice made in the list below.
  ASSERT_TRUE(gep::MettreEnCorrespondanceClasse(base, ecole.Classes[1], Division("1B")));
  f.Fenetre = [&](gep::TSelecRessourcesGEP&, std::uint32_t& choix) {
    choix = Division("0C");
    return true;
  };
  EXPECT_TRUE(f.ChoisirCorrespondance(ecole.Classes[2]));
  // 0C comes before 1B in the sorted column, so the class linked last is now first. Seeing 1B,
  // which was linked outside the list, shows that the rows were read again.
  EXPECT_EQ(f.Modele().TexteCellule(2, 0), "0C");
  EXPECT_EQ(f.Modele().TexteCellule(2, 1), "1B");
  EXPECT_EQ(Contexte.Actualisations, 2);
  // The combo's choice goes to the work group.
  f.ComboEtablissementChange(0);
  EXPECT_EQ(Contexte.Choisi, Etablissement);
  // Another work group current: the list is not edited.
  Contexte.Courant = false;
  // The list takes in the change of work group when it is refreshed. Fenetre still holds a
  // function that would accept, so the refusal below does not come from the window.
  liste->Actualiser(0);
  EXPECT_FALSE(f.BtnCorrespondance->isEnabled());
  EXPECT_FALSE(f.ChoisirCorrespondance(ecole.Classes[3]));
  (void)KitTest::Rendu(hote, "exchange-gep-onglet-classes");
}

TEST_F(ProgrammeGEPEssai, TheGroupsListReadsTheNamingPreferenceOfTheWorkGroup) {
  std::unique_ptr<QWidget> fenetre(ConstruireFiche("TFicheListeGEPGroupes"));
  auto* liste = dynamic_cast<TFicheListeGEPAffichage*>(fenetre.get());
  ASSERT_NE(liste, nullptr);
  TFicheListeCorrespondancesGEP& f = *liste->Fiche();
  // The box starts from the context's preference, true by default, and the click writes the new
  // value back to it.
  EXPECT_TRUE(f.CheckOptionNommerGroupesZok->Checked());
  f.CheckOptionNommerGroupesZok->Click();
  EXPECT_FALSE(Contexte.Nommer);
  // Matched by name with the preference off: the group keeps its name.
  const std::uint32_t a = Division("3A"), b = Division("3B");
  // The classes are linked to 3A and 3B first, then the GEP group is made over those divisions
  // with the school group's own name, so that names and divisions agree when the automatic
  // matching runs.
  ASSERT_TRUE(gep::MettreEnCorrespondanceClasse(base, ecole.Classes[0], a));
  ASSERT_TRUE(gep::MettreEnCorrespondanceClasse(base, ecole.Classes[1], b));
  const std::string nom = TAccesGroupes::GetNom(base, ecole.Groupes[0]);
  const std::uint32_t h = GroupeGEP(nom, {a, b});
  f.CorrespondanceAutomatique();
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, ecole.Groupes[0]), h);
  // A single refresh in all: neither the change of preference nor the links made directly in the
  // base counted as one.
  EXPECT_EQ(Contexte.Actualisations, 1);
}

TEST_F(ProgrammeGEPEssai, TheAddButtonMakesASubjectAfterAGepSubjectAndSelectsIt) {
  const std::uint32_t g = MatiereGEP("ASTRO", "Astronomie");
  std::unique_ptr<QWidget> fenetre(ConstruireFiche("TFicheListeGepMatiere"));
  auto* liste = dynamic_cast<TFicheListeGEPAffichage*>(fenetre.get());
  ASSERT_NE(liste, nullptr);
  TFicheListeCorrespondancesGEP& f = *liste->Fiche();
  const std::size_t avant = f.Modele().Lignes().size();
  f.Fenetre = [&](gep::TSelecRessourcesGEP& source, std::uint32_t& choix) {
    EXPECT_EQ(source.GenreSelec(), gep::TGenreSelecGEP::MatiereSansEquivalent);
    choix = g;
    return true;
  };
  ASSERT_TRUE(f.BtnAjouter->isEnabled());
  f.BtnAjouter->Cliquer();
  // The size and then the selection are asserted, not just expected, because front() on an empty
  // selection would be undefined.
  ASSERT_EQ(f.Modele().Lignes().size(), avant + 1);
  ASSERT_EQ(f.Modele().Selection().size(), 1u);
  const auto& choisie = f.Modele().Lignes()[f.Modele().Selection().front()];
  EXPECT_EQ(choisie.GEP, g);
  EXPECT_EQ(TMatiere::GetCode(base, choisie.Ressource), "ASTRO");
  EXPECT_EQ(f.Compteur->Caption(), QString::number(avant + 1) + " / " + QString::number(avant + 1));
  EXPECT_TRUE(f.BtnRemplacer->isEnabled());
  EXPECT_EQ(Contexte.Actualisations, 1);
}

TEST_F(ProgrammeGEPEssai, TheDisplaysAreHostedAndFollowTheWorkGroupsEstablishment) {
  const std::uint32_t a = Division("3A");
  (void)GroupeGEP("LV2", {a});
  auto* groupes = Heberger<TFicheAffListeGroupeGEP>("TFicheAffListeGroupeGEP", 400, 300);
  ASSERT_NE(groupes, nullptr);
  TFormAffichageZOK* fiche = Fiche;
  EXPECT_EQ(groupes->Liste->NombreLignes(), 2);
  EXPECT_EQ(groupes->DonneesExportees->Caption(), QString("Données du 1er septembre"));
  QSize taille(390, 290);
  fiche->GetTailleNecessaire(TInfosDisposition{}, taille);
  // The width the size came in with, 390, is replaced by what the display needs.
  EXPECT_EQ(taille.width(), groupes->LargeurNecessaire());
  // Another establishment of the work group: its records (none) at the next refresh.
  Contexte.EtablissementEssai = Etablissement + 1000;
  fiche->Actualiser(0);
  EXPECT_EQ(groupes->Liste->NombreLignes(), 0);
  fiche->Reinitialiser();
  // The services list asks for no width.
  std::unique_ptr<QWidget> services(ConstruireFiche("TFicheAffListeServiceGep"));
  auto* s = dynamic_cast<TFormAffichageZOK*>(services.get());
  ASSERT_NE(s, nullptr);
  s->GetTailleNecessaire(TInfosDisposition{}, taille);
  // The size still holds the width left by the groups display, so 0 can only have been written by
  // this call.
  EXPECT_EQ(taille.width(), 0);
}


TEST_F(ProgrammeGEPEssai, TheHostedDisplaysZoomOnlyWhileTheGepWorkGroupIsCurrent) {
  Contexte.Fonctionnalites = {"GestionModalite"};
  auto* services = Heberger<TFicheAffListeServiceGep>("TFicheAffListeServiceGep", 1400, 600);
  ASSERT_NE(services, nullptr);
  TFormAffichageZOK* fiche = Fiche;
  const TInfosDisposition large = CalculerDisposition(1400, 600, false);
  const TRect zone{5, 5, 1395, 595};
  // Another work group current: the widths stay.
  Contexte.Courant = false;
  fiche->Placer(large, QSize(1390, 590), zone);
  // These are the widths without zoom. Column 6 is 40 here, while its zoomed width below is worked
  // out from 42.
  EXPECT_EQ(services->ListeServiceGEP->Largeurs[0], 92);
  EXPECT_EQ(services->ListeServiceGEP->Largeurs[6], 40);
  Contexte.Courant = true;
  fiche->Placer(large, QSize(1390, 590), zone);
  EXPECT_EQ(services->ListeServiceGEP->Largeurs[0], LargeurZoomGEP(92, large));
  // This column gets half as much again as the zoomed width: 50 would give 75.
  EXPECT_EQ(services->ListeServiceGEP->Largeurs[6], LargeurZoomGEP(42, large) * 3 / 2);
  EXPECT_EQ(services->ListeServiceGEP->TaillePolice, large.TaillePolice);
  // The classes display asks for the room of its zoomed columns.
  Contexte.Fonctionnalites = {"PrevisionServices"};
  std::unique_ptr<QWidget> classes(ConstruireFiche("TFicheAffListeClasseGEP"));
  auto* c = dynamic_cast<TFormAffichageZOK*>(classes.get());
  ASSERT_NE(c, nullptr);
  QSize petite(390, 290), grande(390, 290);
  // Both sizes start equal, so the difference in width comes only from the layout passed in.
  c->GetTailleNecessaire(CalculerDisposition(500, 600, false), petite);
  c->GetTailleNecessaire(large, grande);
  EXPECT_GT(grande.width(), petite.width());
  fiche->Reinitialiser();
}

TEST_F(ProgrammeGEPEssai, TheSubjectsListOfTheBelgianReadingHasNoAddButtonsAndRestoresTheSelection) {
  Contexte.Fonctionnalites = {"LecturePROSEC"};
  // The selections by kind are shared beyond this fixture, so what an earlier test may have left
  // is cleared before the one subject is added.
  SelectionsParGenre()[GenreAffichageMatieres].Selection.Reinitialiser();
  (void)SelectionsParGenre()[GenreAffichageMatieres].Selection.Ajouter(ecole.Matieres[1]);
  std::unique_ptr<QWidget> liste(ConstruireFiche("TFicheListeGepMatiere"));
  auto* l = dynamic_cast<TFicheListeGEPAffichage*>(liste.get());
  ASSERT_NE(l, nullptr);
  ASSERT_NE(l->Fiche(), nullptr);
  EXPECT_TRUE(l->Fiche()->BtnAjouter->isHidden());
  EXPECT_TRUE(l->Fiche()->BtnRemplacer->isHidden());
  // Building the list does not restore the selection; Installer does, as the next checks show.
  EXPECT_TRUE(l->Fiche()->Modele().Selection().empty());
  QWidget hote;
  hote.resize(720, 360);
  l->Installer(&hote, 0);
  EXPECT_EQ(l->Fiche()->Modele().RessourcesChoisies(), (std::vector<std::uint32_t>{ecole.Matieres[1]}));
  TRect zone{0, 0, 720, 360};
  l->Placer(TInfosDisposition{}, zone);
  hote.show();
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(hote, "exchange-gep-matieres-programme-prosec");
  const int ligne = static_cast<int>(l->Fiche()->Modele().Selection().front());
  const QRect c = l->Fiche()->ListeGEP->Cellule(1, ligne);
  EXPECT_EQ(image.pixel(l->Fiche()->ListeGEP->mapTo(&hote, QPoint(c.right() - 3, c.center().y()))),
            VersQColor(0xC08040).rgb());
}

// The program's module: while it runs the tabs' classes have builders; without a running
// application they build windows without a base that show nothing.
class ModuleAffichagesGEPEssai : public essai::TFenetresGEPEssai {};

// The fixture derives from the one without a context, so no class is registered by SetUp and the
// registration seen here comes from the modules alone.
TEST_F(ModuleAffichagesGEPEssai, TheModuleRegistersTheClassesWhileItRuns) {
  for (const TModule& m : ModulesAffichagesGEPUI()) ASSERT_TRUE(TModules::DemarrerModule(m));
  for (const char* classe : ClassesAffichagesGEP()) EXPECT_TRUE(ClasseFicheEnregistree(classe)) << classe;
  {
    // The block destroys these windows before the modules that registered their classes are
    // stopped.
    std::unique_ptr<QWidget> liste(ConstruireFiche("TFicheListeGepMatiere"));
    auto* l = dynamic_cast<TFicheListeGEPAffichage*>(liste.get());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Fiche(), nullptr);
    TRect zone{5, 5, 305, 205};
    l->Placer(TInfosDisposition{}, zone);
    // The zone is passed by reference and comes back with no width, Right brought to Left, where a
    // list with a base was placed in its zone.
    EXPECT_EQ(zone.Right, zone.Left);  // the display takes the room
    std::unique_ptr<QWidget> fiche(ConstruireFiche("TFicheAffListeServiceGep"));
    auto* f = dynamic_cast<TFormAffichageZOK*>(fiche.get());
    ASSERT_NE(f, nullptr);
    QWidget hote;
    f->Heberger(&hote);
    f->Actualiser(0);
    // Hosting and refreshing without a base must go through and leave the host empty.
    EXPECT_TRUE(hote.children().isEmpty());
  }
  for (const TModule& m : ModulesAffichagesGEPUI()) ASSERT_TRUE(TModules::ArreterModule(m));
  for (const char* classe : ClassesAffichagesGEP()) EXPECT_FALSE(ClasseFicheEnregistree(classe)) << classe;
}

}  // namespace
}  // namespace brevanor
