// The alignment list over preparation services the forecast transfer made: the main button's
// rules in service mode, the Ctrl-click selection, the dialog's validation with one kept row,
// the teacher mode, consultation; and its window entered offscreen, painted and clicked.
#include "forecast/servicedisplays/models/ListeAlignement.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <memory>

#include "forecast/preparation/CoursDesClasses.h"
#include "forecast/preparation/RecuperationClassesPrev.h"
#include "forecast/servicedisplays/FicheAffectationProfesseur.h"
#include "forecast/servicedisplays/FicheAlignementClasse.h"
#include "forecast/windows/models/EssaiStructures.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "model/OutilsFusion.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/CouleursAlignements.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/reference/Familles.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor::test {
namespace {

struct TRenduEssai : KitTest {
  using KitTest::Rendu;
};

// What the user answers: the dialog's OK (after its own changes), the teachers chosen.
struct TDialoguesEssai : IDialoguesListeAlignement {
  bool Question(const std::string& t) override {
    Questions.push_back(t);
    if (RefuserApres >= 0 && static_cast<int>(Questions.size()) > RefuserApres) return false;
    return Oui;
  }
  int RefuserApres = -1;  // the questions past that many answered No
  void Message(const std::string& t) override { Messages.push_back(t); }
  bool Dialogue(TDialogueAlignement& d) override {
    ++Dialogues;
    if (Modifier) Modifier(d);
    return Ok;
  }
  bool ChoisirProfesseurs(std::vector<std::uint32_t>& p) override {
    ++Choix;
    p = Professeurs;
    return Ok;
  }
  // The assignment dialog: each subject's teachers chosen once, then OK.
  bool AffectationProfesseurs(TDialogueAlignement& d) override {
    ++Affectations;
    std::set<std::uint32_t> matieres;
    for (const TDialogueAlignement::TLigne* l : d.LignesGardees())
      if (matieres.insert(l->Matiere).second && !ChoisirProfesseurs(d.ProfesseursDe(l->Matiere))) return false;
    return Ok;
  }
  std::vector<std::uint32_t> ChoisirClasses() override { return Classes; }
  void SousPatience(const std::string& t, const std::function<void()>& travail) override {
    Patiences.push_back(t);
    travail();
  }
  void AfficherListeCours() override { ++ListesCours; }
  std::vector<std::string> Patiences;
  int ListesCours = 0;
  bool Oui = true, Ok = true;
  int Dialogues = 0, Choix = 0, Affectations = 0;
  std::function<void(TDialogueAlignement&)> Modifier;
  std::vector<std::uint32_t> Professeurs, Classes;
  std::vector<std::string> Questions, Messages;
};

class ListeAlignementTest : public EssaiStructures {
 protected:
  void SetUp() override {
    EssaiStructures::SetUp();
    const std::uint32_t mef = MefNiveau("M1");
    Maths = Matiere("MATHS");
    const std::uint32_t anglais = Anglais = Matiere("ANGLAIS");
    // 6A and 6B: MATHS 3 h; 6C: MATHS 3 h and 1 h split; all three ANGLAIS 2 h.
    const std::vector<std::uint32_t> relations{RelationDe(mef, Maths, 3 * Heure), RelationDe(mef, anglais, 2 * Heure)};
    ClassePrev("6A", relations);
    ClassePrev("6B", relations);
    DureeService(ServiceClasse(ClassePrev("6C", relations), Maths), "TOrdreModifierDureeDedoubleeServiceClassePrev", Heure);
    ASSERT_TRUE(RecupererClassesEtServicesPrevisionnels(Base, [](const std::string&) { return true; }).Faite);
  }
  // The list entered; its subject rows by subject.
  std::unique_ptr<TListeAlignement> Liste(TModeListeAlignement mode, bool consultation = false) {
    auto l = std::make_unique<TListeAlignement>(Base, mode, consultation);
    l->Entrer();
    return l;
  }
  std::size_t LigneDe(const TListeAlignement& l, std::uint32_t matiere) {
    for (std::size_t i = 0; i < l.Grille().Lignes.size(); ++i)
      if (l.Grille().Lignes[i].Matiere == matiere) return i;
    ADD_FAILURE() << matiere;
    return 0;
  }
  std::uint32_t Prof(const std::string& nom, const std::string& prenom = "") {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerProfesseur(Base, nom, prenom, false, &r)) << Texte(r);
    return TAccesProfesseurs::NumeroCourant(Base);
  }
  // A forecast structure of MATHS at the level, with that number of classes.
  void StructureDeNiveau(std::uint32_t niveau, std::uint32_t classes) {
    const std::uint32_t m = Mef("N" + std::to_string(niveau), "Mef du niveau");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TMEF::Table(Base)->AllerA(m));
    ASSERT_TRUE(ModifierNiveauMEF(Base, niveau, &r)) << Texte(r);
    (void)RelationDe(m, Maths, Heure);
    CreerStructures();
    const std::vector<std::uint32_t> structures = TStructurePRV::DeNiveau(Base, niveau);
    ASSERT_FALSE(structures.empty());
    for (const std::uint32_t st : structures) Nombres(st, classes, 0);
  }
  std::uint32_t Classe(const std::string& nom) { return TAccesClasses::NumeroDeNom(Base, nom); }
  std::vector<std::string> NomsClasses(const std::vector<std::uint32_t>& classes) {
    std::vector<std::string> noms;
    for (const std::uint32_t c : classes) noms.push_back(TAccesClasses::GetNom(Base, c));
    return noms;
  }
  std::uint32_t Alignement(std::uint32_t service) {
    TypeServicePrevisionnel s;
    EXPECT_TRUE(LireServicePrevisionnel(Base, service, s));
    return s.AlignementMatierePrevisionnel != 0 ? AlignementDeAlignementMatiere(Base, s.AlignementMatierePrevisionnel) : 0;
  }
  std::uint32_t Maths = 0, Anglais = 0;
};

// Service mode: one service leaves the button disabled; Ctrl adds a service of the same
// hours but not one of another split duration; two alike services create an alignment through
// the dialog, which the button then undoes; Ctrl on an aligned service takes the whole
// alignment out of the selection.
TEST_F(ListeAlignementTest, TheMainButtonAlignsAlikeServicesAndUndoesTheirAlignment) {
  auto l = Liste(TModeListeAlignement::Services);
  ASSERT_EQ(l->Grille().Classes.size(), 3u);
  ASSERT_EQ(l->ItemsNiveau().size(), 3u);  // all levels, the level, the free selection
  const std::size_t maths = LigneDe(*l, Maths);
  const std::uint32_t a = l->Cellule(maths, 0)[0], b = l->Cellule(maths, 1)[0], c = l->Cellule(maths, 2)[0];
  EXPECT_EQ(l->TexteBoite(a), "3");
  l->Cliquer(maths, 0, 0, false);
  EXPECT_EQ(l->Selection(), (std::set<std::uint32_t>{a}));
  EXPECT_FALSE(l->BoutonPrincipalActif());
  l->Cliquer(maths, 2, 0, true);  // 6C has split hours too
  EXPECT_EQ(l->Selection(), (std::set<std::uint32_t>{a}));
  l->Cliquer(maths, 1, 0, true);
  EXPECT_EQ(l->Selection(), (std::set<std::uint32_t>{a, b}));
  ASSERT_TRUE(l->BoutonPrincipalActif());
  EXPECT_EQ(l->ActionPrincipale(), ActionAlignementCreer);
  EXPECT_EQ(l->TexteBoutonPrincipal(), TraduireOuCle("FicAffPreparationAlignementCreerAlignement"));

  TDialoguesEssai d;
  d.Ok = false;  // a cancelled dialog writes nothing
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  EXPECT_FALSE(l->Agir(d));
  EXPECT_EQ(InstantaneGenres(Base), avant);
  d.Ok = true;
  ASSERT_TRUE(l->Agir(d)) << (d.Messages.empty() ? "" : d.Messages[0]);
  EXPECT_EQ(d.Dialogues, 2);
  // The grid now shows the children of 6A and 6B on the alignment's colour.
  const std::size_t m = LigneDe(*l, Maths);
  const std::uint32_t fa = l->Cellule(m, 0)[0], fb = l->Cellule(m, 1)[0];
  ASSERT_NE(Alignement(fa), 0u);
  EXPECT_EQ(Alignement(fa), Alignement(fb));
  EXPECT_NE(l->Grille().Lignes[m].Couleurs[0][0], CouleurAucuneAlignementPrevisionnel);
  EXPECT_EQ(l->Grille().Lignes[m].Couleurs[2][0], CouleurAucuneAlignementPrevisionnel);
  (void)c;

  // One click selects the whole alignment; the button undoes it.
  l->Cliquer(m, 0, 0, false);
  EXPECT_EQ(l->Selection(), (std::set<std::uint32_t>{fa, fb}));
  EXPECT_EQ(l->ActionPrincipale(), ActionAlignementDefaire);
  EXPECT_EQ(l->TexteBoutonPrincipal(), TraduireOuCle("FicAffPreparationAlignementDefaireAlignement"));
  l->Cliquer(m, 2, 0, true);
  l->Cliquer(m, 0, 0, true);  // Ctrl on a selected aligned service: its alignment leaves
  EXPECT_EQ(l->Selection(), (std::set<std::uint32_t>{}));
  l->Cliquer(m, 1, 0, false);
  ASSERT_TRUE(l->Agir(d));
  EXPECT_EQ(Alignement(fa), 0u);
  EXPECT_EQ(Alignement(fb), 0u);
}

// The dialog validated with one kept row dissolves the alignment: nothing aligned is left.
TEST_F(ListeAlignementTest, ValidatingTheDialogWithOneKeptRowDissolvesTheAlignment) {
  auto l = Liste(TModeListeAlignement::Services);
  const std::size_t m = LigneDe(*l, Maths);
  l->Cliquer(m, 0, 0, false);
  l->Cliquer(m, 1, 0, true);
  TDialoguesEssai d;
  d.Modifier = [](TDialogueAlignement& dialogue) {
    ASSERT_EQ(dialogue.LignesGardees().size(), 2u);
    EXPECT_EQ(dialogue.LignesGardees()[1]->RangGroupe, 2);
    dialogue.Enlever(0);
    ASSERT_EQ(dialogue.LignesGardees().size(), 1u);
    EXPECT_EQ(dialogue.LignesGardees()[0]->TailleGroupe, 1);
  };
  ASSERT_TRUE(l->Agir(d));
  EXPECT_EQ(NumerosSelonIndex(TableAlignementsPrevisionnels(Base), 0).size(), 0u);
  const std::size_t apres = LigneDe(*l, Maths);
  for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(l->Grille().Lignes[apres].Couleurs[c][0], CouleurAucuneAlignementPrevisionnel);
}

// Teacher mode: one service goes straight to the teacher list; several are given the union of
// their subject's teachers; the teachers' names show in the boxes; the level's removal asks
// first; consultation changes nothing.
TEST_F(ListeAlignementTest, TeacherModeGivesAndRemovesTeachersAndConsultationChangesNothing) {
  const std::uint32_t dupont = Prof("DUPONT");
  auto l = Liste(TModeListeAlignement::Professeurs);
  const std::size_t m = LigneDe(*l, Maths);
  EXPECT_EQ(l->TexteBoite(l->Cellule(m, 0)[0]), "-");
  l->Cliquer(m, 0, 0, false);
  l->Cliquer(m, 1, 0, true);
  EXPECT_EQ(l->ActionPrincipale(), ActionAlignementProfesseurs);
  TDialoguesEssai d;
  d.Professeurs = {dupont};
  ASSERT_TRUE(l->Agir(d));
  EXPECT_EQ(d.Affectations, 1);  // the assignment dialog
  EXPECT_EQ(d.Choix, 1);        // once for the subject
  const std::size_t apres = LigneDe(*l, Maths);
  for (std::size_t c = 0; c < 2; ++c)
    for (const std::uint32_t s : l->Cellule(apres, c)) EXPECT_EQ(l->TexteBoite(s), "DUPONT") << c;
  EXPECT_EQ(l->TexteBoite(l->Cellule(apres, 2)[0]), "-");

  auto consultation = Liste(TModeListeAlignement::Professeurs, true);
  consultation->Cliquer(apres, 0, 0, false);
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  EXPECT_FALSE(consultation->BoutonPrincipalActif());
  EXPECT_FALSE(consultation->Agir(d));
  EXPECT_FALSE(consultation->EnleverProfesseurs(d));
  EXPECT_FALSE(consultation->EnleverProfesseursNiveau(d));
  EXPECT_FALSE(consultation->SupprimerAlignements(d));
  EXPECT_FALSE(consultation->CreationCoursActive());
  EXPECT_FALSE(consultation->CreerCours(d));
  EXPECT_EQ(InstantaneGenres(Base), avant);

  d.Oui = false;
  EXPECT_FALSE(l->CreerCours(d));
  EXPECT_EQ(d.Questions.back(), QuestionCoursDesClasses(false));
  EXPECT_TRUE(d.Patiences.empty()) << "refused: no run";
  EXPECT_FALSE(l->EnleverProfesseursNiveau(d));
  EXPECT_EQ(d.Questions.back(), TraduireOuCle("FicAffPreparationAlignementSuppressionProfesseurTousNiveaux"));
  EXPECT_EQ(InstantaneGenres(Base), avant);
  d.Oui = true;
  ASSERT_TRUE(l->EnleverProfesseursNiveau(d));
  for (const std::uint32_t s : ServicesDeLaGrille(l->Grille())) EXPECT_EQ(l->TexteBoite(s), "-") << s;
  // Confirmed: the run under the waiting window, then the course list offered; a No to that
  // last question keeps the display.
  for (const bool liste : {true, false}) {
    d.Patiences.clear();
    d.ListesCours = 0;
    d.Questions.clear();
    d.Oui = true;
    if (!liste) d.RefuserApres = 1;
    ASSERT_TRUE(l->CreerCours(d)) << liste;
    EXPECT_EQ(d.Patiences, std::vector<std::string>{TraduireOuCle("WinAffPreparationAlignementTtEnCours")});
    ASSERT_EQ(d.Questions.size(), 2u);
    EXPECT_EQ(d.Questions[0], QuestionCoursDesClasses(false));
    EXPECT_EQ(d.Questions[1], TraduireOuCle("WinAffPreparationAlignementTermine") + "\r\n" +
                                  TraduireOuCle("WinAffPreparationAlignementBasuleSurCours"));
    EXPECT_EQ(d.ListesCours, liste ? 1 : 0);
    d.RefuserApres = -1;
  }
}

// The window entered offscreen: the aligned boxes painted on the alignment's colour at their
// computed rectangle, a click selects, the main button follows.
TEST_F(ListeAlignementTest, TheWindowPaintsTheGridAndSelectsOnClick) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  EnregistrerFicheAlignementClasse([this] { return static_cast<TNetBase*>(Base); });
  {
    TDialoguesEssai d;
    std::unique_ptr<TFicheAlignementClasse> fiche(new TFicheAlignementClasse(Base, nullptr, &d));
    fiche->resize(560, 260);
    fiche->Entrer();
    fiche->show();
    TListeAlignement& l = *fiche->Liste();
    const std::size_t m = LigneDe(l, Maths);
    QWidget* grille = fiche->Grille;
    ASSERT_NE(grille, nullptr);
    const auto cliquer = [&](std::size_t colonne, Qt::KeyboardModifiers touches) {
      QTest::mouseClick(grille, Qt::LeftButton, touches, fiche->Grille->RectangleBoite(m, colonne, 0).center());
    };
    cliquer(0, {});
    cliquer(1, Qt::ControlModifier);
    EXPECT_EQ(l.Selection().size(), 2u);
    EXPECT_TRUE(fiche->BtnAligner->isEnabled());
    fiche->BtnAligner->OnClick(fiche->BtnAligner);
    const std::size_t apres = LigneDe(*fiche->Liste(), Maths);
    const std::uint32_t couleur = fiche->Liste()->Grille().Lignes[apres].Couleurs[0][0];
    ASSERT_NE(couleur, CouleurAucuneAlignementPrevisionnel);
    const QImage image = TRenduEssai::Rendu(*fiche, "liste-alignements");
    const QRect boite = fiche->Grille->RectangleBoite(apres, 0, 0).translated(grille->mapTo(fiche.get(), QPoint(0, 0)));
    EXPECT_EQ(image.pixelColor(boite.left() + 4, boite.bottom() - 3), VersQColor(static_cast<TColor>(couleur)));
    const QRect libre = fiche->Grille->RectangleBoite(apres, 2, 0).translated(grille->mapTo(fiche.get(), QPoint(0, 0)));
    EXPECT_EQ(image.pixelColor(libre.left() + 4, libre.bottom() - 3), QColor(Qt::white));
    // 6C has split hours beside whole-class hours: the gray corner mark.
    EXPECT_EQ(image.pixelColor(libre.right() - 2, libre.top() + 1), QColor(Qt::gray));
    // The labels: the level box's, and the actions' of every level on the first item, of the
    // classes shown on a level; both rows of buttons start after the wider action label.
    EXPECT_EQ(fiche->LabelChoixNiveau->text().toStdString(), TraduireOuCle("FicAffPreparationAlignementChoixNiveau"));
    EXPECT_EQ(fiche->LabelAgirServices->text().toStdString(),
              TraduireOuCle("FicAffPreparationAlignementLabelAgirServices"));
    EXPECT_EQ(fiche->LabelAgirNiveau->text().toStdString(),
              TraduireOuCle("FicAffPreparationAlignementLabelAgirToutNiveau"));
    EXPECT_GT(fiche->ComboNiveau->x(), fiche->LabelChoixNiveau->geometry().right());
    ASSERT_GT(fiche->ComboNiveau->count(), 2);
    emit fiche->ComboNiveau->activated(1);
    EXPECT_EQ(fiche->LabelAgirNiveau->text().toStdString(), TraduireOuCle("FicAffPreparationAlignementLabelAgirNiveau"));
    const int plusLarge = std::max(fiche->LabelAgirNiveau->fontMetrics().horizontalAdvance(fiche->LabelAgirNiveau->text()),
                                   fiche->LabelAgirServices->fontMetrics().horizontalAdvance(fiche->LabelAgirServices->text()));
    EXPECT_EQ(fiche->BtnCreerCours->x(), 4 + plusLarge + 4);
    EXPECT_EQ(fiche->BtnAligner->x(), fiche->BtnCreerCours->x());
    EXPECT_GT(fiche->BtnAligner->y(), fiche->BtnCreerCours->y());
    EXPECT_GE(fiche->Grille->y(), fiche->BtnAligner->geometry().bottom());
    (void)TRenduEssai::Rendu(*fiche, "liste-alignements-niveau");
  }
  RetirerFicheAlignementClasse();
  InstallerApplicationKit(nullptr);
}

// The alignment dialog offscreen: one row per kept service, the colour panel painted in the
// alignment's colour, "Enlever de l'alignement" enabled by a row's click and taking it out.
TEST_F(ListeAlignementTest, TheDialogShowsTheKeptRowsAndRemovesAClickedOne) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    auto l = Liste(TModeListeAlignement::Services);
    const std::size_t m = LigneDe(*l, Maths);
    TDialogueAlignement dialogue(Base, {l->Cellule(m, 0)[0], l->Cellule(m, 1)[0]}, CouleurAucuneAlignementPrevisionnel);
    EXPECT_EQ(dialogue.Couleur, PaletteAlignementsPrevisionnels[0]);  // the level's least-used colour
    EXPECT_EQ(dialogue.Matiere, Maths);
    TFicheAlignement fiche(dialogue);
    fiche.show();
    EXPECT_FALSE(fiche.BtnEnlever->isEnabled());
    const QImage image = TRenduEssai::Rendu(fiche, "dialogue-alignement");
    // The colour panel: 170 pixels in, on the second line under the rows (90 pixels from the
    // bottom, 4 + 22 down).
    const int y = fiche.height() - 90 + 4 + 22 + 19 / 2;
    EXPECT_EQ(image.pixelColor(170 + 20, y), VersQColor(static_cast<TColor>(dialogue.Couleur)));
    EXPECT_TRUE(fiche.RectangleCouleur().contains(170 + 20, y));
    // Double clicks: the colour chosen, the subject's teachers chosen.
    const std::uint32_t dupont = Prof("DUPONT");
    fiche.ChoisirCouleur = [](std::uint32_t& c) {
      c = PaletteAlignementsPrevisionnels[3];
      return true;
    };
    fiche.ChoisirProfesseurs = [dupont](std::vector<std::uint32_t>& p) {
      p = {dupont};
      return true;
    };
    QTest::mouseDClick(&fiche, Qt::LeftButton, {}, QPoint(170 + 20, y));
    EXPECT_EQ(dialogue.Couleur, PaletteAlignementsPrevisionnels[3]);
    QTest::mouseDClick(&fiche, Qt::LeftButton, {}, QPoint(120 + 80 + 80 + 20, 2 * 19 + 19 / 2));
    EXPECT_EQ(dialogue.ProfesseursDe(Maths), std::vector<std::uint32_t>{dupont});
    // The teachers' edit selected the group's two rows: nothing to take out alone.
    EXPECT_EQ(fiche.LignesChoisies, (std::set<int>{0, 1}));
    EXPECT_FALSE(fiche.BtnEnlever->isEnabled());
    // The subject panel: the first subject chosen becomes the alignment's; none chosen keeps it.
    const std::uint32_t francais = Matiere("FRANCAIS");
    const QPoint matiere = fiche.RectangleMatiere().center();
    fiche.ChoisirMatieres = [] { return std::vector<std::uint32_t>{}; };
    QTest::mouseDClick(&fiche, Qt::LeftButton, {}, matiere);
    EXPECT_EQ(dialogue.Matiere, Maths);
    fiche.ChoisirMatieres = [francais, this] { return std::vector<std::uint32_t>{francais, Maths}; };
    QTest::mouseDClick(&fiche, Qt::LeftButton, {}, matiere);
    EXPECT_EQ(dialogue.Matiere, francais);
    QTest::mouseClick(&fiche, Qt::LeftButton, {}, QPoint(50, 19 + 19 / 2));
    EXPECT_TRUE(fiche.BtnEnlever->isEnabled());
    fiche.BtnEnlever->OnClick(fiche.BtnEnlever);
    EXPECT_EQ(dialogue.LignesGardees().size(), 1u);
    EXPECT_FALSE(fiche.BtnEnlever->isEnabled());
  }
  InstallerApplicationKit(nullptr);
}

}  // namespace
// The teacher-assignment dialog of several services: the MATHS services of two classes with
// different teachers form one group starting with the union of them; a double click on the
// group's teachers changes the set; Valider gives both services the set, no teacher included.
TEST_F(ListeAlignementTest, TheAssignmentDialogGivesEachGroupItsTeachersOnce) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    const std::uint32_t dupont = Prof("DUPONT"), martin = Prof("MARTIN");
    {
      auto l = Liste(TModeListeAlignement::Professeurs);
      const std::size_t m = LigneDe(*l, Maths);
      ASSERT_TRUE(AffecterProfesseursAuService(Base, l->Cellule(m, 0)[0], {dupont}));
      ASSERT_TRUE(AffecterProfesseursAuService(Base, l->Cellule(m, 1)[0], {martin}));
    }
    // The services of the two cells as the list shows them now, and their boxes' texts.
    const auto services = [this] {
      auto l = Liste(TModeListeAlignement::Professeurs);
      const std::size_t m = LigneDe(*l, Maths);
      return std::vector<std::uint32_t>{l->Cellule(m, 0)[0], l->Cellule(m, 1)[0]};
    };
    const auto boites = [this] {
      auto l = Liste(TModeListeAlignement::Professeurs);
      const std::size_t m = LigneDe(*l, Maths);
      return std::vector<std::string>{l->TexteBoite(l->Cellule(m, 0)[0]), l->TexteBoite(l->Cellule(m, 1)[0])};
    };
    TDialogueAlignement affectation(Base, services(), CouleurAucuneAlignementPrevisionnel);
    ASSERT_EQ(affectation.LignesGardees().size(), 2u);
    EXPECT_EQ(affectation.LignesGardees()[1]->RangGroupe, 2);
    std::vector<std::uint32_t> union_ = affectation.ProfesseursDe(Maths);
    std::sort(union_.begin(), union_.end());
    EXPECT_EQ(union_, (std::vector<std::uint32_t>{std::min(dupont, martin), std::max(dupont, martin)}));

    TFicheAffectationProfesseur fiche(affectation);
    fiche.show();
    const QImage image = TRenduEssai::Rendu(fiche, "affectation-professeurs");
    // One teachers' cell over the two rows, white; the class cells on the button colour.
    const QRect profs = fiche.RectangleProfesseurs(1);
    EXPECT_EQ(profs, fiche.RectangleProfesseurs(0));
    EXPECT_EQ(profs.height(), 2 * fiche.HauteurLigne());
    EXPECT_EQ(image.pixelColor(profs.right() - 3, profs.bottom() - 3), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(TFicheAffectationProfesseur::LargeurMatiere + 3, profs.bottom() - 3),
              fiche.palette().button().color());
    fiche.ChoisirProfesseurs = [martin](std::vector<std::uint32_t>& p) {
      p = {martin};
      return true;
    };
    int signaux = 0;
    affectation.SignalerModification = [&signaux] { ++signaux; };
    QTest::mouseDClick(&fiche, Qt::LeftButton, {}, profs.center());
    EXPECT_EQ(affectation.ProfesseursDe(Maths), std::vector<std::uint32_t>{martin});
    EXPECT_EQ(signaux, 1);
    // The group's rows selected: their class cells white on navy; a click selects one row.
    EXPECT_EQ(fiche.LignesChoisies(), (std::set<std::size_t>{0, 1}));
    const QImage choisie = TRenduEssai::Rendu(fiche, "affectation-professeurs-groupe");
    EXPECT_EQ(choisie.pixelColor(TFicheAffectationProfesseur::LargeurMatiere + 1, profs.bottom() - 3),
              QColor(Qt::darkBlue));
    QTest::mouseClick(&fiche, Qt::LeftButton, {}, QPoint(TFicheAffectationProfesseur::LargeurMatiere + 5, profs.top() + 3));
    EXPECT_EQ(fiche.LignesChoisies(), (std::set<std::size_t>{0}));
    std::string erreur;
    ASSERT_TRUE(affectation.AffecterProfesseurs(erreur)) << erreur;
    EXPECT_EQ(boites(), (std::vector<std::string>{"MARTIN", "MARTIN"}));
    // No teacher chosen: both services lose theirs.
    TDialogueAlignement sans(Base, services(), CouleurAucuneAlignementPrevisionnel);
    sans.ProfesseursDe(Maths).clear();
    ASSERT_TRUE(sans.AffecterProfesseurs(erreur)) << erreur;
    EXPECT_EQ(boites(), (std::vector<std::string>{"-", "-"}));
  }
  InstallerApplicationKit(nullptr);
}

// The assignment's teacher list: the set selected on opening (the "no teacher" row for an empty
// set), a teacher added to it, validation and cancellation.
TEST_F(ListeAlignementTest, TheTeacherListOpensOnTheSetAndAnswersTheTeachersSelected) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  const std::uint32_t dupont = Prof("DUPONT"), martin = Prof("MARTIN");
  for (const std::uint32_t p : {dupont, martin}) ASSERT_TRUE(SetExtraitProfesseur(Base, p, true));  // the list's default
  // Opens the list on the set with the caller's caption and cancel text, notes the teachers
  // selected, adds one, presses a button.
  const char* titre = "FicAffectationProfesseurProfesseurs";
  const char* annuler = "FicAffectationProfesseurAnnuler";
  const auto ouvrir = [&](std::vector<std::uint32_t>& set, std::uint32_t ajout, bool valider,
                          std::vector<std::uint32_t>& selectionnes) {
    return ChoisirProfesseursAffectation(Base, set, titre, annuler, [&](TFicheSelection& d) {
      EXPECT_EQ(d.Caption().toStdString(), TraduireOuCle(titre));
      EXPECT_EQ(d.BoutonAnnuler->Caption().toStdString(), TraduireOuCle(annuler));
      for (int i = 1; i <= d.ListeSelection->NombreLignesSelectionnees(); ++i)
        if (d.Session->Liste.AllerALigne(d.ListeSelection->LigneSelectionnee(i)) && d.Session->Liste.Courante())
          selectionnes.push_back(d.Session->Liste.Courante()->Numero);
      if (ajout != 0) d.ListeSelection->SelectionnerLigne(static_cast<int>(d.Session->Liste.LigneDeElement(0, ajout)));
      if (valider) {
        // The green tick of the set's teachers (of the "no teacher" row for an empty set) in
        // the 20-pixel check area of the name column, before the name.
        const QImage image = TRenduEssai::Rendu(d, "affectation-liste-professeurs");
        TZoKCustomList* l = d.ListeSelection->ListeInterne();
        const auto verts = [&](std::uint32_t p) {
          const int r = static_cast<int>(d.Session->Liste.LigneDeElement(0, p)) - 1 + l->FixedRows();
          const TRect c = l->RectangleDeCellule(0, r);
          const QRect zone(l->mapTo(&d, QPoint(c.Left, c.Top)), QSize(LargeurCocheAffectation, c.Hauteur()));
          int n = 0;
          for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) {
              const QColor k = image.pixelColor(x, y);
              n += k.green() > 110 && k.green() > k.red() + 40 && k.green() > k.blue() + 40 ? 1 : 0;
            }
          return n;
        };
        const std::uint32_t aucun = d.Session->Liste.AllerALigne(1) && d.Session->Liste.Courante()
                                        ? d.Session->Liste.Courante()->Numero
                                        : 0;
        EXPECT_EQ(verts(aucun) > 4, set.empty());
        EXPECT_EQ(verts(dupont) > 4, std::find(set.begin(), set.end(), dupont) != set.end());
        EXPECT_EQ(verts(martin), 0);
      }
      (valider ? d.BoutonValider : d.BoutonAnnuler)->Cliquer();
    });
  };
  std::vector<std::uint32_t> set{dupont}, selectionnes;
  ASSERT_TRUE(ouvrir(set, martin, true, selectionnes));
  EXPECT_EQ(selectionnes, std::vector<std::uint32_t>{dupont});
  std::sort(set.begin(), set.end());
  EXPECT_EQ(set, (std::vector<std::uint32_t>{std::min(dupont, martin), std::max(dupont, martin)}));
  // Cancelled (the alignment dialog's own texts): the set is kept.
  titre = "FicAlignementProfesseurs";
  annuler = "FicAlignementAnnuler";
  selectionnes.clear();
  EXPECT_FALSE(ouvrir(set, 0, false, selectionnes));
  EXPECT_EQ(set.size(), 2u);
  // An empty set opens on the "no teacher" row; validated so, the set stays empty.
  std::vector<std::uint32_t> vide;
  selectionnes.clear();
  ASSERT_TRUE(ouvrir(vide, 0, true, selectionnes));
  ASSERT_EQ(selectionnes.size(), 1u);
  EXPECT_NE(selectionnes[0], dupont);
  EXPECT_NE(selectionnes[0], martin);
  EXPECT_TRUE(vide.empty());
  InstallerApplicationKit(nullptr);
}

// The sort menu of the subjects' header: alphabetical first; a subject family puts the subjects
// by the rank of their sub-family in it, its name in the header; the choice is kept for the
// base's list.
TEST_F(ListeAlignementTest, TheSortMenuOrdersTheSubjectsByTheSubFamiliesOfAFamily) {
  const std::uint32_t anglais = Anglais;
  ASSERT_TRUE(CreerFamille(Base, "Poles", 1, nullptr));
  const std::uint32_t famille = FamillesDeGenre(Base, 1).back();
  ASSERT_TRUE(CreerSousFamille(Base, "A-Sciences", famille, nullptr));
  ASSERT_TRUE(CreerSousFamille(Base, "B-Langues", famille, nullptr));
  std::uint32_t sciences = 0, langues = 0;
  for (const std::uint32_t sf : SousFamillesDeFamille(Base, famille))
    (RangSousFamille(Base, sf) == 1 ? sciences : langues) = sf;
  ASSERT_TRUE(AssocierSousFamilleAElement(Base, sciences, Maths, nullptr));
  ASSERT_TRUE(AssocierSousFamilleAElement(Base, langues, anglais, nullptr));

  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    auto l = Liste(TModeListeAlignement::Services);
    const auto matieres = [&] {
      std::vector<std::uint32_t> v;
      for (const TLigneGrilleAlignement& ligne : l->Grille().Lignes) v.push_back(ligne.Matiere);
      return v;
    };
    EXPECT_EQ(matieres(), (std::vector<std::uint32_t>{anglais, Maths}));  // by label
    EXPECT_EQ(l->TexteEnteteMatieres(), TraduireOuCle("FicAffPreparationAlignementMatières"));
    TGrilleAlignementWidget grille(Base, *l, nullptr);
    grille.resize(500, 200);
    std::vector<std::string> offerts;
    int coche = -1;
    grille.ChoisirTri = [&](const std::vector<std::string>& items, int c, QPoint) {
      offerts = items;
      coche = c;
      return 1;
    };
    QTest::mouseClick(&grille, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(offerts, (std::vector<std::string>{TraduireOuCle("FicAffPreparationAlignementAlphabétique"), "Poles"}));
    EXPECT_EQ(coche, 0);
    EXPECT_EQ(matieres(), (std::vector<std::uint32_t>{Maths, anglais}));
    EXPECT_EQ(l->TexteEnteteMatieres(), "Poles");
    // Kept for the next entry; alphabetical again.
    auto suivante = Liste(TModeListeAlignement::Services);
    EXPECT_EQ(suivante->ItemTri(), 1);
    EXPECT_EQ(suivante->Grille().Lignes.front().Matiere, Maths);
    suivante->ChoisirTri(0);
    EXPECT_EQ(suivante->Grille().Lignes.front().Matiere, anglais);
  }
  InstallerApplicationKit(nullptr);
}

// The level box: the levels of the classes and of the forecast structures that have classes
// (not of those without), by level rank. The level starts on the class service summary's, is
// kept for the base across entries and across the two modes, and so is a free selection of
// classes with its classes.
TEST_F(ListeAlignementTest, TheLevelBoxOffersStructureLevelsAndKeepsItsChoiceForTheBase) {
  const std::uint32_t niveau2 = NiveauDeLigne(Base, 2), niveau3 = NiveauDeLigne(Base, 3);
  StructureDeNiveau(niveau3, 0);
  StructureDeNiveau(niveau2, 1);
  if (HasFatalFailure()) return;
  TSessionPrevision& session = SessionPrevision(Base);
  session.NiveauPreparation = niveau3;  // not offered: every level
  const std::vector<std::string> items{TraduireOuCle("FicAffPreparationAlignementTousLesNiveaux"),
                                       TNiveau::Libelle(Base, Niveau1), TNiveau::Libelle(Base, niveau2),
                                       TraduireOuCle("FicAffPreparationAlignementSelectionClasse")};
  EXPECT_EQ(Liste(TModeListeAlignement::Services)->ItemsNiveau(), items);
  EXPECT_EQ(Liste(TModeListeAlignement::Services)->ChoixNiveau(), 0);
  session.NiveauPreparation = Niveau1;
  auto l = Liste(TModeListeAlignement::Services);
  EXPECT_EQ(l->ChoixNiveau(), 1);
  EXPECT_EQ(l->Niveau(), static_cast<std::int32_t>(Niveau1));
  EXPECT_EQ(session.NiveauAlignement, static_cast<std::int32_t>(Niveau1));
  EXPECT_EQ(NomsClasses(l->Grille().Classes), (std::vector<std::string>{"6A", "6B", "6C"}));
  // A level chosen: the next entry, in the other mode, is on it.
  TDialoguesEssai d;
  l->ChoisirNiveau(2, d);
  EXPECT_TRUE(l->Grille().Classes.empty()) << "no class at the structures' level";
  l.reset();
  auto p = Liste(TModeListeAlignement::Professeurs);
  EXPECT_EQ(p->ChoixNiveau(), 2);
  EXPECT_EQ(p->Niveau(), static_cast<std::int32_t>(niveau2));
  // The free selection: its classes come back with it.
  d.Classes = {Classe("6C"), Classe("6A")};
  p->ChoisirNiveau(3, d);
  p.reset();
  auto s = Liste(TModeListeAlignement::Services);
  EXPECT_EQ(s->ChoixNiveau(), 3);
  EXPECT_EQ(s->Niveau(), -1);
  EXPECT_EQ(NomsClasses(s->Grille().Classes), (std::vector<std::string>{"6A", "6C"}));
  EXPECT_FALSE(s->CreationCoursActive());
  // Every level chosen again: kept as such, then the summary's level is the start again.
  s->ChoisirNiveau(0, d);
  EXPECT_EQ(session.NiveauAlignement, 0);
  EXPECT_EQ(Liste(TModeListeAlignement::Services)->ChoixNiveau(), 1);
}

// A double click while the selection is one alignment opens the dialog on that alignment, from
// its subject and colour; a colour changed and a row taken out there are the alignment's once
// validated. The rows go by class display rank (6A renamed 6Z comes last although its service
// came first), the teachers by name with their initial; a teacher choice tells the base.
TEST_F(ListeAlignementTest, ADoubleClickEditsTheSelectedAlignmentInItsDialog) {
  {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TAccesClasses::Table(Base)->AllerA(Classe("6A")));
    ASSERT_TRUE(ModifierNomClasseCourante(TAccesClasses::Table(Base), "6Z", &r)) << Texte(r);
  }
  const std::uint32_t martin = Prof("MARTIN", "Paul"), dupont = Prof("DUPONT", "Jean");
  auto l = Liste(TModeListeAlignement::Services);
  ASSERT_EQ(NomsClasses(l->Grille().Classes), (std::vector<std::string>{"6B", "6C", "6Z"}));
  const std::size_t a = LigneDe(*l, Anglais);
  l->Cliquer(a, 2, 0, false);  // 6Z first
  l->Cliquer(a, 0, 0, true);
  l->Cliquer(a, 1, 0, true);
  TDialoguesEssai d;
  d.Modifier = [&](TDialogueAlignement& dialogue) {
    std::vector<std::string> classes;
    for (const TDialogueAlignement::TLigne* ligne : dialogue.LignesGardees()) classes.push_back(dialogue.TextesLigne(*ligne)[1]);
    EXPECT_EQ(classes, (std::vector<std::string>{"6B", "6C", "6Z"}));
    EXPECT_EQ(dialogue.Alignement, 0u);
    int signaux = 0;
    dialogue.SignalerModification = [&signaux] { ++signaux; };
    const auto choisir = [&](bool ok) {
      return [ok, martin, dupont](std::vector<std::uint32_t>& p) {
        p = {martin, dupont};
        return ok;
      };
    };
    EXPECT_FALSE(dialogue.ChoisirProfesseursDe(Anglais, choisir(false)));
    EXPECT_TRUE(dialogue.ProfesseursDe(Anglais).empty());
    EXPECT_EQ(signaux, 0);
    EXPECT_TRUE(dialogue.ChoisirProfesseursDe(Anglais, choisir(true)));
    EXPECT_EQ(signaux, 1);
    EXPECT_EQ(dialogue.TextesLigne(*dialogue.LignesGardees()[0])[3], "DUPONT J., MARTIN P.");
  };
  ASSERT_TRUE(l->Agir(d)) << (d.Messages.empty() ? "" : d.Messages[0]);
  const std::size_t apres = LigneDe(*l, Anglais);
  const std::uint32_t alignement = Alignement(l->Cellule(apres, 0)[0]);
  ASSERT_NE(alignement, 0u);
  TypeAlignementPrevisionnel avant;
  ASSERT_TRUE(LireAlignementPrevisionnel(Base, alignement, avant));

  // Nothing selected, or a service out of any alignment: no dialog.
  EXPECT_FALSE(l->Editer(d));
  l->Cliquer(LigneDe(*l, Maths), 0, 0, false);
  EXPECT_FALSE(l->Editer(d));
  EXPECT_EQ(d.Dialogues, 1);
  // One service of the alignment selects it all: the dialog opens on it.
  l->Cliquer(apres, 1, 0, false);
  ASSERT_EQ(l->Selection().size(), 3u);
  const std::uint32_t nouvelle = PaletteAlignementsPrevisionnels[5];
  ASSERT_NE(nouvelle, avant.Couleur);
  d.Modifier = [&](TDialogueAlignement& dialogue) {
    EXPECT_EQ(dialogue.Alignement, alignement);
    EXPECT_EQ(dialogue.Matiere, avant.Matiere);
    EXPECT_EQ(dialogue.Couleur, avant.Couleur);
    dialogue.Couleur = nouvelle;
    dialogue.Enlever(1);  // 6C
  };
  auto consultation = Liste(TModeListeAlignement::Services, true);
  consultation->Cliquer(apres, 1, 0, false);
  EXPECT_FALSE(consultation->Editer(d));
  EXPECT_EQ(d.Dialogues, 1);
  ASSERT_TRUE(l->Editer(d)) << (d.Messages.empty() ? "" : d.Messages[0]);
  EXPECT_EQ(d.Dialogues, 2);
  const std::size_t fin = LigneDe(*l, Anglais);
  const std::uint32_t b = Alignement(l->Cellule(fin, 0)[0]), z = Alignement(l->Cellule(fin, 2)[0]);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(b, z);
  EXPECT_EQ(Alignement(l->Cellule(fin, 1)[0]), 0u) << "6C taken out";
  TypeAlignementPrevisionnel apresEdition;
  ASSERT_TRUE(LireAlignementPrevisionnel(Base, b, apresEdition));
  EXPECT_EQ(apresEdition.Couleur, nouvelle);
  EXPECT_EQ(NumerosSelonIndex(TableAlignementsPrevisionnels(Base), 0).size(), 1u);
  EXPECT_EQ(l->TexteBoite(l->Cellule(fin, 0)[0]), "2");

  // Teacher mode: the double click gives teachers as the main button does.
  auto p = Liste(TModeListeAlignement::Professeurs);
  p->Cliquer(LigneDe(*p, Maths), 0, 0, false);
  d.Professeurs = {dupont};
  ASSERT_TRUE(p->Editer(d));
  EXPECT_EQ(d.Choix, 1);
  EXPECT_EQ(p->TexteBoite(p->Cellule(LigneDe(*p, Maths), 0)[0]), "DUPONT");
}

// The grid wider and taller than its window scrolls both ways under its fixed header row and
// beside its fixed subject column: the class columns that fit, a click on a scrolled box
// selecting its own service, the left column kept across an action and back to the first on
// a change of level.
TEST_F(ListeAlignementTest, TheGridScrollsUnderItsFixedHeadersAndKeepsItsLeftColumn) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    TDialoguesEssai d;
    std::unique_ptr<TFicheAlignementClasse> fiche(new TFicheAlignementClasse(Base, nullptr, &d));
    TGrilleAlignementWidget* grille = nullptr;
    const int barreV = QScrollBar(Qt::Vertical).sizeHint().width(), barreH = QScrollBar(Qt::Horizontal).sizeHint().height();
    // One class column and one subject row fit.
    fiche->resize(TGrilleAlignementWidget::LargeurMatieres + TGrilleAlignementWidget::LargeurClasse + barreV + 40,
                  TFicheAlignementClasse::HauteurCommandes + 2 * TGrilleAlignementWidget::HauteurLigne + barreH);
    fiche->Entrer();
    fiche->show();
    grille = fiche->Grille;
    TListeAlignement& l = *fiche->Liste();
    ASSERT_EQ(l.Grille().Classes.size(), 3u);
    ASSERT_EQ(l.Grille().Lignes.size(), 2u);
    EXPECT_EQ(grille->ColonnesVisibles(), 1);
    ASSERT_TRUE(grille->BarreHorizontale->isVisible());
    EXPECT_EQ(grille->BarreHorizontale->maximum(), 2);
    EXPECT_EQ(grille->BarreVerticale->maximum(), 1);
    // Scrolled to the last class and the second subject: its box is the first one shown.
    grille->BarreHorizontale->setValue(2);
    grille->BarreVerticale->setValue(1);
    EXPECT_EQ(l.ColonneGauche(), 2u);
    const QRect r = grille->RectangleBoite(1, 2, 0);
    EXPECT_EQ(r.topLeft(), QPoint(TGrilleAlignementWidget::LargeurMatieres, TGrilleAlignementWidget::HauteurLigne));
    QTest::mouseClick(grille, Qt::LeftButton, {}, r.center());
    EXPECT_EQ(l.Selection(), (std::set<std::uint32_t>{l.Cellule(1, 2)[0]}));
    const QImage image = TRenduEssai::Rendu(*fiche, "liste-alignements-defilee");
    const QPoint origine = grille->mapTo(fiche.get(), QPoint(0, 0));
    // The selected box's outline where the first class column stands; the header row and the
    // subject column stay white where the scrolled-out boxes would be.
    EXPECT_EQ(image.pixelColor(origine + QPoint(r.left() + 2, r.center().y())), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(origine + QPoint(r.left() + 4, TGrilleAlignementWidget::HauteurLigne - 1)),
              QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(origine + QPoint(TGrilleAlignementWidget::LargeurMatieres - 1, r.center().y())),
              QColor(Qt::white));
    // An action keeps the left column; a change of level brings back the first.
    fiche->BtnSupprimerAlignement->OnClick(fiche->BtnSupprimerAlignement);
    ASSERT_EQ(d.Questions.size(), 1u);
    EXPECT_EQ(fiche->Liste()->ColonneGauche(), 2u);
    EXPECT_EQ(fiche->Grille->BarreHorizontale->value(), 2);
    emit fiche->ComboNiveau->activated(1);
    EXPECT_EQ(fiche->Liste()->ColonneGauche(), 0u);
    EXPECT_EQ(fiche->Grille->BarreHorizontale->value(), 0);
  }
  InstallerApplicationKit(nullptr);
}

// The boxes' texts: 7 points, 8 with the application's large list fonts; in teacher mode the
// names from the top left of the box, "-" centred.
TEST_F(ListeAlignementTest, TeacherNamesAreDrawnFromTheTopLeftAndTheDashCentred) {
  const std::uint32_t dupont = Prof("DUPONT");
  {
    auto l = Liste(TModeListeAlignement::Professeurs);
    ASSERT_TRUE(AffecterProfesseursAuService(Base, l->Cellule(LigneDe(*l, Anglais), 0)[0], {dupont}));
  }
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    TDialoguesEssai d;
    std::unique_ptr<TFicheAlignementClasse> fiche(new TFicheAlignementClasse(Base, nullptr, &d));
    fiche->ModeHorsAffichage = TModeListeAlignement::Professeurs;
    fiche->resize(600, 220);
    fiche->Entrer();
    fiche->show();
    EXPECT_EQ(fiche->Grille->TaillePolice(), 7);
    application.Grandes = true;
    EXPECT_EQ(fiche->Grille->TaillePolice(), 8);
    application.Grandes = false;
    TListeAlignement& l = *fiche->Liste();
    const std::size_t a = LigneDe(l, Anglais);
    ASSERT_EQ(l.TexteBoite(l.Cellule(a, 0)[0]), "DUPONT");
    ASSERT_EQ(l.TexteBoite(l.Cellule(a, 1)[0]), "-");
    const QImage image = TRenduEssai::Rendu(*fiche, "liste-alignements-professeurs");
    const QPoint origine = fiche->Grille->mapTo(fiche.get(), QPoint(0, 0));
    // The bounds of the dark pixels inside a box's frame.
    const auto encre = [&](std::size_t colonne) {
      const QRect r = fiche->Grille->RectangleBoite(a, colonne, 0).translated(origine).adjusted(1, 1, -2, -2);
      QRect bornes;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (const QColor k = image.pixelColor(x, y); k.red() < 100 && k.green() < 100 && k.blue() < 100)
            bornes = bornes.united(QRect(x, y, 1, 1));
      return std::pair(r, bornes);
    };
    const auto [boite, nom] = encre(0);
    ASSERT_FALSE(nom.isEmpty());
    EXPECT_LE(nom.left() - boite.left(), 5);
    EXPECT_LE(nom.top() - boite.top(), 5);
    const auto [boiteTiret, tiret] = encre(1);
    ASSERT_FALSE(tiret.isEmpty());
    EXPECT_LE(std::abs(tiret.center().x() - boiteTiret.center().x()), 3);
    EXPECT_LE(std::abs(tiret.center().y() - boiteTiret.center().y()), 3);
  }
  InstallerApplicationKit(nullptr);
}

}  // namespace brevanor::test
