// The room-group management display opened headless over a base whose rooms, group and
// members are made through the product's orders, with the group's courses: its captions, its
// rooms and priorities and its cells as painted, the consultation mode, the buttons that add a
// room, and the reason bubble on the kit's clock; then the room-problem confirmation dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/rooms/SourceRepartitionSalles.h"
#include "model/OutilsSalles.h"
#include "model/orders/ProceduresGenres.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Glisser.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/engine/CommandesMoteur.h"
#include "ui/engine/ConfirmationPBSalle.h"
#include "ui/engine/FicheAffSalleGestionGroupe.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDHFiche = TypeDomaineHebdomadaire;

// The font database loaded once, before a test moves anything: fontconfig loses two blocks of
// its own configuration while it parses it, which the leak check would otherwise report against
// whichever test first measures a text.
void FontesChargees() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler horsControle;
#endif
  (void)QFontMetrics(QFont("Liberation Sans")).horizontalAdvance("x");
}

class TPatienceFicheGroupeEssai : public IPatienceRepartition {
 public:
  void Demarrer(std::int32_t, std::int32_t) override {}
  void Avancer() override {}
  bool InterruptionDemandee() override { return false; }
};

// The program's answers for the display, the selected room set by the test.
class TApplicationFicheGroupeEssai : public essai::TApplicationModeleEssai<IApplicationGestionGroupe> {
 public:
  TNetBase* Base() override { return BaseEssai; }
  std::uint32_t SalleSelectionnee() override { return Selection; }
  std::uint32_t PeriodeActive() override { return 1; }
  TDHFiche SemainesPeriodeActive() override { return TDHFiche::AnneeEntiere(); }
  std::string TitreAffichage(std::uint32_t s) override { return TAccesSalles::GetNom(BaseEssai, s); }
  std::string LibelleRessource(std::uint32_t s) override { return TAccesSalles::GetNom(BaseEssai, s); }
  void MarquerSalleExtraite(std::uint32_t, bool extraite) override { Journal += extraite ? "x" : "n"; }
  std::string DureeCoursSalle(std::uint32_t) override { return "1h00"; }
  bool SallesIndisponiblesAffichees() override { return Indispos; }
  void AfficherSallesIndisponibles(bool a) override { Indispos = a; }
  IPatienceRepartition* AfficherAttente(const std::string&, const std::string&) override { return &Patience; }
  void MasquerAttente() override {}

  TNetBase* BaseEssai = nullptr;
  std::uint32_t Selection = 0;
  bool Indispos = false;
  TPatienceFicheGroupeEssai Patience;
};

// Nothing to distribute: the display's tests do not run the distributor.
class TRepartitionFicheGroupeEssai : public IRepartitionGestionGroupe {
 public:
  bool ACoursARepartir(std::uint32_t, const TDHFiche&, bool) override { return false; }
  std::uint32_t GroupeEnglobantARepartir(std::uint32_t, const TDHFiche&, bool) override { return 0; }
  bool AmenagementsPerdus(std::uint32_t, const TDHFiche&) override { return false; }
  void DefinirPriorite(std::uint8_t, const std::vector<std::uint32_t>&) override {}
  TDHFiche SemainesRepresentatives() override { return TDHFiche::AnneeEntiere(); }
  std::optional<TSubstitutionRessources> Repartir(std::uint32_t, const TDHFiche&, std::uint8_t, TDHFiche&,
                                                  IPatienceRepartition*) override {
    return std::nullopt;
  }
  std::vector<TPeriodeNommee> Periodes() override { return {}; }
  std::string AppliquerSubstitutions(const TSubstitutionRessources&) override { return {}; }
  void RafraichirGroupe(std::uint32_t groupe) override { Rafraichis.push_back(groupe); }
  std::vector<std::uint32_t> Rafraichis;
};

class FicheAffSalleGestionGroupeTest : public BaseSallesOrdres {
 protected:
  // G (3 courses at once) holds A; X and Y (2 at once) are free; three courses of G at one
  // place, two of them with a teacher each.
  void SetUp() override {
    FontesChargees();
    BaseSallesOrdres::SetUp();
    Kit = std::make_unique<TContexteKit>();
    Kit->SetHorlogeManuelle(true);
    InstallerApplicationKit(&ApplicationKit);
    // A drag started by a press ends at once, dropped nowhere.
    GlisserAvant = CrochetExecuterGlisser;
    CrochetExecuterGlisser = [](QDrag&) -> QWidget* { return nullptr; };
    g = SalleParOrdre("G", 3);
    a = SalleParOrdre("A");
    x = SalleParOrdre("X");
    y = SalleParOrdre("Y", 2);
    MembreParOrdre(g, a, 1);
    const std::uint32_t p1 = AjouterRessource(GenreProfesseur), p2 = AjouterRessource(GenreProfesseur);
    std::vector<std::uint32_t> cours;
    for (int i = 0; i < 3; ++i) {
      cours.push_back(CreerCours(Modele(3, 1)));
      (void)AjouterRelation(cours.back(), GenreSalle, g);
    }
    (void)AjouterRelation(cours[0], GenreProfesseur, p1);
    (void)AjouterRelation(cours[1], GenreProfesseur, p2);
    App.BaseEssai = base;
    App.Selection = g;
  }
  void TearDown() override {
    Fiche.reset();
    CrochetExecuterGlisser = GlisserAvant;
    InstallerApplicationKit(nullptr);
    Kit.reset();
    BaseSallesOrdres::TearDown();
  }
  std::uint32_t SalleParOrdre(const std::string& nom, std::uint32_t occurrences = 1) {
    TypeSalle s = TAccesSalles::InitialiserArticle(base);
    EcrireTexteCourt(&s.Nom, LongueurNomSalle, nom);
    s.NombreDOccurences = occurrences;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSurModeleGenre(GenreTableSalle, base, "TOrdreCreerSalleSurModele", &s, &r, 0)) << TexteResultat(r);
    return NumeroCourantTable(Salles());
  }
  void MembreParOrdre(std::uint32_t groupe, std::uint32_t salle, std::uint32_t priorite) {
    TypeRelationSalles m;
    m.NumeroGroupe = groupe;
    m.NumeroSalle = salle;
    m.Priorite = priorite;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSurModeleGenre(GenreRelationSalles, base, "TOrdreCreerRelationSallesSurModele", &m, &r, 0))
        << TexteResultat(r);
  }
  TFicheAffSalleGestionGroupe& Ouvrir() {
    Fiche = std::make_unique<TFicheAffSalleGestionGroupe>(contexte, App, Repartition);
    Fiche->resize(960, 520);
    Fiche->show();
    Fiche->Entrer();
    return *Fiche;
  }
  static QString Texte(const char* cle) { return QString::fromStdString(TexteModele(cle)); }
  // A data cell of a list (row from 0; the columns' ranks count from 1) in the display's
  // coordinates.
  QRect Cellule(TBVSkinListe* l, const char* colonne, int ligne) const {
    TZoKStringList* i = l->ListeInterne();
    const TRect r = i->RectangleDeCellule(l->GetRangColonneNommee(colonne) - 1, l->FixedRows() + ligne);
    return QRect(i->mapTo(Fiche.get(), QPoint(r.Left, r.Top)), QSize(r.Largeur(), r.Hauteur()));
  }
  // The middle of a data cell in the inner list's coordinates.
  static QPoint Milieu(TBVSkinListe* l, const char* colonne, int ligne) {
    const TRect r = l->ListeInterne()->RectangleDeCellule(l->GetRangColonneNommee(colonne) - 1, l->FixedRows() + ligne);
    return {r.Left + r.Largeur() / 2, r.Top + r.Hauteur() / 2};
  }
  static int Pixels(const QImage& image, const QRect& zone, const std::function<bool(QColor)>& test) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int py = r.top(); py <= r.bottom(); ++py)
      for (int px = r.left(); px <= r.right(); ++px) n += test(QColor(image.pixel(px, py)));
    return n;
  }
  static int Sombres(const QImage& image, const QRect& zone) {
    return Pixels(image, zone, [](QColor c) { return qGray(c.rgb()) < 96; });
  }
  static int Rouges(const QImage& image, const QRect& zone) {
    return Pixels(image, zone, [](QColor c) { return c.red() > 160 && c.green() < 80 && c.blue() < 80; });
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationFicheGroupeEssai App;
  TRepartitionFicheGroupeEssai Repartition;
  essai::TReponsesModeleEssai Reponses{contexte};
  std::unique_ptr<TFicheAffSalleGestionGroupe> Fiche;
  TCrochetExecuterGlisser GlisserAvant;
  std::uint32_t g = 0, a = 0, x = 0, y = 0;
};

}  // namespace

// Over the group: the captions, the rooms by list, the two placeholder rows in red before A,
// the room of several courses in bold, the two teachers of the priority list, and the
// distribution refused while rooms are missing.
TEST_F(FicheAffSalleGestionGroupeTest, OuverteLibellesSallesPrioritesEtCellulesPeintes) {
  TFicheAffSalleGestionGroupe& f = Ouvrir();
  EXPECT_FALSE(f.LabelDoitSelectionnerGroupeSalle->isVisible());
  ASSERT_TRUE(f.PanelFenetreSalleGestionGroupe->isVisible());
  EXPECT_EQ(f.PanelNomGroupe->Caption(), "G (3 cours simultanés)");
  EXPECT_EQ(f.LabelSallesDuGroupe->Caption(), " Salles du groupe (1 / 3)");
  EXPECT_EQ(f.BtnGenerer->Caption(), Texte("FicAffSalleGestionGroupeRepartir"));
  EXPECT_EQ(f.GroupBoxResterMemeSalle->Caption(), " " + Texte("FicAffSalleGestionGroupeGBResterMemeSalle"));
  EXPECT_EQ(f.LabelTitreSallesTotales->toolTip(), Texte("FicAffSalleGestionGroupeTitreSallesTotales"));
  ASSERT_EQ(f.ComboBoxPriorite->count(), 2);
  EXPECT_EQ(f.ComboBoxPriorite->itemText(1), Texte("FicAffSalleGestionGroupeCBPrioriteClasse"));
  EXPECT_EQ(f.ComboBoxPriorite->currentIndex(), 0);
  EXPECT_EQ(f.BtnAjouterSalleTotale->Caption(), "<<");
  EXPECT_EQ(f.BtnSupprimerSalleTotale->Caption(), ">>");
  EXPECT_EQ(f.ListeSallesTotales->RowCount(), f.ListeSallesTotales->FixedRows() + 2);
  EXPECT_EQ(f.ListeSallesDuGroupe->RowCount(), f.ListeSallesDuGroupe->FixedRows() + 3);
  EXPECT_EQ(f.ListePriorite->RowCount(), f.ListePriorite->FixedRows() + 2);
  EXPECT_FALSE(f.BtnGenerer->isEnabled()) << "two rooms are missing";
  EXPECT_FALSE(f.PanelSallesIndispos->isVisible());
  QSize taille;
  f.GetTailleNecessaire(TInfosDisposition{4, 1, 3}, taille);
  EXPECT_EQ(taille.width(), 730);

  const QImage image = KitTest::Rendu(f, "FicheAffSalleGestionGroupe");
  // The placeholders' text in red italics, A's in black.
  for (int ligne : {0, 1}) EXPECT_GT(Rouges(image, Cellule(f.ListeSallesDuGroupe, "1", ligne)), 10) << ligne;
  EXPECT_EQ(Rouges(image, Cellule(f.ListeSallesDuGroupe, "1", 2)), 0);
  EXPECT_GT(Sombres(image, Cellule(f.ListeSallesDuGroupe, "1", 2)), 5);
  // X then Y (2) in bold: more ink for the bold one; their course times.
  const int xEncre = Sombres(image, Cellule(f.ListeSallesTotales, "1", 0));
  const int yEncre = Sombres(image, Cellule(f.ListeSallesTotales, "1", 1));
  EXPECT_GT(xEncre, 5);
  EXPECT_GT(yEncre, 2 * xEncre) << "\"Y (2)\" in bold";
  EXPECT_GT(Sombres(image, Cellule(f.ListeSallesTotales, "3", 0)), 5);
  EXPECT_EQ(Sombres(image, Cellule(f.ListeSallesPartielles, "1", 0)), 0) << "no partly occupied room";
  for (int ligne : {0, 1}) EXPECT_GT(Sombres(image, Cellule(f.ListePriorite, "1", ligne)), 5) << ligne;
  // Nothing cut: both boxes and the button lie inside the display.
  EXPECT_LE(f.GroupBoxResterMemeSalle->mapTo(&f, QPoint(f.GroupBoxResterMemeSalle->width(), 0)).x(), f.width());
  EXPECT_LE(f.BtnGenerer->mapTo(&f, QPoint(0, f.BtnGenerer->height())).y(), f.height());

  // A room of one course selected instead: only the label.
  App.Selection = x;
  f.Actualiser(0);
  EXPECT_TRUE(f.LabelDoitSelectionnerGroupeSalle->isVisible());
  EXPECT_FALSE(f.PanelFenetreSalleGestionGroupe->isVisible());
  EXPECT_EQ(f.LabelDoitSelectionnerGroupeSalle->Caption(), Texte("FicAffSalleGestionGroupeDoitSelectGroupeSalle"));
}

// A click on Y selects it in the model and enables its button; the button adds it to the
// group, marked not extracted, the group refreshed. In consultation mode a click selects
// nothing, every action and arrow is disabled and a double click changes nothing.
TEST_F(FicheAffSalleGestionGroupeTest, SelectionAjoutEtConsultation) {
  TFicheAffSalleGestionGroupe& f = Ouvrir();
  f.ListeSallesTotales->CliquerLigne(2);
  EXPECT_EQ(f.Modele().Selections[LGS_SallesTotales], (std::vector<bool>{false, true}));
  EXPECT_TRUE(f.BtnAjouterSalleTotale->isEnabled());
  EXPECT_FALSE(f.BtnSupprimerSalleTotale->isEnabled());
  f.BtnAjouterSalleTotale->Cliquer();
  EXPECT_EQ(Membres(g), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{a, 1}, {y, 2}}));
  EXPECT_EQ(App.Journal, "nA");
  EXPECT_EQ(Repartition.Rafraichis, std::vector<std::uint32_t>{g});
  EXPECT_EQ(f.LabelSallesDuGroupe->Caption(), " Salles du groupe (3 / 3)");
  EXPECT_EQ(f.ListeSallesTotales->RowCount(), f.ListeSallesTotales->FixedRows() + 1);

  // The group's last row selected: its up arrow only.
  const int derniere = f.ListeSallesDuGroupe->RowCount() - f.ListeSallesDuGroupe->FixedRows();
  f.ListeSallesDuGroupe->CliquerLigne(derniere);
  ASSERT_NE(f.BtnUpPrioriteSalle, nullptr);
  EXPECT_TRUE(f.BtnUpPrioriteSalle->isEnabled());
  EXPECT_FALSE(f.BtnDownPrioriteSalle->isEnabled());
  EXPECT_TRUE(f.BtnSupprimerSalleTotale->isEnabled());

  App.LectureSeule = true;
  f.Actualiser(0);
  f.ListeSallesDuGroupe->CliquerLigne(derniere);
  EXPECT_EQ(f.ListeSallesDuGroupe->NombreLignesSelectionnees(), 0) << "the selection is emptied";
  for (QWidget* w : std::initializer_list<QWidget*>{f.BtnGenerer, f.BtnAjouterSalleTotale, f.BtnAjouterSallePartielle,
                                                    f.BtnSupprimerSalleTotale, f.BtnUpPrioriteSalle,
                                                    f.BtnDownPrioriteSalle, f.BtnUpPrioriteProf, f.BtnDownPrioriteProf})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  f.ListeSallesDuGroupe->ListeInterne()->OnDblClick(f.ListeSallesDuGroupe->ListeInterne());
  EXPECT_EQ(Membres(g).size(), 2u);
}

// A press on the selected Y drags it; dropped on the group list it joins the group, the ghost
// hidden again.
TEST_F(FicheAffSalleGestionGroupeTest, GlisserDeposerDansLeGroupe) {
  TFicheAffSalleGestionGroupe& f = Ouvrir();
  f.ListeSallesTotales->CliquerLigne(2);
  ASSERT_FALSE(f.Modele().GlisserInterdit);
  EXPECT_EQ(f.Fantome->Caption, "Y") << "the ghost names the dragged room";
  QWidget* cible = f.ListeSallesDuGroupe->ListeInterne();
  const QPoint ligneA = Milieu(f.ListeSallesDuGroupe, "1", 2);
  QCursor::setPos(cible->mapToGlobal(ligneA));
  int glisses = 0;
  CrochetExecuterGlisser = [&](QDrag&) -> QWidget* {
    ++glisses;
    return cible;
  };
  f.ListeSallesTotales->CliquerLigne(2);
  EXPECT_EQ(glisses, 1);
  EXPECT_FALSE(f.Fantome->isVisible());
  std::vector<std::uint32_t> salles;
  for (const auto& [salle, priorite] : Membres(g)) salles.push_back(salle);
  EXPECT_EQ(salles.size(), 2u);
  EXPECT_NE(std::find(salles.begin(), salles.end(), y), salles.end());
  EXPECT_EQ(f.ListeSallesTotales->RowCount(), f.ListeSallesTotales->FixedRows() + 1);
}

// The unavailable rooms shown: a press on A's reason icon opens the bubble 500 ms later (not
// before), its message naming the room and its reasons; leaving the cell closes it.
TEST_F(FicheAffSalleGestionGroupeTest, BulleDesRaisonsApresLeDelai) {
  TFicheAffSalleGestionGroupe& f = Ouvrir();
  f.BtnAffichageSalleIndispo->Click();
  EXPECT_TRUE(App.Indispos);
  ASSERT_TRUE(f.PanelSallesIndispos->isVisible());
  EXPECT_EQ(f.BtnAffichageSalleIndispo->toolTip(), Texte("FicAffSalleGestionGroupeMasquerIndispo"));
  ASSERT_EQ(f.ListeSallesIndisponibles->RowCount(), f.ListeSallesIndisponibles->FixedRows() + 1);
  const QImage image = KitTest::Rendu(f, "FicheAffSalleGestionGroupeIndispos");
  EXPECT_GT(Sombres(image, Cellule(f.ListeSallesIndisponibles, "1", 0)), 3) << "A painted";
  EXPECT_TRUE(f.Modele().Cellule(LGS_SallesIndisponibles, 0, 4).Image) << "the reason picture's cell";

  QWidget* liste = f.ListeSallesIndisponibles->ListeInterne();
  QTest::mousePress(liste, Qt::LeftButton, {}, Milieu(f.ListeSallesIndisponibles, "4", 0));
  EXPECT_TRUE(f.TimerInfosSallesIndispos.GetEnabled());
  Kit->AvancerHorloge(499);
  EXPECT_EQ(f.Bulle(), nullptr);
  Kit->AvancerHorloge(1);
  ASSERT_NE(f.Bulle(), nullptr);
  EXPECT_TRUE(f.Bulle()->isVisible());
  EXPECT_EQ(f.Bulle()->NCheckBox->GetMessage(), "La salle A ne peut pas rejoindre le groupe :");
  EXPECT_FALSE(f.Bulle()->AvecTitre());
  EXPECT_EQ(f.Bulle()->NCheckBox->GetLargeur(), 320);
  EXPECT_EQ(f.Bulle()->NCheckBox->GetMessageQuestion(), QString::fromStdString(f.Modele().RaisonsBulle));
  EXPECT_FALSE(f.Modele().RaisonsBulle.empty());
  QEvent sortie(QEvent::Leave);
  QApplication::sendEvent(liste, &sortie);
  EXPECT_EQ(f.Bulle(), nullptr);
  EXPECT_FALSE(f.TimerInfosSallesIndispos.GetEnabled());
  QTest::mouseRelease(liste, Qt::LeftButton, {}, Milieu(f.ListeSallesIndisponibles, "4", 0));

  // Pressed again, then the mouse moves to the room's name: the bubble never opens.
  QTest::mousePress(liste, Qt::LeftButton, {}, Milieu(f.ListeSallesIndisponibles, "4", 0));
  QTest::mouseMove(liste, Milieu(f.ListeSallesIndisponibles, "1", 0));
  Kit->AvancerHorloge(500);
  EXPECT_EQ(f.Bulle(), nullptr);
  EXPECT_FALSE(f.Modele().BulleOuverte);
  QTest::mouseRelease(liste, Qt::LeftButton, {}, Milieu(f.ListeSallesIndisponibles, "1", 0));
}

// The program's answers over the base: nothing selected in the displays, the active period,
// the group's course time from its three placed courses of one step, a room's working
// extraction mark, and the choice to show the unavailable rooms (kept only where the main
// interfacer keeps settings: none here, so it reads back as hidden).
TEST_F(FicheAffSalleGestionGroupeTest, ReponsesDuProgrammeSurLaBase) {
  class TApplicationProgrammeEssai : public TApplicationClientServeur {
   public:
    int ModeApplication() const override { return 0; }
    std::string CodeCourtProduit() const override { return "zok"; }
  } application;
  TApplicationGestionGroupeProgramme programme(application, contexte, 0);
  EXPECT_EQ(programme.Base(), base);
  EXPECT_EQ(programme.SalleSelectionnee(), 0u);
  EXPECT_EQ(programme.PeriodeActive(), DomaineAffiche(contexte, 0).PeriodeCourante);
  EXPECT_EQ(programme.SemainesPeriodeActive(), TDHFiche::AnneeEntiere());
  EXPECT_EQ(programme.TitreAffichage(g), "G");
  EXPECT_EQ(programme.DureeCoursSalle(g), "3");
  EXPECT_EQ(programme.DureeCoursSalle(x), "0");
  programme.MarquerSalleExtraite(x, true);
  EXPECT_TRUE(TAccesSalles::EstExtraite(base, x, false));
  programme.MarquerSalleExtraite(x, false);
  EXPECT_FALSE(TAccesSalles::EstExtraite(base, x, false));
  EXPECT_FALSE(programme.BaseEnLectureSeule());
}

// --- The room-problem confirmation -----------------------------------------------------------

namespace {
class ConfirmationPBSalleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontesChargees();
    InstallerApplicationKit(&ApplicationKit);
  }
  void TearDown() override {
    InstallerApplicationKit(nullptr);
    Kit.reset();
  }
  static TFrameNCheckBox* CadrePB(QWidget* w) {
    return dynamic_cast<TBVConfirmationPBSalle*>(w)->NCheckBox->Cadre();
  }
  static TBVCustomCBRB* CasePB(QWidget* w, const char* nom) {
    return dynamic_cast<TBVCustomCBRB*>(CadrePB(w)->Controle(nom));
  }
  std::unique_ptr<TContexteKit> Kit = std::make_unique<TContexteKit>();
  TApplicationEssai ApplicationKit;
};
}  // namespace

// Both boxes checked at the start; clearing both checks the other one again; Yes gives the
// choice to the caller and remembers it; No leaves both as they were; not asked: 6 at once.
TEST_F(ConfirmationPBSalleTest, AuMoinsUnCritereEtMemoire) {
  TMemoireProblemeSalle memoire;
  std::uint8_t choix = CPS_Effectif;
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* d = dynamic_cast<TBVConfirmationPBSalle*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NCheckBox->GetMessage(), QString::fromStdString(TexteModele("FicConfiTitreFiche")));
    EXPECT_EQ(d->NCheckBox->GetMessageQuestion(), "Critères :");
    TBVCustomCBRB* effectif = CasePB(w, TBVConfirmationPBSalle::NomEffectif);
    TBVCustomCBRB* profs = CasePB(w, TBVConfirmationPBSalle::NomNombreProf);
    ASSERT_TRUE(effectif != nullptr && profs != nullptr);
    EXPECT_EQ(effectif->Caption(), "Effectif");
    EXPECT_TRUE(effectif->Checked() && profs->Checked());
    const QImage image = KitTest::Rendu(*d, "ConfirmationPBSalle");
    int encre = 0;
    const QRect zone(effectif->mapTo(d, QPoint(0, 0)), effectif->size());
    for (int py = zone.top(); py <= zone.bottom(); ++py)
      for (int px = zone.left(); px <= zone.right(); ++px)
        encre += image.rect().contains(px, py) && qGray(image.pixel(px, py)) < 96;
    EXPECT_GT(encre, 10) << "the box and its caption are painted";
    EXPECT_GT(image.rect().bottom(), profs->mapTo(d, QPoint(0, profs->height())).y()) << "the boxes are not cut";
    effectif->Click();
    EXPECT_FALSE(effectif->Checked());
    profs->Click();
    EXPECT_TRUE(effectif->Checked()) << "clearing the other one checks it again";
    EXPECT_FALSE(profs->Checked());
    EXPECT_EQ(d->Modele()->Choix, CPS_Effectif);
    d->Bouton(BVBYes)->Cliquer();
  });
  EXPECT_EQ(ConfirmerProblemeSalleFenetre(memoire, "Critères :", "Effectif", "Professeurs", choix, true, nullptr), 6);
  EXPECT_EQ(choix, CPS_Effectif);
  EXPECT_EQ(memoire.Choix, CPS_Effectif);

  AgirSurProchaineFenetreModale([](QWidget* w) {
    TBVCustomCBRB* profs = CasePB(w, TBVConfirmationPBSalle::NomNombreProf);
    EXPECT_FALSE(profs->Checked()) << "the remembered choice";
    profs->Click();
    dynamic_cast<TBVCustomBoiteDeDialogue*>(w)->Bouton(BVBNo)->Cliquer();
  });
  choix = 0;
  EXPECT_EQ(ConfirmerProblemeSalleFenetre(memoire, "Critères :", "Effectif", "Professeurs", choix, true, nullptr), 7);
  EXPECT_EQ(choix, 0);
  EXPECT_EQ(memoire.Choix, CPS_Effectif);
  EXPECT_EQ(ConfirmerProblemeSalleFenetre(memoire, "", "", "", choix, false, nullptr), 6);
  EXPECT_EQ(choix, 0);
}

// The menu's criterion through the engine's slot: both criteria at the program's start, the
// headcount alone once confirmed so, remembered by the slot; refused: none.
TEST_F(ConfirmationPBSalleTest, CritereDuMenuRetenuParLeSlot) {
  class TApplicationPBSalleEssai : public TApplicationClientServeur {
   public:
    int ModeApplication() const override { return 0; }
    std::string CodeCourtProduit() const override { return "zok"; }
  } application;
  TCommandesCalculFenetres slot(application);
  TElementMenu element;
  element.Nom = "CmdExtraireCoursAvecProblemeSalle";
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* d = dynamic_cast<TBVConfirmationPBSalle*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NCheckBox->GetMessageQuestion(), QString::fromStdString(TexteModele("WinExtraConfirmerPBSalleCaption")));
    EXPECT_EQ(CasePB(w, TBVConfirmationPBSalle::NomNombreProf)->Caption(),
              QString::fromStdString(TexteModele("WinExtraConfirmerPBSalleChoixNombreProf")));
    CasePB(w, TBVConfirmationPBSalle::NomNombreProf)->Click();
    d->Bouton(BVBYes)->Cliquer();
  });
  EXPECT_EQ(slot.DemanderCritereProblemeSalle(TCommandeMenu{element}), std::optional<std::int32_t>{CPS_Effectif});
  AgirSurProchaineFenetreModale([](QWidget* w) {
    EXPECT_FALSE(CasePB(w, TBVConfirmationPBSalle::NomNombreProf)->Checked());
    dynamic_cast<TBVCustomBoiteDeDialogue*>(w)->Bouton(BVBNo)->Cliquer();
  });
  EXPECT_EQ(slot.DemanderCritereProblemeSalle(TCommandeMenu{element}), std::nullopt);
}
