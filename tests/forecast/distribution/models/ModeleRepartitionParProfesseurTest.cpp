// The per-teacher distribution display's service list on a base whose services are made
// through their orders: the rows sorted on a teacher with their total lines, the contribution
// and the gap, the group's children, and the lock and given-teacher edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "forecast/distribution/models/EssaiRepartiteur.h"
#include "forecast/distribution/models/ModeleRepartitionParProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Classes.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsProfMatiere.h"
#include "model/forecast/RelationsProfNiveau.h"
#include "model/forecast/repartition/RelationsProfsIncompatibles.h"

namespace brevanor::test {
namespace {

class ModeleRepartitionParProfesseurEssai : public RepartiteurEssai {
 protected:
  void SetUp() override {
    RepartiteurEssai::SetUp();
    Modele = std::make_unique<TModeleRepartitionParProfesseur>(contexte, 0);
  }
  // The rows as "service" or "total text|contribution|gap".
  std::vector<std::string> Rangees() {
    std::vector<std::string> v;
    for (const auto& l : Modele->Lignes)
      v.push_back(l.Service != 0 ? std::to_string(l.Service)
                                 : l.TexteCumul + "|" + l.TexteApport + "|" + l.TexteEcart + (l.EcartEnRouge ? "!" : ""));
    return v;
  }
  std::unique_ptr<TModeleRepartitionParProfesseur> Modele;
};

// Sorted on the given teacher, teachers in name order and services without teacher last; each
// teacher's total line sets his hours against his contribution: above in red, equal without a
// gap, below with "+"; a line without teacher has its total only.
TEST_F(ModeleRepartitionParProfesseurEssai, TotalLinesOfATeacherShowHisContributionAndTheGap) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 20, 2), blanc = Prof("Blanc", 10);
  const std::uint32_t m1 = Donne(12, martin, EtatAttribue), m2 = Donne(8, martin, EtatVerrouilleRepart);
  const std::uint32_t d1 = Donne(18, durand, EtatAttribue), b1 = Donne(9, blanc, EtatAttribue);
  const std::uint32_t libre = Service(3);
  Modele->AvecCumuls = true;
  Modele->Trier(ColRegroupementProfAffecte);
  EXPECT_EQ(Rangees(), (std::vector<std::string>{
                           std::to_string(b1), "Total : 9h00|Apport : 10h00|Écart : + 1h00",
                           std::to_string(d1), "Total : 18h00|Apport : 18h00|",
                           std::to_string(m1), std::to_string(m2), "Total : 20h00|Apport : 18h00|Écart : - 2h00!",
                           std::to_string(libre), "Total : 3h00||"}));
  EXPECT_EQ(Modele->Lignes[0].TexteProfAffecte, "Blanc");
  // A locked service shows its red lock; without total lines, the services only.
  EXPECT_EQ(Modele->Lignes[5].Verrou, "VerrouRouge");
  Modele->AvecCumuls = false;
  Modele->Trier(ColRegroupementDuree);
  EXPECT_EQ(Rangees(), (std::vector<std::string>{std::to_string(libre), std::to_string(m2), std::to_string(b1),
                                                 std::to_string(m1), std::to_string(d1)}));
}

// A group's children are shown only while it is opened, under it, with its sort value.
TEST_F(ModeleRepartitionParProfesseurEssai, AGroupsChildrenFollowItWhenOpened) {
  const std::uint32_t seul = Service(4), pere = Service(5);
  const std::uint32_t f1 = Service(2, EtatNonAttribue, pere), f2 = Service(3, EtatNonAttribue, pere);
  Modele->Trier(ColRegroupementDuree);
  EXPECT_EQ(Rangees(), (std::vector<std::string>{std::to_string(seul), std::to_string(pere)}));
  Modele->BasculerGroupe(pere);
  EXPECT_EQ(Rangees(), (std::vector<std::string>{std::to_string(seul), std::to_string(pere), std::to_string(f1),
                                                 std::to_string(f2)}));
  Modele->BasculerGroupe(pere);
  EXPECT_EQ(Modele->Lignes.size(), 2u);
}

// The lock column cycles a service through locked and given, a not-given one taking its wished
// teacher; a teacher chosen by hand locks the service, clears the wished teacher and the
// cause, and unlocking leaves it given to the same teacher; the empty teacher ungives it.
TEST_F(ModeleRepartitionParProfesseurEssai, LockingAndChoosingTheTeacherByHand) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18);
  const std::uint32_t s = Donne(3, 0, EtatNonAttribue, durand);
  const std::uint32_t echec = Donne(2, 0, EtatEnEchecRepart);
  TypeServiceRepartition e = Lu(echec);
  e.CauseEchec = 9;
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, echec, e, &r), r), TTroisCodes{});
  // The failed service's lock cell shows its picture and its cause's hint.
  Modele->Trier(ColRegroupementDuree);
  ASSERT_EQ(Modele->Lignes[0].Service, echec);
  EXPECT_EQ(Modele->Lignes[0].Verrou, "i+Vert");
  EXPECT_EQ(InfoCauseEchec(Modele->Lignes[0]), std::string(22, ' ') +
                                                   TexteModele("FicAffRepartitionParProfesseurMaxClasseAtteintPourNiveau") +
                                                   std::string(22, ' '));
  EXPECT_EQ(InfoCauseEchec(Modele->Lignes[1]), "");
  Modele->Selection = {s, echec};
  ASSERT_TRUE(Modele->Verrouiller()) << Modele->Message;
  EXPECT_EQ(Lu(s).EtatService, EtatVerrouilleRepart);
  EXPECT_EQ(Lu(s).Professeur, durand);
  EXPECT_EQ(Lu(echec).EtatService, EtatEnEchecRepart);
  ASSERT_TRUE(Modele->Verrouiller());
  EXPECT_EQ(Lu(s).EtatService, EtatAttribue);

  Modele->Selection = {s};
  ASSERT_TRUE(Modele->DonnerProfesseur(martin));
  TypeServiceRepartition lu = Lu(s);
  EXPECT_EQ(lu.EtatService, EtatVerrouilleRepart);
  EXPECT_EQ(lu.Professeur, martin);
  EXPECT_EQ(lu.ProfInitial, 0u);
  Modele->Trier(ColRegroupementProfAffecte);
  EXPECT_EQ(Modele->Lignes[0].TexteProfAffecte, "Martin");
  EXPECT_EQ(Modele->Lignes[0].TexteProfSouhaite, "");
  ASSERT_TRUE(Modele->Verrouiller());
  EXPECT_EQ(Lu(s).EtatService, EtatAttribue);
  EXPECT_EQ(Lu(s).Professeur, martin);

  ASSERT_TRUE(Modele->DonnerProfesseur(TAccesProfesseurs::NumeroVide(base)));
  EXPECT_EQ(Lu(s).EtatService, EtatNonAttribue);
  EXPECT_EQ(Lu(s).Professeur, 0u);
}

// An edit of several selected services is one transaction: a refusal on the last one takes the
// first ones back, and the display keeps the refusal's message.
TEST_F(ModeleRepartitionParProfesseurEssai, ARefusedEditOfSeveralServicesTakesThemAllBack) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18);
  const std::uint32_t a = Donne(3, martin, EtatAttribue), b = Donne(2, durand, EtatAttribue);
  // Durand's record disappears behind the orders' back: his service cannot be locked on him.
  ASSERT_TRUE(TypeQo::Supprimer(Table(GenreTableProfesseur)->Curseur(), durand));
  const std::vector<std::uint8_t> avant = Instantane();
  Modele->Selection = {a, b};
  EXPECT_FALSE(Modele->Verrouiller());
  EXPECT_FALSE(Modele->Message.empty());
  EXPECT_EQ(Instantane(), avant);
  EXPECT_EQ(Lu(a).EtatService, EtatAttribue);
}

// A wished teacher chosen for a locked service sends it back to the distribution without its
// teacher; the empty teacher clears the wish alone, leaving the given teacher.
TEST_F(ModeleRepartitionParProfesseurEssai, AWishedTeacherChosenUngivesTheService) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18);
  const std::uint32_t s = Donne(3, martin, EtatVerrouilleRepart);
  Modele->Selection = {s};
  ASSERT_TRUE(Modele->SouhaiterProfesseur(durand));
  TypeServiceRepartition lu = Lu(s);
  EXPECT_EQ(lu.ProfInitial, durand);
  EXPECT_EQ(lu.Professeur, 0u);
  EXPECT_EQ(lu.EtatService, EtatNonAttribue);
  Modele->Trier(ColRegroupementProfSouhaite);
  EXPECT_EQ(Modele->Lignes[0].TexteProfSouhaite, "Durand");

  ASSERT_TRUE(Modele->DonnerProfesseur(martin));
  ASSERT_TRUE(Modele->SouhaiterProfesseur(TAccesProfesseurs::NumeroVide(base)));
  lu = Lu(s);
  EXPECT_EQ(lu.ProfInitial, 0u);
  EXPECT_EQ(lu.Professeur, martin);
  EXPECT_EQ(lu.EtatService, EtatVerrouilleRepart);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// Grouping gathers the selected services into the group of the first one shown; splitting the
// group gives its children back; taking two children out of a group of three also dissolves it.
TEST_F(ModeleRepartitionParProfesseurEssai, GroupingSplittingAndTakingOutOfAGroup) {
  const std::uint32_t a = Service(1), b = Service(2), c = Service(3);
  for (const auto& [n, nom] : {std::pair{b, "Français"}, std::pair{c, "Anglais"}}) {
    TypeServiceRepartition s = Lu(n);
    s.Matiere = AjouterMatiere(nom);
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, n, s, &r), r), TTroisCodes{});
  }
  const auto peres = [&] {
    std::vector<std::uint32_t> v;
    (void)PourChaqueServiceRepartitionPere(base, [&](std::uint32_t n) {
      v.push_back(n);
      return false;
    });
    return v;
  };
  Modele->Trier(ColRegroupementDuree);
  Modele->Selection = {a};
  EXPECT_FALSE(Modele->PeutRegrouper());
  Modele->Selection = {c, b, a};
  ASSERT_TRUE(Modele->Regrouper()) << Modele->Message;
  ASSERT_EQ(peres().size(), 1u);
  const std::uint32_t groupe = peres().front();
  EXPECT_EQ(Lu(a).NumeroServicePere, groupe);
  EXPECT_EQ(RelationsServicesRepartitionDuPere(base, groupe).size(), 3u);
  ASSERT_EQ(Modele->Lignes.size(), 1u);
  EXPECT_EQ(Modele->Lignes[0].TexteDuree, "6h00");

  Modele->Selection = {groupe};
  ASSERT_TRUE(Modele->PeutRepartir());
  EXPECT_FALSE(Modele->PeutEnlever());
  ASSERT_TRUE(Modele->Repartir()) << Modele->Message;
  EXPECT_EQ(peres().size(), 3u);
  EXPECT_FALSE(ExisteServiceRepartition(base, groupe));
  EXPECT_TRUE(Modele->Selection.empty());

  Modele->Selection = {a, b, c};
  ASSERT_TRUE(Modele->Regrouper());
  Modele->Selection = {b, c};
  ASSERT_TRUE(Modele->PeutEnlever());
  ASSERT_TRUE(Modele->Enlever()) << Modele->Message;
  for (const std::uint32_t n : {a, b, c}) EXPECT_EQ(Lu(n).EstPere, 1) << n;
  EXPECT_EQ(peres().size(), 3u);
}

// Clearing the wished teachers is asked first; no leaves them.
TEST_F(ModeleRepartitionParProfesseurEssai, ClearingTheWishedTeachersIsAskedFirst) {
  const std::uint32_t durand = Prof("Durand", 18);
  const std::uint32_t s = Donne(3, 0, EtatNonAttribue, durand);
  Reponses->Script = {ReponseModeleNon, ReponseModeleOui};
  EXPECT_FALSE(Modele->AnnulerSouhaites());
  EXPECT_EQ(Lu(s).ProfInitial, durand);
  EXPECT_TRUE(Modele->AnnulerSouhaites());
  EXPECT_EQ(Lu(s).ProfInitial, 0u);
  ASSERT_EQ(Reponses->Questions.size(), 2u);
  EXPECT_EQ(Reponses->Questions[0], TexteModele("FicAffRepartitionParProfesseurConfirmerAnnulation"));
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

struct CasTri {
  std::int32_t Colonne;
  std::vector<int> Ordre;  // the services by their rank of creation
};

class TriRepartitionParProfesseurEssai : public ModeleRepartitionParProfesseurEssai,
                                         public ::testing::WithParamInterface<CasTri> {
 protected:
  std::uint32_t Discipline(const std::string& nom) {
    TypeDiscipline d;
    EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, nom);
    return Ajouter(GenreDiscipline, &d);
  }
  // Physics of PHY to 6A, required; algebra of MAT to 6A and 6C; maths without discipline
  // nor class.
  std::vector<std::uint32_t> Services() {
    const std::uint32_t sixA = Classe("6A"), sixB = Classe("6B"), sixC = Classe("6C");
    (void)sixB;
    struct {
      double Heures;
      std::uint32_t Discipline, Matiere;
      std::vector<std::uint32_t> Classes;
      bool Requise;
    } const services[] = {{2, Discipline("PHY"), AjouterMatiere("Physique"), {sixA}, true},
                          {5, Discipline("MAT"), AjouterMatiere("Algèbre"), {sixC, sixA}, false},
                          {3, 0, maths, {}, false}};
    std::vector<std::uint32_t> v;
    for (const auto& c : services) {
      const std::uint32_t n = Service(c.Heures);
      TypeServiceRepartition s = Lu(n);
      if (c.Discipline != 0) s.Discipline = c.Discipline;
      s.Matiere = c.Matiere;
      s.ProfDeLaDiscipline = c.Requise ? 1 : 0;
      TResultatParCode* r = nullptr;
      EXPECT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, n, s, &r), r), TTroisCodes{});
      for (const std::uint32_t k : c.Classes) EXPECT_EQ(Lier(GenreRelationServiceRepartClasse, n, k), TTroisCodes{});
      v.push_back(n);
    }
    return v;
  }
};

TEST_P(TriRepartitionParProfesseurEssai, EachColumnSortsItsValuesWithTheEmptyOnesLast) {
  const std::vector<std::uint32_t> s = Services();
  Modele->Trier(GetParam().Colonne);
  std::vector<std::uint32_t> attendu;
  for (const int i : GetParam().Ordre) attendu.push_back(s[static_cast<std::size_t>(i)]);
  std::vector<std::uint32_t> lu;
  for (const auto& l : Modele->Lignes) lu.push_back(l.Service);
  EXPECT_EQ(lu, attendu);
}

INSTANTIATE_TEST_SUITE_P(Colonnes, TriRepartitionParProfesseurEssai,
                         ::testing::Values(CasTri{ColRegroupementDiscipline, {1, 0, 2}},
                                           CasTri{ColRegroupementFacultatif, {1, 2, 0}},
                                           CasTri{ColRegroupementDuree, {0, 2, 1}},
                                           CasTri{ColRegroupementMatiere, {1, 2, 0}},
                                           CasTri{ColRegroupementClasses, {0, 1, 2}}));

// The texts of the rows, and a total line showing the value it sums in the sort column.
TEST_F(TriRepartitionParProfesseurEssai, RowsShowTheirTextsAndTotalsTheirValue) {
  const std::vector<std::uint32_t> s = Services();
  Modele->AvecCumuls = true;
  Modele->Trier(ColRegroupementMatiere);
  ASSERT_EQ(Modele->Lignes.size(), 6u);
  const TLigneRegroupementRepartition& algebre = Modele->Lignes[0];
  EXPECT_EQ(algebre.Service, s[1]);
  EXPECT_EQ(algebre.TexteDiscipline, "MAT");
  EXPECT_EQ(algebre.TexteMatiere, "Algèbre");
  EXPECT_EQ(algebre.TexteClasses, "6A, 6C");
  EXPECT_TRUE(algebre.Facultatif);
  EXPECT_EQ(Modele->Lignes[1].TexteValeur, "Algèbre");
  EXPECT_EQ(Modele->Lignes[1].TexteCumul, "Total : 5h00");
  EXPECT_EQ(Modele->Lignes[2].TexteDiscipline, "");

  // The requirement toggles on a service with a discipline, never on one without.
  ASSERT_TRUE(Modele->BasculerRequise(s[1]));
  EXPECT_EQ(Lu(s[1]).ProfDeLaDiscipline, 1);
  ASSERT_TRUE(Modele->BasculerRequise(s[2]));
  EXPECT_EQ(Lu(s[2]).ProfDeLaDiscipline, 0);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The allowed overtime is chosen among 21 half-hours and set on every selected teacher; a
// discipline given to two teachers is asked first.
TEST_F(ModeleRepartitionParProfesseurEssai, TheTeachersOvertimeAndDiscipline) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18);
  const std::vector<std::string> choix = Modele->ChoixHeuresSupplementaires();
  ASSERT_EQ(choix.size(), 21u);
  EXPECT_EQ(choix.front(), "0h00");
  EXPECT_EQ(choix[3], "1h30");
  EXPECT_EQ(choix.back(), "10h00");
  Modele->ProfesseursSelectionnes = {martin, durand};
  ASSERT_TRUE(Modele->ChoisirHeuresSupplementaires(4)) << Modele->Message;
  for (const std::uint32_t p : {martin, durand}) {
    TypeProfesseur a;
    ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, a));
    EXPECT_NEAR(a.MaxHeuresServices * 24, 1.5, 1e-9) << p;
  }
  EXPECT_FALSE(Modele->ChoisirHeuresSupplementaires(22));

  TypeDiscipline d;
  EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, "MAT");
  const std::uint32_t mat = Ajouter(GenreDiscipline, &d);
  Reponses->Script = {ReponseModeleNon, ReponseModeleOui};
  EXPECT_FALSE(Modele->ChoisirDiscipline(mat));
  TypeProfesseur a;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, martin, a));
  EXPECT_NE(a.Discipline, mat);
  ASSERT_TRUE(Modele->ChoisirDiscipline(mat)) << Modele->Message;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, durand, a));
  EXPECT_EQ(a.Discipline, mat);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The selected teachers' subjects: main for all, optional for all or mixed, in label order,
// shared by all or not; the notes when no teacher is selected or none has a subject.
TEST_F(ModeleRepartitionParProfesseurEssai, TheSelectedTeachersSubjectsAndTheirImportance) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18);
  const std::uint32_t physique = AjouterMatiere("Physique"), chimie = AjouterMatiere("Chimie");
  const auto relation = [&](std::uint32_t p, std::uint32_t m, bool principale) {
    TypeRelationProfMatiere r;
    r.Professeur = p;
    r.Matiere = m;
    r.MatierePrincipale = principale ? 1 : 0;
    (void)Ajouter(GenreRelationProfMatiere, &r);
  };
  relation(martin, physique, true);
  relation(durand, physique, false);
  relation(martin, chimie, false);
  Modele->Actualiser();
  EXPECT_EQ(Modele->MemoMatiere, TexteModele("FicAffRepartitionParProfesseurMemoMatiereSansSelection"));
  EXPECT_TRUE(Modele->Matieres.empty());

  Modele->ProfesseursSelectionnes = {martin, durand};
  Modele->Actualiser();
  EXPECT_EQ(Modele->MemoMatiere, "");
  ASSERT_EQ(Modele->Matieres.size(), 2u);
  const TLigneMatiereRepartition &c = Modele->Matieres[0], &p = Modele->Matieres[1];
  EXPECT_EQ(c.TexteMatiere, "Chimie");
  EXPECT_EQ(c.Importance, 1);
  EXPECT_EQ(c.TexteImportance, TexteModele("FicAffRepartitionParProfesseurMatiereOptionnelle"));
  EXPECT_FALSE(c.Commune);
  EXPECT_EQ(p.Importance, 2);
  EXPECT_EQ(p.TexteImportance, "");
  EXPECT_EQ(p.Nombre, 2u);
  EXPECT_TRUE(p.Commune);

  Modele->ProfesseursSelectionnes = {Prof("Blanc", 18)};
  Modele->Actualiser();
  EXPECT_EQ(Modele->MemoMatiere, TexteModele("FicAffRepartitionParProfesseurMemoMatiere"));
}

// The teachers incompatible with the selected ones, by name, each with how many selected
// teachers it concerns, a pair given both ways counting once.
TEST_F(ModeleRepartitionParProfesseurEssai, TheTeachersIncompatibleWithTheSelectedOnes) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18), blanc = Prof("Blanc", 18);
  Modele->ProfesseursSelectionnes = {martin, durand};
  Modele->Actualiser();
  EXPECT_TRUE(Modele->Incompatibles.empty());
  EXPECT_EQ(Modele->MemoProfesseur, TexteModele("FicAffRepartitionParProfesseurMemoProfessseur"));
  for (const auto& [a, b] : {std::pair{martin, blanc}, std::pair{blanc, martin}, std::pair{blanc, durand},
                             std::pair{durand, durand}}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerRelationProfsIncompatibles(base, a, b, &r)) << Codes(r);
    Liberer(r);
  }
  Modele->Actualiser();
  EXPECT_EQ(Modele->MemoProfesseur, "");
  ASSERT_EQ(Modele->Incompatibles.size(), 2u);
  EXPECT_EQ(Modele->Incompatibles[0].TexteNom, "Blanc");
  EXPECT_EQ(Modele->Incompatibles[0].Nombre, 2u);
  EXPECT_EQ(Modele->Incompatibles[1].Professeur, durand);
  EXPECT_EQ(Modele->Incompatibles[1].Nombre, 1u);
  Modele->ProfesseursSelectionnes.clear();
  Modele->Actualiser();
  EXPECT_EQ(Modele->MemoProfesseur, TexteModele("FicAffRepartitionParProfesseurMemoProfessseurSansSelection"));
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

class ModeleRepartitionNiveauxEssai : public ModeleRepartitionParProfesseurEssai {
 protected:
  std::uint32_t Niveau(const std::string& libelle) {
    TypeNiveau n;
    EcrireTexteCourt(&n.Libelle, LongueurLibelleNiveau, libelle);
    return Ajouter(GenreNiveau, &n);
  }
  std::uint32_t ClasseDe(const std::string& nom, std::uint32_t niveau) {
    TypeClasse k;
    EcrireTexteCourt(&k.Nom, 16, nom);
    k.Niveau = niveau;
    return Ajouter(GenreTableClasse, &k);
  }
  // A service of that subject given to the teacher, in that class.
  std::uint32_t DonneDans(std::uint32_t prof, std::uint32_t classe, std::uint32_t matiere) {
    const std::uint32_t n = Donne(2, prof, EtatAttribue);
    TypeServiceRepartition s = Lu(n);
    s.Matiere = matiere;
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, n, s, &r), r), TTroisCodes{});
    EXPECT_EQ(CodesApresAppel(CreerLien(GenreRelationServiceRepartClasse, base, n, classe, 0, &r, 0), r), TTroisCodes{});
    return n;
  }
  void Relation(std::uint32_t prof, std::uint32_t niveau, std::uint32_t ordre, std::uint32_t maximum) {
    TypeRelationProfNiveau r;
    r.Professeur = prof;
    r.Niveau = niveau;
    r.Ordre = ordre;
    r.NombreMaxClasses = maximum;
    (void)Ajouter(GenreRelationProfNiveau, &r);
  }
  TypeRelationProfNiveau RelationLue(std::uint32_t prof, std::uint32_t niveau) {
    TypeRelationProfNiveau r;
    const std::uint32_t n = RelationProfNiveau(base, prof, niveau);
    EXPECT_TRUE(n != 0 && LireRelationProfNiveau(base, n, r)) << prof << " " << niveau;
    return r;
  }
  std::string Question(std::initializer_list<std::string> cles) {
    std::string t;
    for (const std::string& c : cles) t += (t.empty() ? "" : "\r\n") + TexteModele(c);
    return t;
  }
};

// The levels of two selected teachers: a value shows only when both have the level with the
// same value; order and maximum are set on both; a level added goes to the one lacking it with
// order 1; deleting a level that a selected teacher's service covers asks first.
TEST_F(ModeleRepartitionNiveauxEssai, TheSelectedTeachersLevelsAndTheirEdits) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18);
  const std::uint32_t sixieme = Niveau("N1"), cinquieme = Niveau("N2");
  Relation(martin, sixieme, 1, 3);
  Relation(durand, sixieme, 2, 3);
  Relation(martin, cinquieme, 2, 0);
  Modele->Actualiser();
  EXPECT_EQ(Modele->MemoNiveau, TexteModele("FicAffRepartitionParProfesseurMemoNiveauSansSelection"));
  Modele->ProfesseursSelectionnes = {martin, durand};
  Modele->Actualiser();
  ASSERT_EQ(Modele->Niveaux.size(), 2u);
  EXPECT_EQ(Modele->MemoNiveau, "");
  const TLigneNiveauRepartition &s = Modele->Niveaux[0], &c = Modele->Niveaux[1];
  EXPECT_EQ(s.TexteNiveau, "N1");
  EXPECT_TRUE(s.Commune);
  EXPECT_EQ(s.TexteOrdre, "");  // the orders differ
  EXPECT_EQ(s.TexteMax, "3");
  EXPECT_FALSE(c.Commune);
  EXPECT_EQ(c.TexteOrdre, "");  // one teacher only
  EXPECT_EQ(Modele->ChoixOrdresNiveau().size(), 5u);

  ASSERT_TRUE(Modele->ChoisirOrdreNiveau(sixieme, 4)) << Modele->Message;
  ASSERT_TRUE(Modele->ChoisirMaxClassesNiveau(sixieme, 2)) << Modele->Message;
  for (const std::uint32_t p : {martin, durand}) {
    EXPECT_EQ(RelationLue(p, sixieme).Ordre, 4u) << p;
    EXPECT_EQ(RelationLue(p, sixieme).NombreMaxClasses, 2u) << p;
  }
  EXPECT_EQ(Modele->Niveaux[0].TexteOrdre, "4");
  EXPECT_FALSE(Modele->ChoisirOrdreNiveau(sixieme, 6));

  ASSERT_TRUE(Modele->AjouterNiveaux({cinquieme})) << Modele->Message;
  EXPECT_EQ(RelationLue(durand, cinquieme).Ordre, 1u);
  EXPECT_EQ(RelationLue(martin, cinquieme).Ordre, 2u);

  // Martin holds a service in a class of that level: a no keeps both relations.
  (void)DonneDans(martin, ClasseDe("5A", cinquieme), maths);
  Reponses->Script = {ReponseModeleNon, ReponseModeleOui};
  EXPECT_FALSE(Modele->SupprimerNiveau(cinquieme));
  EXPECT_EQ(Reponses->Questions.back(), Question({"FicAffRepartitionParProfesseurLeProfesseurSelectionne",
                                                  "FicAffRepartitionParProfesseurConfirmerSuppression"}));
  EXPECT_NE(RelationProfNiveau(base, martin, cinquieme), 0u);
  ASSERT_TRUE(Modele->SupprimerNiveau(cinquieme)) << Modele->Message;
  EXPECT_EQ(RelationProfNiveau(base, martin, cinquieme), 0u);
  EXPECT_EQ(RelationProfNiveau(base, durand, cinquieme), 0u);
  // Without a service of that level, no question.
  const std::size_t questions = Reponses->Questions.size();
  ASSERT_TRUE(Modele->SupprimerNiveau(sixieme)) << Modele->Message;
  EXPECT_EQ(Reponses->Questions.size(), questions);
  EXPECT_TRUE(Modele->Niveaux.empty());
  EXPECT_EQ(Modele->MemoNiveau, TexteModele("FicAffRepartitionParProfesseurMemoNiveau"));
}

// An incompatible teacher who already shares a class with a selected one, or a selected
// teacher made incompatible with himself while he gives two subjects to one class, is asked
// for, naming him; a teacher without conflict is added at once. Deleting takes the pairs in
// either order.
TEST_F(ModeleRepartitionNiveauxEssai, AddingAnIncompatibleTeacherAsksWhenTheyAlreadyShareAClass) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18), blanc = Prof("Blanc", 18);
  const std::uint32_t troisA = ClasseDe("3A", Niveau("3EME"));
  const std::uint32_t physique = AjouterMatiere("Physique");
  (void)DonneDans(martin, troisA, maths);
  (void)DonneDans(durand, troisA, maths);
  Modele->ProfesseursSelectionnes = {martin};
  const std::string finale = "\r\n" + TexteModele("FicAffRepartitionParProfesseurConfirmezVousIncompatibilite");

  Reponses->Script = {ReponseModeleNon};
  EXPECT_FALSE(Modele->AjouterIncompatible(durand));
  ASSERT_EQ(Reponses->Questions.size(), 1u);
  EXPECT_EQ(Reponses->Questions[0], TexteModele("FicAffRepartitionParProfesseurLeProfesseurSelectionne") +
                                        TexteModele("FicAffRepartitionParProfesseurUneClasseEnCommunAvec") +
                                        " Durand !" + finale);
  EXPECT_FALSE(SontIncompatibles(base, martin, durand));
  Reponses->Script = {ReponseModeleOui};
  ASSERT_TRUE(Modele->AjouterIncompatible(durand)) << Modele->Message;
  EXPECT_TRUE(SontIncompatibles(base, martin, durand));

  // Himself, while he gives maths and physics to 3A.
  (void)DonneDans(martin, troisA, physique);
  Reponses->Script = {ReponseModeleOui};
  ASSERT_TRUE(Modele->AjouterIncompatible(martin)) << Modele->Message;
  EXPECT_EQ(Reponses->Questions.back(), TexteModele("FicAffRepartitionParProfesseurLeProfesseur") + " Martin " +
                                            TexteModele("FicAffRepartitionParProfesseurADejaPlusieursMatieres") +
                                            finale);
  EXPECT_TRUE(SontIncompatibles(base, martin, martin));

  // No class in common: no question; a pair made the other way round is deleted as well.
  const std::size_t questions = Reponses->Questions.size();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerRelationProfsIncompatibles(base, blanc, durand, &r));
  Modele->ProfesseursSelectionnes = {martin, blanc};
  ASSERT_TRUE(Modele->AjouterIncompatible(durand)) << Modele->Message;  // Blanc shares no class with him
  EXPECT_EQ(Reponses->Questions.size(), questions);
  ASSERT_TRUE(Modele->SupprimerIncompatibles({durand, martin})) << Modele->Message;
  EXPECT_FALSE(SontIncompatibles(base, martin, durand));
  EXPECT_FALSE(SontIncompatibles(base, blanc, durand));
  EXPECT_FALSE(SontIncompatibles(base, martin, martin));
  EXPECT_TRUE(Modele->Incompatibles.empty());
}

// A subject held by two selected teachers with different importances gets the opposite of the
// first one's for both; a subject added is a main one for each; deleting a subject that one of
// them is given a service of asks first.
TEST_F(ModeleRepartitionNiveauxEssai, SubjectsToggledAddedAndDeletedForTheSelectedTeachers) {
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18);
  const std::uint32_t physique = AjouterMatiere("Physique"), chimie = AjouterMatiere("Chimie");
  for (const auto& [p, principale] : {std::pair{martin, 1}, std::pair{durand, 0}}) {
    TypeRelationProfMatiere r;
    r.Professeur = p;
    r.Matiere = physique;
    r.MatierePrincipale = static_cast<std::uint8_t>(principale);
    (void)Ajouter(GenreRelationProfMatiere, &r);
  }
  const auto principale = [&](std::uint32_t p, std::uint32_t m) {
    TypeRelationProfMatiere r;
    EXPECT_TRUE(LireRelationProfMatiere(base, RelationProfMatiere(base, p, m), r)) << p;
    return r.MatierePrincipale;
  };
  Modele->ProfesseursSelectionnes = {martin, durand};
  ASSERT_TRUE(Modele->BasculerImportance(physique)) << Modele->Message;
  EXPECT_EQ(principale(martin, physique), 0);
  EXPECT_EQ(principale(durand, physique), 0);
  ASSERT_TRUE(Modele->BasculerImportance(physique));
  EXPECT_EQ(principale(durand, physique), 1);

  ASSERT_TRUE(Modele->AjouterMatieres({chimie, maths})) << Modele->Message;
  EXPECT_EQ(principale(martin, chimie), 1);
  EXPECT_EQ(principale(durand, maths), 1);
  EXPECT_EQ(Modele->Matieres.size(), 3u);

  (void)DonneDans(durand, ClasseDe("3A", Niveau("3EME")), maths);
  Reponses->Script = {ReponseModeleNon};
  EXPECT_FALSE(Modele->SupprimerMatiere(maths));
  EXPECT_EQ(Reponses->Questions.back(), Question({"FicAffRepartitionParProfesseurLeProfesseurEstPropose",
                                                  "FicAffRepartitionParProfesseurConfirmerSuppression"}));
  EXPECT_NE(RelationProfMatiere(base, durand, maths), 0u);
  ASSERT_TRUE(Modele->SupprimerMatiere(chimie)) << Modele->Message;
  EXPECT_EQ(RelationProfMatiere(base, martin, chimie), 0u);
  EXPECT_EQ(RelationProfMatiere(base, durand, chimie), 0u);
}

// The teacher list: every real teacher in name order, or by discipline (none last) or by
// allowed overtime.
TEST_F(ModeleRepartitionNiveauxEssai, TheTeacherListSortsOnItsThreeColumns) {
  TypeDiscipline d;
  EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, "MAT");
  const std::uint32_t mat = Ajouter(GenreDiscipline, &d);
  const std::uint32_t martin = Prof("Martin", 18), durand = Prof("Durand", 18), blanc = Prof("Blanc", 18);
  Modele->ProfesseursSelectionnes = {martin};
  ASSERT_TRUE(Modele->ChoisirDiscipline(mat));
  Modele->ProfesseursSelectionnes = {blanc};
  ASSERT_TRUE(Modele->ChoisirHeuresSupplementaires(5));
  const auto noms = [&] {
    std::vector<std::string> v;
    for (const auto& l : Modele->Professeurs) v.push_back(l.TexteNom + "|" + l.TexteDiscipline + "|" + l.TexteHSMax);
    return v;
  };
  EXPECT_EQ(noms(), (std::vector<std::string>{"Blanc||2h00", "Durand||1h00", "Martin|MAT|1h00"}));
  Modele->TrierProfesseurs(ColProfesseurDiscipline);
  EXPECT_EQ(noms().front(), "Martin|MAT|1h00");
  Modele->TrierProfesseurs(ColProfesseurHSMax);
  EXPECT_EQ(noms(), (std::vector<std::string>{"Durand||1h00", "Martin|MAT|1h00", "Blanc||2h00"}));
  (void)durand;
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The discipline chosen for the selected services goes to those not given or failed and to a
// group's children; the empty discipline also drops their requirement; a given one is left.
TEST_F(ModeleRepartitionParProfesseurEssai, AServicesDisciplineGoesToTheNotGivenAndTheirChildren) {
  TypeDiscipline d;
  EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, "MAT");
  const std::uint32_t mat = Ajouter(GenreDiscipline, &d);
  const std::uint32_t groupe = Service(5), fils = Service(5, EtatNonAttribue, groupe);
  const std::uint32_t echec = Service(2, EtatEnEchecRepart), donne = Donne(3, Prof("Martin", 18), EtatAttribue);
  Modele->Actualiser();
  Modele->Selection = {groupe, echec, donne};
  ASSERT_TRUE(Modele->ChoisirDisciplineServices(mat)) << Modele->Message;
  for (const std::uint32_t n : {groupe, fils, echec}) EXPECT_EQ(Lu(n).Discipline, mat) << n;
  EXPECT_NE(Lu(donne).Discipline, mat);
  TypeServiceRepartition s = Lu(echec);
  s.ProfDeLaDiscipline = 1;
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, echec, s, &r), r), TTroisCodes{});
  Modele->Selection = {echec};
  ASSERT_TRUE(Modele->ChoisirDisciplineServices(0)) << Modele->Message;
  EXPECT_EQ(Lu(echec).Discipline, TDiscipline::NumeroVide(base));
  EXPECT_EQ(Lu(echec).ProfDeLaDiscipline, 0);
}

}  // namespace
}  // namespace brevanor::test
