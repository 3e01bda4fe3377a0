// The student management on a school built by the product's orders (two classes of two parts,
// one group), its courses made and placed through the timetable facade and its students made
// by the student orders: the report's counts, the recording steps of a part replaced by
// another (groups, courses, the courses taken off or only modified), switching management off
// and the replacement of the entered headcounts with the current record cleared on every path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/FichierReseau.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/GestionEleve.h"

namespace brevanor::test {
namespace {

using EnsembleGestion = std::set<std::uint32_t>;

// Scripted answers; every question is kept.
class TFauxDialoguesGestion : public IDialoguesGestionEleve {
 public:
  // Each call is recorded before the scripted answer is returned, so an empty Questions proves
  // that nothing was asked. Oui answers the plain yes/no questions and is independent of
  // OuiAvecCase.
  bool Confirmer(const std::string& texte) override {
    Questions.push_back(texte);
    return Oui;
  }
  // Text and box label are joined by a bar so one string comparison checks both. The box is
  // written even when the answer is No, so a caller that read it after a refusal would show up in
  // the tests.
  bool ConfirmerAvecCase(const std::string& texte, const std::string& libelle, bool& coche) override {
    Questions.push_back(texte + "|" + libelle);
    coche = Cocher;
    return OuiAvecCase;
  }
  // Reports go to their own list, not to Questions, so a test can demand exact questions and still
  // count the reports. The returned value is the state of the box.
  bool InformerAvecCase(const std::string& texte, const std::string& libelle) override {
    Rapports.push_back(texte + "|" + libelle);
    return CocherRapport;
  }
  // The comparison runs before the hook, so CouranteVue tells whether the context already pointed
  // at the very record passed here, even if the hook then throws. It stays false if this method is
  // not reached, which the read-only test relies on.
  void ReorganiserPartiesEnCommun(TNetBase* base, TGestionEleve& gestion) override {
    if (Contexte != nullptr) CouranteVue = Contexte->GestionEleve == &gestion;
    if (Reorganiser) Reorganiser(base, gestion);
  }
  // This name comes back at the end of the expected replacement question, as " SIECLE ?".
  std::string NomBaseAdministrative() override { return "SIECLE"; }
  void AfficherOnglet(const std::string& groupe, const std::string& onglet) override {
    Onglets.push_back(groupe + "/" + onglet);
  }
  // By default the dialogs say yes and leave the boxes unticked; a test changes just the answer it
  // is about.
  bool Oui = true, OuiAvecCase = true, Cocher = false, CocherRapport = false, CouranteVue = false;
  TContexteListes* Contexte = nullptr;
  std::function<void(TNetBase*, TGestionEleve&)> Reorganiser;
  std::vector<std::string> Questions, Rapports, Onglets;
};

// Builds a fresh product database, its school and its engine for each test, and holds the scripted
// dialogs. PartiesA[0] plays the old part and PartiesA[1] the new one that replaces it.
class GestionEleveEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process number and test name make the folder unique, so tests run in parallel do not open
    // the same database file.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-gestioneleve-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "gestion.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 1, 4, 2, 2);
    d.Groupes = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    // Keeps the parts of the first class, in the order they were built. The tests index PartiesA
    // directly, hence the check for exactly two.
    for (std::uint32_t p : Ecole.Parties)
      if (TAccesPartiesDeClasse::GetClasse(Base, p) == Ecole.Classes[0]) PartiesA.push_back(p);
    ASSERT_EQ(PartiesA.size(), 2u);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, Base->GetNumero(), &erreur), nullptr) << erreur;
    Edt = TEmploiDuTemps::Instance(Contexte, Base->GetNumero());
    ASSERT_NE(Edt, nullptr);
    // Without this pointer the fake could not compare the context's current record with the one it
    // is given, and CouranteVue would stay false.
    Faux.Contexte = &Listes;
  }
  void TearDown() override {
    // TearDown also runs when an assertion stopped SetUp, so the base may still be null here. The
    // engine is released before the folder is deleted.
    if (Base != nullptr) LibererMoteurBase(Contexte, Base->GetNumero());
    std::filesystem::remove_all(Dossier);
  }

  // A course of every week lasting two steps, with its own teacher and the parts given.
  std::uint32_t Cours(std::initializer_list<std::uint32_t> parties) {
    // The teachers are taken in turn, so courses made in one test have different teachers until
    // the list wraps round. Clashes then come from the parts and not from a shared teacher.
    const std::uint32_t professeur[] = {Ecole.Professeurs[Professeur++ % Ecole.Professeurs.size()]};
    const std::uint32_t cours = CreerUnCoursSimple(*Edt, 1, FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(), 2,
                                                   Ecole.Matieres[0], 0, GenreProfesseur, professeur);
    EXPECT_NE(cours, 0u);
    const std::uint32_t cible[] = {cours};
    // The parts are attached by a second order with the whole year as their domain. That gives the
    // relations a non-empty set of weeks, which the duplicate removal is later seen to empty.
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(
        *Edt, cible, GenrePartieDeClasse, {}, std::vector<std::uint32_t>(parties), TypeDomaineHebdomadaire::AnneeEntiere())));
    return cours;
  }
  // The place is read back from the base as well as the refusal checked. An ASSERT in this helper
  // leaves the helper only, not the calling test.
  void Placer(std::uint32_t cours, std::uint32_t place) {
    const TypeRefusPlacement refus =
        PlacerCours(*Edt, cours, place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3);
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(refus));
    ASSERT_EQ(TCours::GetPlace(Base, cours), place);
  }
  // Reads the whole course record from the base at each call, so it shows the stored state after
  // an order and not an earlier copy.
  std::uint8_t Etat(std::uint32_t cours) {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, cours, c));
    return c.Etat;
  }
  void Composante(std::uint32_t groupe, std::uint32_t partie) {
    TResultatParCode* r = nullptr;
    // The result may still be null on failure, so its message is read behind a test; it is
    // released in either case.
    EXPECT_TRUE(CreerComposanteDeGroupe(Base, groupe, partie, GenrePartieDeClasse, &r)) << (r ? r->Message() : "");
    Liberer(r);
  }
  std::uint32_t Eleve(const char* nom) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r));
    Liberer(r);
    // The new student's number is taken from the table's cursor, so it must be read straight after
    // the creation, before anything else moves that cursor.
    return TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
  }
  // Links the two parts and checks that the link is compulsory, so that a later false from
  // Obligatoire means the tested code changed it.
  void LienObligatoire() {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(LierLesParties(Base, PartiesA[0], PartiesA[1], true, false, &r));
    Liberer(r);
    ASSERT_TRUE(Obligatoire());
  }
  // False covers two cases: no relation between the parts (number 0) or a relation that is
  // optional.
  bool Obligatoire() {
    TypeRelationPartiesDeClasse lien;
    const std::uint32_t n = TRelationPartiesDeClasse::Numero(Base, PartiesA[0], PartiesA[1]);
    return n != 0 && TRelationPartiesDeClasse::Lire(Base, n, lien) && lien.Obligatoire != 0;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  // Base and Edt are plain pointers that the fixture never deletes; the context is declared first
  // and so outlives the members below it.
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::vector<std::uint32_t> PartiesA;
  TEmploiDuTemps* Edt = nullptr;
  // Running index of the next teacher for Cours; it starts at 0 for each test because gtest makes
  // a new fixture object each time.
  std::size_t Professeur = 0;
  TContexteListes Listes;
  TFauxDialoguesGestion Faux;
};

// The size of each set chooses its text: an empty set of courses taken off gives the "none" line,
// one modified course the singular, three groups the formatted plural. Lines are joined by CR LF
// with none after the last.
TEST(GestionEleveRapport, UneLigneParEnsembleSelonSonNombre) {
  TGestionEleve g;
  EXPECT_FALSE(g.AvecModifications());
  g.CoursModifies = {4};
  g.GroupesModifies = {1, 2, 3};
  EXPECT_TRUE(g.AvecCoursModifies());
  EXPECT_TRUE(g.AvecGroupesModifies());
  EXPECT_EQ(g.Rapport(), TraduireOuCle("WinAffEleveCoherenceGestionEleve") + "\r\n" +
                             TraduireOuCle("WinAffEleveAucunCoursDepositionne") + "\r\n" +
                             TraduireOuCle("WinAffEleveUnCoursModifie") + "\r\n" +
                             Formater(TraduireOuCle("WinAffEleveNbGroupesModifies"), {3}));
  // The comparison above would also hold if both sides gave the bare key; this literal checks that
  // real text came out with the number filled in.
  EXPECT_NE(g.Rapport().find("3 groupes"), std::string::npos);
  TGestionEleve d;
  d.CoursDepositionnes = {7};
  EXPECT_TRUE(d.AvecCoursModifies()) << "a course taken off counts as a course change";
}

// A group holding both the old and the new part must keep the old one (third argument) and lose
// the new one (fourth), with its number noted in the record.
TEST_F(GestionEleveEssai, LeGroupeDesDeuxPartiesPerdLaNouvelleEtEstNote) {
  const std::uint32_t groupe = Ecole.Groupes[0];
  Composante(groupe, PartiesA[0]);
  Composante(groupe, PartiesA[1]);
  TGestionEleve g;
  RetirerDoublonPartieDesGroupes(Base, &g, PartiesA[0], PartiesA[1]);
  EXPECT_EQ(g.GroupesModifies, (EnsembleGestion{groupe}));
  EXPECT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(Base, groupe, GenrePartieDeClasse, PartiesA[0]));
  EXPECT_FALSE(TRelationGroupeComposante::EstComposanteDeGroupe(Base, groupe, GenrePartieDeClasse, PartiesA[1]));
  // Again: the group no longer holds both, nothing is noted.
  TGestionEleve h;
  RetirerDoublonPartieDesGroupes(Base, &h, PartiesA[0], PartiesA[1]);
  EXPECT_FALSE(h.AvecModifications());
  // Outside an operation the data change without a record.
  Composante(groupe, PartiesA[1]);
  // The new part was put back just above so that there is again a duplicate to remove; a null
  // record must not stop the removal.
  RetirerDoublonPartieDesGroupes(Base, nullptr, PartiesA[0], PartiesA[1]);
  EXPECT_FALSE(TRelationGroupeComposante::EstComposanteDeGroupe(Base, groupe, GenrePartieDeClasse, PartiesA[1]));
}

// The course with both parts is noted as modified. The one with the old part alone has no
// duplicate and must not appear, which the exact set comparison proves.
TEST_F(GestionEleveEssai, LeCoursDesDeuxPartiesEstModifieEtLaNouvellePerdSesSemaines) {
  const std::uint32_t deux = Cours({PartiesA[0], PartiesA[1]});
  const std::uint32_t seule = Cours({PartiesA[0]});
  TGestionEleve g;
  RetirerDoublonPartieDesCours(Base, &g, PartiesA[0], PartiesA[1]);
  EXPECT_EQ(g.CoursModifies, (EnsembleGestion{deux}));
  EXPECT_TRUE(g.CoursDepositionnes.empty());
  // Any relation still joining the course to the new part must have no week left; the course
  // itself is not taken off.
  for (const std::uint32_t relation :
       TRelationCoursRessource::RelationsDuCoursPourRessource(Base, deux, GenrePartieDeClasse, PartiesA[1]))
    EXPECT_TRUE(TRelationCoursRessource::GetDomaine(Base, relation).EstVide());
  for (const std::uint32_t relation :
       TRelationCoursRessource::RelationsDuCoursPourRessource(Base, deux, GenrePartieDeClasse, PartiesA[0]))
    EXPECT_FALSE(TRelationCoursRessource::GetDomaine(Base, relation).EstVide()) << "the old part keeps its weeks";
  (void)seule;
}

// Courses last two steps: the first, at 0, covers 0 and 1; the second, at 1, covers 1 and 2; the
// third, at 6, covers 6 and 7. The first and third hold the old part, the second the new one, so
// only step 1 is a clash.
TEST_F(GestionEleveEssai, LeCoursPlaceQuiHeurteLaNouvellePartieEstDepositionne) {
  const std::uint32_t ancien = Cours({PartiesA[0]});
  const std::uint32_t autre = Cours({PartiesA[1]});
  const std::uint32_t ailleurs = Cours({PartiesA[0]});
  Placer(ancien, 0);
  Placer(autre, 1);  // overlaps the second step of the first
  Placer(ailleurs, 6);
  // A part replaced by itself is not checked.
  TGestionEleve meme;
  ControlerCoursDePartieRemplacee(Base, &meme, PartiesA[0], PartiesA[0]);
  EXPECT_FALSE(meme.AvecModifications());
  EXPECT_EQ(Etat(ancien), EC_Pose);

  TGestionEleve g;
  // The courses of the old part are checked against those of the new part. The clashing one is
  // taken off, while the new part's own course keeps its place.
  ControlerCoursDePartieRemplacee(Base, &g, PartiesA[0], PartiesA[1]);
  EXPECT_EQ(g.CoursDepositionnes, (EnsembleGestion{ancien}));
  EXPECT_TRUE(g.CoursModifies.empty());
  EXPECT_EQ(Etat(ancien), EC_NonPlace);
  EXPECT_EQ(Etat(ailleurs), EC_Pose) << "a course meeting nothing stays";
  EXPECT_EQ(Etat(autre), EC_Pose);
}

// Both courses start at place 0, so they clash fully, but a locked course is not taken off: it
// keeps its state and is put in CoursModifies instead.
TEST_F(GestionEleveEssai, LeCoursImposeQuiHeurteResteEtEstRapporteModifie) {
  const std::uint32_t ancien = Cours({PartiesA[0]});
  const std::uint32_t autre = Cours({PartiesA[1]});
  Placer(ancien, 0);
  Placer(autre, 0);
  // Locking comes after both placements, and the state is checked at once because the rest of the
  // test depends on EC_Impose.
  ASSERT_EQ(VerrouillerUnCours(*Edt, ancien, 1), 0u);
  ASSERT_EQ(Etat(ancien), EC_Impose);
  TGestionEleve g;
  ControlerCoursDePartieRemplacee(Base, &g, PartiesA[0], PartiesA[1]);
  EXPECT_TRUE(g.CoursDepositionnes.empty());
  EXPECT_EQ(g.CoursModifies, (EnsembleGestion{ancien}));
  EXPECT_EQ(Etat(ancien), EC_Impose);
  EXPECT_NE(g.Rapport().find(TraduireOuCle("WinAffEleveAucunCoursDepositionne")), std::string::npos);
}

// With a null base there is nothing to abandon: the answer is true, unlike a refusal, and no
// dialog is shown.
TEST_F(GestionEleveEssai, SansTableDElevesAbandonnerNeDemandeRien) {
  EXPECT_TRUE(AbandonnerGestionEleves(nullptr, Faux));
  EXPECT_TRUE(Faux.Questions.empty());
}

// Three runs follow on the same base: refused, accepted with the deletion declined, then accepted
// with the deletion confirmed. Each starts from the state the last one left.
TEST_F(GestionEleveEssai, AbandonnerCocheMaisNonGardeLesElevesEtRendLesLiensFacultatifs) {
  (void)Eleve("Martin");
  (void)Eleve("Petit");
  LienObligatoire();
  // Refused: nothing changes, the answer is false.
  Faux.OuiAvecCase = false;
  EXPECT_FALSE(AbandonnerGestionEleves(Base, Faux));
  EXPECT_TRUE(Obligatoire());
  // Exactly one question: after a refusal the deletion is not asked about.
  EXPECT_EQ(Faux.Questions,
            (std::vector<std::string>{TraduireOuCle("WinEleveAbandonDefinitif") + "|" + TraduireOuCle("WinEleveSupprimerEleves")}));
  // Ticked, then No to the deletion of every student.
  Faux.Questions.clear();
  Faux.OuiAvecCase = true;
  Faux.Cocher = true;
  Faux.Oui = false;
  // Declining the deletion does not cancel the abandonment: the result is true and the link turns
  // optional, while both students stay.
  EXPECT_TRUE(AbandonnerGestionEleves(Base, Faux));
  ASSERT_EQ(Faux.Questions.size(), 2u);
  EXPECT_EQ(Faux.Questions[1], TraduireOuCle("WinEleveConfirmersuppressionTousEleves"));
  EXPECT_EQ(TEleve::Nombre(Base), 2u);
  EXPECT_FALSE(Obligatoire());
  // Ticked and confirmed: the students go.
  Faux.Oui = true;
  EXPECT_TRUE(AbandonnerGestionEleves(Base, Faux));
  EXPECT_EQ(TEleve::Nombre(Base), 0u);
}

TEST_F(GestionEleveEssai, UneBaseEnLectureSeuleRefuseAvantTouteQuestion) {
  (void)Eleve("Martin");
  LienObligatoire();
  // The mode is changed after the student and the link are made, since those need a writable base.
  Base->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_FALSE(AbandonnerGestionEleves(Base, Faux));
  // The result is 1 here as in the accepted and declined runs of the next test, so it does not
  // signal the refusal; the checks below look at the effects instead.
  EXPECT_EQ(RemplacerEffectifsSaisis(Listes, Base, true, Faux), 1);
  EXPECT_TRUE(Faux.Questions.empty());
  EXPECT_FALSE(Faux.CouranteVue) << "no reorganisation either";
  EXPECT_TRUE(Obligatoire());
  EXPECT_EQ(TEleve::Nombre(Base), 1u);
}

TEST_F(GestionEleveEssai, SansRienDeNoteLesEffectifsSontRemisAZeroEtAucunRapport) {
  TResultatParCode* r = nullptr;
  const TParametreOrdre effectif[] = {{"Effectif", std::uint32_t{25}}};
  // The order receives the table and no class number, so the cursor must stand on the class before
  // it runs.
  ASSERT_TRUE(TAccesClasses::Table(Base)->AllerA(Ecole.Classes[0]));
  ASSERT_TRUE(ExecuterProcedureClasse(TAccesClasses::Table(Base), "TOrdreModifierEffectifClasse", effectif, &r, 0));
  Liberer(r);
  ASSERT_EQ(TAccesClasses::GetEffectifSaisi(Base, Ecole.Classes[0]), 25u);
  // No: nothing written.
  Faux.Oui = false;
  // With true the question is about replacement and names the administrative base; with false,
  // further down, it is about deletion.
  EXPECT_EQ(RemplacerEffectifsSaisis(Listes, Base, true, Faux), 1);
  EXPECT_EQ(Faux.Questions, (std::vector<std::string>{TraduireOuCle("WinEleveConfirmerRemplacementEffectifSaisi") + " SIECLE ?"}));
  EXPECT_EQ(TAccesClasses::GetEffectifSaisi(Base, Ecole.Classes[0]), 25u);
  // Declining the headcount question does not skip the reorganisation of the parts: the dialog was
  // still reached with the current record set.
  EXPECT_TRUE(Faux.CouranteVue);
  EXPECT_EQ(Listes.GestionEleve, nullptr);
  // Yes to the deletion: the entered headcount is 0; nothing recorded, no report, no display.
  Faux.Oui = true;
  Faux.Questions.clear();
  EXPECT_EQ(RemplacerEffectifsSaisis(Listes, Base, false, Faux), 1);
  EXPECT_EQ(Faux.Questions, (std::vector<std::string>{TraduireOuCle("WinEleveConfirmerSuppressionEffectifSaisi")}));
  EXPECT_EQ(TAccesClasses::GetEffectifSaisi(Base, Ecole.Classes[0]), 0u);
  EXPECT_TRUE(Faux.Rapports.empty());
  EXPECT_TRUE(Faux.Onglets.empty());
}

TEST_F(GestionEleveEssai, LeRapportCocheExtraitExactementLesGroupesNotes) {
  const std::uint32_t groupe = Ecole.Groupes[0];
  Composante(groupe, PartiesA[0]);
  Composante(groupe, PartiesA[1]);
  // Every group is marked as extracted beforehand, so the loop below can show that the marks of
  // the other groups were removed, not merely never set.
  ASSERT_TRUE(SetExtraitTousGenre(Base, GenreGroupe, true));
  // The hook does its work through the context's record, not through its parameter, and checks
  // that the two are the same object. What is noted there must reach the report.
  Faux.Reorganiser = [&](TNetBase* base, TGestionEleve& g) {
    RetirerDoublonPartieDesGroupes(base, Listes.GestionEleve, PartiesA[0], PartiesA[1]);
    EXPECT_EQ(&g, Listes.GestionEleve);
  };
  // The ticked box in the report is what leads to the extraction of the noted groups and the
  // display of their tab.
  Faux.CocherRapport = true;
  EXPECT_EQ(RemplacerEffectifsSaisis(Listes, Base, true, Faux), 1);
  ASSERT_EQ(Faux.Rapports.size(), 1u);
  EXPECT_NE(Faux.Rapports[0].find(TraduireOuCle("WinAffEleveUnGroupeModifie")), std::string::npos);
  EXPECT_TRUE(EstExtraitGenre(Base, GenreGroupe, groupe));
  for (const std::uint32_t g : NumerosSelonIndex(TAccesGroupes::Table(Base), 0)) {
    if (g != groupe) EXPECT_FALSE(EstExtraitGenre(Base, GenreGroupe, g)) << g;
  }
  EXPECT_EQ(Faux.Onglets, (std::vector<std::string>{"ZOK/GROUPE"}));
  EXPECT_EQ(Listes.GestionEleve, nullptr);
}

TEST_F(GestionEleveEssai, UneExceptionLaisseLeContexteSansGestionCourante) {
  // The fake sets CouranteVue before calling this hook, so the exception leaves while the record
  // is current. The null check at the end then proves it was cleared during unwinding.
  Faux.Reorganiser = [](TNetBase*, TGestionEleve&) { throw std::runtime_error("interrompu"); };
  EXPECT_THROW((void)RemplacerEffectifsSaisis(Listes, Base, true, Faux), std::runtime_error);
  EXPECT_TRUE(Faux.CouranteVue);
  EXPECT_EQ(Listes.GestionEleve, nullptr);
}

}  // namespace
}  // namespace brevanor::test
