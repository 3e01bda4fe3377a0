// The course permutation dialog over a school built through the orders, with the engine
// installed: the swap's week kinds and locks, its questions, a refused placement rolling the
// whole swap back, the room-losing course made again without its rooms, the exploring
// diagnostics leaving the base and its files exactly as they were, the module's end of a
// permutation, and the dialog painted with its two sheets.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/models/OutilsModelesCalcul.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/PermutationCours.h"
#include "kernel/Traduire.h"
#include "model/OutilsFusion.h"
#include "model/courses/Cours.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/TypesDispo.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/EchangeCoursPermutation.h"
#include "ui/grid/FichePermutationCours.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/windows/Messages.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

// The zoomed grid window (open, without grids unless given), whose permutation operations the
// module answers, with the treatments it was asked to run.
struct TAffichagesFichePermutation : TAffichagesGrillesPermutation {
  bool Ouverte = true;
  std::vector<TCustomGrilleZoom*> Grilles;
  std::vector<std::string> Traitements;
  bool GrilleZoomOuverte() override { return Ouverte; }
  std::vector<TCustomGrilleZoom*> GrillesZoom() override { return Grilles; }
  TCustomGrilleZoom* GrilleZoomSelectionnee() override { return Grilles.empty() ? nullptr : Grilles.front(); }
  void ActualiserTraitementGrilleZoom(const std::string& t) override { Traitements.push_back(t); }
};

// The application's automatic tasks, as the diagnostics suspend and resume them.
struct TApplicationTachesEssai : IApplicationCalcul {
  std::vector<bool> Suspensions;
  bool BaseEnLectureSeule() override { return false; }
  bool DemandeExclusivite(const std::string&) override { return true; }
  void SuspendreTachesAutomatiques(bool s) override { Suspensions.push_back(s); }
  void DebuterLotPublication() override {}
  void TerminerLotPublication() override {}
  void SignalerModification() override {}
  void ActualiserAffichages() override {}
  void MasquerFicheCours() override {}
  bool PeriodeAnneeComplete() override { return true; }
  bool PeriodeSurToutesLesSemaines() override { return true; }
  std::string NomPeriode() override { return {}; }
  bool ExisteSubstituts() override { return false; }
  void SupprimerSubstituts() override {}
  void EffacerDrapeauxDeplacement() override {}
};

// The base's preferences, failing when the sheets read them after the exploration.
struct TPreferencesEnPanne : IPreferencesGrilles {
  bool Panne = false;
  bool SitesGeres() override {
    if (Panne) throw std::runtime_error("preferences");
    return false;
  }
};

class FichePermutationCoursTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    test::BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Kit = std::make_unique<TContexteKit>();
    grilles.Base = Base;
    grilles.Affichages = &affichages;
    grilles.Permutation = std::make_shared<TPermutationGrilles>();
    professeur = Ecole.Professeurs[0];
    autreProfesseur = Ecole.Professeurs[1];
    salle = Ecole.Salles[0];
  }
  void TearDown() override {
    grilles.Permutation.reset();
    messages.reset();
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
    test::BaseContenuEssai::TearDown();
  }
  std::uint32_t Place(std::uint32_t cours, std::uint32_t place, std::uint8_t periode = 2) {
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, cours, place, periode, TDH::AnneeEntiere(), 0, 3)));
    return cours;
  }
  std::uint32_t CoursDuProfesseur(std::uint32_t matiere, std::uint32_t place, std::uint8_t periode,
                                  std::vector<std::pair<std::uint8_t, std::vector<std::uint32_t>>> autres = {}) {
    return Place(CreerCoursContenu(Ecole.Matieres[matiere], {professeur}, autres, 2), place, periode);
  }
  // The engine's search of the courses the source may swap with on the teacher's grid.
  void Chercher(std::uint32_t source) {
    TPermutationCours recherche(Contexte, 0);
    recherche.ChercherPermutations(GenreProfesseur, professeur, source, MotDe(TDH::AnneeEntiere()), 0, 2);
  }
  TypeCours Lire(std::uint32_t cours) {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, cours, c)) << cours;
    return c;
  }
  // Every file of the base's folder, byte for byte (the base file and its journal).
  std::map<std::string, std::string> Fichiers() const {
    std::map<std::string, std::string> f;
    for (const auto& e : std::filesystem::directory_iterator(Dossier.Chemin)) {
      std::ifstream in(e.path(), std::ios::binary);
      f[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return f;
  }
  // The permutation table holding the course as a candidate without causes, as the grid's
  // search leaves it (the dialog is only given the courses the table holds).
  void Accepter(std::uint32_t cours) {
    TCandidatPermutation c;
    c.Cours = cours;
    c.Debut = Lire(cours).Place;
    c.Fin = c.Debut + Lire(cours).Duree - 1;
    c.Periode = Lire(cours).Periode;
    CreerTablePermutables(Contexte, 0).Ajouter(c);
  }
  // The swap with the answers given to its questions, which it records.
  TResultatPermutation Permuter(std::uint32_t a, std::uint32_t b, bool reponse = true) {
    return PermuterCours(
        Base, a, b, [](std::string_view cle) { return std::string(cle); },
        [this, reponse](const TQuestionAction& q) {
          Questions.push_back(q.Texte);
          return reponse;
        },
        [this](const std::string& t) { Refus.push_back(t); });
  }

  std::unique_ptr<TContexteKit> Kit;
  TContexteGrilles grilles;
  TAffichagesFichePermutation affichages;
  std::unique_ptr<TEnregistreurMessages> messages;
  std::vector<std::string> Questions, Refus;
  std::uint32_t professeur = 0, autreProfesseur = 0, salle = 0;
};

}  // namespace

TEST_F(FichePermutationCoursTest, LesSemainesEtLesVerrousQueLesCoursPrennent) {
  struct Cas {
    const char* nom;
    std::uint8_t periodeA, periodeB;
    std::uint8_t verrouA;  // 0 none, 2 always placed
    std::uint8_t attenduA, attenduB;
    std::uint8_t etatA;
  } cas[] = {
      {"two unlocked every-week courses", 2, 2, 0, 2, 2, EC_Pose},
      {"week A with week B takes week B", 0, 1, 0, 1, 0, EC_Pose},
      {"every week with week A keeps every week", 2, 0, 0, 2, 0, EC_Pose},
      {"always placed keeps its lock", 2, 2, 2, 2, 2, EC_ToujoursPose},
  };
  for (const Cas& k : cas) {
    Questions.clear();
    const std::uint32_t a = CoursDuProfesseur(0, 2, k.periodeA);
    const std::uint32_t b = CoursDuProfesseur(1, 24, k.periodeB);
    if (k.verrouA != 0) {
      ASSERT_EQ(VerrouillerUnCours(*Edt, a, k.verrouA), 0u) << k.nom;
    }
    Accepter(b);
    const TResultatPermutation r = Permuter(a, b);
    EXPECT_EQ(r.Issue, TIssuePermutation::Faite) << k.nom;
    EXPECT_TRUE(Questions.empty()) << k.nom << ": nothing locked in place, nothing split";
    EXPECT_TRUE(Refus.empty()) << k.nom;
    const TypeCours ca = Lire(r.APermuter), cb = Lire(r.Permutable);
    EXPECT_EQ(ca.Place, 24u) << k.nom;
    EXPECT_EQ(cb.Place, 2u) << k.nom;
    EXPECT_EQ(ca.Periode, k.attenduA) << k.nom;
    EXPECT_EQ(cb.Periode, k.attenduB) << k.nom;
    EXPECT_EQ(ca.Etat, k.etatA) << k.nom;
    EXPECT_EQ(cb.Etat, EC_Pose) << k.nom;
    LibererTablePermutables(Contexte, 0);
    EXPECT_EQ(SupprimerUnCours(*Edt, r.APermuter, 1), 0u);
    EXPECT_EQ(SupprimerUnCours(*Edt, r.Permutable, 1), 0u);
  }
}

TEST_F(FichePermutationCoursTest, UnCoursVerrouilleDemandeEtUnNonLaisseToutCommeAvant) {
  const std::uint32_t a = CoursDuProfesseur(0, 2, 2);
  const std::uint32_t b = CoursDuProfesseur(1, 24, 2);
  ASSERT_EQ(VerrouillerUnCours(*Edt, a, EC_Impose), 0u);
  Chercher(a);
  ASSERT_TRUE(InfosPermutable(Contexte, 0, b));
  const auto avant = test::InstantaneGenres(Base);
  const TResultatPermutation r = Permuter(a, b, false);
  EXPECT_EQ(r.Issue, TIssuePermutation::Abandonnee);
  EXPECT_EQ(Questions, std::vector<std::string>{"FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouille"});
  EXPECT_EQ(test::InstantaneGenres(Base), avant);
  // Yes: swapped, the lock given back.
  Questions.clear();
  const TResultatPermutation oui = Permuter(a, b, true);
  EXPECT_EQ(oui.Issue, TIssuePermutation::Faite);
  EXPECT_EQ(Questions.size(), 1u);
  EXPECT_EQ(Lire(a).Place, 24u);
  EXPECT_EQ(Lire(a).Etat, EC_Impose);
}

TEST_F(FichePermutationCoursTest, UnPlacementRefuseRameneToutLEchangeEnArriere) {
  const std::uint32_t a = CoursDuProfesseur(0, 2, 2, {{GenreSalle, {salle}}});
  const std::uint32_t b = CoursDuProfesseur(1, 24, 2);
  Chercher(a);
  ASSERT_TRUE(InfosPermutable(Contexte, 0, b));
  // Meanwhile, a course locked at b's place takes a's room: a cannot go there any more.
  const std::uint32_t d =
      Place(CreerCoursContenu(Ecole.Matieres[1], {autreProfesseur}, {{GenreSalle, {salle}}}, 2), 24);
  ASSERT_EQ(VerrouillerUnCours(*Edt, d, EC_Impose), 0u);
  ContexteMoteur(Contexte, 0).NePasDepositionnerCoursVerrouilles = true;
  const auto avant = test::InstantaneGenres(Base);
  const TResultatPermutation r = Permuter(a, b);
  EXPECT_EQ(r.Issue, TIssuePermutation::Refusee);
  EXPECT_EQ(Refus, std::vector<std::string>{"FicPermutationCoursPermutationRefusee"});
  EXPECT_EQ(test::InstantaneGenres(Base), avant) << "places and locks as before";
  EXPECT_EQ(Lire(a).Place, 2u);
  EXPECT_EQ(Lire(b).Place, 24u);
  EXPECT_EQ(Lire(d).Place, 24u);
}

TEST_F(FichePermutationCoursTest, UnCoursQuiPerdSesSallesEstRefaitSansElles) {
  const std::uint32_t a = CoursDuProfesseur(0, 2, 2);
  const std::uint32_t b = CoursDuProfesseur(1, 24, 2, {{GenreSalle, {salle}}});
  // b's room is taken at a's place: b would lose it there.
  const std::uint32_t d =
      Place(CreerCoursContenu(Ecole.Matieres[1], {autreProfesseur}, {{GenreSalle, {salle}}}, 2), 2);
  Chercher(a);
  TypeDiagnostics versSource;
  ASSERT_TRUE(InfosPermutable(Contexte, 0, b, nullptr, &versSource));
  ASSERT_TRUE(versSource.Contient(DiagProblemeSurSalle));
  // No: nothing moves.
  const auto avant = test::InstantaneGenres(Base);
  EXPECT_EQ(Permuter(a, b, false).Issue, TIssuePermutation::Abandonnee);
  EXPECT_EQ(Questions, std::vector<std::string>{"FicPermutationCoursConfirmerSuppressionSallesCoursCible"});
  EXPECT_EQ(test::InstantaneGenres(Base), avant);
  // Yes: b made again without its room at a's place, the former b gone.
  const TResultatPermutation r = Permuter(a, b, true);
  ASSERT_EQ(r.Issue, TIssuePermutation::Faite);
  EXPECT_NE(r.Permutable, b);
  EXPECT_FALSE(TCours::Existe(Base, b));
  EXPECT_EQ(Lire(r.Permutable).Place, 2u);
  EXPECT_EQ(Lire(r.Permutable).Matiere, Ecole.Matieres[1]);
  EXPECT_TRUE(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, r.Permutable, GenreSalle,
                                                                         TDH::AnneeEntiere())
                  .empty());
  EXPECT_EQ(Lire(a).Place, 24u);
  EXPECT_EQ(Lire(d).Place, 2u);
}

TEST_F(FichePermutationCoursTest, LesDiagnosticsLaissentLaBaseEtSesFichiersTelsQuels) {
  const std::uint32_t a = CoursDuProfesseur(0, 2, 2);
  const std::uint32_t b = CoursDuProfesseur(1, 24, 2, {{GenreSalle, {salle}}});
  const std::uint32_t c = CoursDuProfesseur(0, 45, 2);
  (void)Place(CreerCoursContenu(Ecole.Matieres[1], {autreProfesseur}, {{GenreSalle, {salle}}}, 2), 2);
  Chercher(a);
  ASSERT_TRUE(InfosPermutable(Contexte, 0, b));
  ASSERT_TRUE(InfosPermutable(Contexte, 0, c));
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
  ASSERT_NE(zok, nullptr);
  // Every order's command goes to the journal file at once.
  ASSERT_NE(Base->Controle(), nullptr);
  Base->Controle()->SetEcritureImmediate(true);
  const auto avant = test::InstantaneGenres(Base);
  const auto fichiers = Fichiers();
  const bool modifiee = Base->GetModifiee();
  const auto inchangee = [&](const char* quand) {
    EXPECT_EQ(test::InstantaneGenres(Base), avant) << quand;
    EXPECT_EQ(Fichiers(), fichiers) << quand << ": no journal entry";
    EXPECT_EQ(Base->GetModifiee(), modifiee) << quand;
    EXPECT_FALSE(zok->PublicationSuspendue()) << quand;
  };
  // b loses its room at a's place: its diagnostics make it again and delete it, all undone.
  TDiagnosticsUnePlace da, db;
  ASSERT_TRUE(CalculerDiagnosticsPermutation(Base, a, b, da, db));
  inchangee("diagnostics of a room-losing course");
  EXPECT_TRUE(db.CausesDeRessource(GenreSalle, salle).Contient(DiagOccupe));
  affichages.OuvrirPermutation(a, b);
  ASSERT_NE(PermutationGrilles()->Fiche(), nullptr);
  EXPECT_TRUE(PermutationGrilles()->FichePermutationOuverte);
  EXPECT_FALSE(PermutationGrilles()->Occupee());
  inchangee("dialog opened");
  affichages.SetCoursPermutable(c);
  EXPECT_EQ(PermutationGrilles()->Fiche()->CoursPermutable(), c);
  inchangee("another permutable course");
  // A course the table does not hold gets no diagnostics.
  EXPECT_FALSE(CalculerDiagnosticsPermutation(Base, a, a, da, db));
  inchangee("a course the table does not hold");
  // The swap itself is journaled: the comparison sees what an order writes.
  PermutationGrilles()->FermerDialogue();
  ASSERT_EQ(Permuter(a, c).Issue, TIssuePermutation::Faite);
  EXPECT_NE(test::InstantaneGenres(Base), avant);
  EXPECT_NE(Fichiers(), fichiers);
}

TEST_F(FichePermutationCoursTest, LesDiagnosticsSuspendentLesTachesEtRendentToutSurUneException) {
  const std::uint32_t a = CoursDuProfesseur(0, 2, 2);
  const std::uint32_t b = CoursDuProfesseur(1, 24, 2, {{GenreSalle, {salle}}});
  (void)Place(CreerCoursContenu(Ecole.Matieres[1], {autreProfesseur}, {{GenreSalle, {salle}}}, 2), 2);
  Chercher(a);
  ASSERT_TRUE(InfosPermutable(Contexte, 0, b));
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
  ASSERT_NE(zok, nullptr);
  TApplicationTachesEssai application;
  TPreferencesEnPanne preferences;
  grilles.Preferences = &preferences;
  grilles.Permutation->Application = &application;
  // The dialog's diagnostics run with the tasks suspended, resumed after.
  affichages.OuvrirPermutation(a, b);
  TFichePermutationCours* f = PermutationGrilles()->Fiche();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(application.Suspensions, (std::vector<bool>{true, false}));
  EXPECT_FALSE(f->FicheCoursPermutable()[5].empty()) << "the sheets filled";
  // An exception while the diagnostics run gives back the tasks, the computing state, the base
  // and its publication.
  const auto avant = test::InstantaneGenres(Base);
  application.Suspensions.clear();
  preferences.Panne = true;
  EXPECT_THROW(f->CalculerDiagnostics(), std::runtime_error);
  EXPECT_EQ(application.Suspensions, (std::vector<bool>{true, false}));
  EXPECT_FALSE(f->CalculEnCours);
  EXPECT_FALSE(PermutationGrilles()->Occupee());
  EXPECT_FALSE(zok->PublicationSuspendue());
  EXPECT_EQ(test::InstantaneGenres(Base), avant);
  EXPECT_EQ(Lire(a).Place, 2u);
  EXPECT_EQ(Lire(b).Place, 24u);
  preferences.Panne = false;
  PermutationGrilles()->FermerDialogue();
  grilles.Preferences = nullptr;
}

TEST_F(FichePermutationCoursTest, TerminerLaPermutationVideLeModeEtLaTable) {
  const std::uint32_t a = CoursDuProfesseur(0, 2, 2);
  const std::uint32_t b = CoursDuProfesseur(1, 24, 2);
  std::unique_ptr<TGrilleZoom> grille(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
  grille->FicheCours = &grilles.FicheCours;
  grille->SetGenreJournees(1);
  grille->SetRessourceJournees(professeur);
  grille->SetSemainesAffichees(TDH::AnneeEntiere());
  grille->resize(700, 520);
  affichages.Grilles = {grille.get()};
  grille->SetQuinzaineJournees(2);
  grille->ActualiserJournees();
  grille->SetModePermutation(true);
  grille->SetCoursSourcePermutation(a);
  Chercher(a);
  // A click on a permutable course of the grid opens the dialog on both courses.
  EXPECT_FALSE(affichages.DialoguePermutationOuvert());
  grille->SelectionnerCours(grille->BlocDuCours(b), b, TEtatSouris{});
  TFichePermutationCours* fiche = PermutationGrilles()->Fiche();
  ASSERT_NE(fiche, nullptr);
  EXPECT_TRUE(affichages.DialoguePermutationOuvert());
  EXPECT_TRUE(fiche->isVisible());
  EXPECT_EQ(fiche->CoursAPermuter(), a);
  EXPECT_EQ(fiche->CoursPermutable(), b);
  // Opening again while open does nothing.
  affichages.OuvrirPermutation(b, a);
  EXPECT_EQ(PermutationGrilles()->Fiche(), fiche);
  EXPECT_EQ(fiche->CoursAPermuter(), a);
  // With the zoomed window closed, nothing at all.
  affichages.Ouverte = false;
  affichages.TerminerPermutation(true, true);
  EXPECT_TRUE(PermutationGrilles()->FichePermutationOuverte);
  EXPECT_NE(ContexteMoteur(Contexte, 0).Permutables, nullptr);
  affichages.Ouverte = true;
  // "Annuler": the dialog hidden (kept until the next opening), the mode left, the table freed,
  // the source back in the course sheet, the filter treatment run.
  fiche->ButtonAnnulerClick();
  EXPECT_FALSE(PermutationGrilles()->FichePermutationOuverte);
  EXPECT_EQ(PermutationGrilles()->Fiche(), fiche);
  EXPECT_FALSE(fiche->isVisible());
  EXPECT_FALSE(grille->ModePermutation());
  EXPECT_EQ(grille->CoursSourcePermutation(), 0u);
  EXPECT_EQ(ContexteMoteur(Contexte, 0).Permutables, nullptr);
  EXPECT_TRUE(grilles.FicheCours.Cours.Contient(a));
  EXPECT_EQ(affichages.Traitements, std::vector<std::string>{"TTActualiserDomaineFiltreDesGrilles"});
  EXPECT_EQ(Lire(a).Place, 2u);
  // Without refresh and with the dialog closed: nothing.
  affichages.TerminerPermutation(false, true);
  EXPECT_EQ(affichages.Traitements.size(), 1u);
  // The next opening frees the former dialog; closing it leaves the permutation mode alone.
  grille->SetModePermutation(true);
  affichages.OuvrirPermutation(a, b);
  EXPECT_NE(PermutationGrilles()->Fiche(), nullptr);
  affichages.FermerDialoguePermutation();
  EXPECT_FALSE(affichages.DialoguePermutationOuvert());
  EXPECT_TRUE(grille->ModePermutation());
  affichages.Grilles.clear();
  // Without a module, the displays answer as with no dialog.
  grilles.Permutation.reset();
  EXPECT_FALSE(affichages.DialoguePermutationOuvert());
  affichages.OuvrirPermutation(a, b);
  EXPECT_FALSE(affichages.DialoguePermutationOuvert());
}

TEST_F(FichePermutationCoursTest, LeDialogueMontreLesDeuxFichesColorees) {
  const std::uint32_t a = CoursDuProfesseur(0, 2, 2);
  const std::uint32_t b = CoursDuProfesseur(1, 24, 1, {{GenreSalle, {salle}}});
  // b's room is taken at a's place by a course locked there.
  const std::uint32_t d =
      Place(CreerCoursContenu(Ecole.Matieres[1], {autreProfesseur}, {{GenreSalle, {salle}}}, 2), 2);
  ASSERT_EQ(VerrouillerUnCours(*Edt, d, EC_Impose), 0u);
  Chercher(a);
  ASSERT_TRUE(InfosPermutable(Contexte, 0, b));
  messages = std::make_unique<TEnregistreurMessages>();
  affichages.OuvrirPermutation(a, b);
  TFichePermutationCours* f = PermutationGrilles()->Fiche();
  ASSERT_NE(f, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(f->Caption().toStdString(), TraduireOuCle("FicParamTitre"));
  EXPECT_EQ(f->PanelTitreCoursAPermuter->Caption.toStdString(), TraduireOuCle("FicPermutationCoursCoursAPermuter"));
  // The sheets: the subject line, then the teacher; the room of the permutable course.
  TLibellesRessources libelles(Base);
  const std::string nomProfesseur = libelles.LibelleRessource(GenreProfesseur, professeur, 0, 0);
  const std::string nomSalle = libelles.LibelleRessource(GenreSalle, salle, 0, 0);
  ASSERT_EQ(f->FicheCoursAPermuter()[1].size(), 1u);
  EXPECT_EQ(f->FicheCoursAPermuter()[1][0].Texte, nomProfesseur);
  ASSERT_EQ(f->FicheCoursPermutable()[5].size(), 1u);
  const TLigneFichePermutation& ligneSalle = f->FicheCoursPermutable()[5][0];
  EXPECT_EQ(ligneSalle.Texte, nomSalle);
  EXPECT_TRUE(ligneSalle.Etat.Rouge) << "the room is taken at the first course's place";
  EXPECT_EQ(ligneSalle.Etat.Verrou, "VerrouRougePetit") << "by a course locked in place";
  EXPECT_FALSE(f->FicheCoursAPermuter()[1][0].Etat.Rouge);
  EXPECT_TRUE(f->FicheCoursAPermuter()[5].empty());

  // Painted: the room line's text in the palette's red, the teacher's in black, each read in
  // its cell; the lists' headers in column 1.
  const QImage image = KitTest::Rendu(*f, "permutation-cours");
  const QColor rouge = VersQColor(static_cast<TColor>(CouleurTypeDispoRouge(Contexte)));
  const auto pixels = [&](TBVMultiListes* multi, int liste, int colonne, int ligne, const QColor& couleur) {
    TZoKStringList* l = multi->Liste(liste)->ListeInterne();
    const TRect r = l->RectangleCellule(colonne, ligne);
    int n = 0;
    for (int x = r.Left; x < r.Right; ++x)
      for (int y = r.Top; y < r.Bottom; ++y) {
        const QPoint p = l->mapTo(f, QPoint(x, y));
        if (image.rect().contains(p) && image.pixelColor(p) == couleur) ++n;
      }
    return n;
  };
  EXPECT_GT(pixels(f->MultiListesCoursPermutable, 6, 0, 1, rouge), 5) << "the room's text is red";
  {
    // The lock picture at the left of the room's line, centred in its height.
    const QImage verrou = ImageParNom("VerrouRougePetit");
    TZoKStringList* l = f->MultiListesCoursPermutable->Liste(6)->ListeInterne();
    const TRect r = l->RectangleCellule(0, 1);
    int opaques = 0, justes = 0;
    for (int x = 0; x < verrou.width(); ++x)
      for (int y = 0; y < verrou.height(); ++y) {
        if (verrou.pixelColor(x, y).alpha() != 255) continue;
        ++opaques;
        const QPoint p = l->mapTo(f, QPoint(r.Left + 1 + x, r.Top + (r.Hauteur() - verrou.height()) / 2 + y));
        if (image.pixelColor(p) == verrou.pixelColor(x, y)) ++justes;
      }
    EXPECT_GT(opaques, 4);
    EXPECT_EQ(justes, opaques);
  }
  EXPECT_EQ(pixels(f->MultiListesCoursAPermuter, 2, 0, 1, rouge), 0) << "the teacher's text is not";
  EXPECT_GT(pixels(f->MultiListesCoursAPermuter, 2, 0, 1, QColor(Qt::black)), 5);
  EXPECT_GT(pixels(f->MultiListesCoursAPermuter, 1, 0, 0, QColor(Qt::black)), 5) << "the subjects' header";
  // The heights: the top sheet between its bounds, the window within its client bounds.
  EXPECT_GE(f->PanelCoursAPermuter->height(), f->HauteurMinAPermuter);
  EXPECT_LE(f->PanelCoursAPermuter->height(), f->HauteurMaxAPermuter);
  EXPECT_GE(f->ClientHeight(), f->HauteurClientMin);
  EXPECT_LE(f->ClientHeight(), f->HauteurClientMax);
  EXPECT_EQ(f->ClientWidth(), f->LargeurClient);
  EXPECT_TRUE(messages->Messages.empty());

  // A click on a course while the diagnostics are computed changes nothing.
  f->CalculEnCours = true;
  EXPECT_TRUE(PermutationGrilles()->Occupee());
  affichages.SetCoursPermutable(a);
  EXPECT_EQ(f->CoursPermutable(), b);
  f->CalculEnCours = false;

  // "Permuter": the room question answered Yes, the courses swapped, the dialog closed.
  messages->Reponses = {mrYes};
  f->ButtonPermuterClick();
  ASSERT_EQ(messages->Messages.size(), 1u);
  EXPECT_EQ(messages->Messages[0].Texte, TraduireOuCle("FicPermutationCoursConfirmerSuppressionSallesCoursCible"));
  EXPECT_FALSE(PermutationGrilles()->FichePermutationOuverte);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(Lire(a).Place, 24u);
  EXPECT_EQ(Lire(a).Periode, 2u);
  EXPECT_FALSE(TCours::Existe(Base, b));
  EXPECT_EQ(Lire(f->CoursPermutable()).Place, 2u);
  EXPECT_EQ(Lire(f->CoursPermutable()).Periode, 1u) << "week B kept at an every-week course's place";
}

TEST_F(FichePermutationCoursTest, UnCoursFractionneParLaPermutationLeDemandeEtNeBougeQueSurLesSemainesCommunes) {
  const std::uint32_t a = CoursDuProfesseur(0, 2, 2);
  const std::uint32_t b = CoursDuProfesseur(1, 24, 2);
  TDH premieres;
  for (std::int32_t w = 1; w <= 20; ++w) premieres.Inclure(w);
  ASSERT_EQ(ModifierDomaineUnCours(*Edt, a, premieres), 0u);
  Accepter(b);
  const TResultatPermutation r = Permuter(a, b);
  EXPECT_EQ(Questions,
            std::vector<std::string>{"FicPermutationCoursConfirmerPermutationCoursPermutableFractionne"});
  ASSERT_EQ(r.Issue, TIssuePermutation::Faite);
  EXPECT_EQ(Lire(a).Place, 24u);
  // The permutable course at a's place on a's weeks, what it keeps of the year at its own place.
  const TypeCours pb = Lire(r.Permutable);
  EXPECT_EQ(pb.Place, 2u);
  EXPECT_EQ(pb.DomainePotentiel, premieres);
  bool resteTrouve = false;
  (void)TCours::PourChaque(Base, 1, [&](std::uint32_t n) {
    const TypeCours c = Lire(n);
    if (c.Matiere == Ecole.Matieres[1] && c.Place == 24 && (c.DomainePotentiel & premieres).EstVide() &&
        !c.DomainePotentiel.EstVide())
      resteTrouve = true;
    return false;
  });
  EXPECT_TRUE(resteTrouve) << "the rest of the year left at its place";
}
